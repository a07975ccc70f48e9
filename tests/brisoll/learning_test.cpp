// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a test: the name beside the red ball, the results window, the
// repetition of what was missed, the review and the progress, and a history that
// cannot be written.

#include "../hardening/hardening_fixture.h"
#include "test_mode_fixture.h"
#include "toolkit/testing/input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// Adds two helpers on top of the history-backed test-mode fixture. abre, responde, preguntado,
// tic, path and services are used from that base.
class Aprendizaje : public TestModeWithHistory {
 protected:
  // The names asked until the test ends, answering each as `respuestas` says
  // ('R' right, 'W' wrong).
  QStringList juegaTodo(const char* respuestas) {
    // The loop stops at the end of the string or as soon as the test is finished, whichever comes
    // first. A string longer than the test is therefore fine: fourteen 'R's over a review of two
    // points ask just two.
    QStringList asked;
    for (const char* r = respuestas; *r && !form->examen.terminado(); ++r) {
      // The banner is read before answering, because responde moves it on to the next question.
      asked << form->cartel.caption();
      responde(*r == 'R');
    }
    return asked;
  }
  // Shortcut to the results window that the tracker owns. It is the same object across runs, so a
  // stored reference stays valid.
  aprendizaje::VentanaResultados& resultados() { return form->seguimiento.resultados(); }
};

TEST_F(Aprendizaje, AWrongAnswerNamesTheMissedPointUntilTheNextAnswer) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  tktest::click(f.botonTest);
  EXPECT_FALSE(f.practica.rotuloFallado.visible());
  // The asked index is taken before the wrong answer, since answering moves on to the next
  // question.
  const int q = preguntado();
  responde(false);
  EXPECT_EQ(colourOf(f.marcadores[q]), QStringLiteral("red"));
  ASSERT_TRUE(tktest::onScreen(f.practica.rotuloFallado));
  EXPECT_EQ(f.practica.rotuloFallado.caption(), f.edicion.listaPuntos.list(q));
  // Beside the red ball and inside the picture's box, so never over the banner.
  EXPECT_NEAR(f.practica.rotuloFallado.top(), f.marcadores[q].top(), 300);
  EXPECT_GE(f.practica.rotuloFallado.left(), 0);
  EXPECT_LE(f.practica.rotuloFallado.left() + f.practica.rotuloFallado.width(), f.visor.width());
  EXPECT_NE(f.cartel.caption(), f.edicion.listaPuntos.list(q)) << "the banner has moved on to the next question";
  // A click on the name goes to what lies beneath, such as a marker it covers.
  const QWidget* nombre = f.practica.rotuloFallado.widget();
  // childAt at the label's centre must find some other widget, which shows that the label lets
  // mouse clicks pass through to what lies below.
  EXPECT_NE(nombre->parentWidget()->childAt(nombre->geometry().center()), nombre);
  responde(true);
  // The next answer hides the name, even when that answer is right.
  EXPECT_FALSE(f.practica.rotuloFallado.visible());
}

