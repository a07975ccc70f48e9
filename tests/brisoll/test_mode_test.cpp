// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mode_fixture.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

QStringList Llanos(const QStringList& nombres) {
  QStringList llanos;
  for (const QString& n : nombres)
    if (!n.startsWith(QLatin1Char('*'))) llanos << n;
  return llanos;
}

}  // namespace

TEST_F(TestMode, EveryPlainPointIsAskedOnceAndNoLinkPoint) {
  QStringList cincuenta;
  for (int i = 0; i < 50; ++i)
    cincuenta << (i % 10 == 3 ? QStringLiteral("*enlace%1.jpg").arg(i) : QStringLiteral("Punto %1").arg(i));
  struct Row {
    const char* name;
    QStringList nombres;
  };
  const Row rows[] = {
      {"three plain points and one link", {"Madrid", "*rio.jpg", "Sevilla", "Toledo"}},
      {"a link point at index 0", {"*mapa.gif", "Lugo", "Soria"}},
      {"fifty points, five of them links", cincuenta},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre(row.nombres);
    const QStringList llanos = Llanos(row.nombres);
    tktest::click(f.botonTest);
    EXPECT_TRUE(f.examen.enCurso());
    esperaPaneles(true);
    QStringList preguntados;
    while (f.cartel.caption() != Finalizado && preguntados.size() <= llanos.size()) {
      const int q = preguntado();
      ASSERT_GE(q, 0) << f.cartel.caption().toStdString();
      preguntados << f.cartel.caption();
      EXPECT_EQ(f.cifrasTest[0].caption(), QString::number(preguntados.size()));
      for (int i = 0; i < row.nombres.size(); ++i)
        EXPECT_EQ(f.marcadores[i].visible(), !row.nombres[i].startsWith(QLatin1Char('*'))) << i;
      responde(true);
      EXPECT_EQ(colourOf(f.marcadores[q]), "blue");
    }
    preguntados.sort();
    QStringList esperados = llanos;
    esperados.sort();
    EXPECT_EQ(preguntados, esperados);
    EXPECT_TRUE(f.examen.terminado());
    EXPECT_EQ(f.cifrasTest[0].caption(), QString::number(llanos.size()));
    EXPECT_EQ(f.cifrasTest[1].caption(), QString::number(llanos.size()));
    EXPECT_EQ(f.cifrasTest[2].caption(), "100");
  }
}

// A picture opened otherwise than from the file list (the welcome window's
// demonstration, a link) leaves no file chosen there; hiding the name box passes the
// focus on, and no file may be opened by that.
TEST_F(TestMode, TheTestAsksThePictureOnShowWhereverTheFocusGoes) {
  for (const bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "with an unsaved point" : "all saved");
    VentanaPrincipal& f = start();
    f.reloj.setEnabled(false);
    cargaImagen(QStringLiteral("a_primera.jpg"), {"Lejos", "Otro"});
    cargaImagen(QStringLiteral("mapa.jpg"), {"Madrid", "Toledo"});
    f.navegador.listaArchivos.refresh();
    ASSERT_EQ(f.navegador.listaArchivos.list(0), "a_primera.jpg");
    ASSERT_EQ(f.navegador.listaArchivos.listIndex(), -1);
    if (unsaved) addPoint(QStringLiteral("Soria"), 3000, 3000);
    services.messageBoxes.clear();
    f.edicion.cajaNombre.setFocus();
    tktest::click(f.botonTest);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("mapa.jpg")));
    EXPECT_GE(preguntado(), 0) << f.cartel.caption().toStdString();
    EXPECT_NE(f.cartel.caption(), "Lejos");

    tktest::click(f.botonTerminarTest);
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("mapa.jpg")));
    EXPECT_EQ(f.dibujo.cuantos(), unsaved ? 3 : 2);
    EXPECT_EQ(f.edicion.listaPuntos.list(0), "Madrid");
    EXPECT_EQ(f.dibujo.hayCambios, unsaved ? 1 : 0);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
  }
}

