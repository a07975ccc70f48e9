// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

namespace brisoll {

// Brisoll's settings, where the desktop keeps each user's.
inline QSettings preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }

}  // namespace brisoll
