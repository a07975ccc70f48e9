// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of answer areas and drop zones: Moodle's rules for their text, what
// they hold and how far a click lies from them.

#include "comun/figura.h"

#include <gtest/gtest.h>

#include <string>

using namespace comun;

namespace {

// Reads Moodle's text for drop-zone shapes, writes it back in a settled form, and checks how each
// kind of shape answers whether a point lies inside it, where its centre is and how far a point
// lies from its edge. Zona joins several shapes and reports the nearest of them, plus a bounding
// rectangle that covers them all. Each shape is built either from text through Figura::lee or
// directly through circulo, rectangulo and poligono.
struct CasoZona {
  const char* nombre;
  const char* forma;
  const char* coordenadas;
  const char* escritas;  // as written back; null when Moodle refuses the text
};

// Runs the same check over every row of the Zonas table below.
class LecturaDeZona : public testing::TestWithParam<CasoZona> {};

TEST_P(LecturaDeZona, SigueLasReglasDeMoodle) {
  const CasoZona& caso = GetParam();
  QString porQue;
  const std::optional<Figura> zona = Figura::lee(caso.forma, caso.coordenadas, &porQue);
  // A null written form marks text that must be refused, and the refusal must come with a reason.
  if (!caso.escritas) {
    EXPECT_FALSE(zona.has_value()) << zona->coordenadas().toStdString();
    EXPECT_FALSE(porQue.isEmpty());
    return;
  }
  ASSERT_TRUE(zona.has_value()) << porQue.toStdString();
  // The shape name is compared after trimming, so spaces around it do not count against a match.
  EXPECT_EQ(zona->nombreDeForma(), QString::fromLatin1(caso.forma).trimmed());
  // Every accepted text must come back in one form: no spaces or line breaks, and no repeated
  // closing corner on a polygon.
  EXPECT_EQ(zona->coordenadas(), QString::fromLatin1(caso.escritas));
}

// Accepted rows show the written-back form; refused rows cover negative or decimal numbers, a
// wrong count of parts for the shape, a polygon with fewer than three distinct corners or a
// repeated corner, an unknown shape, letters, and a number too large to read. Each row's nombre
// becomes its test name.
INSTANTIATE_TEST_SUITE_P(Zonas, LecturaDeZona,
                         testing::Values(CasoZona{"Circulo", "circle", "322,213;10", "322,213;10"},
                                         CasoZona{"EspaciosAlrededor", "circle", " 322 , 213 ;\n10 ", "322,213;10"},
                                         CasoZona{"Rectangulo", "rectangle", "10,20;30,40", "10,20;30,40"},
                                         CasoZona{"Poligono", "polygon", "0,0;10,0;10,10", "0,0;10,0;10,10"},
                                         CasoZona{"PoligonoCerradoSobreSuPrimeraEsquina", "polygon",
                                                  "0,0;10,0;10,10;0,0", "0,0;10,0;10,10"},
                                         CasoZona{"Negativo", "circle", "-1,2;3", nullptr},
                                         CasoZona{"Decimal", "circle", "1.5,2;3", nullptr},
                                         CasoZona{"SinPuntoYComa", "circle", "1,2,3", nullptr},
                                         CasoZona{"DemasiadasPartes", "rectangle", "1,2;3,4;5,6", nullptr},
                                         CasoZona{"RectanguloSinAlto", "rectangle", "1,2;3", nullptr},
                                         CasoZona{"PoligonoDeDosEsquinas", "polygon", "0,0;10,10", nullptr},
                                         CasoZona{"PoligonoQueRepiteEsquina", "polygon", "0,0;10,0;10,0;5,5", nullptr},
                                         CasoZona{"FormaDesconocida", "ellipse", "1,2;3", nullptr},
                                         CasoZona{"Letras", "circle", "a,b;c", nullptr},
                                         CasoZona{"NumeroEnorme", "circle", "99999999999,1;1", nullptr}),
                         [](const testing::TestParamInfo<CasoZona>& fila) { return std::string(fila.param.nombre); });

TEST(Figura, UnBordeCuentaDentroYElCentroCaeDentro) {
  // QRect(10, 20, 30, 40) spans x 10 to 40 and y 20 to 60, so (40, 60) is its far corner and
  // counts as inside, 40.5 lies just past it, and the middle is (25, 40).
  const Figura rectangulo = Figura::rectangulo(QRect(10, 20, 30, 40));
  EXPECT_TRUE(rectangulo.contiene({40, 60}));
  EXPECT_FALSE(rectangulo.contiene({40.5, 60}));
  EXPECT_EQ(rectangulo.centro(), QPointF(25, 40));
  const Figura circulo = Figura::circulo({50, 50}, 10);
  // (60, 50) lies on the rim, 10 from the centre; (58, 58) lies about 11.3 away, just past the
  // radius of 10.
  EXPECT_TRUE(circulo.contiene({60, 50}));
  EXPECT_FALSE(circulo.contiene({58, 58}));
  // A C whose middle and centroid both lie in its mouth: its point still falls inside.
  const Figura ce =
      Figura::poligono({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 80}, {100, 80}, {100, 100}, {0, 100}});
  // (50, 50) lies in the open mouth of the C, so a centre taken as the middle of the bounds would
  // miss the shape; centro must return a point that lies on the shape.
  EXPECT_FALSE(ce.contiene({50, 50}));
  EXPECT_TRUE(ce.contiene(ce.centro())) << ce.centro().x() << "," << ce.centro().y();
  EXPECT_TRUE(ce.contiene({100, 10})) << "an edge counts as inside";
}