TEST_F(TestMode, EachAnswerIsJudgedCountedAndCommented) {
  struct Paso {
    bool correcta;
    const char *aciertos, *porcentaje;
    int buho;
  };
  struct Row {
    const char* name;
    std::vector<Paso> pasos;
  };
  const Row rows[] = {
      {"right, wrong, right", {{true, "1", "100", 0}, {false, "1", "50", 3}, {true, "2", "66", 1}}},
      {"wrong, wrong, right", {{false, "0", "0", 4}, {false, "0", "0", 4}, {true, "1", "33", 1}}},
      {"right, right, wrong", {{true, "1", "100", 0}, {true, "2", "100", 0}, {false, "2", "66", 3}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo"});
    tktest::click(f.botonTest);
    for (size_t j = 0; j < row.pasos.size(); ++j) {
      const Paso& paso = row.pasos[j];
      SCOPED_TRACE(j + 1);
      const int q = preguntado();
      ASSERT_GE(q, 0);
      const int clicado = responde(paso.correcta);
      EXPECT_EQ(f.examen.puntuacion.numPregunta, int(j) + (j + 1 < row.pasos.size() ? 2 : 1));
      EXPECT_EQ(f.cifrasTest[1].caption(), paso.aciertos);
      EXPECT_EQ(f.cifrasTest[2].caption(), paso.porcentaje);
      EXPECT_EQ(buhoVisible(), paso.buho);
      EXPECT_EQ(f.examen.buho(), paso.buho);
      // Only the asked point shows the verdict; a wrongly clicked marker stays yellow.
      for (int i = 0; i < f.dibujo.cuantos(); ++i) {
        const char* color = i != q ? "yellow" : paso.correcta ? "blue" : "red";
        EXPECT_EQ(colourOf(f.marcadores[i]), color) << "marker " << i << ", clicked " << clicado;
      }
    }
    EXPECT_EQ(f.cartel.caption(), Finalizado);
    EXPECT_EQ(f.cifrasTest[0].caption(), "3");
  }
}

TEST_F(TestMode, ProfesorBuhoCommentsAtTheBoundariesAndCanBeSilenced) {
  struct Row {
    int porcentaje;
    int16_t respuesta;
    int buho;
    const char* tooltip;
    // An answer given while the owl is off, and the owl that comes back with it.
    bool silenciosaCorrecta;
    int buhoAlVolver;
  };
  const Row rows[] = {
      {29, 0, 4, "Me matas", false, 1},
      {30, 0, 3, "No quiero verlo", true, 0},
      {69, 0, 3, "No quiero verlo", false, 1},
      {70, 0, 2, "Pero... ¿Cómo es posible?", true, 0},
      {71, 0, 2, "Pero... ¿Cómo es posible?", false, 1},
      {79, 1, 1, "Muy bien", true, 0},
      {80, 1, 0, "Yupiiii", false, 1},
  };
  VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo"});
  tktest::click(f.botonTest);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.porcentaje << "% after a " << (row.respuesta ? "right" : "wrong")
                                      << " answer");
    tktest::click(f.botonReiniciarTest);
    f.examen.puntuacion.porcentaje = row.porcentaje;
    f.buho.muestra(row.respuesta);
    EXPECT_EQ(buhoVisible(), row.buho);
    EXPECT_EQ(f.buho.buhos[row.buho].toolTip(), QString::fromUtf8(row.tooltip));

    tktest::click(f.buho.casillaBuho);
    EXPECT_EQ(f.buho.casillaBuho.value(), 0);
    EXPECT_EQ(buhoVisible(), -1);
    responde(row.silenciosaCorrecta);
    EXPECT_EQ(buhoVisible(), -1);
    EXPECT_EQ(f.examen.buho(), row.buho);

    tktest::click(f.buho.casillaBuho);
    EXPECT_EQ(f.buho.casillaBuho.value(), 1);
    EXPECT_EQ(buhoVisible(), row.buhoAlVolver);
    EXPECT_TRUE(tktest::onScreen(f.buho.buhos[row.buhoAlVolver]));
  }
}

