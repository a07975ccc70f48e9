// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keyboard goes among the markers, and how a place on the picture is
// said without giving its name away. Plain arithmetic in picture pixels.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace brisoll::puntos {

enum class Direccion { Izquierda, Derecha, Arriba, Abajo };

// The index in `lugares` of the marker an arrow key goes to from `desde`: the
// nearest one that lies that way, those nearly in line first; -1 when none does.
// A marker not on show is given as a NaN point and skipped.
int MarcadorVecino(const std::vector<QPointF>& lugares, int desde, Direccion direccion);

// The marker nearest `centro`, the first of the keyboard's way into the picture.
int MarcadorMasCercano(const std::vector<QPointF>& lugares, QPointF centro);

// A rough place in a picture of `tamano`: "arriba a la izquierda", "en el centro"...
QString LugarAproximado(QPointF lugar, QSizeF tamano);

}  // namespace brisoll::puntos
