// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict of a click on the bare picture of a blank-map test, the one rule the
// program and the web page's tests hold to.

#include "comun/lamina.h"

#include <QPointF>
#include <vector>

namespace comun {

struct Veredicto {
  bool correcto = false;
  // The target the click was meant for: the one whose area holds it, else the
  // nearest within the tolerance; -1 for none.
  int clicado = -1;
  // From the click to the asked target: its area (0 inside) or its place.
  double distancia = 0;
};

// A click inside any part of the asked target's area is right, one inside another's
// area wrong; elsewhere it is right within `tolerancia` of the asked area's edge, or
// of its place when it has no area, and no nearer any other target's edge or place.
// Links are never answers. `preguntado` indexes `objetivos`.
Veredicto juzgaClic(const std::vector<Objetivo>& objetivos, int preguntado, QPointF clic, double tolerancia);

}  // namespace comun