TEST_F(TestMode, OwlGreetsANewTestWithThePercentageThePreviousOneEndedAt) {
  struct Row {
    const char* name;
    const char* previo;  // the answers of the test before, "" for none
    int buho;
  };
  const Row rows[] = {
      {"first test", "", 1},
      {"after a test all right", "RRRRR", 0},
      {"after a test ending at exactly 80", "RRRRW", 0},
      {"after a test ending at 60", "RRRWW", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo", "Lugo", "Soria"});
    if (*row.previo) {
      tktest::click(f.botonTest);
      juega(row.previo);
      tktest::click(f.botonTerminarTest);
    }
    tktest::click(f.botonTest);
    EXPECT_EQ(buhoVisible(), row.buho);
    EXPECT_TRUE(tktest::onScreen(f.buho.buhos[row.buho]));
    EXPECT_EQ(f.cifrasTest[2].caption(), "0");
  }
}

TEST_F(TestMode, APictureWithNoPlainPointEndsAtOnce) {
  struct Row {
    const char* name;
    QStringList nombres;
    const char* previo;  // answers of a test on another picture before, "" for none
    const char* numero;  // the question number, left as it was
  };
  const Row rows[] = {
      {"no point at all", {}, "", "0"},
      {"only link points, after a test that reached question 2", {"*a.jpg", "*b.wav"}, "W", "2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo"});
    if (*row.previo) {
      tktest::click(f.botonTest);
      juega(row.previo);
      tktest::click(f.botonTerminarTest);
    }
    cargaImagen(QStringLiteral("vacio.jpg"), row.nombres);
    tktest::click(f.botonTest);
    esperaPaneles(true);
    EXPECT_EQ(f.cartel.caption(), Finalizado);
    EXPECT_TRUE(f.examen.terminado());
    EXPECT_EQ(f.cifrasTest[0].caption(), row.numero);
    tic(3);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(f.cifrasTest[i].caption(), "0") << i;
    EXPECT_EQ(f.examen.puntuacion.segundos, 0);
    for (int i = 0; i < row.nombres.size(); ++i) EXPECT_FALSE(f.marcadores[i].visible()) << i;
  }
}

TEST_F(TestMode, RestartingMidTestResetsSecondsCountersAndQuestions) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla", "*rio.jpg", "Toledo"});
  tktest::click(f.botonTest);
  tic(5);
  juega("WR");
  ASSERT_EQ(f.cifrasTest[3].caption(), "5");
  ASSERT_EQ(f.cifrasTest[1].caption(), "1");
  ASSERT_NE(colores(), "yellow yellow blue yellow");  // the right answer still shows blue

  tktest::click(f.botonReiniciarTest);
  EXPECT_EQ(f.examen.puntuacion.segundos, 0);
  EXPECT_EQ(f.cifrasTest[3].caption(), "0");
  EXPECT_EQ(f.cifrasTest[0].caption(), "1");
  EXPECT_EQ(f.cifrasTest[1].caption(), "0");
  EXPECT_EQ(f.cifrasTest[2].caption(), "0");
  EXPECT_EQ(f.examen.puntuacion.numPregunta, 1);
  EXPECT_EQ(f.examen.puntuacion.aciertos, 0);
  EXPECT_EQ(colores(), "yellow yellow blue yellow");
  EXPECT_FALSE(f.marcadores[2].visible());
  tic(2);
  EXPECT_EQ(f.cifrasTest[3].caption(), "2");

  QStringList preguntados;
  while (f.cartel.caption() != Finalizado && preguntados.size() <= 3) {
    preguntados << f.cartel.caption();
    responde(true);
  }
  preguntados.sort();
  EXPECT_EQ(preguntados, QStringList({"Madrid", "Sevilla", "Toledo"}));
  EXPECT_EQ(f.cifrasTest[2].caption(), "100");
}

TEST_F(TestMode, ClicksThatAreNoAnswerChangeNothing) {
  struct Row {
    const char* name;
    const char* antes;
    int boton;
  };
  const Row rows[] = {
      {"right button during the test", "W", tk::RightButton},
      {"left button after the end", "WRW", tk::LeftButton},
      {"right button after the end", "WRW", tk::RightButton},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo"});
    tktest::click(f.botonTest);
    juega(row.antes);
    const QString antes = estado();
    for (int i = 0; i < f.dibujo.cuantos(); ++i) tktest::mouseDown(f.marcadores[i], row.boton, 150, 150);
    if (f.examen.terminado()) {
      tktest::mouseDown(f.imagen, tk::LeftButton, 300, 300);
      tic(2);
    }
    EXPECT_EQ(estado(), antes);
  }
}

