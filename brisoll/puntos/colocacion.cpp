// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/colocacion.h"

#include <algorithm>
#include <cmath>

namespace brisoll::puntos {

float LeftMarcador(float leftImagen, float puntoX, double zoom) {
  if (zoom == 1) return leftImagen + puntoX * 15.0f - 127.0f;
  return static_cast<float>(leftImagen + puntoX * 15.0 * zoom - 127.0);
}

float TopMarcador(float topImagen, int32_t puntoY, double zoom) {
  if (zoom != 1) return static_cast<float>(topImagen + puntoY * 15.0 * zoom - 127.0);
  const int64_t desplazamiento = static_cast<int64_t>(puntoY) * 15 - 127;
  return topImagen + static_cast<float>(desplazamiento);
}

double ZoomVecino(double zoom, int pasos) {
  // The level at or just past the zoom in the direction asked, so that a step from
  // a fitted zoom lands on the ladder.
  const double nivel = std::log2(zoom) * 4;
  const double n = pasos > 0 ? std::floor(nivel + 1e-6) + pasos : std::ceil(nivel - 1e-6) + pasos;
  return std::clamp(std::exp2(n / 4), ZoomMinimo, ZoomMaximo);
}

double ZoomQueAjusta(double anchoImagen, double altoImagen, double anchoVista, double altoVista) {
  if (anchoImagen <= 0 || altoImagen <= 0) return 1;
  // A hair under the exact ratio, so that the fitted picture is smaller than the
  // view and needs no scroll bar.
  const double ajuste = std::min(anchoVista / anchoImagen, altoVista / altoImagen) * (1 - 1e-9);
  return std::clamp(ajuste, ZoomMinimo, ZoomMaximo);
}

float PuntoXDesdeTwips(float posX) { return posX / 15.0f; }

int32_t PuntoYDesdeTwips(float posY) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(posY / 15.0f));
}

double PixelesDeImagen(double twips, double zoom) { return twips / (15.0 * zoom); }

}  // namespace brisoll::puntos
