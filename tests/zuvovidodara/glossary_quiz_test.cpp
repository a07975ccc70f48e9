// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace comun;

namespace zuvo {
namespace {

// This is the text the definition box shows once a quiz has no more questions. The tests compare
// the box against it to know when a quiz is over.
const QString Fin = QStringLiteral(" Test  Finalizado");

// The term of a numbered glossary's definition: "d7" belongs to "t7".
QString terminoDe(const QString& definicion) { return QStringLiteral("t") + definicion.mid(1); }

// These helpers drive a quiz through the answer box. The counters are, in order: the number of the
// question now posed, the number answered right, and the percentage right of those answered.
class Quiz : public Zuvovidodara {
 protected:
  void responde(const QString& respuesta) {
    tktest::type(form.cajaRespuesta, respuesta);
    tktest::pressEnter(form.cajaRespuesta);
  }

  // Answers, and after a miss reads the correction and goes on with Enter.
  void respondeYSigue(const QString& respuesta) {
    responde(respuesta);
    // A miss leaves the quiz showing its correction, and a second Enter moves on. Without it,
    // contestaTodo would pose the same question again until its guard ran out.
    if (form.cuestionario.enCorreccion()) tktest::pressEnter(form.cajaRespuesta);
  }

  QStringList contadores() const {
    return {form.contadores[0].caption(), form.contadores[1].caption(), form.contadores[2].caption()};
  }

  // Answers every question of a numbered glossary, the first `bien` rightly, and
  // returns the definitions in the order they were asked.
  QStringList contestaTodo(int bien) {
    QStringList preguntas;
    // The guard of 2000 rounds makes a quiz that never reaches Fin fail instead of hanging.
    for (int guard = 0; form.cajaDefinicion.text() != Fin && guard < 2000; ++guard) {
      preguntas << form.cajaDefinicion.text();
      // After the append, size() is the 1-based number of this question, so the first `bien`
      // questions get the right term. With bien = 1, question 1 gets "t1"-style answers and
      // question 2 gets "mal".
      respondeYSigue(preguntas.size() <= bien ? terminoDe(preguntas.last()) : QStringLiteral("mal"));
    }
    return preguntas;
  }

  // These are d1 to dn, the definitions the tests expect a numbered glossary of n entries to hold.
  QStringList todasLasDefiniciones(int n) const {
    QStringList d;
    for (int i = 1; i <= n; ++i) d << QStringLiteral("d%1").arg(i);
    return d;
  }

  // The controls Tab reaches, in order, from the one that has the focus.
  QStringList recorridoDelTabulador() {
    QStringList nombres;
    // At most 30 presses, so a tab order that loops back on itself still ends.
    for (int i = 0; i < 30; ++i) {
      QWidget* enfocado = QApplication::focusWidget();
      // The loop stops early if no widget has the focus.
      if (!enfocado) break;
      QTest::keyClick(enfocado, Qt::Key_Tab);
      nombres << foco();
    }
    return nombres;
  }
};

// Returns a sorted copy, so two lists of questions compare equal whatever random order they were
// asked in.
QStringList ordenado(QStringList l) {
  l.sort();
  return l;
}

// --- Scores ------------------------------------------------------------------

struct Puntuacion {
  // The row's name, used by PrintTo and nombreDeFila to name the test.
  const char* nombre;
  int entradas;
  int bien;
  // The expected percentage is kept as the text the third counter must show.
  QString porcentaje;
};
// Tells googletest to print the row by its name.
void PrintTo(const Puntuacion& fila, std::ostream* os) { *os << fila.nombre; }

class Puntua : public Quiz, public testing::WithParamInterface<Puntuacion> {};

TEST_P(Puntua, AsksEveryEntryOnceAndShowsTheTruncatedPercentage) {
  const Puntuacion& fila = GetParam();
  abreGlosario(numerado(fila.entradas));
  tktest::click(form.botonTest);
  EXPECT_EQ(foco(), "cajaRespuesta");

  const QStringList preguntas = contestaTodo(fila.bien);

  // Equal sorted lists mean every definition was asked and none was asked twice.
  EXPECT_EQ(ordenado(preguntas), ordenado(todasLasDefiniciones(fila.entradas)));
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
  // The percentage is truncated, not rounded: 2 right of 3 shows "66" and 1 of 3 shows "33".
  EXPECT_EQ(contadores(), QStringList({QString::number(fila.entradas), QString::number(fila.bien), fila.porcentaje}));
  // The quiz reads the glossary and never changes it.
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), fila.entradas - 1);
  EXPECT_EQ(form.listaTerminos.listCount(), fila.entradas);
}

