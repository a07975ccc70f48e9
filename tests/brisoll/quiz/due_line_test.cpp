// The line of what is due today: its text for any counts, and in Brisoll's main
// and welcome windows, where each file name opens that picture or glossary.

#include "aprendizaje/linea_de_repaso.h"
#include "test_mode_fixture.h"
#include "toolkit/testing/input.h"

namespace {

using historial::Programa;
using historial::VencidosEnArchivo;

// Files appear with their due counts, most first. When the text would pass maxCaracteres it ends
// with an ellipsis counted within the limit. Only files whose name is at least partly shown keep a
// link, named by the file's index in the list. The long-name case is exactly 40 characters: the
// 18-character prefix, 21 characters of the entry and the ellipsis.
TEST(LineaDeRepaso, SaysWhatIsDueMostFirstAndCutsWhatDoesNotFit) {
  const QList<VencidosEnArchivo> dos = {{Programa::Brisoll, QStringLiteral("/mapas/Inicio.gif"), 12},
                                        {Programa::Zuvovidodara, QStringLiteral("/glosarios/capitales.def"), 4}};
  const QList<VencidosEnArchivo> largo = {
      {Programa::Brisoll, QStringLiteral("/mapas/Un nombre de imagen larguisimo de verdad.gif"), 3}};
  struct Caso {
    const char* nombre;
    QList<VencidosEnArchivo> vencidos;
    bool conHistoria;
    int maxCaracteres;
    QString texto;
    QStringList enlaces;
  };
  const Caso casos[] = {
      {"nothing asked ever: no line", {}, false, 80, QString(), {}},
      {"nothing due: a neutral word", {}, true, 80, QStringLiteral("Nada que repasar hoy."), {}},
      {"everything fits",
       dos,
       true,
       80,
       QStringLiteral("Para repasar hoy: 12 en Inicio.gif, 4 en capitales.def"),
       {QStringLiteral("0"), QStringLiteral("1")}},
      {"the second file does not fit",
       dos,
       true,
       40,
       QStringLiteral("Para repasar hoy: 12 en Inicio.gif, …"),
       {QStringLiteral("0")}},
      {"the first name is cut itself",
       largo,
       true,
       40,
       QStringLiteral("Para repasar hoy: 3 en Un nombre de ima…"),
       {QStringLiteral("0")}},
  };
  for (const Caso& c : casos) {
    QString texto;
    QStringList enlaces;
    for (const tk::LinkLabel::Part& parte : aprendizaje::tramosDeRepaso(c.vencidos, c.conHistoria, c.maxCaracteres)) {
      texto += parte.text;
      if (!parte.link.isEmpty()) enlaces.append(parte.link);
    }
    EXPECT_EQ(texto, c.texto) << c.nombre;
    EXPECT_LE(texto.size(), std::max<qsizetype>(c.maxCaracteres, 0)) << c.nombre;
    EXPECT_EQ(enlaces, c.enlaces) << c.nombre;
  }
  EXPECT_EQ(aprendizaje::textoDeRepaso(dos), QStringLiteral("Para repasar hoy: 12 en Inicio.gif, 4 en capitales.def"));
}

// Points the history database at a file inside each test's folder, so runs saved by the window or
// by guardaFalloDeAyer land there.
class LineaEnVentana : public TestMode {
 protected:
  void SetUp() override {
    TestMode::SetUp();
    qputenv("BRISOLL_HISTORIAL", path(QStringLiteral("datos/historial.sqlite")).toUtf8());
  }
  void TearDown() override {
    TestMode::TearDown();
    qputenv("BRISOLL_HISTORIAL", historialDelProceso);
  }
  // Initialised when the fixture is constructed, so it holds the value from before SetUp overrides
  // it; TearDown writes it back.
  const QByteArray historialDelProceso = qgetenv("BRISOLL_HISTORIAL");

