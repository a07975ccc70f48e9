// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/vista.h"
#include "brisoll/puntos/carpetas.h"

#include <gtest/gtest.h>

using namespace brisoll;
using namespace brisoll::puntos;

// anotaClic divides the view coordinates by the zoom and keeps floats, so at zoom 2 the point
// 3000, 2401 is stored as 1500, 1200.5, and at a third 1000, 10 becomes 3000, 30.
TEST(Vista, AClickIsKeptAtThePicturesOwnSizeWhateverTheZoom) {
  struct Caso {
    double zoom, x, y;
    float clicX, clicY;
  };
  for (const Caso& c : {Caso{1, 3000, 2400, 3000, 2400}, Caso{2, 3000, 2401, 1500, 1200.5f},
                        Caso{0.125, 15, 30, 120, 240}, Caso{1.0 / 3, 1000, 10, 3000, 30}}) {
    SCOPED_TRACE(c.zoom);
    Vista v;
    v.zoom = c.zoom;
    v.anotaClic(c.x, c.y);
    EXPECT_FLOAT_EQ(v.clicX, c.clicX);
    EXPECT_FLOAT_EQ(v.clicY, c.clicY);
  }
}

// limitaCruz clamps the cross to 0..ancho-1 and 0..alto-1, so 250, 120 on a 200 × 100 picture
// lands on 199, 99; an empty picture pins it at 0, 0 rather than at -1.
TEST(Vista, TheCrossStaysOnThePicture) {
  struct Caso {
    double x, y;
    int ancho, alto;
    double cruzX, cruzY;
  };
  for (const Caso& c : {Caso{-5, 10, 200, 100, 0, 10}, Caso{250, 120, 200, 100, 199, 99}, Caso{50, -1, 200, 100, 50, 0},
                        Caso{7, 7, 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Vista v;
    v.cruzX = c.x;
    v.cruzY = c.y;
    v.limitaCruz(c.ancho, c.alto);
    EXPECT_EQ(v.cruzX, c.cruzX);
    EXPECT_EQ(v.cruzY, c.cruzY);
  }
}

// Each panel has its own shown flag: alternaMandos flips only the one its argument selects, and
// muestraMandos shows both again.
TEST(Vista, HidingThePanelsTouchesOnlyThePanelInForce) {
  Vista v;
  EXPECT_TRUE(v.mandosVisibles(false));
  EXPECT_TRUE(v.mandosVisibles(true));
  v.alternaMandos(false);
  EXPECT_FALSE(v.mandosVisibles(false));
  EXPECT_TRUE(v.mandosVisibles(true)) << "the test panel is another panel";
  v.alternaMandos(true);
  EXPECT_FALSE(v.mandosVisibles(true));
  v.alternaMandos(false);
  EXPECT_TRUE(v.mandosVisibles(false));
  EXPECT_FALSE(v.mandosVisibles(true));
  v.muestraMandos();
  EXPECT_TRUE(v.mandosVisibles(false));
  EXPECT_TRUE(v.mandosVisibles(true));
}

// deUnidad gives a volume's root until recuerda has stored a folder for it, and a later recuerda
// for the same volume replaces the earlier folder.
TEST(Carpetas, EachVolumeReturnsToTheFolderItShowedLast) {
  Carpetas c;
  EXPECT_EQ(c.deUnidad(QStringLiteral("/media/usb")), QStringLiteral("/media/usb")) << "a new volume opens at its root";
  c.recuerda(QStringLiteral("/"), QStringLiteral("/home/ana/mapas"));
  c.recuerda(QStringLiteral("/media/usb"), QStringLiteral("/media/usb/rios"));
  c.recuerda(QStringLiteral("/"), QStringLiteral("/home/ana"));
  EXPECT_EQ(c.deUnidad(QStringLiteral("/")), QStringLiteral("/home/ana"));
  EXPECT_EQ(c.deUnidad(QStringLiteral("/media/usb")), QStringLiteral("/media/usb/rios"));
}