TEST_F(Aprendizaje, TheEndOfATestListsEachAnswerAndStoresTheRun) {
  // Four names, one of them a '*' link. Only three are asked, and the stored fingerprint covers
  // just the three asked names.
  VentanaPrincipal& f =
      abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("*enlace"), QStringLiteral("Duero")});
  tktest::click(f.botonTest);
  // The 4-second tick before the first answer makes its line read "4 s" and the run total 4
  // seconds. The later answers take 0 s.
  tic(4);
  const QStringList asked = juegaTodo("RWR");
  ASSERT_TRUE(f.examen.terminado());
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  ASSERT_TRUE(resultados().visible());
  ASSERT_EQ(resultados().listaRespuestas.listCount(), 3);
  EXPECT_EQ(resultados().listaRespuestas.list(0), QStringLiteral("1. %1: acierto (4 s)").arg(asked[0]));
  // The wrong answer names what was asked and the point clicked instead.
  const QString clicked = asked[1] == QStringLiteral("Ebro") ? QStringLiteral("Tajo") : QStringLiteral("Ebro");
  EXPECT_EQ(resultados().listaRespuestas.list(1), QStringLiteral("2. %1: fallo, %2 (0 s)").arg(asked[1], clicked));
  // 2 of 3 is 66.67 %, shown as 66: the percentage is cut down, not rounded.
  EXPECT_EQ(resultados().resumen.caption(), QStringLiteral("2 aciertos de 3 (66 %) en 4 segundos"));
  EXPECT_EQ(resultados().fallos(), QStringList{asked[1]});
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(resultados().caption(), QStringLiteral("Resultados: 2 de 3 aciertos"));

  // Opening the history file anew checks what reached the disk, not what the window keeps in
  // memory.
  historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
  const auto runs = leido.ejecuciones(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg")));
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].preguntas, 3);
  EXPECT_EQ(runs[0].aciertos, 2);
  EXPECT_EQ(runs[0].porcentaje, 66);
  EXPECT_EQ(runs[0].segundos, 4);
  EXPECT_EQ(runs[0].huella,
            historial::huellaDe({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")}));

  // The results belong to the test: leaving test mode puts them away.
  tktest::click(f.botonTerminarTest);
  EXPECT_FALSE(resultados().visible());
}

TEST_F(Aprendizaje, RepetirFallosAsksExactlyTheMissedPointsEachOnce) {
  QStringList nombres;
  // Eight points answered WRWRRWRR: the misses are the 1st, 3rd and 6th questions asked, in that
  // order.
  for (int i = 0; i < 8; ++i) nombres << QStringLiteral("P%1").arg(i);
  VentanaPrincipal& f = abre(nombres);
  tktest::click(f.botonTest);
  const QStringList asked = juegaTodo("WRWRRWRR");
  ASSERT_TRUE(f.examen.terminado());
  const QStringList missed = {asked[0], asked[2], asked[5]};
  EXPECT_EQ(resultados().fallos(), missed);

  // Repeating starts a fresh test, counted from question 1, made only of the three missed points.
  tktest::click(resultados().botonRepetirFallos);
  EXPECT_FALSE(resultados().visible());
  EXPECT_FALSE(f.examen.terminado());
  EXPECT_EQ(f.cifrasTest[0].caption(), QStringLiteral("1"));
  // Six answers are offered but the test ends after three. The sets are compared because the order
  // of asking may differ, and the size check rules out a point asked twice.
  const QStringList repeated = juegaTodo("RWRRRR");
  EXPECT_EQ(QSet<QString>(repeated.begin(), repeated.end()), QSet<QString>(missed.begin(), missed.end()));
  EXPECT_EQ(repeated.size(), 3);
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  // Two of the three repeated points are right: 2/3 gives 66.
  EXPECT_EQ(f.examen.puntuacion.porcentaje, 66);
  EXPECT_EQ(resultados().listaRespuestas.listCount(), 3);
  EXPECT_EQ(resultados().fallos().size(), 1);
  // A test without a miss has nothing to repeat.
  tktest::click(resultados().botonRepetirFallos);
  juegaTodo("R");
  EXPECT_FALSE(resultados().botonRepetirFallos.enabled());
}

TEST_F(Aprendizaje, RepasoAsksWhatIsDueMostOverdueFirstAndNothingElse) {
  QStringList nombres;
  for (int i = 0; i < 14; ++i) nombres << QStringLiteral("P%1").arg(i);
  VentanaPrincipal& f = abre(nombres);
  // Two runs of the day before yesterday, stored as another day's would be: P3
  // missed then, and P7 right then but missed yesterday, so P3 is the more overdue.
  {
    historial::Historial antes(path(QStringLiteral("datos/historial.sqlite")));
    const QString mapa = path(QStringLiteral("mapa.jpg"));
    // Day 2 answers all fourteen points with P3 wrong. Day 1 skips P3 and answers thirteen with P7
    // wrong. Each answer is built from the name twice, the right/wrong flag and a 1.
    for (int dia : {2, 1}) {
      historial::Ejecucion e;
      e.ruta = mapa;
      e.huella = historial::huellaDe(nombres);
      e.fecha = QDateTime::currentDateTime().addDays(-dia);
      for (const QString& n : nombres) {
        const bool falla = (dia == 2 && n == QStringLiteral("P3")) || (dia == 1 && n == QStringLiteral("P7"));
        if (dia == 1 && n == QStringLiteral("P3")) continue;
        e.respuestas.append({n, n, !falla, 1});
      }
      // The question count is taken from the answers actually stored: 14 for day 2 and 13 for day
      // 1.
      e.preguntas = static_cast<int>(e.respuestas.size());
      ASSERT_TRUE(antes.guarda(e));
    }
  }
  // A test begun and left: the review is of this picture, with nothing asked today.
  tktest::click(f.botonTest);
  // Leaving with nothing answered stores nothing, so today holds no answers. The review is then
  // started through the results window's button directly.
  tktest::click(f.botonTerminarTest);
  resultados().botonRepaso.click();
  // Fourteen right answers are offered, but the review asks only the two due points.
  const QStringList asked = juegaTodo("RRRRRRRRRRRRRR");
  EXPECT_EQ(asked, (QStringList{QStringLiteral("P3"), QStringLiteral("P7")}));
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  // On the progress chart the review is a step of its own, marked apart.
  f.seguimiento.muestraProgreso(f.dibujo.imagenActual);
  // Three points on the chart: the two stored runs plus the review. The review is the one drawn
  // apart.
  EXPECT_EQ(f.seguimiento.progreso().grafica.pointCount(), 3);
  EXPECT_EQ(f.seguimiento.progreso().grafica.apartCount(), 1);
  f.seguimiento.progreso().hide();

  // Answered right today, nothing is due: the user is told so and no test starts.
  services.messageBoxAnswers.push_back(tk::ResultOk);
  tktest::click(resultados().botonRepaso);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_TRUE(services.messageBoxes[0].text.startsWith(QStringLiteral("Hoy no queda nada por repasar")));
  // The test stays finished: no review starts when nothing is due.
  EXPECT_TRUE(f.examen.terminado());
}

TEST_F(Aprendizaje, F2ShowsEachRunOnTheChartAndTheMostMissedFirst) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  tktest::click(f.botonTest);
  // The first run misses two points; after a restart the second run gets every answer right.
  const QStringList primera = juegaTodo("WWR");
  tktest::click(f.botonReiniciarTest);
  juegaTodo("RRR");
  tktest::click(resultados().botonProgreso);
  aprendizaje::VentanaProgreso& progreso = f.seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  EXPECT_EQ(progreso.grafica.pointCount(), 2);
  EXPECT_EQ(progreso.titulo.caption(), QStringLiteral("mapa.jpg: 2 tests"));
  // Each of the two missed points was missed once across the two stored runs, hence "1 fallo de
  // 2".
  ASSERT_EQ(progreso.listaFallados.listCount(), 2);
  EXPECT_TRUE(progreso.listaFallados.list(0).endsWith(QStringLiteral(": 1 fallo de 2")));
  progreso.hide();

  // Reopening through muestraProgreso shows the same window object with the same two runs.
  f.seguimiento.muestraProgreso(f.dibujo.imagenActual);
  EXPECT_TRUE(progreso.visible());
  EXPECT_EQ(progreso.grafica.pointCount(), 2);
  EXPECT_TRUE(primera.contains(progreso.listaFallados.list(0).section(QLatin1Char(':'), 0, 0)));
}

// The window's own controls in view that a control's place shares, by name.
QStringList cubiertosPor(const tk::Form& ventana, const tk::Control& control) {
  // Only direct children of the content widget are checked, each by its rectangle in that widget's
  // coordinates. Hidden widgets and the control itself are skipped.
  QStringList cubiertos;
  for (const QWidget* w : ventana.contentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == control.widget() || !w->isVisible()) continue;
    if (w->geometry().intersects(control.widget()->geometry())) cubiertos << w->objectName();
  }
  return cubiertos;
}

