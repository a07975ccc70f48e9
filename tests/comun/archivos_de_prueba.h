// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes of a file, or "(none)" when it cannot be read, and a file written whole:
// the points and areas tests compare what is on disk byte for byte.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

inline void Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}
