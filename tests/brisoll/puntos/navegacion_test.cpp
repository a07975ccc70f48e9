// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/navegacion.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace brisoll::puntos;

namespace {

const QPointF Oculto(std::nan(""), std::nan(""));

// ---------------------------------------------------------------- the arithmetic

TEST(MarkerNeighbours, ArrowsGoToTheNearestMarkerThatWay) {
  // A cross of markers round the middle one, one far off in line to the right,
  // one hidden just left of the middle, and two on one spot.
  const std::vector<QPointF> lugares = {{100, 100}, {100, 40}, {100, 160}, {40, 100}, {160, 110},
                                        {400, 100}, Oculto,    {300, 300}, {300, 300}};
  struct Row {
    const char* name;
    int desde;
    Direccion direccion;
    int esperado;
  };
  const Row rows[] = {
      {"up", 0, Direccion::Arriba, 1},
      {"down", 0, Direccion::Abajo, 2},
      {"left skips the hidden one", 0, Direccion::Izquierda, 3},
      {"right prefers the near one a little off line", 0, Direccion::Derecha, 4},
      {"nothing further up", 1, Direccion::Arriba, -1},
      {"left takes the one in line", 4, Direccion::Izquierda, 0},
      {"a hidden marker goes nowhere", 6, Direccion::Derecha, -1},
      {"one spot, forwards", 7, Direccion::Derecha, 8},
      {"one spot, and back", 8, Direccion::Izquierda, 7},
  };
  for (const Row& r : rows) EXPECT_EQ(MarcadorVecino(lugares, r.desde, r.direccion), r.esperado) << r.name;
  // A marker far up and a little right is not "right" while another lies that way,
  // though it is nearer; alone, it is.
  const std::vector<QPointF> mapa = {{100, 150}, {300, 250}, {120, 40}};
  EXPECT_EQ(MarcadorVecino(mapa, 0, Direccion::Derecha), 1);
  EXPECT_EQ(MarcadorVecino({mapa[0], Oculto, mapa[2]}, 0, Direccion::Derecha), 2);
  EXPECT_EQ(MarcadorMasCercano(lugares, {390, 90}), 5);
  EXPECT_EQ(MarcadorMasCercano({Oculto}, {0, 0}), -1);
}

TEST(RoughPlaces, NineRegionsInSpanish) {
  const QSizeF tamano(300, 300);
  struct Row {
    QPointF lugar;
    const char* esperado;
  };
  const Row rows[] = {
      {{10, 10}, "arriba a la izquierda"}, {{150, 10}, "arriba"},        {{290, 10}, "arriba a la derecha"},
      {{10, 150}, "a la izquierda"},       {{150, 150}, "en el centro"}, {{299, 150}, "a la derecha"},
      {{10, 290}, "abajo a la izquierda"}, {{150, 300}, "abajo"},        {{300, 300}, "abajo a la derecha"},
  };
  for (const Row& r : rows) EXPECT_EQ(LugarAproximado(r.lugar, tamano), QString::fromUtf8(r.esperado));
  EXPECT_EQ(LugarAproximado({5, 5}, QSizeF()), "en el centro");
}

// ---------------------------------------------------------------- the window

}  // namespace
