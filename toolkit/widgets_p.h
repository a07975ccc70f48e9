#pragma once

// Shared inside the toolkit only.

#include "toolkit/control.h"

#include <QFont>

namespace tk {

QFont qtFont(const Font& font);
QString fontFamily(const QString& classicName);

}  // namespace tk