TEST_F(Aprendizaje, EachRunIsStoredWithThePupilAndTheProgressShowsOnePupilAtATime) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  // Asked beside the described controls, never over one, in editing and in a test.
  ASSERT_TRUE(tktest::onScreen(f.practica.cajaAlumno));
  EXPECT_EQ(f.practica.rotuloAlumno.caption(), QStringLiteral("¿Quién practica?"));
  // captionFits checks that the question fits its label without being cut.
  EXPECT_TRUE(tktest::captionFits(f.practica.rotuloAlumno, f.practica.rotuloAlumno.caption()));
  for (const tk::Control* c :
       std::initializer_list<const tk::Control*>{&f.practica.cajaAlumno, &f.practica.rotuloAlumno})
    EXPECT_EQ(cubiertosPor(f, *c), QStringList()) << c->name().toStdString();

  f.practica.cajaAlumno.setText(QStringLiteral("Ana"));
  tktest::click(f.botonTest);
  EXPECT_TRUE(tktest::onScreen(f.practica.cajaAlumno));
  for (const tk::Control* c :
       std::initializer_list<const tk::Control*>{&f.practica.cajaAlumno, &f.practica.rotuloAlumno})
    EXPECT_EQ(cubiertosPor(f, *c), QStringList()) << c->name().toStdString();
  // Another pupil chosen during a test takes the next one: this run stays Ana's.
  f.practica.cajaAlumno.setText(QStringLiteral("  Luis   Pérez "));
  juegaTodo("WWR");
  tktest::click(f.botonReiniciarTest);
  juegaTodo("RRR");
  // An empty box makes the third run belong to no pupil, stored with an empty name.
  f.practica.cajaAlumno.setText(QString());
  tktest::click(f.botonReiniciarTest);
  juegaTodo("RRW");

  historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
  QStringList alumnos;
  for (const historial::Ejecucion& e :
       leido.ejecuciones(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg"))))
    alumnos << e.alumno;
  EXPECT_EQ(alumnos, (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis Pérez"), QString()}));

  // The progress follows the pupil chosen, and switches to another or to everyone.
  f.practica.cajaAlumno.setText(QStringLiteral("Ana"));
  // Calls the progress key's handler directly, as pressing the key would.
  f.practica.teclaProgreso.onActivated();
  aprendizaje::VentanaProgreso& progreso = f.seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  // The list holds an entry for everyone followed by each named pupil. The run with no pupil adds
  // no entry.
  EXPECT_EQ(progreso.eleccionAlumno.items(),
            (QStringList{QStringLiteral("Todos los alumnos"), QStringLiteral("Ana"), QStringLiteral("Luis Pérez")}));
  EXPECT_EQ(progreso.eleccionAlumno.text(), QStringLiteral("Ana"));
  // Ana has one run, WWR. Each of its two misses counts "1 fallo de 1".
  EXPECT_EQ(progreso.grafica.pointCount(), 1);
  EXPECT_TRUE(progreso.listaFallados.list(0).endsWith(QStringLiteral(": 1 fallo de 1")));
  progreso.eleccionAlumno.setIndex(0);
  // Index 0 (everyone) shows all three runs. Index 2 (Luis Pérez) shows his single RRR run, which
  // has no misses.
  EXPECT_EQ(progreso.grafica.pointCount(), 3);
  progreso.eleccionAlumno.setIndex(2);
  EXPECT_EQ(progreso.grafica.pointCount(), 1);
  EXPECT_EQ(progreso.listaFallados.list(0), QStringLiteral("Ningún fallo todavía."));
  EXPECT_EQ(f.seguimiento.alumno(), QStringLiteral("Ana")) << "looking at another pupil chose nobody";

  // Remembered for the next start, in either program.
  aprendizaje::Seguimiento otroPrograma(historial::Programa::Zuvovidodara);
  EXPECT_EQ(otroPrograma.alumno(), QStringLiteral("Ana"));
}

// The pupil's box as a user meets it, by mouse and keys only: a click and typing
// name a new pupil, whose run is stored and shown under that name; the list's empty
// entry, shown as everyone, goes back to nobody in particular.
TEST_F(Aprendizaje, APupilTypedIntoTheBoxOwnsTheNextRunAndTheEmptyEntryIsEveryone) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo")});
  // The window is given focus first so that real mouse and key events reach its widgets.
  tktest::focusWindow(f);
  auto* caja = qobject_cast<QComboBox*>(f.practica.cajaAlumno.widget());
  ASSERT_NE(caja, nullptr);
  QTest::mouseClick(caja->lineEdit(), Qt::LeftButton, {}, caja->lineEdit()->rect().center());
  ASSERT_TRUE(f.practica.cajaAlumno.hasFocus()) << "a click gives the box the keyboard";
  // The keys go to whatever QApplication reports as focused, which proves the click is what gave
  // the box focus.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pablo"));
  EXPECT_EQ(f.practica.cajaAlumno.text(), QStringLiteral("Pablo"));

  tktest::click(f.botonTest);
  juegaTodo("RW");
  ASSERT_TRUE(resultados().visible());
  // With a pupil chosen, the summary begins with the pupil's name.
  EXPECT_TRUE(resultados().resumen.caption().startsWith(QStringLiteral("Pablo: ")))
      << resultados().resumen.caption().toStdString();
  historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
  const QList<historial::Ejecucion> runs =
      leido.ejecuciones(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg")));
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].alumno, QStringLiteral("Pablo"));
  resultados().hide();

  tktest::focusWindow(f);
  f.practica.cajaAlumno.setFocus();
  QTest::keyClick(caja, Qt::Key_F4);
  ASSERT_TRUE(caja->view()->isVisible()) << "F4 opens the list, as the arrow does";
  EXPECT_EQ(caja->model()->data(caja->model()->index(0, 0)).toString(), QStringLiteral("(todos juntos)"));
  EXPECT_EQ(caja->itemText(1), QStringLiteral("Pablo"));
  // Home selects the list's first entry and Return picks it. The box then reads empty and the
  // tracker holds no pupil.
  QTest::keyClick(caja->view(), Qt::Key_Home);
  QTest::keyClick(caja->view(), Qt::Key_Return);
  EXPECT_EQ(f.practica.cajaAlumno.text(), QString());
  EXPECT_EQ(f.seguimiento.alumno(), QString());
}

// Every box of the windows around a test takes the keyboard by Tab and by a click,
// and every control is named by its caption; the pupil's box comes after the
// described order, which it leaves as it was.
TEST_F(Aprendizaje, EveryBoxIsReachedByTabAndByAClickAndEveryControlNamedByItsCaption) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo")});
  // Both helpers return the names of offending controls, so an empty list means none was found.
  EXPECT_EQ(tktest::typingFaults(f), QStringList());
  EXPECT_EQ(tktest::namesWithoutCaption(f), QStringList());
  // The described order as editing shows it ("Profesor Buho" is in the test's panel).
  const tk::Control* const descrito[] = {&f.edicion.cajaNombre,
                                         &f.edicion.botonAnadir,
                                         &f.edicion.botonGrabarPuntos,
                                         &f.edicion.botonEliminar,
                                         &f.navegador.listaCarpetas,
                                         &f.navegador.listaUnidades,
                                         &f.botonTest,
                                         &f.textos.botonZuvovidodara,
                                         &f.navegador.listaArchivos,
                                         &f.botonMandos,
                                         &f.botonSalir,
                                         &f.edicion.listaPuntos};
  // Presses Tab on each control and expects focus on the next one in the array. For example, Tab
  // from cajaNombre should land on botonAnadir. The last control has no successor, so it is not
  // pressed.
  for (size_t i = 0; i + 1 < std::size(descrito); ++i) {
    // The scroll bars stand between the files and "Ocultar Mandos", out of reach without a picture too large.
    if (descrito[i] == &f.navegador.listaArchivos) continue;
    // const_cast because the array holds pointers to const while pressTab takes a mutable control.
    tktest::pressTab(const_cast<tk::Control&>(*descrito[i]));
    EXPECT_EQ(f.focusedControl(), descrito[i + 1])
        << descrito[i]->name().toStdString() << " to "
        << (f.focusedControl() ? f.focusedControl()->name().toStdString() : "");
  }
  // Tab from the tolerance box lands on the pupil box, placing that box after the described order.
  tktest::pressTab(f.modos.cajaTolerancia);
  EXPECT_TRUE(f.practica.cajaAlumno.hasFocus());
  EXPECT_EQ(f.practica.cajaAlumno.widget()->accessibleName(), QStringLiteral("¿Quién practica?"));

  // The same checks are repeated in test mode, then in the results and progress windows.
  tktest::click(f.botonTest);
  EXPECT_EQ(tktest::typingFaults(f), QStringList()) << "in a test";
  juegaTodo("RW");
  ASSERT_TRUE(resultados().visible());
  EXPECT_EQ(tktest::namesWithoutCaption(resultados()), QStringList());
  f.practica.teclaProgreso.onActivated();
  ASSERT_TRUE(f.seguimiento.progreso().visible());
  EXPECT_EQ(tktest::typingFaults(f.seguimiento.progreso()), QStringList());
  EXPECT_EQ(tktest::namesWithoutCaption(f.seguimiento.progreso()), QStringList());
}

