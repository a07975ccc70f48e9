// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mode_fixture.h"

#include "brisoll/formas_de_preguntar.h"

#include <QSettings>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// Each helper drives the window the TestMode fixture keeps in form, so call them only after abre
// has opened one.
class WaysOfAsking : public TestMode {
 protected:
  // Chooses the way of asking by its option button and starts the test.
  void comienza(ModoTest modo) {
    // The option buttons are indexed by the ModoTest value, so the enum's order must match the
    // buttons' order (ConMarcas, MapaMudo, EscribirNombre at 0, 1, 2, as the first test checks).
    // The assert confirms that the TEST click took up the option just set.
    form->modos.opcionesModo[static_cast<int>(modo)].setValue(true);
    tktest::click(form->botonTest);
    ASSERT_EQ(form->examen.modo(), modo);
  }

  // Clicks the picture (dx, dy) picture pixels from the asked point, at the zoom on show.
  void pulsaJuntoAlPreguntado(double dx, double dy, int boton = tk::LeftButton) {
    // Points are held in picture pixels, but mouse events take twips of the view: 15 per pixel,
    // scaled by the zoom. For a point at y 150 with dy -38 at zoom 0.5, the event goes to (150 -
    // 38) * 15 * 0.5 = 840.
    const comun::Objetivo& p = form->dibujo.punto(form->examen.preguntaActual());
    tktest::mouseDown(form->imagen, boton, (p.x + dx) * 15 * form->vista.zoom, (p.y + dy) * 15 * form->vista.zoom);
  }

  // Goes by what is really on screen, not by the visible flag, across every slot up to
  // Lamina::Capacidad, so a hidden marker in an unused slot never counts.
  QList<int> marcadoresALaVista() const {
    QList<int> vistos;
    for (int i = 0; i < comun::Lamina::Capacidad; ++i)
      if (tktest::onScreen(form->marcadores[i])) vistos << i;
    return vistos;
  }

  // Reads as the tests use it: the question reached, the hits, and the percent, which is truncated
  // (2 of 3 shows 66).
  QString cifras() const {
    QStringList c;
    for (int i = 0; i < 3; ++i) c << form->cifrasTest[i].caption();
    return c.join(QLatin1Char(' '));
  }
};

}  // namespace

TEST_F(WaysOfAsking, TheChoiceIsUnderTestHiddenInATestAndRemembered) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla"});
  const char* captions[] = {"Con marcas", "Mapa mudo", "Escribir nombre"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.modos.opcionesModo[i].caption(), QString::fromUtf8(captions[i]));
    EXPECT_TRUE(tktest::onScreen(f.modos.opcionesModo[i]));
  }
  // The first option, the described test with markers, is on before any choice is saved.
  EXPECT_TRUE(f.modos.opcionesModo[0].value()) << "the described test is chosen at first";
  // The frame sits wholly below the TEST button.
  EXPECT_GT(f.modos.marcoModo.top(), f.botonTest.top() + f.botonTest.height());
  EXPECT_EQ(f.modos.cajaTolerancia.text(), "40");

  comienza(ModoTest::MapaMudo);
  EXPECT_FALSE(tktest::onScreen(f.modos.marcoModo));
  tktest::click(f.botonTerminarTest);
  EXPECT_TRUE(tktest::onScreen(f.modos.marcoModo));
  // The choice is stored by its mode name, not its index, under the key ModoTest in the
  // Brisoll/Brisoll settings.
  EXPECT_EQ(QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")).value("ModoTest").toString(), "Mapa mudo");

  // The tolerance is the picture's own: another picture keeps the default.
  f.modos.cajaTolerancia.setText(QStringLiteral("25"));
  // tolerance() reads the box; the next step shows that a non-number leaves the last accepted
  // value in force.
  EXPECT_EQ(f.modos.tolerancia(), 25);
  f.modos.cajaTolerancia.setText(QStringLiteral("veinte"));
  EXPECT_EQ(f.modos.tolerancia(), 25) << "a word keeps the last good value";
  // The tolerance belongs to each picture: a picture never given one shows the default 40, and
  // going back to mapa.jpg restores 25.
  cargaImagen(QStringLiteral("otro.jpg"), {"Lugo"});
  EXPECT_EQ(f.modos.cajaTolerancia.text(), "40");
  cargaImagen(QStringLiteral("mapa.jpg"), {"Madrid", "Sevilla"});
  EXPECT_EQ(f.modos.cajaTolerancia.text(), "25");

  // A new window starts with the last choice.
  form.reset();
  // The new window reads the saved name back, so MapaMudo (option 1) is on.
  VentanaPrincipal& otra = abre({"Madrid"});
  EXPECT_TRUE(otra.modos.opcionesModo[1].value());
}

