// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/examen/examen.h"

#include <gtest/gtest.h>
#include <vector>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;

// 29 of 50 must give 57, not the 58 that 29 * 100 / 50 would give in integers. The ratio is formed
// first and the scaled result truncated. Zero questions gives 0 instead of a division by zero.
TEST(TestMath, PercentageDividesFirstAndRoundsDown) {
  struct Row {
    const char* name;
    int aciertos, preguntas, porcentaje;
  };
  const Row rows[] = {
      {"1 of 3", 1, 3, 33},         {"2 of 3", 2, 3, 66},     {"29 of 50 lies just below 58", 29, 50, 57},
      {"4 of 5", 4, 5, 80},         {"all right", 7, 7, 100}, {"none right", 0, 4, 0},
      {"no question yet", 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(porcentajeAciertos(row.aciertos, row.preguntas), row.porcentaje);
  }
}

// After a right answer the owl is 0 at 80 percent or more, else 1. After a wrong one it is 2 at 70
// or more, 3 from 30 to 69 and 4 below 30.
TEST(TestMath, OwlFollowsThePercentageAndTheAnswer) {
  struct Row {
    int porcentaje;
    bool correcta;
    int buho;
  };
  const Row rows[] = {
      {0, false, 4},   {29, false, 4}, {30, false, 3}, {69, false, 3}, {70, false, 2}, {71, false, 2},
      {100, false, 2}, {0, true, 1},   {79, true, 1},  {80, true, 0},  {100, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.porcentaje << (row.correcta ? "% right" : "% wrong"));
    EXPECT_EQ(BuhoParaRespuesta(row.porcentaje, row.correcta), row.buho);
  }
}

TEST(TestMath, SecondsStopAtTheLargest16BitCount) {
  // The count stops at 32767, the largest int16_t, instead of wrapping to a negative value.
  const std::pair<int16_t, int16_t> rows[] = {{0, 1}, {599, 600}, {32766, 32767}, {32767, 32767}};
  for (const auto& [antes, despues] : rows) EXPECT_EQ(SiguienteSegundo(antes), despues) << antes;
}

// The same clock reading before every draw, as when many draws fall within one tick:
// the draws must still cover every index evenly instead of repeating one value.
TEST(TestMath, DrawsWithinOneClockTickStillDiffer) {
  struct Row {
    const char* name;
    int n;
    // ticks is the clock reading handed to every draw in the row. Its values include 0 and one
    // beyond 32 bits.
    uint64_t ticks;
  };
  const Row rows[] = {
      {"one point", 1, 0},
      {"two points, clock at 0", 2, 0},
      {"three points", 3, 123456789},
      {"fifty points, clock past 32 bits", 50, 0x1234'5678'9abc'def0ULL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (uint32_t semilla : {1u, 4242u}) {
      Sorteo sorteo(semilla);
      // 500 draws per index are expected, so each index should appear about 500 times.
      const int porIndice = 500;
      std::vector<int> veces(static_cast<size_t>(row.n), 0);
      for (int d = 0; d < porIndice * row.n; ++d) {
        const int k = sorteo.indice(row.n, row.ticks);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, row.n);
        ++veces[static_cast<size_t>(k)];
      }
      // Bounds some ten standard deviations wide: only a biased or stuck draw fails.
      for (int k = 0; k < row.n; ++k) {
        EXPECT_GT(veces[static_cast<size_t>(k)], porIndice / 2) << "index " << k;
        EXPECT_LT(veces[static_cast<size_t>(k)], porIndice * 3 / 2) << "index " << k;
      }
    }
  }
}

// Two generators with the same seed must disagree on most of 100 draws when their clock readings
// differ by one. A Sorteo built with no seed and drawn without a clock must still keep every index
// in 0 to 4.
TEST(TestMath, TheClockStirsTheGenerator) {
  Sorteo a(7), b(7);
  int distintas = 0;
  for (int d = 0; d < 100; ++d) distintas += a.indice(50, 1000) != b.indice(50, 1001);
  EXPECT_GT(distintas, 50);
  Sorteo reloj;
  for (int d = 0; d < 1000; ++d) {
    const int k = reloj.indice(5);
    ASSERT_TRUE(k >= 0 && k < 5) << k;
  }
}