// Each row gives a name, the number of entries, the number answered right and the expected third
// counter.
INSTANTIATE_TEST_SUITE_P(Quiz, Puntua,
                         testing::Values(Puntuacion{"one_of_three", 3, 1, "33"}, Puntuacion{"two_of_three", 3, 2, "66"},
                                         Puntuacion{"twenty_nine_of_fifty", 50, 29, "57"},
                                         Puntuacion{"none_right", 4, 0, "0"}, Puntuacion{"all_right", 5, 5, "100"},
                                         Puntuacion{"one_entry", 1, 1, "100"}),
                         nombreDeFila<Puntuacion>);

// The correction and the next question are never on screen together: the right
// term stays beside the question it corrects until Enter, "Siguiente" or, when the
// pupil chose it, 2 s.
TEST_F(Quiz, AWrongAnswerShowsTheTermBesideItsQuestionUntilThePupilGoesOn) {
  enum class Sigue { Intro, Siguiente, Solo };
  for (const Sigue sigue : {Sigue::Intro, Sigue::Siguiente, Sigue::Solo}) {
    SCOPED_TRACE(static_cast<int>(sigue));
    // The auto-advance box is set before the quiz starts, and only the Solo pass turns it on.
    form.casillaSiguienteSola.setValue(sigue == Sigue::Solo ? 1 : 0);
    abreGlosario(numerado(3));
    tktest::click(form.botonTest);
    const QString primera = form.cajaDefinicion.text();
    responde("mal");
    EXPECT_EQ(form.correccion.caption(), terminoDe(primera));
    EXPECT_EQ(form.cajaDefinicion.text(), primera) << "the question missed stays with its correction";
    EXPECT_EQ(form.cajaRespuesta.text(), "");
    // Still question 1 after the miss, with 0 right, so 0 percent.
    EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
    // During a correction "Siguiente" takes the place of "No lo sé", and the next question brings
    // them back the other way round.
    EXPECT_TRUE(tktest::onScreen(form.botonSiguiente));
    EXPECT_FALSE(tktest::onScreen(form.botonNoLoSe));
    // Letters typed while the correction is read are no answer to the next question.
    tktest::type(form.cajaRespuesta, "x");
    EXPECT_EQ(form.cajaRespuesta.text(), "");
    EXPECT_EQ(form.cajaDefinicion.text(), primera);

    switch (sigue) {
      case Sigue::Intro:
        tktest::pressEnter(form.cajaRespuesta);
        break;
      case Sigue::Siguiente:
        tktest::click(form.botonSiguiente);
        break;
      case Sigue::Solo:
        EXPECT_EQ(form.cajaDefinicion.text(), primera);
        // The wait allows up to 5000 ms, longer than the 2 s delay described above, and fails if
        // the question never changes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.cajaDefinicion.text() != primera; }, 5000));
        break;
    }
    EXPECT_NE(form.cajaDefinicion.text(), primera);
    EXPECT_EQ(form.correccion.caption(), "") << "the correction went with its question";
    EXPECT_EQ(contadores(), QStringList({"2", "0", "0"}));
    EXPECT_EQ(foco(), "cajaRespuesta");
    EXPECT_TRUE(tktest::onScreen(form.botonNoLoSe));
    EXPECT_FALSE(tktest::onScreen(form.botonSiguiente));
    responde(terminoDe(form.cajaDefinicion.text()));
    EXPECT_EQ(form.correccion.caption(), "");
    // This is question 3 of three entries, with 1 right of the 2 answered, which is 50 percent.
    EXPECT_EQ(contadores(), QStringList({"3", "1", "50"}));
    // Ending the quiz lets the next pass reopen the glossary and start fresh.
    tktest::click(form.botonTerminarTest);
  }
  form.casillaSiguienteSola.setValue(0);
}

