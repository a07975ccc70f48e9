#pragma once

#include <QSettings>

namespace brisoll {

// Brisoll's settings, where the desktop keeps each user's.
inline QSettings preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }

}  // namespace brisoll
