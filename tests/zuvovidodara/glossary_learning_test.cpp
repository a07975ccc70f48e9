// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a quiz: the results window with each term and the answer typed,
// the repetition of what was missed, and the progress over past quizzes.

#include "zuvovidodara_fixture.h"

#include "historial/stored_answers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

using namespace comun;

namespace zuvo {
namespace {

// The definition box shows this text, spaces included, once the quiz has ended; the answer loops
// stop on it.
const QString FinDelTest = QStringLiteral(" Test  Finalizado");

// Points the history database at a file in the test's folder, so each test starts with no past
// quizzes, and puts the process's own setting back afterwards.
class Aprendizaje : public Zuvovidodara {
 protected:
  // historialDelProceso is a member, so it is initialised before this body runs and captures the
  // old value before qputenv replaces it.
  Aprendizaje() { qputenv("BRISOLL_HISTORIAL", ruta(QStringLiteral("historial.sqlite")).toUtf8()); }
  ~Aprendizaje() override { qputenv("BRISOLL_HISTORIAL", historialDelProceso); }
  const QByteArray historialDelProceso = qgetenv("BRISOLL_HISTORIAL");

  // Answers until the quiz ends: rightly where `respuestas` says 'R', with
  // "mal" otherwise; returns the terms asked, in order.
  QStringList contesta(const char* respuestas) {
    QStringList terminos;
    // Stops at the end of respuestas or at the end of the quiz, whichever comes first. A longer
    // string is therefore harmless: RRRRRR on a four-term quiz answers only four questions.
    for (const char* r = respuestas; *r && form.cajaDefinicion.text() != FinDelTest; ++r) {
      // The term is rebuilt from the definition shown by swapping its first letter for t, so d3
      // gives t3; the glossaries these tests open pair them that way.
      const QString termino = QStringLiteral("t") + form.cajaDefinicion.text().mid(1);
      terminos << termino;
      // The right answer is typed in upper case, so each right answer also shows that the check
      // ignores case.
      tktest::type(form.cajaRespuesta, *r == 'R' ? termino.toUpper() : QStringLiteral("mal"));
      tktest::pressEnter(form.cajaRespuesta);
      // After a miss the correction is read, then Enter brings the next question.
      if (form.cuestionario.enCorreccion()) tktest::pressEnter(form.cajaRespuesta);
    }
    return terminos;
  }
  // A shortcut only; the results window belongs to seguimiento.
  aprendizaje::VentanaResultados& resultados() { return form.seguimiento.resultados(); }
};

// RRWR misses the third question. Three of four right shows 75 in the third counter, the results
// list has one numbered line per question, and only the missed term is kept for repetition.
TEST_F(Aprendizaje, AQuizWithOneMissListsItAndRepeatsOnlyThatTerm) {
  abreGlosario(numerado(4));
  tktest::click(form.botonTest);
  const QStringList asked = contesta("RRWR");
  EXPECT_EQ(form.cajaDefinicion.text(), FinDelTest);
  EXPECT_EQ(form.contadores[2].caption(), QStringLiteral("75"));
  ASSERT_TRUE(resultados().visible());
  ASSERT_EQ(resultados().listaRespuestas.listCount(), 4);
  EXPECT_TRUE(resultados().listaRespuestas.list(2).startsWith(QStringLiteral("3. %1: fallo, mal (").arg(asked[2])));
  EXPECT_TRUE(resultados().listaRespuestas.list(0).startsWith(QStringLiteral("1. %1: acierto (").arg(asked[0])));
  EXPECT_EQ(resultados().fallos(), QStringList{asked[2]});

  // Repetir fallos starts a quiz of that one term: the first counter shows 1 and that term's
  // definition is asked first.
  tktest::click(resultados().botonRepetirFallos);
  EXPECT_EQ(form.contadores[0].caption(), QStringLiteral("1"));
  EXPECT_EQ(form.cajaDefinicion.text(), QStringLiteral("d") + asked[2].mid(1));
  // Four answers are offered but contesta stops after the single question.
  EXPECT_EQ(contesta("RRRR"), QStringList{asked[2]});
  EXPECT_EQ(form.cajaDefinicion.text(), FinDelTest);
  EXPECT_EQ(form.contadores[2].caption(), QStringLiteral("100"));
  // With no misses left, there is nothing to repeat.
  EXPECT_FALSE(resultados().botonRepetirFallos.enabled());

  // "Comenzar de Nuevo" asks the whole glossary again.
  tktest::click(form.botonComenzarDeNuevo);
  // Six answers are offered and four are asked, covering the whole glossary.
  EXPECT_EQ(contesta("RRRRRR").size(), 4);
}

// Two misses make the due line name the glossary with a count of 2. Repaso then asks just those
// two, after which the line says nothing is due.
TEST_F(Aprendizaje, TheDueLineNamesTheGlossaryMissedAndOpensWhatItNames) {
  abreGlosario(numerado(4));
  tktest::click(form.botonTest);
  contesta("WRWR");
  EXPECT_EQ(form.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en entrada.def"));
  // In the corner above the definition, clear of "Definición:" and the box.
  EXPECT_GE(form.lineaRepaso.left(), form.rotuloDefinicion.left() + form.rotuloDefinicion.width());
  EXPECT_LE(form.lineaRepaso.top() + form.lineaRepaso.height(), form.cajaDefinicion.top());

  // "Repaso" asks the two missed terms and nothing else.
  tktest::click(resultados().botonRepaso);
  EXPECT_EQ(contesta("RRRR").size(), 2);
  EXPECT_EQ(form.lineaRepaso.caption(), QStringLiteral("Nada que repasar hoy."));

  // A picture is opened by Brisoll, named after "--" whatever its name.
  {
    // The block closes this Historial before the window reads the same file.
    historial::Historial h(ruta(QStringLiteral("historial.sqlite")));
    historial::Ejecucion e;
    e.ruta = ruta(QStringLiteral("-mapa.gif"));
    e.huella = QStringLiteral("h");
    // The run is dated a day back with a wrong answer, which the test expects to make the picture
    // due today.
    e.fecha = QDateTime::currentDateTime().addDays(-1);
    e.respuestas.append({QStringLiteral("Ebro"), QStringLiteral("Tajo"), false, 1});
    ASSERT_TRUE(h.guarda(e));
  }
  // The picture's file is written with a GIF header before the line is refreshed.
  guarda(ruta("-mapa.gif"), "GIF89a");
  // The history changed outside the window, so the line is rebuilt by hand.
  form.actualizaLineaRepaso();
  ASSERT_EQ(form.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 1 en -mapa.gif"));
  // Link 0 is the first item the line names.
  form.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_EQ(services.processesStarted.size(), 1);
  EXPECT_TRUE(services.processesStarted[0].program.endsWith(QStringLiteral("/brisoll")));
  // The -- comes before the path so that a name beginning with a dash is not read as an option.
  EXPECT_EQ(services.processesStarted[0].arguments, (QStringList{QStringLiteral("--"), ruta("-mapa.gif")}));
}

// Following the due line to another glossary goes through the same unsaved-changes question as any
// other replacement. Cancel keeps otro.def with its new entry, and OK opens entrada.def with its 3
// entries.
TEST_F(Aprendizaje, AGlossaryNamedInTheDueLineAsksBeforeAnUnsavedOneIsGivenUp) {
  abreGlosario(numerado(3));
  tktest::click(form.botonTest);
  contesta("WRR");
  // Ends the quiz so that the editor can open another file.
  tktest::click(form.botonTerminarTest);
  guarda(ruta("otro.def"), numerado(1));
  abre(ruta("otro.def"));
  anade(QStringLiteral("nuevo"), QStringLiteral("sin grabar"));
  ASSERT_TRUE(form.glosario.sinGrabar);
  form.actualizaLineaRepaso();
  ASSERT_EQ(form.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 1 en entrada.def"));
  // The answer is queued before the click that raises the box.
  services.messageBoxAnswers.push_back(tk::ResultCancel);
  form.lineaRepaso.clickLink(QStringLiteral("0"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, QStringLiteral("Hay cambios sin salvar, ¿Seguir de todos modos?"));
  EXPECT_EQ(form.archivoDelGlosario(), ruta("otro.def"));
  services.messageBoxAnswers.push_back(tk::ResultOk);
  form.lineaRepaso.clickLink(QStringLiteral("0"));
  EXPECT_EQ(form.archivoDelGlosario(), ruta("entrada.def"));
  EXPECT_EQ(form.glosario.entradas().size(), 3);
}

// Terminar Test closes the results and brings back Test. preguntaSolo with the missed terms then
// starts a quiz of just those two.
TEST_F(Aprendizaje, TerminarTestClosesTheResultsAndARepeatStartsTheQuizAgain) {
  abreGlosario(numerado(3));
  tktest::click(form.botonTest);
  const QStringList asked = contesta("WRW");
  ASSERT_TRUE(resultados().visible());
  tktest::click(form.botonTerminarTest);
  ASSERT_TRUE(form.botonTest.visible());
  EXPECT_FALSE(resultados().visible());
  form.preguntaSolo(resultados().fallos());
  EXPECT_FALSE(form.botonTest.visible());
  const QStringList repeated = contesta("RRR");
  // Compared as sets, so the order in which they are asked does not matter.
  EXPECT_EQ(QSet<QString>(repeated.begin(), repeated.end()), (QSet<QString>{asked[0], asked[2]}));
  EXPECT_EQ(form.cajaDefinicion.text(), FinDelTest);
}

// A No lo sé answer and a quiz ended after two of three questions are both stored. The run is
// marked unfinished with 2 questions, 1 right and 50 percent, and each term's history holds its
// one answer.
TEST_F(Aprendizaje, NoLoSeAndAQuizLeftPartWayAreStoredMarkedAndListedApart) {
  abreGlosario(numerado(3));
  tktest::click(form.botonTest);
  const QString primero = form.cuestionario.actual().termino;
  tktest::click(form.botonNoLoSe);
  // Enter here passes the correction shown for the first term.
  tktest::pressEnter(form.cajaRespuesta);
  const QString segundo = form.cuestionario.actual().termino;
  tktest::type(form.cajaRespuesta, segundo);
  tktest::pressEnter(form.cajaRespuesta);
  tktest::click(form.botonTerminarTest);
  EXPECT_FALSE(resultados().visible()) << "a quiz left part-way shows no results";

  historial::Historial h(ruta(QStringLiteral("historial.sqlite")));
  const QList<historial::Ejecucion> runs = h.ejecuciones(historial::Programa::Zuvovidodara, ruta("entrada.def"));
  ASSERT_EQ(runs.size(), 1);
  EXPECT_FALSE(runs[0].terminada);
  EXPECT_EQ(runs[0].preguntas, 2);
  EXPECT_EQ(runs[0].aciertos, 1);
  EXPECT_EQ(runs[0].porcentaje, 50);
  // The schedule counts both answers: the "No lo sé" as "Again".
  const historial::Historias historias = historial::historiasDe(h, historial::Programa::Zuvovidodara);
  const auto de = [&](const QString& termino) {
    return historias.value({historial::Programa::Zuvovidodara, ruta("entrada.def"), termino, historial::ModoConMarcas});
  };
  ASSERT_EQ(de(primero).size(), 1);
  EXPECT_FALSE(de(primero)[0].acierto);
  ASSERT_EQ(de(segundo).size(), 1);
  EXPECT_TRUE(de(segundo)[0].acierto);

  // F2: no whole test yet, and the term not known apart from a wrong answer.
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("entrada.def")));
  aprendizaje::VentanaProgreso& progreso = form.seguimiento.progreso();
  EXPECT_EQ(progreso.grafica.pointCount(), 0);
  ASSERT_EQ(progreso.listaFallados.listCount(), 1);
  EXPECT_EQ(progreso.listaFallados.list(0), primero + QStringLiteral(": 1 fallo de 1 (1 vez no lo sabía)"));
  progreso.hide();

  // A whole quiz: the results tell "no lo sabía" apart from a wrong answer.
  tktest::click(form.botonTest);
  QStringList lineas;
  for (int i = 0; i < 3; ++i) {
    if (i == 0) {
      // A lone ? typed into the box, with no Enter, is expected to give the question up as not
      // known.
      tktest::type(form.cajaRespuesta, QStringLiteral("?"));
    } else {
      // The second question gets mal and the third gets its own term, so 1 of 3 right shows 33.
      tktest::type(form.cajaRespuesta, i == 1 ? QStringLiteral("mal") : form.cuestionario.actual().termino);
      tktest::pressEnter(form.cajaRespuesta);
    }
    if (form.cuestionario.enCorreccion()) tktest::pressEnter(form.cajaRespuesta);
  }
  EXPECT_EQ(form.cajaDefinicion.text(), FinDelTest);
  EXPECT_EQ(form.contadores[2].caption(), QStringLiteral("33"));
  ASSERT_TRUE(resultados().visible());
  ASSERT_EQ(resultados().listaRespuestas.listCount(), 3);
  EXPECT_TRUE(resultados().listaRespuestas.list(0).contains(QStringLiteral(": no lo sabía (")));
  EXPECT_TRUE(resultados().listaRespuestas.list(1).contains(QStringLiteral(": fallo, mal (")));
  EXPECT_EQ(resultados().fallos().size(), 2) << "both misses are repeated";
}

// "Repaso" in the editor, two days faked: the term missed yesterday first, then
// the new ones; the term known yesterday waits for its day.
TEST_F(Aprendizaje, RepasoFromTheEditorAsksWhatIsDueMostOverdueFirst) {
  // Yesterday's run is written straight to the history, with t1 missed and t2 right. The four-term
  // file is written here but not yet opened.
  guarda(ruta("entrada.def"), numerado(4));
  {
    historial::Historial h(ruta(QStringLiteral("historial.sqlite")));
    historial::Ejecucion e;
    e.programa = historial::Programa::Zuvovidodara;
    e.ruta = ruta("entrada.def");
    e.huella = QStringLiteral("h");
    e.fecha = QDateTime::currentDateTime().addDays(-1);
    e.preguntas = 2;
    e.respuestas = {{QStringLiteral("t1"), QStringLiteral("mal"), false, 1},
                    {QStringLiteral("t2"), QStringLiteral("t2"), true, 2}};
    ASSERT_TRUE(h.guarda(e));
  }
  // Pending events run before the button's state is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(tktest::onScreen(form.botonRepaso));
  EXPECT_FALSE(form.botonRepaso.enabled()) << "an empty glossary has nothing to review";
  abre(ruta("entrada.def"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.botonRepaso.enabled());

  tktest::click(form.botonRepaso);
  EXPECT_FALSE(tktest::onScreen(form.botonRepaso)) << "hidden during the quiz, like \"TEST\"";
  EXPECT_FALSE(tktest::onScreen(form.botonTest));
  // The missed t1 comes first, followed by t3 and t4, which were never asked. t2, right yesterday,
  // is left out, giving 3 questions.
  EXPECT_EQ(form.cuestionario.actual().termino, QStringLiteral("t1"));
  const QStringList preguntados = contesta("RRRR");
  EXPECT_EQ(preguntados.size(), 3);
  EXPECT_FALSE(preguntados.contains(QStringLiteral("t2")));
  tktest::click(form.botonTerminarTest);
  QCoreApplication::processEvents();
  EXPECT_TRUE(tktest::onScreen(form.botonRepaso));
  EXPECT_FALSE(form.botonRepaso.enabled()) << "nothing is left for today";
  historial::Historial h(ruta(QStringLiteral("historial.sqlite")));
  const QList<historial::Ejecucion> runs = h.ejecuciones(historial::Programa::Zuvovidodara, ruta("entrada.def"));
  ASSERT_EQ(runs.size(), 2);
  // The second run stored is marked as a review.
  EXPECT_EQ(runs[1].tanda, historial::Tanda::Repaso);
}

// Two whole quizzes of entrada.def, the first with one miss, give two points and list the missed
// term as 1 miss in 2 askings. A glossary with no past shows no points and the no-misses line.
TEST_F(Aprendizaje, F2ShowsThePastQuizzesOfThisGlossary) {
  abreGlosario(numerado(3));
  tktest::click(form.botonTest);
  contesta("WRR");
  tktest::click(form.botonComenzarDeNuevo);
  contesta("RRR");
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("entrada.def")));
  aprendizaje::VentanaProgreso& progreso = form.seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  EXPECT_EQ(progreso.grafica.pointCount(), 2);
  EXPECT_EQ(progreso.titulo.caption(), QStringLiteral("entrada.def: 2 tests"));
  ASSERT_EQ(progreso.listaFallados.listCount(), 1);
  EXPECT_TRUE(progreso.listaFallados.list(0).endsWith(QStringLiteral(": 1 fallo de 2")));
  // Another glossary has no past of its own.
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("otro.def")));
  EXPECT_EQ(progreso.grafica.pointCount(), 0);
  EXPECT_EQ(progreso.listaFallados.list(0), QStringLiteral("Ningún fallo todavía."));
}

// The window's controls in view that the pupil's box shares a place with.
QStringList cubiertosPorCajaAlumno(const zuvovidodara::VentanaGlosario& ventana) {
  // Collects the names of the visible direct children of the window's content whose rectangles
  // intersect the pupil box; an empty list means nothing lies under it.
  QStringList cubiertos;
  const QWidget* caja = ventana.cajaAlumno.widget();
  for (const QWidget* w : ventana.contentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != caja && w->isVisible() && w->geometry().intersects(caja->geometry())) cubiertos << w->objectName();
  return cubiertos;
}

// The pupil name is stored with each run exactly as typed, quotes and apostrophe kept. F2 shows
// only the runs of the pupil now in the box, so Ana's one faultless quiz gives one point and no
// misses.
TEST_F(Aprendizaje, EachQuizIsStoredWithThePupilChosenBesideTheDescribedControls) {
  abreGlosario(numerado(3));
  ASSERT_TRUE(tktest::onScreen(form.cajaAlumno));
  EXPECT_LE(form.cajaAlumno.left() + form.cajaAlumno.width(), form.clientWidth());
  EXPECT_EQ(cubiertosPorCajaAlumno(form), QStringList());
  // Set before Test so the first run is stored under this name.
  form.cajaAlumno.setText(QStringLiteral("O'Brien \"Maite\""));
  tktest::click(form.botonTest);
  EXPECT_EQ(cubiertosPorCajaAlumno(form), QStringList()) << "in the quiz layout";
  contesta("WRR");
  // Changed between quizzes, so the second run belongs to Ana.
  form.cajaAlumno.setText(QStringLiteral("Ana"));
  tktest::click(form.botonComenzarDeNuevo);
  contesta("RRR");

  historial::Historial leido(ruta(QStringLiteral("historial.sqlite")));
  const auto runs = leido.ejecuciones(historial::Programa::Zuvovidodara, ruta(QStringLiteral("entrada.def")));
  ASSERT_EQ(runs.size(), 2);
  EXPECT_EQ(runs[0].alumno, QStringLiteral("O'Brien \"Maite\""));
  EXPECT_EQ(runs[1].alumno, QStringLiteral("Ana"));
  // F2 shows the pupil practising now, missing nothing.
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("entrada.def")));
  EXPECT_EQ(form.seguimiento.progreso().grafica.pointCount(), 1);
  EXPECT_EQ(form.seguimiento.progreso().listaFallados.list(0), QStringLiteral("Ningún fallo todavía."));
}