TEST_F(Aprendizaje, F2FromTheResultsAndEscapeCloseAsTheButtonsDo) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo")});
  tktest::click(f.botonTest);
  juegaTodo("RW");
  aprendizaje::VentanaResultados& r = resultados();
  ASSERT_TRUE(r.visible());
  tktest::focusWindow(r);
  // F2 sent to the results list opens the progress window, which shows the single finished run.
  QTest::keyClick(r.listaRespuestas.widget(), Qt::Key_F2);
  aprendizaje::VentanaProgreso& progreso = f.seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  EXPECT_EQ(progreso.grafica.pointCount(), 1);

  tktest::focusWindow(progreso);
  // Escape closes the progress window first, then the results window, each from its own list.
  QTest::keyClick(progreso.listaFallados.widget(), Qt::Key_Escape);
  EXPECT_FALSE(progreso.visible());
  tktest::focusWindow(r);
  QTest::keyClick(r.listaRespuestas.widget(), Qt::Key_Escape);
  EXPECT_FALSE(r.visible());
}

TEST_F(Aprendizaje, AHistoryThatCannotBeWrittenNeverStopsATestAndIsToldOnce) {
  // One case per way the history can fail. prepara returns false when its setup cannot be made,
  // and impedimento is the cause expected in the warning.
  struct Caso {
    const char* nombre;
    std::function<bool(const QString& carpeta)> prepara;
    // What the user is told: why, where it is known.
    historial::Impedimento impedimento;
  };
  // Declared outside the cases so that the read-only case's small disk stays mounted until the end
  // of its loop pass.
  std::unique_ptr<SmallDisk> disco;
  const Caso casos[] = {
      {"corrupt",
       [](const QString& carpeta) {
         QDir().mkpath(carpeta);
         QFile f(carpeta + QStringLiteral("/historial.sqlite"));
         // Fills the history file with 4096 'Z' bytes, so it is not a readable database. Returns
         // true only if the file opened and all bytes were written.
         return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'Z')) == 4096;
       },
       historial::Impedimento::Danado},
      {"read-only",
       [&disco](const QString& carpeta) {
         // A small disk of size 256 is mounted at the folder and then made read-only.
         disco = std::make_unique<SmallDisk>(carpeta, 256);
         return disco->mounted() && disco->makeReadOnly();
       },
       historial::Impedimento::SinEscritura},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString carpeta = path(QStringLiteral("datos-%1").arg(QLatin1String(caso.nombre)));
    if (!caso.prepara(carpeta)) {
      std::cout << "skipped the " << caso.nombre << " case: mounting a file system needs root\n";
      continue;
    }
    // Points the history at the prepared folder before the window is opened.
    qputenv("BRISOLL_HISTORIAL", (carpeta + QStringLiteral("/historial.sqlite")).toUtf8());
    services.messageBoxes.clear();
    VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo")});
    // Two finished runs. Each must still reach the end and show its results despite the failing
    // history.
    for (int vez = 0; vez < 2; ++vez) {
      tktest::click(vez == 0 ? f.botonTest : f.botonReiniciarTest);
      juegaTodo("RW");
      EXPECT_EQ(f.cartel.caption(), Finalizado);
      EXPECT_TRUE(resultados().visible());
    }
    // Exactly one warning across both runs, with the text given for this case's cause.
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(services.messageBoxes[0].text, aprendizaje::avisoDeHistorial(caso.impedimento));
    // Both runs are kept as pending in memory.
    EXPECT_EQ(f.seguimiento.historia().pendientes(), 2);
    // The runs kept in memory still show in the progress.
    f.seguimiento.muestraProgreso(f.dibujo.imagenActual);
    EXPECT_EQ(f.seguimiento.progreso().grafica.pointCount(), 2);
    // The window is destroyed before the disk it writes to is released.
    form.reset();
    disco.reset();
  }
}

}  // namespace

