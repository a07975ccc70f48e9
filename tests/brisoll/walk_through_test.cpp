// SPDX-License-Identifier: GPL-3.0-or-later
// The two walks DESIGN.md follows through the code, step by step as a user takes
// them: from a click on the picture to a saved points file, and from a click on a
// marker in a test to its verdict.

#include "test_mode_fixture.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

class WalkThrough : public TestMode {};

}  // namespace

TEST_F(WalkThrough, FromAClickToASavedFile) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));

  // 1. The name first: its quote becomes an apostrophe, by the nested change.
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Rio \"Ebro\""));
  EXPECT_EQ(f.edicion.cajaNombre.text(), "Rio 'Ebro'");
  // 2. The click: kept by the view in twips of the picture as it is, marked in green.
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 2250);
  EXPECT_FLOAT_EQ(f.vista.clicX, 1500);
  EXPECT_FLOAT_EQ(f.vista.clicY, 2250);
  EXPECT_TRUE(f.marcaLugar.visible());
  // 3. "Añadir": the model takes the point in picture pixels and tells its news.
  tktest::click(f.edicion.botonAnadir);
  ASSERT_EQ(f.dibujo.cuantos(), 1);
  EXPECT_FLOAT_EQ(f.dibujo.punto(0).x, 100);
  EXPECT_EQ(f.dibujo.punto(0).y, 150);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "1");
  EXPECT_TRUE(f.dibujo.hayCambios);
  EXPECT_EQ(f.edicion.listaPuntos.list(0), "Rio 'Ebro'");
  EXPECT_TRUE(f.marcadores[0].visible());
  // 4. "Grabar Archivo .PTS": the whole file, then the flag cleared.
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), QByteArray("\"Rio 'Ebro'\",100,150\r\n"));
}

TEST_F(WalkThrough, FromAClickOnAMarkerToItsVerdict) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla"});
  // 1. "TEST": the way chosen under it makes the question and its partner; the
  // banner asks the first point drawn.
  tktest::click(f.botonTest);
  ASSERT_TRUE(f.examen.enCurso());
  EXPECT_EQ(f.examen.modo(), ModoTest::ConMarcas);
  const int q = f.examen.preguntaActual();
  EXPECT_EQ(f.cartel.caption(), f.examen.nombrePreguntado());
  // 2. The click on the asked point's marker: the partner asks the model for the
  // verdict, paints the ball and hands the answer on.
  tktest::mouseDown(f.marcadores[q], tk::LeftButton, 150, 150);
  EXPECT_EQ(f.examen.puntuacion.aciertos, 1);
  EXPECT_EQ(colourOf(f.marcadores[q]), "blue");
  // 3. The counters, the verdict said with the next question, the banner's next name.
  EXPECT_EQ(f.cifrasTest[1].caption(), "1");
  EXPECT_EQ(f.cifrasTest[0].caption(), "2");
  EXPECT_EQ(f.teclado.avisoLector.text(), "Acierto. 1 acierto de 1. Pregunta 2: " + f.examen.nombrePreguntado());
  EXPECT_NE(f.examen.preguntaActual(), q);
  // 4. A miss: the asked point turns red and the end of the test is said with its score.
  const int segunda = f.examen.preguntaActual();
  tktest::mouseDown(f.marcadores[q], tk::LeftButton, 150, 150);
  EXPECT_EQ(colourOf(f.marcadores[segunda]), "red");
  EXPECT_TRUE(f.examen.terminado());
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  EXPECT_EQ(f.teclado.avisoLector.text(), "Fallo. 1 acierto de 2. Fin del test. 1 acierto de 2, 50 por ciento.");
}