// The pupil's box by mouse and keys only, under its own question: the name typed
// goes into it, not into "Término", and owns the next quiz. Tab reaches it after the
// described order, then the print button.
TEST_F(Aprendizaje, APupilTypedIntoItsOwnLabelledBoxOwnsTheNextQuiz) {
  // The box is reached by mouse and keys as a user would. Tab goes from Nuevo into the pupil box
  // and on to print, and a click in the box's edit field focuses it.
  abreGlosario(numerado(2));
  EXPECT_EQ(form.rotuloAlumno.caption(), QStringLiteral("¿Quién practica?"));
  EXPECT_TRUE(tktest::captionFits(form.rotuloAlumno, form.rotuloAlumno.caption()));
  EXPECT_EQ(form.rotuloAlumno.left(), form.cajaAlumno.left()) << "the question stands over its box";
  EXPECT_LE(form.cajaAlumno.left() + form.cajaAlumno.width(), form.clientWidth());
  EXPECT_EQ(tktest::typingFaults(form), QStringList());
  EXPECT_EQ(tktest::namesWithoutCaption(form), QStringList());
  tktest::pressTab(form.botonNuevo);
  EXPECT_TRUE(form.cajaAlumno.hasFocus());
  tktest::pressTab(form.cajaAlumno);
  EXPECT_TRUE(form.botonImprimir.hasFocus());

  // The pupil box is an editable combo box, and the click goes to the centre of its line edit.
  auto* caja = qobject_cast<QComboBox*>(form.cajaAlumno.widget());
  QTest::mouseClick(caja->lineEdit(), Qt::LeftButton, {}, caja->lineEdit()->rect().center());
  ASSERT_TRUE(form.cajaAlumno.hasFocus());
  // Keys go to whatever has focus rather than straight to the box, so a focus slip would show up
  // as text in Término.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pablo"));
  EXPECT_EQ(form.cajaTermino.text(), QString());
  tktest::click(form.botonTest);
  EXPECT_EQ(tktest::typingFaults(form), QStringList()) << "in the quiz layout";
  contesta("RW");
  ASSERT_TRUE(resultados().visible());
  // The results summary begins with the pupil's name.
  EXPECT_TRUE(resultados().resumen.caption().startsWith(QStringLiteral("Pablo: ")));
  historial::Historial leido(ruta(QStringLiteral("historial.sqlite")));
  const auto runs = leido.ejecuciones(historial::Programa::Zuvovidodara, ruta(QStringLiteral("entrada.def")));
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].alumno, QStringLiteral("Pablo"));
}

