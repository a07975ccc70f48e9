#include "../form1_fixture.h"
#include "brisoll/points/points_file.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

const QString Finalizado = QStringLiteral("Test  Finalizado");

// A started window with the real one-second timer stopped: the tests tick it
// themselves.
class TestMode : public Form1Test {
 protected:
  Form1& abre(const QStringList& nombres) {
    Form1& f = start();
    f.Timer1.setEnabled(false);
    cargaImagen(QStringLiteral("mapa.jpg"), nombres);
    return f;
  }

  // A picture with its points file, the points spread over it, opened as the
  // browser opens it.
  void cargaImagen(const QString& archivo, const QStringList& nombres) {
    writeJpeg(archivo, 600, 420);
    QByteArray puntos;
    for (int i = 0; i < nombres.size(); ++i)
      puntos += RegistroDePunto(nombres[i], static_cast<float>(40 + 60 * (i % 9)), 40 + 60 * (i / 9));
    writeBytes(archivo.left(archivo.size() - 4) + QStringLiteral(".PTS"), puntos);
    form->CargaGrafico(archivo);
    ASSERT_EQ(form->UltimoPunto + 1, nombres.size());
  }

  // The point whose name the banner asks for, or -1.
  int preguntado() const {
    for (int i = 0; i <= form->UltimoPunto; ++i)
      if (form->List1.list(i) == form->Label5[0].caption()) return i;
    return -1;
  }

  // Clicks the asked point's marker, or the first other plain one; returns the
  // marker clicked.
  int responde(bool correcta) {
    const int q = preguntado();
    int marcador = q;
    for (int i = 0; !correcta && i <= form->UltimoPunto; ++i)
      if (i != q && !form->List1.list(i).startsWith(QLatin1Char('*'))) {
        marcador = i;
        break;
      }
    EXPECT_GE(marcador, 0);
    EXPECT_TRUE(correcta || marcador != q) << "no other plain point to click";
    if (marcador >= 0) tktest::mouseDown(form->PPuntos[marcador], tk::LeftButton, 150, 150);
    return marcador;
  }

  // 'R' for a right answer, 'W' for a wrong one.
  void juega(const char* respuestas) {
    for (const char* r = respuestas; *r; ++r) responde(*r == 'R');
  }

  void tic(int veces) {
    for (int i = 0; i < veces; ++i) form->Timer1_Timer();
  }

  // The one owl picture on show, -1 for none, -2 for more than one.
  int buhoVisible() const {
    int visto = -1;
    for (int i = 0; i < 5; ++i)
      if (form->Image2[i].visible()) visto = visto == -1 ? i : -2;
    return visto;
  }

  QString colores() const {
    QStringList c;
    for (int i = 0; i <= form->UltimoPunto; ++i) c << colourOf(form->PPuntos[i]);
    return c.join(QLatin1Char(' '));
  }

  // Everything a student sees of the test, and the counters behind it.
  QString estado() const {
    const Form1& f = *form;
    QStringList e;
    for (int i = 0; i <= 4; ++i) e << f.Label5[i].caption();
    e << colores() << QString::number(buhoVisible());
    for (int v : {f.NumPregunta, f.Aciertos, f.Porcentaje, f.PreguntaActual, int(f.SegundosTest)})
      e << QString::number(v);
    for (int i = 0; i < 50; ++i) e << QString::number(f.Preguntado[i]);
    return e.join(QLatin1Char('|'));
  }