// A blank-map run: its results tell each click's distance and the way of asking, it
// is stored with that way, and the progress draws it as a line of its own.
TEST_F(Aprendizaje, ABlankMapRunShowsItsDistancesAndIsItsOwnSeries) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo")});
  // The second option is the blank map, as the mode check after the click confirms.
  f.modos.opcionesModo[1].setValue(true);
  tktest::click(f.botonTest);
  ASSERT_EQ(f.examen.modo(), ModoTest::MapaMudo);
  QStringList asked;
  // The first click lands 20 above the point, inside the 40 px tolerance, so it is right. The
  // second lands 300 below, so it is a miss. Both are scaled by the same factor the picture's
  // mouse coordinates use.
  for (double dy : {-20.0, 300.0}) {
    asked << f.examen.nombrePreguntado();
    const comun::Objetivo& p = f.dibujo.punto(f.examen.preguntaActual());
    tktest::mouseDown(f.imagen, tk::LeftButton, p.x * 15, (p.y + dy) * 15);
  }
  ASSERT_TRUE(resultados().visible());
  EXPECT_EQ(resultados().listaRespuestas.list(0),
            QStringLiteral("1. %1: acierto, a 20 px (tolerancia 40 px) (0 s)").arg(asked[0]));
  EXPECT_TRUE(resultados().listaRespuestas.list(1).contains(QStringLiteral(", a 300 px (tolerancia 40 px) (0 s)")))
      << resultados().listaRespuestas.list(1).toStdString();
  // The summary ends with the way of asking, after a middle dot.
  EXPECT_EQ(resultados().resumen.caption(), QStringLiteral("1 acierto de 2 (50 %) en 0 segundos · Mapa mudo"));
  // The line of the missed click lies above the name beside the red ball, which it may cross.
  ASSERT_TRUE(tktest::onScreen(f.lineaFallo));
  ASSERT_TRUE(tktest::onScreen(f.practica.rotuloFallado));
  const QObjectList& hermanos = f.lineaFallo.widget()->parentWidget()->children();
  ASSERT_EQ(f.practica.rotuloFallado.widget()->parentWidget(), f.lineaFallo.widget()->parentWidget());
  // A later position in the parent's children list means the line is stacked, and painted, above
  // the name.
  EXPECT_GT(hermanos.indexOf(f.lineaFallo.widget()), hermanos.indexOf(f.practica.rotuloFallado.widget()));

  // The repeat is left at once, with nothing answered, so it stores no run.
  tktest::click(resultados().botonRepetirFallos);
  EXPECT_EQ(f.examen.modo(), ModoTest::MapaMudo) << "the missed point is asked the same way";
  tktest::click(f.botonTerminarTest);

  historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
  const auto runs = leido.ejecuciones(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg")));
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].modo, QStringLiteral("Mapa mudo"));
  f.seguimiento.muestraProgreso(f.dibujo.imagenActual);
  // The only stored run is a blank-map run, so the marker series is empty and the run becomes one
  // extra series.
  EXPECT_EQ(f.seguimiento.progreso().grafica.pointCount(), 0) << "no run asked with markers";
  EXPECT_EQ(f.seguimiento.progreso().grafica.moreSeriesCount(), 1);
}