TEST_F(Quiz, NoLoSeShowsTheTermAndCountsAMissByButtonOrQuestionMark) {
  for (const bool conTecla : {false, true}) {
    SCOPED_TRACE(conTecla ? "key ?" : "button");
    abreGlosario(numerado(2));
    tktest::click(form.botonTest);
    const QString primera = form.cajaDefinicion.text();
    // A "?" typed into an empty box counts as "don't know" and is not kept as text.
    if (conTecla)
      tktest::type(form.cajaRespuesta, "?");
    else
      tktest::click(form.botonNoLoSe);
    EXPECT_EQ(form.correccion.caption(), terminoDe(primera));
    EXPECT_EQ(form.cajaRespuesta.text(), "") << "the key is no letter of an answer";
    EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
    // This Enter leaves the correction and poses the second question.
    tktest::pressEnter(form.cajaRespuesta);
    // A "?" after letters is part of the answer: "¿Qué?" may be a term.
    tktest::type(form.cajaRespuesta, "a?");
    EXPECT_EQ(form.cajaRespuesta.text(), "a?");
    EXPECT_EQ(form.correccion.caption(), "");
    // The first Enter sends "a?" as a miss, and the second leaves that correction for the end.
    // That makes 2 asked and 0 right.
    tktest::pressEnter(form.cajaRespuesta);
    tktest::pressEnter(form.cajaRespuesta);
    EXPECT_EQ(form.cajaDefinicion.text(), Fin);
    EXPECT_EQ(contadores(), QStringList({"2", "0", "0"}));
    tktest::click(form.botonTerminarTest);
  }
}

TEST_F(Quiz, AScreenReaderHearsEachQuestionVerdictAndTheEnd) {
  abreGlosario(numerado(2));
  tktest::click(form.botonTest);
  // This reads the accessible name that a screen reader would announce for avisoLector.
  const auto dicho = [this] {
    return QAccessible::queryAccessibleInterface(form.avisoLector.widget())->text(QAccessible::Name);
  };
  const QString primera = form.cajaDefinicion.text();
  EXPECT_EQ(dicho(), "Pregunta 1: " + primera);
  responde("mal");
  EXPECT_EQ(dicho(), "Fallo. Era " + terminoDe(primera) + ". Pulsa Intro o «Siguiente» para la siguiente pregunta.");
  tktest::pressEnter(form.cajaRespuesta);
  const QString segunda = form.cajaDefinicion.text();
  EXPECT_EQ(dicho(), "Pregunta 2: " + segunda);
  responde(terminoDe(segunda));
  // The last verdict and the end of the quiz are spoken in one announcement.
  EXPECT_EQ(dicho(), "Acierto. Fin del test. 1 acierto de 2, 50 por ciento.");
}

struct Respuesta {
  // The row's name for the test.
  const char* nombre;
  QString termino;
  QString respuesta;
  // Whether this answer must count as right.
  bool acierta;
};
void PrintTo(const Respuesta& fila, std::ostream* os) { *os << fila.nombre; }

class Corrige : public Quiz, public testing::WithParamInterface<Respuesta> {};

// With a single entry, a right answer goes straight to Fin, while a miss keeps the question until
// Enter.
TEST_P(Corrige, IgnoresCaseAndAccentsButNotSpacesAtTheEndsNorOtherLetters) {
  const Respuesta& fila = GetParam();
  anade(fila.termino, "la pregunta");
  tktest::click(form.botonTest);
  ASSERT_EQ(form.cajaDefinicion.text(), "la pregunta");
  responde(fila.respuesta);
  EXPECT_EQ(form.contadores[1].caption(), fila.acierta ? "1" : "0");
  EXPECT_EQ(form.correccion.caption(), fila.acierta ? QString() : fila.termino);
  // The last miss is read beside its question before the end comes.
  EXPECT_EQ(form.cajaDefinicion.text(), fila.acierta ? Fin : QStringLiteral("la pregunta"));
  if (!fila.acierta) tktest::pressEnter(form.cajaRespuesta);
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
}

