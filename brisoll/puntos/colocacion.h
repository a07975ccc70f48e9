// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the markers and clicks of the picture's points stand, at any zoom.

#include "comun/deffile.h"
#include "comun/lamina.h"
#include "comun/points_file.h"
#include "comun/windows1252.h"

#include <QString>
#include <cstdint>

namespace brisoll::puntos {

inline constexpr double ZoomMinimo = 1.0 / 8;
inline constexpr double ZoomMaximo = 8;
// The zoom one step in or out (`pasos` > 0 in) from `zoom`, on a ladder of quarter
// powers of two through 100 %, kept within the limits.
double ZoomVecino(double zoom, int pasos);
// The largest zoom at which a picture fits wholly inside the view, within limits.
double ZoomQueAjusta(double anchoImagen, double altoImagen, double anchoVista, double altoVista);

// Where a marker stands, in twips of the viewport. The 127-twip offset (not half of
// the 300-twip marker) is part of how stored points have always been drawn. A zoomed
// picture moves the point, never the marker's size or its offset.
float LeftMarcador(float leftImagen, float puntoX, double zoom = 1);
float TopMarcador(float topImagen, int32_t puntoY, double zoom = 1);

// A click in twips becomes picture pixels: x as a single-precision quotient, y
// rounded to the nearest pixel, halves to the even neighbour.
float PuntoXDesdeTwips(float posX);
int32_t PuntoYDesdeTwips(float posY);
// A click on the picture shown at `zoom`, in twips from its corner, in picture
// pixels: what a blank-map answer is judged in, the same at every zoom.
double PixelesDeImagen(double twips, double zoom);

}  // namespace brisoll::puntos