// A whole quiz, a repetition of its two misses, then a whole quiz again give three points, one of
// them apart. The labels end in their question counts: 4, 2 and 4.
TEST_F(Aprendizaje, TheChartShowsEachRunInOrderWithPartialRunsMarkedApart) {
  abreGlosario(numerado(4));
  tktest::click(form.botonTest);
  contesta("RRWW");
  tktest::click(resultados().botonRepetirFallos);
  contesta("RW");
  // A whole quiz again counts as whole, even right after a repetition.
  tktest::click(form.botonComenzarDeNuevo);
  contesta("RRRR");
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("entrada.def")));
  const tk::Chart& grafica = form.seguimiento.progreso().grafica;
  EXPECT_EQ(grafica.pointCount(), 3);
  EXPECT_EQ(grafica.apartCount(), 1);
  const QStringList etiquetas = grafica.shownLabels();
  ASSERT_EQ(etiquetas.size(), 3);
  EXPECT_TRUE(etiquetas[0].endsWith("\n4 preguntas")) << etiquetas[0].toStdString();
  EXPECT_TRUE(etiquetas[1].endsWith("\n2 preguntas")) << etiquetas[1].toStdString();
  EXPECT_TRUE(etiquetas[2].endsWith("\n4 preguntas")) << etiquetas[2].toStdString();
}

