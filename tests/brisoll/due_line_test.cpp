// SPDX-License-Identifier: GPL-3.0-or-later
// The line of what is due today: its text for any counts, and in Brisoll's main
// and welcome windows, where each file name opens that picture or glossary.

#include "aprendizaje/ajustes_repaso.h"
#include "aprendizaje/linea_de_repaso.h"
#include "test_mode_fixture.h"
#include "toolkit/testing/input.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

using historial::Programa;
using historial::VencidosEnArchivo;

// The parts' links are indices into vencidos, written as strings. Cutting keeps the text within
// maxCaracteres and drops the links of any file whose part is cut away.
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
  // In the cut rows the text is 18 characters of lead plus the first file. "12 en Inicio.gif, …"
  // reaches 37 characters, and the next file would pass 40. "3 en Un nombre de ima…" ends at
  // exactly 40.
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
    // A negative limit counts as zero.
    EXPECT_LE(texto.size(), std::max<qsizetype>(c.maxCaracteres, 0)) << c.nombre;
    EXPECT_EQ(enlaces, c.enlaces) << c.nombre;
  }
  // textoDeRepaso gives the whole text, with no limit on its length.
  EXPECT_EQ(aprendizaje::textoDeRepaso(dos), QStringLiteral("Para repasar hoy: 12 en Inicio.gif, 4 en capitales.def"));
}

class LineaEnVentana : public TestModeWithHistory {
 protected:
  // A run of yesterday on `ruta` that missed every name.
  void guardaFalloDeAyer(Programa programa, const QString& ruta, const QStringList& nombres) {
    // Writes to the same database file that the window reads its history from.
    historial::Historial h(path(QStringLiteral("datos/historial.sqlite")));
    historial::Ejecucion e;
    e.programa = programa;
    e.ruta = ruta;
    // The fingerprint comes from the same names, tying the run to that list of points.
    e.huella = historial::huellaDe(nombres);
    // A day back, so the misses are due by today.
    e.fecha = QDateTime::currentDateTime().addDays(-1);
    for (const QString& n : nombres) e.respuestas.append({n, QStringLiteral("otro"), false, 1});
    e.preguntas = static_cast<int>(e.respuestas.size());
    ASSERT_TRUE(h.guarda(e));
  }
};

TEST_F(LineaEnVentana, ATestWithTwoMissesIsNamedAndTheNameOpensThePicture) {
  // Two wrong answers and one right leave two points due on this picture.
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  EXPECT_EQ(f.practica.lineaRepaso.caption(), QString()) << "no history yet, nothing to say";
  tktest::click(f.botonTest);
  juega("WWR");
  ASSERT_TRUE(f.examen.terminado());
  // The welcome window's line shows the same caption.
  EXPECT_EQ(f.practica.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en mapa.jpg"));
  EXPECT_EQ(f.bienvenida.lineaRepaso.caption(), f.practica.lineaRepaso.caption());
  // Under the viewport, left of the zoom buttons, clear of both.
  EXPECT_EQ(f.practica.lineaRepaso.top(), f.zoom.botonReducir.top());
  EXPECT_GE(f.practica.lineaRepaso.left(), f.visor.left());
  EXPECT_LT(f.practica.lineaRepaso.left() + f.practica.lineaRepaso.width(), f.zoom.botonReducir.left());

  tktest::click(f.botonTerminarTest);
  // Another picture with a point added and not saved, so opening a file from the line must ask
  // first.
  cargaImagen(QStringLiteral("otro.jpg"), {QStringLiteral("Sil")});
  f.edicion.cajaNombre.setText(QStringLiteral("Miño"));
  tktest::mouseDown(f.imagen, tk::LeftButton, 900, 900);
  tktest::click(f.edicion.botonAnadir);
  ASSERT_TRUE(f.dibujo.hayCambios);
  // Unsaved points are asked about as for any picture opened.
  services.messageBoxAnswers.push_back(tk::ResultCancel);
  f.practica.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, QStringLiteral("Hay cambios sin salvar, ¿Seguir de todos modos?"));
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("otro.jpg")));
  services.messageBoxAnswers.push_back(tk::ResultOk);
  f.practica.lineaRepaso.clickLink(QStringLiteral("0"));
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).fileName(), QStringLiteral("mapa.jpg"));
  EXPECT_EQ(f.dibujo.cuantos(), 3);
  // Its review at once: the two points missed, and nothing else.
  EXPECT_TRUE(f.examen.enCurso());
  juega("RR");
  EXPECT_EQ(f.cartel.caption(), Finalizado);
}