TEST(Figura, LaDistanciaAlBordeSeMideDentroYFuera) {
  const struct {
    const char* que;
    Figura figura;
    QPointF punto;
    double borde;
  } filas[] = {
      {"circle, outside", Figura::circulo({50, 50}, 10), {80, 50}, 20},
      {"circle, inside", Figura::circulo({50, 50}, 10), {52, 50}, 8},
      {"rectangle, beyond a corner", Figura::rectangulo(QRect(10, 20, 30, 40)), {43, 64}, 5},
      {"rectangle, inside near its bottom", Figura::rectangulo(QRect(10, 20, 30, 40)), {25, 58}, 2},
      {"polygon, beyond a corner", Figura::poligono({{0, 0}, {100, 0}, {0, 100}}), {-3, -4}, 5},
      {"polygon, off its slanted side", Figura::poligono({{0, 0}, {100, 0}, {0, 100}}), {60, 60}, std::hypot(10, 10)},
      {"polygon, inside", Figura::poligono({{0, 0}, {100, 0}, {0, 100}}), {10, 20}, 10},
  };
  for (const auto& fila : filas) {
    EXPECT_NEAR(fila.figura.distanciaAlBorde(fila.punto), fila.borde, 1e-9) << fila.que;
    // distancia is zero for any point the shape holds, and otherwise equals the distance to the
    // edge.
    EXPECT_NEAR(fila.figura.distancia(fila.punto), fila.figura.contiene(fila.punto) ? 0 : fila.borde, 1e-9) << fila.que;
  }
}

TEST(Zona, SusPartesCuentanComoUnaYLaCotaNoEngana) {
  // A circle of radius 10 at the origin and a 10 by 10 square starting at x = 100 form one zone
  // with a gap between them.
  const Zona islas{{Figura::circulo({0, 0}, 10), Figura::rectangulo(QRect(100, 0, 10, 10))}};
  EXPECT_TRUE(islas.contiene({105, 5}));
  EXPECT_TRUE(islas.contiene({0, 10}));
  EXPECT_FALSE(islas.contiene({50, 5}));
  // (95, 5) is 5 from the square's left side and 85 from the circle's rim, so the nearer part
  // decides.
  EXPECT_NEAR(islas.distanciaAlBorde({95, 5}), 5, 1e-9);
  EXPECT_NEAR(islas.distancia({5, 0}), 0, 1e-9);
  // Beyond the bound, nothing nearer than it is claimed.
  EXPECT_GE(islas.distanciaAlBorde({50, 200}, 20), 20);
  // The bounding rectangle reaches from the circle's top-left corner to the square's far side.
  EXPECT_EQ(islas.limites(), QRect(QPoint(-10, -10), QPoint(110, 10)));
}

}  // namespace