  std::vector<tk::Control*> panelTest() const {
    Form1& f = *form;
    return {&f.Label5[1], &f.Label5[2], &f.Label5[3], &f.Label5[4], &f.Label2[0], &f.Label2[1],
            &f.Label2[2], &f.Label2[3], &f.Frame1,    &f.Command5[0], &f.Command5[1]};
  }
  std::vector<tk::Control*> panelEdicion() const {
    Form1& f = *form;
    return {&f.Text1,    &f.Label1, &f.Label3, &f.Label4, &f.Command1, &f.Command2, &f.Command3, &f.Command4,
            &f.Command6, &f.List1,  &f.Drive1, &f.Dir1,   &f.File1,    &f.Shape2,   &f.Shape3};
  }
  void esperaPaneles(bool test) const {
    for (tk::Control* c : panelTest()) EXPECT_EQ(tktest::onScreen(*c), test) << c->name().toStdString();
    for (tk::Control* c : panelEdicion()) EXPECT_EQ(tktest::onScreen(*c), !test) << c->name().toStdString();
  }
};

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
    Form1& f = abre(row.nombres);
    const QStringList llanos = Llanos(row.nombres);
    tktest::click(f.Command4);
    EXPECT_EQ(f.ModoTest, 1);
    esperaPaneles(true);
    QStringList preguntados;
    while (f.Label5[0].caption() != Finalizado && preguntados.size() <= llanos.size()) {
      const int q = preguntado();
      ASSERT_GE(q, 0) << f.Label5[0].caption().toStdString();
      preguntados << f.Label5[0].caption();
      EXPECT_EQ(f.Label5[1].caption(), QString::number(preguntados.size()));
      for (int i = 0; i < row.nombres.size(); ++i)
        EXPECT_EQ(f.PPuntos[i].visible(), !row.nombres[i].startsWith(QLatin1Char('*'))) << i;
      responde(true);
      EXPECT_EQ(colourOf(f.PPuntos[q]), "blue");
    }
    preguntados.sort();
    QStringList esperados = llanos;
    esperados.sort();
    EXPECT_EQ(preguntados, esperados);
    EXPECT_EQ(f.PreguntaActual, 100);
    EXPECT_EQ(f.Label5[1].caption(), QString::number(llanos.size()));
    EXPECT_EQ(f.Label5[2].caption(), QString::number(llanos.size()));
    EXPECT_EQ(f.Label5[3].caption(), "100");
  }
}

// A picture opened otherwise than from the file list (the welcome window's
// demonstration, a link) leaves no file chosen there; hiding the name box passes the
// focus on, and no file may be opened by that.
TEST_F(TestMode, TheTestAsksThePictureOnShowWhereverTheFocusGoes) {
  for (const bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "with an unsaved point" : "all saved");
    Form1& f = start();
    f.Timer1.setEnabled(false);
    cargaImagen(QStringLiteral("a_primera.jpg"), {"Lejos", "Otro"});
    cargaImagen(QStringLiteral("mapa.jpg"), {"Madrid", "Toledo"});
    f.File1.refresh();
    ASSERT_EQ(f.File1.list(0), "a_primera.jpg");
    ASSERT_EQ(f.File1.listIndex(), -1);
    if (unsaved) addPoint(QStringLiteral("Soria"), 3000, 3000);
    services.messageBoxes.clear();
    f.Text1.setFocus();
    tktest::click(f.Command4);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
    EXPECT_EQ(f.GraficoActual, "mapa.jpg");
    EXPECT_GE(preguntado(), 0) << f.Label5[0].caption().toStdString();
    EXPECT_NE(f.Label5[0].caption(), "Lejos");

    tktest::click(f.Command5[1]);
    EXPECT_EQ(f.GraficoActual, "mapa.jpg");
    EXPECT_EQ(f.UltimoPunto, unsaved ? 2 : 1);
    EXPECT_EQ(f.List1.list(0), "Madrid");
    EXPECT_EQ(f.Cambios, unsaved ? 1 : 0);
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
    Form1& f = abre({"Madrid", "Sevilla", "Toledo"});
    tktest::click(f.Command4);
    for (size_t j = 0; j < row.pasos.size(); ++j) {
      const Paso& paso = row.pasos[j];
      SCOPED_TRACE(j + 1);
      const int q = preguntado();
      ASSERT_GE(q, 0);
      const int clicado = responde(paso.correcta);
      EXPECT_EQ(f.NumPregunta, int(j) + (j + 1 < row.pasos.size() ? 2 : 1));
      EXPECT_EQ(f.Label5[2].caption(), paso.aciertos);
      EXPECT_EQ(f.Label5[3].caption(), paso.porcentaje);
      EXPECT_EQ(buhoVisible(), paso.buho);
      EXPECT_EQ(f.BuhoActual, paso.buho);
      // Only the asked point shows the verdict; a wrongly clicked marker stays yellow.
      for (int i = 0; i <= f.UltimoPunto; ++i) {
        const char* color = i != q ? "yellow" : paso.correcta ? "blue" : "red";
        EXPECT_EQ(colourOf(f.PPuntos[i]), color) << "marker " << i << ", clicked " << clicado;
      }
    }
    EXPECT_EQ(f.Label5[0].caption(), Finalizado);
    EXPECT_EQ(f.Label5[1].caption(), "3");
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
  Form1& f = abre({"Madrid", "Sevilla", "Toledo"});
  tktest::click(f.Command4);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.porcentaje << "% after a " << (row.respuesta ? "right" : "wrong")
                                      << " answer");
    tktest::click(f.Command5[0]);
    f.Porcentaje = row.porcentaje;
    f.MuestraBuho(row.respuesta);
    EXPECT_EQ(buhoVisible(), row.buho);
    EXPECT_EQ(f.Image2[row.buho].toolTip(), QString::fromUtf8(row.tooltip));

    tktest::click(f.Check1);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(buhoVisible(), -1);
    responde(row.silenciosaCorrecta);
    EXPECT_EQ(buhoVisible(), -1);
    EXPECT_EQ(f.BuhoActual, row.buho);

    tktest::click(f.Check1);
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(buhoVisible(), row.buhoAlVolver);
    EXPECT_TRUE(tktest::onScreen(f.Image2[row.buhoAlVolver]));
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
    Form1& f = abre({"Madrid", "Sevilla", "Toledo", "Lugo", "Soria"});
    if (*row.previo) {
      tktest::click(f.Command4);
      juega(row.previo);
      tktest::click(f.Command5[1]);
    }
    tktest::click(f.Command4);
    EXPECT_EQ(buhoVisible(), row.buho);
    EXPECT_TRUE(tktest::onScreen(f.Image2[row.buho]));
    EXPECT_EQ(f.Label5[3].caption(), "0");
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
    Form1& f = abre({"Madrid", "Sevilla", "Toledo"});
    if (*row.previo) {
      tktest::click(f.Command4);
      juega(row.previo);
      tktest::click(f.Command5[1]);
    }
    cargaImagen(QStringLiteral("vacio.jpg"), row.nombres);
    tktest::click(f.Command4);
    esperaPaneles(true);
    EXPECT_EQ(f.Label5[0].caption(), Finalizado);
    EXPECT_EQ(f.PreguntaActual, 100);
    EXPECT_EQ(f.Label5[1].caption(), row.numero);
    tic(3);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(f.Label5[i].caption(), "0") << i;
    EXPECT_EQ(f.SegundosTest, 0);
    for (int i = 0; i < row.nombres.size(); ++i) EXPECT_FALSE(f.PPuntos[i].visible()) << i;
  }
}