// A value refused while typing never stays on show: leaving the box or Enter shows
// the tolerance in force.
TEST_F(WaysOfAsking, TheToleranceBoxShowsTheValueInForceOnceLeft) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla"});
  struct Row {
    const char* name;
    const char* typed;
    bool byEnter;
    const char* shown;
  };
  // The rows run in order on one window, so each starts from what the row before left in force.
  // The text is typed one character at a time, so for "10001" the prefixes up to "1000" are
  // accepted and only the last digit is refused. The last row's "0" falls back to the 25 from the
  // row before.
  const Row rows[] = {
      {"a negative number, left by Tab", "-5", false, "40"},
      {"a word, left by Enter", "mucho", true, "40"},
      {"too large: the last good number typed is in force", "10001", false, "1000"},
      {"a good value stays", "25", false, "25"},
      {"then a refused one shows the good one", "0", true, "25"},
  };
  tktest::focusWindow(f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f.modos.cajaTolerancia.setFocus();
    // Selecting the whole text first makes the typing replace it instead of adding to it.
    f.modos.cajaTolerancia.setSelection(0, static_cast<int>(f.modos.cajaTolerancia.text().size()));
    tktest::type(f.modos.cajaTolerancia, QString::fromUtf8(row.typed));
    if (row.byEnter)
      tktest::pressEnter(f.modos.cajaTolerancia);
    else
      tktest::pressTab(f.modos.cajaTolerancia);
    EXPECT_EQ(f.modos.cajaTolerancia.text(), QString::fromUtf8(row.shown));
    // The number shown and the number in force must agree after each row.
    EXPECT_EQ(f.modos.tolerancia(), QString::fromUtf8(row.shown).toInt());
  }
}