namespace {

// Adds seeding and reading helpers for tests about what is due on a given day.
class DiaDelAlumno : public Aprendizaje {
 protected:
  // Two runs stored as the days before yesterday and yesterday would be: P3 missed
  // the first day, P7 right then but missed the second, so P3 is the more overdue.
  void dosDiasAntes(const QStringList& nombres) {
    historial::Historial antes(path(QStringLiteral("datos/historial.sqlite")));
    for (int dia : {2, 1}) {
      historial::Ejecucion e;
      e.ruta = path(QStringLiteral("mapa.jpg"));
      e.huella = historial::huellaDe(nombres);
      e.fecha = QDateTime::currentDateTime().addDays(-dia);
      for (const QString& n : nombres) {
        const bool falla = (dia == 2 && n == QStringLiteral("P3")) || (dia == 1 && n == QStringLiteral("P7"));
        if (dia == 1 && n == QStringLiteral("P3")) continue;
        e.respuestas.append({n, n, !falla, 1});
      }
      e.preguntas = static_cast<int>(e.respuestas.size());
      ASSERT_TRUE(antes.guarda(e));
    }
  }
  QStringList catorce() const {
    QStringList nombres;
    for (int i = 0; i < 14; ++i) nombres << QStringLiteral("P%1").arg(i);
    return nombres;
  }
  // Reopens the history on each call, so every call reads what is on disk at that moment.
  QList<historial::Ejecucion> guardadas() {
    historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
    return leido.ejecuciones(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg")));
  }
  // Each point answered, with its counts of answers, misses and "No lo sé".
  QStringList balances() {
    historial::Historial leido(path(QStringLiteral("datos/historial.sqlite")));
    QStringList lineas;
    for (const historial::Balance& b : leido.balances(historial::Programa::Brisoll, path(QStringLiteral("mapa.jpg"))))
      lineas << QStringLiteral("%1 %2 %3 %4").arg(b.pregunta).arg(b.veces).arg(b.fallos).arg(b.noLoSabia);
    // Sorted so the comparison does not depend on the order the history returns. Each line reads
    // "name answers misses noLoSabia".
    lineas.sort();
    return lineas;
  }
  // Lets the zero-time timer that weighs "Repaso" run.
  void asienta() { QTest::qWait(1); }
};

TEST_F(DiaDelAlumno, RepasoInTheMainWindowAsksWhatIsDueMostOverdueFirstAndIsHiddenInATest) {
  const QStringList nombres = catorce();
  dosDiasAntes(nombres);
  VentanaPrincipal& f = abre(nombres);
  // The due count is weighed by a deferred timer, so it has to run before the button's enabled
  // state means anything.
  asienta();
  ASSERT_TRUE(tktest::onScreen(f.repaso.botonRepaso));
  EXPECT_TRUE(f.repaso.botonRepaso.enabled());
  // Under "Clase", inside the column.
  EXPECT_GE(f.repaso.botonRepaso.top(), f.leccion.botonClase.top() + f.leccion.botonClase.height());
  EXPECT_LE(f.repaso.botonRepaso.left() + f.repaso.botonRepaso.width(), f.visor.left());
  tktest::click(f.repaso.botonRepaso);
  // During the review, both the review button and the test button are hidden.
  EXPECT_FALSE(tktest::onScreen(f.repaso.botonRepaso));
  EXPECT_FALSE(tktest::onScreen(f.botonTest));
  const QStringList asked = juegaTodo("RRRRRRRRRRRRRR");
  EXPECT_EQ(asked, (QStringList{QStringLiteral("P3"), QStringLiteral("P7")}));
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  tktest::click(f.botonTerminarTest);
  // Settling again lets the recount run after the review, which now finds nothing due.
  asienta();
  ASSERT_TRUE(tktest::onScreen(f.repaso.botonRepaso));
  EXPECT_FALSE(f.repaso.botonRepaso.enabled()) << "everything answered today";
}

TEST_F(DiaDelAlumno, ThePictureNamedInTheDueLineStartsItsReview) {
  const QStringList nombres = catorce();
  dosDiasAntes(nombres);
  VentanaPrincipal& f = abre(nombres);
  cargaImagen(QStringLiteral("otro.jpg"), {QStringLiteral("Sil")});
  // Forces a recount. qWaitFor then waits, up to its default timeout, until the due line names
  // mapa.jpg.
  f.seguimiento.cuentaRepasoDeNuevo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.practica.lineaRepaso.caption().contains(QStringLiteral("mapa.jpg")); }));
  // Link "0" is the first picture in the due line. It reopens mapa.jpg and starts its review, most
  // overdue point first.
  f.practica.lineaRepaso.clickLink(QStringLiteral("0"));
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).fileName(), QStringLiteral("mapa.jpg"));
  ASSERT_TRUE(f.examen.enCurso());
  EXPECT_EQ(f.cartel.caption(), QStringLiteral("P3"));
}

