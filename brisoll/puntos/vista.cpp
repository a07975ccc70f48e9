// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/vista.h"

#include <algorithm>

namespace brisoll::puntos {

// Dividing by the zoom stores the click in the picture's own scale: a click at x 300 with zoom 2
// keeps 150.
void Vista::anotaClic(double x, double y) {
  clicX = static_cast<float>(x / zoom);
  clicY = static_cast<float>(y / zoom);
}

void Vista::limitaCruz(int ancho, int alto) {
  // std::max keeps the upper bound at 0 for an empty picture, since std::clamp needs its low bound
  // not above its high one.
  cruzX = std::clamp(cruzX, 0.0, std::max(0.0, ancho - 1.0));
  cruzY = std::clamp(cruzY, 0.0, std::max(0.0, alto - 1.0));
}

void Vista::alternaMandos(bool enTest) {
  bool& visibles = enTest ? mandosTestVisibles : mandosEdicionVisibles;
  visibles = !visibles;
}

}  // namespace brisoll::puntos
