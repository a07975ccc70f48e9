// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/colocacion.h"

#include <gtest/gtest.h>

using namespace comun;

using namespace brisoll;
using namespace brisoll::puntos;

// Each row checks both coordinates against left + x × 15 - 127 and top + y × 15 - 127. The corner
// row gives 100 × 15 - 127 = 1373 and 150 × 15 - 127 = 2123, and the scrolled row shifts the left
// by -3660 to -2287. y 2184 reaches 32760 before the offset, still inside a signed 16-bit range,
// while y 6000 reaches 89873 unclipped.
TEST(PointSet, MarkerPlacementFromStoredPixels) {
  struct Row {
    const char* name;
    float imageLeft, imageTop, x;
    int32_t y;
    float left, top;
  };
  const Row rows[] = {
      {"picture at the corner", 0, 0, 100, 150, 1373, 2123},
      {"scrolled picture", -3660, 0, 100, 150, -2287, 2123},
      {"centred picture", 400, 300, 6.666667f, 0, 400 + 100.000005f - 127, 300 - 127},
      {"lowest y of the old 16-bit arithmetic", 0, 0, 0, 2184, -127, 32633},
      {"tall picture keeps its lower points", 0, 0, 0, 6000, -127, 89873},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(LeftMarcador(row.imageLeft, row.x), row.left);
    EXPECT_FLOAT_EQ(TopMarcador(row.imageTop, row.y), row.top);
  }
}

// X is divided by 15 into a float, so 1506 twips become 100.4 pixels. Y is divided and rounded to
// a whole pixel, with halves going to the even neighbour, as the three .5 rows show. 90000 twips,
// too many for 16 bits, still give 6000.
TEST(PointSet, ClickInTwipsBecomesPicturePixels) {
  struct Row {
    float posX, posY;
    float x;
    int32_t y;
  };
  const Row rows[] = {
      {1506, 2257, 100.4f, 150},      {0, 562.5f, 0, 38},  // 37.5 rounds to the even 38
      {12, 547.5f, 0.8f, 36},                              // 36.5 rounds to the even 36
      {100, 532.5f, 100.0f / 15, 36},                      // 35.5 rounds up to 36
      {15, 90000, 1, 6000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.posY);
    EXPECT_FLOAT_EQ(PuntoXDesdeTwips(row.posX), row.x);
    EXPECT_EQ(PuntoYDesdeTwips(row.posY), row.y);
  }
}

// A target is a link only when its very first character is an asterisk: one later on or after a
// leading space does not count, and a lone asterisk does.
TEST(PointSet, TheFirstCharacterDecidesTheKind) {
  EXPECT_TRUE(comun::Objetivo{QStringLiteral("*mapa.jpg")}.esEnlace());
  EXPECT_FALSE(comun::Objetivo{QStringLiteral("mapa*")}.esEnlace());
  EXPECT_FALSE(comun::Objetivo{QStringLiteral(" *mapa.jpg")}.esEnlace());
  EXPECT_TRUE(comun::Objetivo{QStringLiteral("*")}.esEnlace());
}

// The zoom scales only the pixel-to-twip product, never the 127 offset: at zoom 2, -3660 + 100 ×
// 15 × 2 - 127 = -787, and at an eighth, 40000 × 15 × 0.125 - 127 = 74873.
TEST(ZoomArithmetic, MarkersFollowTheZoomedPointAndKeepTheirOffset) {
  struct Row {
    const char* what;
    float left, top;
    float x;
    int32_t y;
    double zoom;
    float markerLeft, markerTop;
  };
  const Row rows[] = {
      {"as it is", -3660, 0, 100, 150, 1, -2287, 2123},
      {"twice", -3660, 0, 100, 150, 2, -787, 4373},
      {"half", 0, 0, 100.4f, 150, 0.5, 626, 998},
      {"an eighth, far down", 0, 0, 8, 40000, 0.125, -112, 74873},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_NEAR(LeftMarcador(row.left, row.x, row.zoom), row.markerLeft, 0.01);
    EXPECT_NEAR(TopMarcador(row.top, row.y, row.zoom), row.markerTop, 0.01);
  }
  // At 100 % the arithmetic is the single-precision one of old, to the last bit.
  EXPECT_EQ(LeftMarcador(-3660.5f, 200.4f, 1), -3660.5f + 200.4f * 15.0f - 127.0f);
  // 600000 - 127 is exact in a float, so the result must match bit for bit.
  EXPECT_EQ(TopMarcador(0, 40000, 1), 599873.0f);
}

// Levels lie a quarter power of two apart, 2^(k/4), clamped to 0.125..8. From a zoom off the
// ladder such as 0.3 (log2 about -1.74), one step lands on the next level up or down, 2^-1.5 or
// 2^-1.75, rather than a quarter step from 0.3.
TEST(ZoomArithmetic, StepsClimbALadderThroughOneHundredPercent) {
  struct Row {
    double from;
    int steps;
    double to;
  };
  const Row rows[] = {
      {1, 4, 2},
      {1, -4, 0.5},
      {1, 1, std::exp2(0.25)},
      {8, 1, 8},
      {0.125, -1, 0.125},
      {1, 100, 8},
      {0.3, 1, std::exp2(-1.5)},  // from a fitted zoom to the next level up
      {0.3, -1, std::exp2(-1.75)},
      {std::exp2(0.25), -1, 1},
  };
  for (const Row& row : rows) EXPECT_DOUBLE_EQ(ZoomVecino(row.from, row.steps), row.to) << row.from << " " << row.steps;
}

// The result tracks the width ratio 12780 / 36000 ≈ 0.355, the smaller of the two, since 9975 /
// 21000 is larger; either way it is kept within 0.125 and 8.
TEST(ZoomArithmetic, FittingLeavesThePictureInsideTheView) {
  // The world map in a 1024 x 768 screen's viewport.
  const double zoom = ZoomQueAjusta(36000, 21000, 12780, 9975);
  EXPECT_LT(36000 * zoom, 12780);
  EXPECT_NEAR(36000 * zoom, 12780, 0.01);
  EXPECT_DOUBLE_EQ(ZoomQueAjusta(150, 150, 12780, 9975), 8) << "a tiny picture grows at most 8 times";
  EXPECT_DOUBLE_EQ(ZoomQueAjusta(1500000, 150, 12780, 9975), 0.125);
}
