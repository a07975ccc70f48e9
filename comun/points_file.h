// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The points file beside a picture: one line per point, a quoted name, x and y,
// Windows-1252 text with CR LF line ends.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace comun {

// The picture's path with its last four characters replaced by ".PTS".
QString NombreArchivoPuntos(const QString& grafico);

// x as the file holds it: at most 7 significant digits, no trailing zeros, no zero
// before the point, "." whatever the locale.
QByteArray FormateaX(float x);

// One line of the file, CR LF included.
QByteArray RegistroDePunto(const QString& nombre, float x, int32_t y);

struct RegistroPuntos {
  QString nombre;
  float x = 0;
  int32_t y = 0;
};

enum class LecturaPuntos { Leido, Fin, Danado };

// The longest point name a file may hold: far beyond any name typed, while a name of
// megabytes would take the point list seconds to draw each time.
inline constexpr qsizetype LargoMaximoNombre = 32767;

// The largest points file read: room for its 50 records at their longest.
inline constexpr qint64 LimiteArchivoPuntos = qint64{16} * 1024 * 1024;

// Reads the record at pos and moves pos past it. Fin when only blank lines are
// left; Danado when a field is missing, a number is not a number or the name is
// longer than LargoMaximoNombre.
LecturaPuntos LeeRegistroPuntos(QByteArrayView datos, qsizetype& pos, RegistroPuntos& registro);

}  // namespace comun
