#include "brisoll/points/point_set.h"

#include <gtest/gtest.h>

using namespace comun;

using namespace brisoll;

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

TEST(PointSet, TheFirstCharacterDecidesTheKind) {
  EXPECT_TRUE(Punto{QStringLiteral("*mapa.jpg")}.esEnlace());
  EXPECT_FALSE(Punto{QStringLiteral("mapa*")}.esEnlace());
  EXPECT_FALSE(Punto{QStringLiteral(" *mapa.jpg")}.esEnlace());
  EXPECT_TRUE(Punto{QStringLiteral("*")}.esEnlace());
}
