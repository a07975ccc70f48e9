// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How an answer area shows on the layer of marks: its parts as one path, in the
// colours of the balls.

#include "comun/figura.h"
#include "toolkit/mark_layer.h"

#include <QColor>
#include <QPainterPath>

namespace brisoll {

// Every part, filled by the non-zero winding rule as clicks are judged.
QPainterPath CaminoDeZona(const comun::Zona& zona);

enum class ColorDeZona { Normal, Elegida, Acierto, Fallo, Preguntada };
tk::MarkLayer::Area AreaDeZona(const comun::Zona& zona, ColorDeZona color);

}  // namespace brisoll