TEST_F(TestMode, RestartingMidTestResetsSecondsCountersAndQuestions) {
  Form1& f = abre({"Madrid", "Sevilla", "*rio.jpg", "Toledo"});
  tktest::click(f.Command4);
  tic(5);
  juega("WR");
  ASSERT_EQ(f.Label5[4].caption(), "5");
  ASSERT_EQ(f.Label5[2].caption(), "1");
  ASSERT_NE(colores(), "yellow yellow blue yellow");  // the right answer still shows blue

  tktest::click(f.Command5[0]);
  EXPECT_EQ(f.SegundosTest, 0);
  EXPECT_EQ(f.Label5[4].caption(), "0");
  EXPECT_EQ(f.Label5[1].caption(), "1");
  EXPECT_EQ(f.Label5[2].caption(), "0");
  EXPECT_EQ(f.Label5[3].caption(), "0");
  EXPECT_EQ(f.NumPregunta, 1);
  EXPECT_EQ(f.Aciertos, 0);
  EXPECT_EQ(colores(), "yellow yellow blue yellow");
  EXPECT_FALSE(f.PPuntos[2].visible());
  tic(2);
  EXPECT_EQ(f.Label5[4].caption(), "2");

  QStringList preguntados;
  while (f.Label5[0].caption() != Finalizado && preguntados.size() <= 3) {
    preguntados << f.Label5[0].caption();
    responde(true);
  }
  preguntados.sort();
  EXPECT_EQ(preguntados, QStringList({"Madrid", "Sevilla", "Toledo"}));
  EXPECT_EQ(f.Label5[3].caption(), "100");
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
    Form1& f = abre({"Madrid", "Sevilla", "Toledo"});
    tktest::click(f.Command4);
    juega(row.antes);
    const QString antes = estado();
    for (int i = 0; i <= f.UltimoPunto; ++i) tktest::mouseDown(f.PPuntos[i], row.boton, 150, 150);
    if (f.PreguntaActual == 100) {
      tktest::mouseDown(f.Image1, tk::LeftButton, 300, 300);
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
    Form1& f = abre({"*inicio.gif", "Madrid", "*notas.txt", "Sevilla", "Toledo"});
    tktest::click(f.Command4);
    tic(4);
    juega(row.respuestas);
    const QStringList contadores = {f.Label5[1].caption(), f.Label5[2].caption(), f.Label5[3].caption(),
                                    f.Label5[4].caption()};
    tktest::click(f.Command5[1]);
    EXPECT_EQ(f.ModoTest, 0);
    esperaPaneles(false);
    for (int i = 0; i <= f.UltimoPunto; ++i) EXPECT_TRUE(f.PPuntos[i].visible()) << i;
    EXPECT_EQ(colores(), "blue yellow blue yellow yellow");
    EXPECT_EQ(f.Label5[0].caption(), "");
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_FALSE(f.Image3.visible());
    EXPECT_EQ(QStringList({f.Label5[1].caption(), f.Label5[2].caption(), f.Label5[3].caption(),
                           f.Label5[4].caption()}),
              contadores);
    tic(2);
    EXPECT_EQ(f.Label5[4].caption(), "4");
  }
}