// As the rows show, case and Latin accents are ignored, as is a dotless ı against I. Spaces at
// either end count, and so do other letters and a missing Devanagari vowel sign.
INSTANTIATE_TEST_SUITE_P(Quiz, Corrige,
                         testing::Values(Respuesta{"exact", "árbol", "árbol", true},
                                         Respuesta{"accented_capitals", "árbol", "ÁRBOL", true},
                                         Respuesta{"small_letters", "Ñandú", "ñandú", true},
                                         Respuesta{"accent_missing", "árbol", "arbol", true},
                                         Respuesta{"extra_space_after", "árbol", "árbol ", false},
                                         Respuesta{"extra_space_before", "árbol", " árbol", false},
                                         Respuesta{"dotless_i_in_capitals", "Diyarbakır", "DIYARBAKIR", true},
                                         Respuesta{"another_word", "árbol", "árboles", false},
                                         Respuesta{"hindi_vowel_sign_missing", "कुल", "कल", false}),
                         nombreDeFila<Respuesta>);

// --- Ending and restarting ----------------------------------------------------

TEST_F(Quiz, AnEmptyGlossaryEndsAtOnce) {
  // A quiz over an empty glossary shows Fin at once. Answering then counts nothing and leaves the
  // typed text in the box.
  tktest::click(form.botonTest);
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
  responde("algo");
  EXPECT_EQ(contadores(), QStringList({"0", "0", "0"}));
  EXPECT_EQ(form.cajaRespuesta.text(), "algo");
}

TEST_F(Quiz, EnterAfterTheEndDoesNothing) {
  abreGlosario(numerado(2));
  tktest::click(form.botonTest);
  contestaTodo(1);
  ASSERT_EQ(contadores(), QStringList({"2", "1", "50"}));
  // Once the quiz has ended, even a correct-looking answer leaves the counters unchanged.
  responde("t1");
  EXPECT_EQ(contadores(), QStringList({"2", "1", "50"}));
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
}

TEST_F(Quiz, ADefinitionThatReadsLikeTheEndCanBeAnswered) {
  // One definition is exactly Fin, so the quiz has to tell its end from a question with the same
  // text. Both answers must be counted right.
  anade("truco", Fin);
  anade("otro", "normal");
  tktest::click(form.botonTest);
  for (int i = 0; i < 2; ++i) responde(form.cajaDefinicion.text() == Fin ? "truco" : "otro");
  EXPECT_EQ(contadores(), QStringList({"2", "2", "100"}));
}

TEST_F(Quiz, StartingAgainAfterTheEndPosesAFirstQuestion) {
  abreGlosario(numerado(4));
  tktest::click(form.botonTest);
  contestaTodo(2);
  // An empty answer after the end changes nothing, and the half-typed text is then left in the box
  // for the restart to clear.
  responde("");
  ASSERT_EQ(form.cajaDefinicion.text(), Fin);
  tktest::type(form.cajaRespuesta, "a medias");

  tktest::click(form.botonComenzarDeNuevo);
  // A restart begins again at question 1, with 0 right.
  EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
  EXPECT_TRUE(todasLasDefiniciones(4).contains(form.cajaDefinicion.text()));
  EXPECT_EQ(form.correccion.caption(), "");
  EXPECT_EQ(form.cajaRespuesta.text(), "");
  EXPECT_EQ(foco(), "cajaRespuesta");
  // And the whole glossary is asked again.
  EXPECT_EQ(ordenado(contestaTodo(4)), ordenado(todasLasDefiniciones(4)));
  EXPECT_EQ(contadores(), QStringList({"4", "4", "100"}));
}