TEST_F(DiaDelAlumno, ATestLeftPartWayKeepsItsAnswersMarkedUnfinished) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  tktest::click(f.botonTest);
  tktest::click(f.botonTerminarTest);
  EXPECT_TRUE(guardadas().isEmpty()) << "nothing answered, nothing kept";
  tktest::click(f.botonTest);
  responde(true);
  // One right and one wrong answer, then the test is left. The run is stored unfinished with one
  // right answer and a balance for each point answered.
  responde(false);
  tktest::click(f.botonTerminarTest);
  EXPECT_FALSE(resultados().visible()) << "the described test shows no results when left";
  const QList<historial::Ejecucion> runs = guardadas();
  ASSERT_EQ(runs.size(), 1);
  EXPECT_FALSE(runs[0].terminada);
  EXPECT_EQ(runs[0].aciertos, 1);
  EXPECT_EQ(balances().size(), 2) << "both answers kept";
  // "Reiniciar Test" leaves a test too.
  tktest::click(f.botonTest);
  responde(true);
  // Leaving by restart after one answer stores a second run.
  tktest::click(f.botonReiniciarTest);
  EXPECT_EQ(guardadas().size(), 2);
}

TEST_F(DiaDelAlumno, NoLoSeInEveryWayOfAskingShowsThePointCountsAMissAndIsStoredApart) {
  // Three ways of asking times two inputs gives six rounds. Each round gets a fresh window and an
  // emptied history.
  for (ModoTest modo : {ModoTest::ConMarcas, ModoTest::MapaMudo, ModoTest::EscribirNombre}) {
    for (bool tecla : {false, true}) {
      SCOPED_TRACE(std::string(tecla ? "key ? in " : "button in ") + std::to_string(static_cast<int>(modo)));
      VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
      // The option index is the mode's enum value.
      f.modos.opcionesModo[static_cast<int>(modo)].setValue(true);
      tktest::click(f.botonTest);
      ASSERT_TRUE(tktest::onScreen(f.repaso.botonNoLoSe));
      // Under the test's figures and buttons, inside the column.
      EXPECT_GT(f.repaso.botonNoLoSe.top(), f.botonTerminarTest.top() + f.botonTerminarTest.height());
      EXPECT_LE(f.repaso.botonNoLoSe.left() + f.repaso.botonNoLoSe.width(), f.visor.left());
      const int q = f.examen.preguntaActual();
      const QString nombre = f.examen.nombrePreguntado();
      if (!tecla) {
        tktest::click(f.repaso.botonNoLoSe);
      } else if (modo == ModoTest::EscribirNombre) {
        // Typing '?' in the answer box acts as "No lo sé" and leaves nothing in the box.
        tktest::type(f.cajaRespuesta, QStringLiteral("?"));
        EXPECT_TRUE(f.cajaRespuesta.text().isEmpty());
      } else {
        // The key as the shortcut map sees it; the real keyboard's Shift is the
        // real-window suite's to press.
        f.imagen.setFocus();
        tktest::pressKey(Qt::Key_Question);
      }
      // The second and third figures stay at 0 after a "No lo sé".
      EXPECT_EQ(f.cifrasTest[1].caption(), QStringLiteral("0"));
      EXPECT_EQ(f.cifrasTest[2].caption(), QStringLiteral("0"));
      EXPECT_EQ(colourOf(f.marcadores[q]), QStringLiteral("red"));
      EXPECT_TRUE(tktest::onScreen(f.marcadores[q])) << "the point is shown";
      ASSERT_TRUE(tktest::onScreen(f.practica.rotuloFallado));
      EXPECT_EQ(f.practica.rotuloFallado.caption(), nombre);
      if (modo == ModoTest::EscribirNombre) {
        EXPECT_TRUE(f.examen.enCorreccion()) << "the name is read before the next question";
        EXPECT_TRUE(tktest::onScreen(f.repaso.botonSiguiente));
        EXPECT_FALSE(tktest::onScreen(f.repaso.botonNoLoSe));
        // In the typed mode the correction waits for the user, and Enter in the answer box moves
        // on.
        tktest::pressEnter(f.cajaRespuesta);
      }
      EXPECT_EQ(f.examen.puntuacion.numPregunta, 2);
      tktest::click(f.botonTerminarTest);
      EXPECT_EQ(guardadas().size(), 1);
      // One answer, counted as a miss and also as a "No lo sé": "name 1 1 1".
      EXPECT_EQ(balances(), QStringList{QStringLiteral("%1 1 1 1").arg(nombre)}) << "a miss, marked apart";
      form.reset();
      // Deleting the file gives the next round an empty history.
      QFile::remove(path(QStringLiteral("datos/historial.sqlite")));
    }
  }
}