TEST_F(TestMode, EndingTheTestShowsEveryMarkerInItsColour) {
  struct Row {
    const char* name;
    const char* respuestas;
  };
  const Row rows[] = {
      {"in the middle, after a wrong answer", "W"},
      {"after the end", "WRR"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({"*inicio.gif", "Madrid", "*notas.txt", "Sevilla", "Toledo"});
    tktest::click(f.botonTest);
    tic(4);
    juega(row.respuestas);
    const QStringList contadores = {f.cifrasTest[0].caption(), f.cifrasTest[1].caption(), f.cifrasTest[2].caption(),
                                    f.cifrasTest[3].caption()};
    tktest::click(f.botonTerminarTest);
    EXPECT_FALSE(f.examen.enCurso());
    esperaPaneles(false);
    for (int i = 0; i < f.dibujo.cuantos(); ++i) EXPECT_TRUE(f.marcadores[i].visible()) << i;
    EXPECT_EQ(colores(), "blue yellow blue yellow yellow");
    EXPECT_EQ(f.cartel.caption(), "");
    EXPECT_EQ(f.edicion.cajaNombre.text(), "");
    EXPECT_FALSE(f.marcaLugar.visible());
    EXPECT_EQ(QStringList({f.cifrasTest[0].caption(), f.cifrasTest[1].caption(), f.cifrasTest[2].caption(),
                           f.cifrasTest[3].caption()}),
              contadores);
    tic(2);
    EXPECT_EQ(f.cifrasTest[3].caption(), "4");
  }
}

TEST_F(TestMode, TheTimerCountsOnlyWhileAQuestionIsOnScreen) {
  struct Row {
    const char* name;
    QStringList nombres;
    std::function<void(VentanaPrincipal&)> prepara;
    const char* segundos;  // after three more ticks
  };
  const Row rows[] = {
      {"editing mode", {"Madrid", "Sevilla"}, [](VentanaPrincipal&) {}, "0"},
      {"running test", {"Madrid", "Sevilla"}, [](VentanaPrincipal& f) { tktest::click(f.botonTest); }, "3"},
      {"finished test",
       {"Madrid", "Sevilla"},
       [this](VentanaPrincipal& f) {
         tktest::click(f.botonTest);
         tic(2);
         juega("RR");
       },
       "2"},
      {"at the limit the count stays",
       {"Madrid", "Sevilla"},
       [](VentanaPrincipal& f) {
         tktest::click(f.botonTest);
         f.examen.puntuacion.segundos = 32765;
       },
       "32767"},
      {"a question that only reads like the end",
       {"Test  Finalizado"},
       [](VentanaPrincipal& f) { tktest::click(f.botonTest); },
       "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre(row.nombres);
    row.prepara(f);
    tic(3);
    EXPECT_EQ(f.cifrasTest[3].caption(), row.segundos);
    EXPECT_EQ(QString::number(f.examen.puntuacion.segundos), row.segundos);
  }
}

TEST_F(TestMode, HidingTheTestPanelLeavesTheTestRunning) {
  VentanaPrincipal& f = abre({"Madrid", "Sevilla", "Toledo"});
  tktest::click(f.botonTest);
  tktest::click(f.botonMandos);
  EXPECT_FALSE(f.vista.mandosTestVisibles);
  EXPECT_EQ(f.botonMandos.caption(), "Mostrar Mandos");
  for (tk::Control* c : panelTest()) EXPECT_FALSE(tktest::onScreen(*c)) << c->name().toStdString();
  EXPECT_TRUE(tktest::onScreen(f.cartel));

  tic(2);
  responde(true);
  EXPECT_EQ(f.examen.puntuacion.segundos, 2);
  EXPECT_EQ(f.examen.puntuacion.numPregunta, 2);
  EXPECT_EQ(f.examen.puntuacion.aciertos, 1);
  EXPECT_EQ(f.examen.buho(), 0);
  EXPECT_FALSE(tktest::onScreen(f.buho.buhos[0]));

  tktest::click(f.botonMandos);
  EXPECT_TRUE(f.vista.mandosTestVisibles);
  esperaPaneles(true);
  EXPECT_EQ(f.cifrasTest[3].caption(), "2");
  EXPECT_EQ(f.cifrasTest[1].caption(), "1");
  EXPECT_TRUE(tktest::onScreen(f.buho.buhos[0]));
  tktest::click(f.botonTerminarTest);
  EXPECT_FALSE(f.examen.enCurso());
  esperaPaneles(false);
}