TEST_F(Quiz, EveryEntryIsAskedOncePerQuizWhateverTheDraws) {
  abreGlosario(numerado(20));
  tktest::click(form.botonTest);
  QSet<QStringList> ordenes;
  // Each of the five quizzes is answered fully right and then restarted.
  for (int vez = 0; vez < 5; ++vez) {
    const QStringList preguntas = contestaTodo(20);
    EXPECT_EQ(ordenado(preguntas), ordenado(todasLasDefiniciones(20)));
    ordenes.insert(preguntas);
    tktest::click(form.botonComenzarDeNuevo);
  }
  // Twenty entries have 20! orders: five quizzes in one order mean no chance at all.
  EXPECT_GT(ordenes.size(), 1);
}

struct Vuelta {
  const char* nombre;
  // This field decides whether a selection comes from typing in the term box or from clicking
  // "perro", the item at index 1.
  QString tecleado;  // in the term box before "TEST"; with none, "perro" is clicked in the list
};
void PrintTo(const Vuelta& fila, std::ostream* os) { *os << fila.nombre; }

class TerminaTest : public Quiz, public testing::WithParamInterface<Vuelta> {};

TEST_P(TerminaTest, BackToAnEmptyEditorAndAFreshQuizWithTheGlossaryUntouched) {
  anade("gato", "felino");
  anade("perro", "can");
  const Fichas antes = glosario();
  graba(ruta("g.def"));
  const QByteArray archivo = contenido(ruta("g.def"));
  if (GetParam().tecleado.isEmpty())
    tktest::clickItem(form.listaTerminos, 1);
  else
    tktest::type(form.cajaTermino, GetParam().tecleado);
  // A selection must exist before the quiz, so the test can check that ending the quiz clears it.
  ASSERT_NE(seleccion(), std::nullopt);

  tktest::click(form.botonTest);
  responde("mal");
  tktest::click(form.botonTerminarTest);

  // Neither the glossary, the list nor the saved file changes. Only the editor's boxes, the
  // selection and the focus are reset.
  EXPECT_EQ(glosario(), antes);
  EXPECT_EQ(lista(), QStringList({"gato", "perro"}));
  EXPECT_EQ(contenido(ruta("g.def")), archivo);
  EXPECT_EQ(form.cajaTermino.text(), "");
  EXPECT_EQ(form.cajaDefinicion.text(), "");
  EXPECT_FALSE(form.cajaDefinicion.readOnly());
  EXPECT_EQ(seleccion(), std::nullopt);
  EXPECT_EQ(foco(), "cajaTermino");

  // A quiz started again after ending begins with fresh counters, no correction and an empty
  // answer box.
  tktest::click(form.botonTest);
  EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
  EXPECT_EQ(form.correccion.caption(), "");
  EXPECT_EQ(form.cajaRespuesta.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Quiz, TerminaTest,
                         testing::Values(Vuelta{"term_box_with_text", "ga"}, Vuelta{"item_clicked", ""}),
                         nombreDeFila<Vuelta>);

TEST_F(Quiz, EnterInTheQuestionBoxAddsNothing) {
  anade("gato", "felino");
  // Text is left in the term box, so an Enter that did add would make a new entry visible here.
  tktest::type(form.cajaTermino, "nuevo");
  tktest::click(form.botonTest);
  // Enter in the read-only question box during a quiz adds no entry and leaves the definition as
  // it was.
  tktest::pressEnter(form.cajaDefinicion);
  EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}}));
  EXPECT_EQ(form.cajaDefinicion.text(), "felino");
}

// --- Layouts -----------------------------------------------------------------

struct Posicion {
  const char* nombre;
  // This returns the control a row is about, taken from the window under test.
  std::function<tk::Control&(zuvovidodara::VentanaGlosario&)> control;
  // The control's top while editing, which lies below the client area.
  double arribaEdicion;
  // The control's top during a quiz.
  double arribaTest;
};
void PrintTo(const Posicion& fila, std::ostream* os) { *os << fila.nombre; }

class Disposicion : public Quiz, public testing::WithParamInterface<Posicion> {};