TEST_F(DiaDelAlumno, ATypedMissKeepsTheRedBallAndItsNameAloneUntilEnterAClickOrTwoSeconds) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  f.modos.opcionesModo[static_cast<int>(ModoTest::EscribirNombre)].setValue(true);
  // Switches the automatic-next checkbox off when it is on, so each correction waits for the user.
  if (f.repaso.casillaSiguienteSola.value() != 0) tktest::click(f.repaso.casillaSiguienteSola);
  tktest::click(f.botonTest);
  EXPECT_TRUE(tktest::onScreen(f.repaso.casillaSiguienteSola));
  // Three questions, each correction ended a different way: Enter, a click on the picture, then
  // the timer.
  for (int paso = 0; paso < 3; ++paso) {
    SCOPED_TRACE(paso);
    const int q = f.examen.preguntaActual();
    const QString banner = f.cartel.caption();
    // "Nada" matches none of the three names, so each answer is a miss.
    tktest::type(f.cajaRespuesta, QStringLiteral("Nada"));
    tktest::pressEnter(f.cajaRespuesta);
    // The correction, and nothing of the next question.
    EXPECT_EQ(f.examen.preguntaActual(), q);
    EXPECT_EQ(f.cartel.caption(), banner);
    EXPECT_EQ(f.cifrasTest[0].caption(), QString::number(paso + 1));
    EXPECT_EQ(colourOf(f.marcadores[q]), QStringLiteral("red"));
    // While the correction is read, only the asked marker is on screen.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tktest::onScreen(f.marcadores[i]), i == q) << i;
    EXPECT_EQ(f.practica.rotuloFallado.caption(), f.dibujo.punto(q).nombre);
    EXPECT_TRUE(tktest::onScreen(f.practica.rotuloFallado));
    EXPECT_EQ(f.rotuloSolucion.caption(), f.dibujo.punto(q).nombre);
    // Typing while the correction is read answers nothing.
    tktest::type(f.cajaRespuesta, QStringLiteral("Ebro"));
    EXPECT_TRUE(f.cajaRespuesta.text().isEmpty());
    if (paso == 0) {
      tktest::pressEnter(f.cajaRespuesta);
    } else if (paso == 1) {
      tktest::mouseDown(f.imagen, tk::LeftButton, 900, 900);
    } else {
      // Ticking the box turns on the automatic next, which is a setting shared by both programs.
      // The timer's handler is called directly instead of waiting two seconds, and the box is
      // unticked again, leaving the setting as this test set it.
      tktest::click(f.repaso.casillaSiguienteSola);
      EXPECT_TRUE(aprendizaje::siguienteSolaTrasFallo()) << "kept for both programs";
      ASSERT_TRUE(f.repaso.relojCorreccion.enabled());
      f.repaso.relojCorreccion.onTimer();
      tktest::click(f.repaso.casillaSiguienteSola);
    }
    EXPECT_FALSE(f.examen.enCorreccion());
    EXPECT_FALSE(tktest::onScreen(f.practica.rotuloFallado)) << "the correction goes with its question";
    EXPECT_FALSE(tktest::onScreen(f.rotuloSolucion));
  }
  EXPECT_EQ(f.cartel.caption(), Finalizado);
  EXPECT_TRUE(resultados().visible());
}

TEST_F(DiaDelAlumno, TheResultsShowTheMissesOnThePicture) {
  VentanaPrincipal& f = abre({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")});
  tktest::click(f.botonTest);
  const int fallado = preguntado();
  // fallado is the asked index and pulsado the marker responde reports clicking instead.
  const int pulsado = responde(false);
  juegaTodo("RR");
  ASSERT_TRUE(resultados().visible());
  ASSERT_TRUE(tktest::onScreen(resultados().botonVerEnImagen));
  tktest::click(resultados().botonVerEnImagen);
  const aprendizaje::VentanaFallosEnImagen& v = resultados().fallosEnImagen;
  ASSERT_TRUE(v.visible());
  const QImage dibujo = v.imagen.picture();
  ASSERT_EQ(dibujo.size(), QSize(600, 420)) << "the picture at its own size";
  const comun::Objetivo& rojo = f.dibujo.punto(fallado);
  // The missed point's centre pixel must be strongly red with little green.
  const QColor centro = dibujo.pixelColor(static_cast<int>(rojo.x), rojo.y);
  EXPECT_GT(centro.red(), 150);
  EXPECT_LT(centro.green(), 60) << "the missed point in red";
  const comun::Objetivo& naranja = f.dibujo.punto(pulsado);
  bool anillo = false;
  // Scans 25 pixels along the row through the clicked marker, 12 on each side, for an orange
  // pixel: red above 200, green between 100 and 180, blue below 60.
  for (int dx = -12; dx <= 12 && !anillo; ++dx) {
    const QColor c = dibujo.pixelColor(static_cast<int>(naranja.x) + dx, naranja.y);
    anillo = c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 60;
  }
  EXPECT_TRUE(anillo) << "the marker clicked instead is ringed";
  // Another picture opened meanwhile: its points are not those of the test.
  cargaImagen(QStringLiteral("otro.jpg"), {QStringLiteral("Sil")});
  // Once another picture is loaded, pintaFallos gives a null image.
  EXPECT_TRUE(f.practica.pintaFallos().isNull());
}

}  // namespace
