// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The areas file beside a picture ("Europa.gif" -> "Europa.ZON"): UTF-8 text, one
// line a part of an area, `"<point name>",<shape>,<coordinates>`. Several lines of
// one name are one area of several parts. The points file knows nothing of it, so
// that every reader of points files still reads them.

#include "comun/figura.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace comun {

// Far above the parts of fifty areas of a few thousand corners each.
inline constexpr qint64 LimiteArchivoZonas = qint64{32} * 1024 * 1024;

QString NombreArchivoZonas(const QString& grafico);

struct ParteDeZona {
  QString nombre;
  Figura figura;
};

struct LecturaDeZonas {
  // The lines read, in the file's order.
  QList<ParteDeZona> partes;
  // The lines left out, as they stood, so that saving the picture again keeps them.
  QStringList saltadas;
  // For the user, when a line was left out: which one first, and why.
  QString aviso;
};

// Every line of `datos`; one naming no point `existe` knows, or whose shape or
// numbers are bad, is left out and the first such told in `aviso`. `archivo`
// names the file in it.
LecturaDeZonas LeeZonas(const QByteArray& datos, const std::function<bool(const QString&)>& existe,
                        const QString& archivo);

// One line of the file, its line end included.
QByteArray LineaDeZona(const QString& nombre, const Figura& figura);

}  // namespace comun