TEST_P(Disposicion, QuizControlsMoveUpIntoTheWindowAndBack) {
  const Posicion& fila = GetParam();
  tk::Control& c = fila.control(form);
  // The left edge is remembered, to check that ending the quiz puts it back unchanged.
  const double izquierda = c.left();
  EXPECT_EQ(c.top(), fila.arribaEdicion);
  // Out of sight below the client area while editing.
  EXPECT_GE(c.top(), form.clientHeight());

  tktest::click(form.botonTest);
  EXPECT_EQ(c.top(), fila.arribaTest);
  // In the quiz layout the control lies wholly inside the client area.
  EXPECT_LE(c.top() + c.height(), form.clientHeight());
  EXPECT_LE(c.left() + c.width(), form.clientWidth());
  EXPECT_TRUE(tktest::onScreen(c));

  tktest::click(form.botonTerminarTest);
  EXPECT_EQ(c.top(), fila.arribaEdicion);
  EXPECT_EQ(c.left(), izquierda);
}

// The counters, their labels and the two buttons move up by 3720 (for example 4440 to 720), while
// the answer and correction controls move up by 1320 (for example 4200 to 2880).
INSTANTIATE_TEST_SUITE_P(
    Quiz, Disposicion,
    testing::Values(
        Posicion{"rotulosContadores_0",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.rotulosContadores[0]; }, 4440, 720},
        Posicion{"rotulosContadores_1",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.rotulosContadores[1]; }, 5160, 1440},
        Posicion{"rotulosContadores_2",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.rotulosContadores[2]; }, 5880, 2160},
        Posicion{"contadores_0", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.contadores[0]; }, 4320,
                 600},
        Posicion{"contadores_1", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.contadores[1]; }, 5040,
                 1320},
        Posicion{"contadores_2", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.contadores[2]; }, 5760,
                 2040},
        Posicion{"botonComenzarDeNuevo",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.botonComenzarDeNuevo; }, 6600, 2880},
        Posicion{"botonTerminarTest",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.botonTerminarTest; }, 7080, 3360},
        Posicion{"cajaRespuesta", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.cajaRespuesta; },
                 4200, 2880},
        Posicion{"rotuloRespuesta", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.rotuloRespuesta; },
                 4320, 3000},
        Posicion{"rotuloCorreccion",
                 [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.rotuloCorreccion; }, 4800, 3480},
        Posicion{"correccion", [](zuvovidodara::VentanaGlosario& f) -> tk::Control& { return f.correccion; }, 4680,
                 3360}),
    nombreDeFila<Posicion>);

TEST_F(Quiz, TheQuizLayoutHidesTheEditorAndLocksTheQuestion) {
  anade("gato", "felino");
  tk::Control* editor[] = {&form.rotuloTermino, &form.cajaTermino, &form.botonAnadir, &form.botonBorrar,
                           &form.listaTerminos, &form.botonGrabar, &form.botonAbrir,  &form.botonNuevo,
                           &form.botonTest,     &form.botonSalir};
  tktest::click(form.botonTest);
  // None of the editing controls can be seen during a quiz.
  for (tk::Control* c : editor) EXPECT_FALSE(tktest::onScreen(*c)) << c->name().toStdString();
  EXPECT_TRUE(tktest::onScreen(form.cajaDefinicion));
  EXPECT_TRUE(tktest::onScreen(form.rotuloDefinicion));
  EXPECT_TRUE(form.cajaDefinicion.readOnly());
  // Typing into the read-only question box leaves the definition unchanged.
  tktest::type(form.cajaDefinicion, "x");
  EXPECT_EQ(form.cajaDefinicion.text(), "felino");

  tktest::click(form.botonTerminarTest);
  for (tk::Control* c : editor) EXPECT_TRUE(tktest::onScreen(*c)) << c->name().toStdString();
}