TEST_F(WaysOfAsking, BlankMapHidesTheMarkersAndJudgesClicksAtAnyZoom) {
  // A fresh window is opened for each zoom and dropped at the end of the loop, so no counts carry
  // over between zooms.
  for (double zoom : {0.5, 1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    // The entry starting with * is a link, not a question. That leaves three plain points to ask
    // and four markers in all.
    VentanaPrincipal& f = abre({"Madrid", "*rio.jpg", "Sevilla", "Toledo"});
    f.zoom.cambiaZoom(zoom, 0, 0);
    ASSERT_EQ(f.vista.zoom, zoom);
    comienza(ModoTest::MapaMudo);
    EXPECT_TRUE(marcadoresALaVista().isEmpty()) << "no marker before the first answer";
    EXPECT_EQ(f.cartel.caption(), f.examen.nombrePreguntado());

    // Right, 38 picture pixels away (a whole screen pixel at 50 %, where one spans
    // two picture pixels): only the asked ball shows, blue.
    int q = f.examen.preguntaActual();
    // 38 pixels is inside the default tolerance of 40, and 42 below is outside it.
    pulsaJuntoAlPreguntado(0, -38);
    EXPECT_EQ(cifras(), "2 1 100");
    EXPECT_EQ(marcadoresALaVista(), QList<int>{q});
    EXPECT_EQ(colourOf(f.marcadores[q]), "blue");
    EXPECT_FALSE(tktest::onScreen(f.lineaFallo));

    // No answer: a right click, and the second click of a double click.
    pulsaJuntoAlPreguntado(0, 0, tk::RightButton);
    // The right click left the counters as they were.
    EXPECT_EQ(cifras(), "2 1 100");

    // Wrong, 42 pixels away: the red ball with a line from the click and its name.
    q = f.examen.preguntaActual();
    pulsaJuntoAlPreguntado(0, 42);
    EXPECT_EQ(cifras(), "3 1 50");
    EXPECT_EQ(marcadoresALaVista(), QList<int>{q});
    EXPECT_EQ(colourOf(f.marcadores[q]), "red");
    EXPECT_TRUE(tktest::onScreen(f.lineaFallo));
    EXPECT_TRUE(tktest::onScreen(f.practica.rotuloFallado));
    EXPECT_EQ(f.practica.rotuloFallado.caption(), f.dibujo.punto(q).nombre);

    // Only the first click of the double click is judged, so the third answer makes 2 of 3 and
    // ends the test.
    const comun::Objetivo& p = f.dibujo.punto(f.examen.preguntaActual());
    tktest::doubleClick(f.imagen, p.x * 15 * zoom, p.y * 15 * zoom);
    EXPECT_EQ(cifras(), "3 2 66") << "a double click answers once";
    EXPECT_EQ(f.cartel.caption(), Finalizado);
    EXPECT_FALSE(f.practica.rotuloFallado.visible());
    tktest::click(f.botonTerminarTest);
    // All four markers show again, the link's included.
    EXPECT_EQ(marcadoresALaVista().size(), 4) << "every marker is back after the test";
    EXPECT_FALSE(tktest::onScreen(f.lineaFallo));
    form.reset();
  }
}

TEST_F(WaysOfAsking, TypedNameShowsOnePointAndTakesEnter) {
  // The accented names let the answer test its folding: " cadiz " and "LA CORUNA" must match Cádiz
  // and La Coruña, which shows that case, accents and outer spaces are ignored.
  VentanaPrincipal& f = abre({"Cádiz", "*rio.jpg", "La Coruña"});
  comienza(ModoTest::EscribirNombre);
  EXPECT_EQ(f.cartel.caption(), QStringLiteral("¿Qué punto es este?"));
  int q = f.examen.preguntaActual();
  EXPECT_EQ(marcadoresALaVista(), QList<int>{q});
  EXPECT_EQ(colourOf(f.marcadores[q]), "yellow");
  EXPECT_TRUE(f.cajaRespuesta.hasFocus());

  tktest::pressEnter(f.cajaRespuesta);
  tktest::type(f.cajaRespuesta, QStringLiteral("   "));
  tktest::pressEnter(f.cajaRespuesta);
  // Neither the empty Enter nor the spaces-only one moved any counter.
  EXPECT_EQ(cifras(), "1 0 0") << "an empty Enter is no answer";

  const QString acierto = q == 0 ? QStringLiteral(" cadiz ") : QStringLiteral("LA CORUNA");
  tktest::type(f.cajaRespuesta, acierto);
  tktest::pressEnter(f.cajaRespuesta);
  EXPECT_EQ(cifras(), "2 1 100");
  EXPECT_EQ(f.rotuloSolucion.caption(), f.dibujo.punto(q).nombre) << "the right spelling stays until the next";
  EXPECT_TRUE(tktest::onScreen(f.rotuloSolucion));
  EXPECT_TRUE(f.cajaRespuesta.text().isEmpty());
  q = f.examen.preguntaActual();
  EXPECT_EQ(marcadoresALaVista(), QList<int>{q});

  tktest::type(f.cajaRespuesta, QStringLiteral("Madrid"));
  tktest::pressEnter(f.cajaRespuesta);
  // A wrong name counts as a miss, and the right spelling stays on show.
  EXPECT_EQ(cifras(), "2 1 50");
  EXPECT_EQ(f.rotuloSolucion.caption(), f.dibujo.punto(q).nombre);
  // A miss's correction is read before the test goes on, here to its end.
  EXPECT_NE(f.cartel.caption(), Finalizado);
  // After a miss the test waits for one more Enter. Here the second question was the last one, so
  // that Enter ends the test.
  tktest::pressEnter(f.cajaRespuesta);
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  EXPECT_TRUE(marcadoresALaVista().isEmpty());
  tktest::click(f.botonTerminarTest);
  EXPECT_FALSE(tktest::onScreen(f.cajaRespuesta));
  EXPECT_FALSE(tktest::onScreen(f.rotuloSolucion));
}

// With only a link there is nothing to ask, so the test is finished as soon as it starts.
TEST_F(WaysOfAsking, APictureWithNoPlainPointEndsAtOnceInEveryWay) {
  for (ModoTest modo : {ModoTest::MapaMudo, ModoTest::EscribirNombre}) {
    VentanaPrincipal& f = abre({"*rio.jpg"});
    comienza(modo);
    EXPECT_EQ(f.cartel.caption(), Finalizado);
    EXPECT_TRUE(marcadoresALaVista().isEmpty());
    form.reset();
  }
}

TEST_F(WaysOfAsking, RepeatingTheMissedKeepsTheWayOfAsking) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla"});
  comienza(ModoTest::MapaMudo);
  // The first click is 200 pixels off, a miss, which leaves something for the repeat.
  pulsaJuntoAlPreguntado(0, 200);
  pulsaJuntoAlPreguntado(0, 0);
  ASSERT_EQ(f.cartel.caption(), Finalizado);
  // Switching the option after the test must not change the way the repeat asks.
  f.modos.opcionesModo[0].setValue(true);
  ASSERT_TRUE(f.seguimiento.resultados().botonRepetirFallos.enabled());
  tktest::click(f.seguimiento.resultados().botonRepetirFallos);
  EXPECT_EQ(f.examen.modo(), ModoTest::MapaMudo);
  EXPECT_TRUE(marcadoresALaVista().isEmpty());
}

// Needs no window, only the name functions and Examen.
TEST(FormasDePreguntar, ModeNamesReadBackAndOlderRunsAreTheDescribedTest) {
  for (ModoTest m : {ModoTest::ConMarcas, ModoTest::MapaMudo, ModoTest::EscribirNombre})
    EXPECT_EQ(ModoDesdeNombre(NombreDeModo(m)), m);
  EXPECT_EQ(NombreDeModo(ModoTest::MapaMudo), "Mapa mudo");
  // An empty or unknown name reads back as ConMarcas.
  EXPECT_EQ(ModoDesdeNombre(QString()), ModoTest::ConMarcas);
  EXPECT_EQ(ModoDesdeNombre("otra cosa"), ModoTest::ConMarcas);
  Examen e(std::make_unique<PreguntaEscribirNombre>());
  EXPECT_EQ(e.modo(), ModoTest::EscribirNombre);
  // Giving Examen no way of asking makes it fall back to ConMarcas.
  e.cambiaForma(nullptr);
  EXPECT_EQ(e.modo(), ModoTest::ConMarcas);
}
