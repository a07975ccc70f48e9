// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/quiz_math.h"

#include <gtest/gtest.h>

#include <set>

using namespace comun;

namespace {

struct Porcentaje {
  const char* nombre;
  int aciertos;
  int preguntas;
  double esperado;
};
void PrintTo(const Porcentaje& fila, std::ostream* os) { *os << fila.nombre; }

class PorcentajeDeAciertos : public testing::TestWithParam<Porcentaje> {};

TEST_P(PorcentajeDeAciertos, DividesFirstAndRoundsDown) {
  const Porcentaje& fila = GetParam();
  EXPECT_EQ(comun::porcentajeAciertos(fila.aciertos, fila.preguntas), fila.esperado);
}

INSTANTIATE_TEST_SUITE_P(Quiz, PorcentajeDeAciertos,
                         testing::Values(Porcentaje{"one_of_three", 1, 3, 33}, Porcentaje{"two_of_three", 2, 3, 66},
                                         // 29 / 50 * 100 is 57.99999999999999 in double precision.
                                         Porcentaje{"twenty_nine_of_fifty", 29, 50, 57},
                                         Porcentaje{"seven_of_hundred", 7, 100, 7}, Porcentaje{"none", 0, 4, 0},
                                         Porcentaje{"all", 4, 4, 100}, Porcentaje{"no_question_yet", 0, 0, 0}),
                         [](const testing::TestParamInfo<Porcentaje>& p) { return std::string(p.param.nombre); });

struct Reloj {
  const char* nombre;
  comun::Sorteo::Reloj reloj;  // empty: the system's
};
void PrintTo(const Reloj& fila, std::ostream* os) { *os << fila.nombre; }

class SorteoUniforme : public testing::TestWithParam<Reloj> {};

TEST_P(SorteoUniforme, DrawsEveryValueOfTheRangeAndNothingElse) {
  comun::Sorteo sorteo(GetParam().reloj);
  std::set<int> vistos;
  for (int i = 0; i < 2000; ++i) {
    const int v = sorteo.entreCeroY(9);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9);
    vistos.insert(v);
  }
  // 2000 uniform draws miss one of ten values with a chance below 1e-90.
  EXPECT_EQ(vistos.size(), 10u);
  EXPECT_EQ(sorteo.entreCeroY(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Quiz, SorteoUniforme,
                         testing::Values(Reloj{"system_clock", {}},
                                         // Every draw within one tick of a coarse clock.
                                         Reloj{"clock_that_does_not_move", [] { return std::uint64_t{1234}; }}),
                         [](const testing::TestParamInfo<Reloj>& p) { return std::string(p.param.nombre); });

TEST(Sorteo, TwoGeneratorsOnTheSameClockTickDrawDifferently) {
  const comun::Sorteo::Reloj quieto = [] { return std::uint64_t{42}; };
  comun::Sorteo a(quieto), b(quieto);
  std::vector<int> sa, sb;
  for (int i = 0; i < 20; ++i) {
    sa.push_back(a.entreCeroY(999));
    sb.push_back(b.entreCeroY(999));
  }
  EXPECT_NE(sa, sb);
}

}  // namespace