TEST_F(Quiz, TheKeyboardReachesTheQuizControlsOnlyInTheQuiz) {
  // The walk starts on the list, so the first Tab goes to cajaTermino.
  form.listaTerminos.setFocus();
  // The described order, then the pupil's box and the print button.
  EXPECT_EQ(recorridoDelTabulador().mid(0, 12),
            QStringList({"cajaTermino", "cajaDefinicion", "botonAnadir", "botonBorrar", "botonGrabar", "botonAbrir",
                         "botonTest", "botonSalir", "botonNuevo", "cajaAlumno", "botonImprimir", "listaTerminos"}));

  tktest::click(form.botonTest);
  // During a quiz, Tab reaches the quiz controls and skips the editor's.
  const QStringList enElTest = recorridoDelTabulador();
  EXPECT_TRUE(enElTest.contains("cajaRespuesta"));
  EXPECT_TRUE(enElTest.contains("botonComenzarDeNuevo"));
  EXPECT_TRUE(enElTest.contains("botonTerminarTest"));
  EXPECT_FALSE(enElTest.contains("cajaTermino"));
  EXPECT_FALSE(enElTest.contains("listaTerminos"));

  tktest::click(form.botonTerminarTest);
  // After the quiz, the quiz controls drop out of the tab order.
  const QStringList deVuelta = recorridoDelTabulador();
  EXPECT_FALSE(deVuelta.contains("cajaRespuesta"));
  EXPECT_FALSE(deVuelta.contains("botonComenzarDeNuevo"));
  EXPECT_FALSE(deVuelta.contains("botonTerminarTest"));
}

// What answers for the box comes right after it; "Repaso" ends the editor's round.
TEST_F(Quiz, TabGoesFromTheAnswerToNoLoSeAndFromPrintingToRepaso) {
  abreGlosario(numerado(2));
  QCoreApplication::processEvents();
  form.botonImprimir.setFocus();
  // With a glossary opened, "botonRepaso" comes between the print button and the list. The walk in
  // the test above goes straight from the print button to the list.
  EXPECT_EQ(recorridoDelTabulador().mid(0, 2), QStringList({"botonRepaso", "listaTerminos"}));
  tktest::click(form.botonTest);
  ASSERT_EQ(foco(), "cajaRespuesta");
  EXPECT_EQ(recorridoDelTabulador().mid(0, 4),
            QStringList({"botonNoLoSe", "casillaSiguienteSola", "botonComenzarDeNuevo", "botonTerminarTest"}));
  form.cajaRespuesta.setFocus();
  responde("mal");
  ASSERT_EQ(foco(), "cajaRespuesta");
  // During a correction, "botonSiguiente" takes "botonNoLoSe"'s place right after the answer box.
  EXPECT_EQ(recorridoDelTabulador().mid(0, 2), QStringList({"botonSiguiente", "casillaSiguienteSola"}));
}

TEST_F(Quiz, CaptionsFitTheirControls) {
  tk::Control* conTexto[] = {
      &form.rotuloTermino,        &form.rotuloDefinicion,     &form.botonAnadir,          &form.botonBorrar,
      &form.botonGrabar,          &form.botonAbrir,           &form.botonNuevo,           &form.botonTest,
      &form.botonSalir,           &form.rotuloRespuesta,      &form.rotuloCorreccion,     &form.rotulosContadores[0],
      &form.rotulosContadores[1], &form.rotulosContadores[2], &form.botonComenzarDeNuevo, &form.botonTerminarTest,
      &form.botonRepaso,          &form.botonNoLoSe,          &form.botonSiguiente,       &form.casillaSiguienteSola};
  for (tk::Control* c : conTexto) {
    QString texto;
    // Each control is one of these three kinds, so exactly one cast supplies its caption.
    if (auto* l = dynamic_cast<tk::Label*>(c)) texto = l->caption();
    if (auto* b = dynamic_cast<tk::Button*>(c)) texto = b->caption();
    if (auto* k = dynamic_cast<tk::CheckBox*>(c)) texto = k->caption();
    EXPECT_TRUE(tktest::captionFits(*c, texto)) << c->name().toStdString();
  }
  // The percentage counter must fit its widest value, "100".
  EXPECT_TRUE(tktest::captionFits(form.contadores[2], "100"));
}

}  // namespace
}  // namespace zuvo
