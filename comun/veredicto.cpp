// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/veredicto.h"

#include <cmath>
#include <limits>

namespace comun {

namespace {

const Zona* zonaDe(const Objetivo& o) { return std::get_if<Zona>(&o.geometria); }

// How far a click is from a target, as targets are compared: an area by its edge,
// so that a small target inside a large area stays clickable; a point by its place.
double hasta(const Objetivo& o, QPointF clic, double cota = std::numeric_limits<double>::infinity()) {
  if (const Zona* zona = zonaDe(o)) return zona->distanciaAlBorde(clic, cota);
  return std::hypot(clic.x() - o.x, clic.y() - o.y);
}

}  // namespace

Veredicto juzgaClic(const std::vector<Objetivo>& objetivos, int preguntado, QPointF clic, double tolerancia) {
  Veredicto veredicto;
  if (preguntado < 0 || preguntado >= static_cast<int>(objetivos.size())) {
    veredicto.distancia = std::numeric_limits<double>::infinity();
    return veredicto;
  }
  const Objetivo& pedido = objetivos[static_cast<size_t>(preguntado)];
  const Zona* zona = zonaDe(pedido);
  if (zona != nullptr && zona->contiene(clic)) return {true, preguntado, 0};
  veredicto.distancia = hasta(pedido, clic);

  int dentroDe = -1;
  for (int i = 0; i < static_cast<int>(objetivos.size()) && dentroDe < 0; ++i) {
    const Objetivo& o = objetivos[static_cast<size_t>(i)];
    if (i != preguntado && !o.esEnlace() && zonaDe(o) != nullptr && zonaDe(o)->contiene(clic)) dentroDe = i;
  }
  if (zona != nullptr && dentroDe >= 0) {
    veredicto.clicado = dentroDe;
    return veredicto;
  }

  // Only a target nearer than the asked one, or within the tolerance, matters.
  int cercano = -1;
  double menor = std::min(veredicto.distancia, tolerancia);
  for (int i = 0; i < static_cast<int>(objetivos.size()); ++i) {
    const Objetivo& o = objetivos[static_cast<size_t>(i)];
    if (i == preguntado || o.esEnlace()) continue;
    // A tie goes to the student: only a strictly nearer target takes the click.
    const double d = hasta(o, clic, menor);
    if (d < menor || (cercano < 0 && d == menor && d < veredicto.distancia)) {
      cercano = i;
      menor = d;
    }
  }
  veredicto.correcto = veredicto.distancia <= tolerancia && cercano < 0;
  if (veredicto.correcto)
    veredicto.clicado = preguntado;
  else
    veredicto.clicado = dentroDe >= 0 ? dentroDe : cercano;
  return veredicto;
}

}  // namespace comun