// Tests pasosDeProgreso without a window. Each run gives one point labelled with its date, time
// and question count. The left value is the percentage and the right value is the seconds, and
// repetitions and reviews are set apart.
TEST(PasosDeProgreso, UnPasoPorEjecucionConSuFechaYSusPreguntas) {
  using historial::Tanda;
  const QDateTime base(QDate(2026, 3, 9), QTime(10, 0));
  struct Fila {
    int minutos;
    int preguntas;
    int porcentaje;
    int segundos;
    Tanda tanda;
    const char* etiqueta;
    bool aparte;
  };
  // Three runs minutes apart stay three steps; one of a single question says so.
  const Fila filas[] = {
      {0, 20, 60, 95, Tanda::Completa, "09/03/26 10:00\n20 preguntas", false},
      {3, 3, 100, 12, Tanda::RepetirFallos, "09/03/26 10:03\n3 preguntas", true},
      {3, 1, 0, 4, Tanda::Repaso, "09/03/26 10:03\n1 pregunta", true},
      {1500, 20, 85, 80, Tanda::Completa, "10/03/26 11:00\n20 preguntas", false},
  };
  QList<historial::Ejecucion> ejecuciones;
  for (const Fila& f : filas) {
    historial::Ejecucion e;
    // minutos are offsets from base; 1500 minutes is 25 hours, which moves the label one day and
    // one hour on.
    e.fecha = base.addSecs(60 * f.minutos);
    e.preguntas = f.preguntas;
    e.porcentaje = f.porcentaje;
    e.segundos = f.segundos;
    e.tanda = f.tanda;
    ejecuciones.append(e);
  }
  const QList<tk::Chart::Point> pasos = aprendizaje::pasosDeProgreso(ejecuciones);
  // No two runs are merged, not even the two at the same minute.
  ASSERT_EQ(pasos.size(), std::size(filas));
  for (qsizetype i = 0; i < pasos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pasos[i].label, QString::fromUtf8(filas[i].etiqueta));
    EXPECT_EQ(pasos[i].left, filas[i].porcentaje);
    EXPECT_EQ(pasos[i].right, filas[i].segundos);
    EXPECT_EQ(pasos[i].apart, filas[i].aparte);
  }
}

}  // namespace
}  // namespace zuvo