  // A run of yesterday on `ruta` that missed every name.
  void guardaFalloDeAyer(Programa programa, const QString& ruta, const QStringList& nombres) {
    // Writes one run dated a day back in which every name got the wrong answer "otro", so each
    // counts as missed; preguntas equals the number of answers.
    historial::Historial h(path(QStringLiteral("datos/historial.sqlite")));
    historial::Ejecucion e;
    e.programa = programa;
    e.ruta = ruta;
    e.huella = historial::huellaDe(nombres);
    e.fecha = QDateTime::currentDateTime().addDays(-1);
    for (const QString& n : nombres) e.respuestas.append({n, QStringLiteral("otro"), false, 1});
    e.preguntas = static_cast<int>(e.respuestas.size());
    ASSERT_TRUE(h.guarda(e));
  }
};

// The played sequence leaves two misses on mapa.jpg, so after the test the main line and the
// welcome window's line both read 2. The link "0" then reopens that picture through the same
// unsaved-changes question as any open: Cancel keeps otro.jpg, and OK loads mapa.jpg with its
// three points, leaving ultimoPunto at 2.
TEST_F(LineaEnVentana, ATestWithTwoMissesIsNamedAndTheNameOpensThePicture) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  EXPECT_EQ(f.lineaRepaso.caption(), QString()) << "no history yet, nothing to say";
  tktest::click(f.botonTest);
  juega("WWR");
  ASSERT_TRUE(f.examen.terminado());
  EXPECT_EQ(f.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en mapa.jpg"));
  EXPECT_EQ(f.bienvenida.lineaRepaso.caption(), f.lineaRepaso.caption());
  // Under the viewport, left of the zoom buttons, clear of both.
  EXPECT_EQ(f.lineaRepaso.top(), f.botonReducir.top());
  EXPECT_GE(f.lineaRepaso.left(), f.visor.left());
  EXPECT_LT(f.lineaRepaso.left() + f.lineaRepaso.width(), f.botonReducir.left());

  // Ends the test and opens another picture with one point added, so there are unsaved changes
  // when the link is followed.
  tktest::click(f.botonTerminarTest);
  cargaImagen(QStringLiteral("otro.jpg"), {QStringLiteral("Sil")});
  f.cajaNombre.setText(QStringLiteral("Miño"));
  tktest::mouseDown(f.imagen, tk::LeftButton, 900, 900);
  tktest::click(f.botonAnadir);
  ASSERT_TRUE(f.dibujo.hayCambios);
  // Unsaved points are asked about as for any picture opened.
  services.messageBoxAnswers.push_back(tk::ResultCancel);
  f.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, QStringLiteral("Hay cambios sin salvar, ¿Seguir de todos modos?"));
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("otro.jpg")));
  services.messageBoxAnswers.push_back(tk::ResultOk);
  f.lineaRepaso.clickLink(QStringLiteral("0"));
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).fileName(), QStringLiteral("mapa.jpg"));
  EXPECT_EQ(f.dibujo.ultimoPunto, 2);
}

// History holds misses on a glossary, on a picture, and on a picture never written to disk; only
// the two existing files appear, most due first. The glossary link starts the definiciones program
// with "--" and the path, and hides the welcome window. The picture link in the main line opens
// mapa.jpg with no question, as nothing is unsaved.
TEST_F(LineaEnVentana, AGlossaryIsOpenedInTheCompanionAndTheWelcomeOpensAPicture) {
  writeBytes(QStringLiteral("capitales.def"), "\"Francia\",\"Paris\"\r\n\"Peru\",\"Lima\"\r\n");
  writeJpeg(QStringLiteral("mapa.jpg"), 600, 420);
  writeBytes(QStringLiteral("mapa.PTS"), "\"Ebro\",40,40\r\n");
  guardaFalloDeAyer(Programa::Zuvovidodara, path(QStringLiteral("capitales.def")),
                    {QStringLiteral("Francia"), QStringLiteral("Peru")});
  guardaFalloDeAyer(Programa::Brisoll, path(QStringLiteral("mapa.jpg")), {QStringLiteral("Ebro")});
  // A file gone since cannot be opened, and is not offered.
  guardaFalloDeAyer(Programa::Brisoll, path(QStringLiteral("borrado.jpg")), {QStringLiteral("Ebro")});

  // dismissWelcome false keeps the welcome window open so its line can be clicked.
  VentanaPrincipal& f = start({1024, 768}, /*dismissWelcome=*/false);
  EXPECT_EQ(f.bienvenida.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en capitales.def, 1 en mapa.jpg"));
  f.bienvenida.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_FALSE(services.processesStarted.isEmpty());
  EXPECT_TRUE(services.processesStarted.last().program.endsWith(QStringLiteral("definiciones")));
  EXPECT_EQ(services.processesStarted.last().arguments,
            (QStringList{QStringLiteral("--"), path(QStringLiteral("capitales.def"))}));
  EXPECT_FALSE(f.bienvenida.visible()) << "a choice made in the welcome window dismisses it";

  f.lineaRepaso.clickLink(QStringLiteral("1"));
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).fileName(), QStringLiteral("mapa.jpg"));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

}  // namespace
