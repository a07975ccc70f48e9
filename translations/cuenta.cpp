// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/cuenta.h"

#include <QCoreApplication>

namespace translations {

QString cuenta(const char* contexto, int n, const char* uno, const char* varios) {
  return QCoreApplication::translate(contexto, n == 1 ? uno : varios, nullptr, n);
}

}  // namespace translations