TEST_F(TestMode, TheTimerCountsOnlyWhileAQuestionIsOnScreen) {
  struct Row {
    const char* name;
    QStringList nombres;
    std::function<void(Form1&)> prepara;
    const char* segundos;  // after three more ticks
  };
  const Row rows[] = {
      {"editing mode", {"Madrid", "Sevilla"}, [](Form1&) {}, "0"},
      {"running test", {"Madrid", "Sevilla"}, [](Form1& f) { tktest::click(f.Command4); }, "3"},
      {"finished test",
       {"Madrid", "Sevilla"},
       [this](Form1& f) {
         tktest::click(f.Command4);
         tic(2);
         juega("RR");
       },
       "2"},
      {"at the limit the count stays",
       {"Madrid", "Sevilla"},
       [](Form1& f) {
         tktest::click(f.Command4);
         f.SegundosTest = 32765;
       },
       "32767"},
      {"a question that reads like the end",
       {"Test  Finalizado"},
       [](Form1& f) { tktest::click(f.Command4); },
       "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form1& f = abre(row.nombres);
    row.prepara(f);
    tic(3);
    EXPECT_EQ(f.Label5[4].caption(), row.segundos);
    EXPECT_EQ(QString::number(f.SegundosTest), row.segundos);
  }
}

TEST_F(TestMode, HidingTheTestPanelLeavesTheTestRunning) {
  Form1& f = abre({"Madrid", "Sevilla", "Toledo"});
  tktest::click(f.Command4);
  tktest::click(f.Command7);
  EXPECT_EQ(f.MandosTest, 0);
  EXPECT_EQ(f.Command7.caption(), "Mostrar Mandos");
  for (tk::Control* c : panelTest()) EXPECT_FALSE(tktest::onScreen(*c)) << c->name().toStdString();
  EXPECT_TRUE(tktest::onScreen(f.Label5[0]));

  tic(2);
  responde(true);
  EXPECT_EQ(f.SegundosTest, 2);
  EXPECT_EQ(f.NumPregunta, 2);
  EXPECT_EQ(f.Aciertos, 1);
  EXPECT_EQ(f.BuhoActual, 0);
  EXPECT_FALSE(tktest::onScreen(f.Image2[0]));

  tktest::click(f.Command7);
  EXPECT_EQ(f.MandosTest, 1);
  esperaPaneles(true);
  EXPECT_EQ(f.Label5[4].caption(), "2");
  EXPECT_EQ(f.Label5[2].caption(), "1");
  EXPECT_TRUE(tktest::onScreen(f.Image2[0]));
  tktest::click(f.Command5[1]);
  EXPECT_EQ(f.ModoTest, 0);
  esperaPaneles(false);
}