TEST_F(LineaEnVentana, AGlossaryIsOpenedInTheCompanionAndTheWelcomeOpensAPicture) {
  writeBytes(QStringLiteral("capitales.def"), "\"Francia\",\"Paris\"\r\n\"Peru\",\"Lima\"\r\n");
  writeJpeg(QStringLiteral("mapa.jpg"), 600, 420);
  writeBytes(QStringLiteral("mapa.PTS"), "\"Ebro\",40,40\r\n");
  guardaFalloDeAyer(Programa::Zuvovidodara, path(QStringLiteral("capitales.def")),
                    {QStringLiteral("Francia"), QStringLiteral("Peru")});
  guardaFalloDeAyer(Programa::Brisoll, path(QStringLiteral("mapa.jpg")), {QStringLiteral("Ebro")});
  // A file gone since cannot be opened, and is not offered.
  guardaFalloDeAyer(Programa::Brisoll, path(QStringLiteral("borrado.jpg")), {QStringLiteral("Ebro")});

  // The welcome window is kept open; its line fills only after the window has been painted.
  VentanaPrincipal& f = start({1024, 768}, /*dismissWelcome=*/false);
  EXPECT_EQ(f.bienvenida.lineaRepaso.caption(), QString()) << "the history is read once the window is painted";
  untilPainted();
  // Files come in order, most due first: 2 in the glossary and 1 in the picture.
  EXPECT_EQ(f.bienvenida.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en capitales.def, 1 en mapa.jpg"));
  EXPECT_EQ(f.practica.lineaRepaso.caption(), f.bienvenida.lineaRepaso.caption());
  // A glossary link starts the companion program with the path after "--", which conventionally
  // ends options. The welcome window then closes.
  f.bienvenida.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_FALSE(services.processesStarted.isEmpty());
  EXPECT_TRUE(services.processesStarted.last().program.endsWith(QStringLiteral("definiciones")));
  EXPECT_EQ(services.processesStarted.last().arguments,
            (QStringList{QStringLiteral("--"), path(QStringLiteral("capitales.def"))}));
  EXPECT_FALSE(f.bienvenida.visible()) << "a choice made in the welcome window dismisses it";

  // A picture link opens it in this window. Nothing is unsaved, so no box is shown.
  f.practica.lineaRepaso.clickLink(QStringLiteral("1"));
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).fileName(), QStringLiteral("mapa.jpg"));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

}  // namespace

namespace {

// F2 shows what the schedule says of the picture, and the settings set there
// are kept for both programs and change what is due at once.
TEST_F(LineaEnVentana, TheProgressShowsTheDaysAheadAndEachPointsRecallAndKeepsTheSettings) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  // Ebro's miss yesterday is added before today's test, so its memory holds two answers.
  guardaFalloDeAyer(Programa::Brisoll, path(QStringLiteral("mapa.jpg")), {QStringLiteral("Ebro")});
  tktest::click(f.botonTest);
  // Every name but Tajo is answered right.
  for (int i = 0; i < 3; ++i) responde(f.cartel.caption() != QStringLiteral("Tajo"));
  ASSERT_TRUE(f.examen.terminado());
  tktest::click(f.seguimiento.resultados().botonProgreso);
  aprendizaje::VentanaProgreso& progreso = f.seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  // Tajo, missed today, is due today; the other two fall due later.
  ASSERT_EQ(progreso.graficaPrevision.values().size(), historial::DiasDePrevision);
  EXPECT_EQ(progreso.graficaPrevision.values()[0], 1);
  int total = 0;
  for (int n : progreso.graficaPrevision.values()) total += n;
  EXPECT_EQ(total, 3);
  EXPECT_EQ(progreso.graficaPrevision.labels()[0], QStringLiteral("hoy"));
  // Each point with its chance now, the least likely first.
  ASSERT_EQ(progreso.listaRecuerdo.listCount(), 3);
  QStringList nombres;
  int previo = 0;
  for (int i = 0; i < 3; ++i) {
    const QString linea = progreso.listaRecuerdo.list(i);
    nombres.append(linea.section(QStringLiteral(": "), 0, 0));
    // Each line reads "name: NN %". chopped(2) drops " %", and the chances must not decrease down
    // the list.
    const int porcentaje = linea.section(QStringLiteral(": "), 1).chopped(2).toInt();
    EXPECT_TRUE(linea.endsWith(QStringLiteral(" %"))) << linea.toStdString();
    EXPECT_GE(porcentaje, previo) << linea.toStdString();
    previo = porcentaje;
  }
  nombres.sort();
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("Duero"), QStringLiteral("Ebro"), QStringLiteral("Tajo")}));
  // With nothing set, retention is 90 and new points per day are 20.
  EXPECT_EQ(progreso.cajaRetencion.value(), 90);
  EXPECT_EQ(progreso.cajaNuevos.value(), 20);

  // A higher retention brings reviews sooner: a point first answered right
  // yesterday, due tomorrow at 90 %, is due today at 97 %, and the line says so at
  // once; Ebro and Duero, answered today, come tomorrow.
  writeJpeg(QStringLiteral("otro.jpg"), 600, 420);
  {
    historial::Historial h(path(QStringLiteral("datos/historial.sqlite")));
    historial::Ejecucion e;
    e.ruta = path(QStringLiteral("otro.jpg"));
    e.fecha = QDateTime::currentDateTime().addDays(-1);
    e.huella = historial::huellaDe({QStringLiteral("Sil")});
    e.respuestas.append({QStringLiteral("Sil"), QStringLiteral("Sil"), true, 1});
    e.preguntas = e.aciertos = 1;
    e.porcentaje = 100;
    ASSERT_TRUE(h.guarda(e)) << h.ultimoError().toStdString();
  }
  // onCambiaRepaso reads the history again. Sil, right once, is not yet due at 90 %, so the line
  // names only mapa.jpg.
  f.seguimiento.onCambiaRepaso();
  EXPECT_EQ(f.practica.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 1 en mapa.jpg"));
  // Each box change is saved at once, as opcionesDeRepaso shows by reading it back. The chart and
  // the line are updated too: Sil is now due today, and on mapa.jpg Tajo stays today while Ebro
  // and Duero fall tomorrow.
  progreso.cajaRetencion.setValue(97);
  progreso.cajaNuevos.setValue(5);
  const historial::OpcionesRepaso guardadas = aprendizaje::opcionesDeRepaso();
  EXPECT_DOUBLE_EQ(guardadas.retencion, 0.97);
  EXPECT_EQ(guardadas.nuevosPorDia, 5);
  EXPECT_EQ(progreso.graficaPrevision.values()[0], 1);
  EXPECT_EQ(progreso.graficaPrevision.values()[1], 2);
  EXPECT_EQ(f.practica.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 1 en mapa.jpg, 1 en otro.jpg"));
}

TEST(AjustesDeRepaso, DamagedOrOutOfRangeSettingsFallBackOrAreBounded) {
  QTemporaryDir carpeta;
  // Pointing user-scope settings of both formats at a temporary folder keeps this test from
  // reading or changing the user's own settings.
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, carpeta.filePath(QStringLiteral("ajustes")));
  QSettings ajustes(QStringLiteral("Brisoll"), QStringLiteral("Brisoll"));
  struct Caso {
    const char* nombre;
    QVariant retencion, nuevos;
    double retencionLeida;
    int nuevosLeidos;
  };
  // Values that are not numbers fall back to 0.90 and 20. Retention is bounded to 0.70–0.97, and
  // new points per day to 0–NuevosPorDiaMaximo.
  const Caso casos[] = {
      {"never set", {}, {}, 0.90, 20},     {"not numbers", QStringLiteral("mucha"), QStringLiteral("x"), 0.90, 20},
      {"too low", 0.2, -4, 0.70, 0},       {"too high", 1.5, 100000, 0.97, aprendizaje::NuevosPorDiaMaximo},
      {"within bounds", 0.85, 7, 0.85, 7},
  };
  for (const Caso& c : casos) {
    // The group is cleared for each row, so no value is left over from the row before.
    ajustes.remove(QStringLiteral("Repaso"));
    if (c.retencion.isValid()) ajustes.setValue(QStringLiteral("Repaso/RetencionDeseada"), c.retencion);
    if (c.nuevos.isValid()) ajustes.setValue(QStringLiteral("Repaso/NuevosPorDia"), c.nuevos);
    // sync writes the values out before opcionesDeRepaso reads the settings.
    ajustes.sync();
    const historial::OpcionesRepaso leidas = aprendizaje::opcionesDeRepaso();
    EXPECT_DOUBLE_EQ(leidas.retencion, c.retencionLeida) << c.nombre;
    EXPECT_EQ(leidas.nuevosPorDia, c.nuevosLeidos) << c.nombre;
  }
}

}  // namespace
