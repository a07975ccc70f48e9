#include "zuvovidodara_fixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <functional>

namespace zuvo {
namespace {

const QString Fin = QStringLiteral(" Test  Finalizado");

// The term of a numbered glossary's definition: "d7" belongs to "t7".
QString terminoDe(const QString& definicion) { return QStringLiteral("t") + definicion.mid(1); }

class Quiz : public Zuvovidodara {
 protected:
  void responde(const QString& respuesta) {
    tktest::type(form.Textresp, respuesta);
    tktest::pressEnter(form.Textresp);
  }

  QStringList contadores() const {
    return {form.Label3[0].caption(), form.Label3[1].caption(), form.Label3[2].caption()};
  }

  // Answers every question of a numbered glossary, the first `bien` rightly, and
  // returns the definitions in the order they were asked.
  QStringList contestaTodo(int bien) {
    QStringList preguntas;
    for (int guard = 0; form.TextDef.text() != Fin && guard < 2000; ++guard) {
      preguntas << form.TextDef.text();
      responde(preguntas.size() <= bien ? terminoDe(preguntas.last()) : QStringLiteral("mal"));
    }
    return preguntas;
  }

  QStringList todasLasDefiniciones(int n) const {
    QStringList d;
    for (int i = 1; i <= n; ++i) d << QStringLiteral("d%1").arg(i);
    return d;
  }

  // The controls Tab reaches, in order, from the one that has the focus.
  QStringList recorridoDelTabulador() {
    QStringList nombres;
    for (int i = 0; i < 30; ++i) {
      QWidget* enfocado = QApplication::focusWidget();
      if (!enfocado) break;
      QTest::keyClick(enfocado, Qt::Key_Tab);
      nombres << foco();
    }
    return nombres;
  }
};

QStringList ordenado(QStringList l) {
  l.sort();
  return l;
}

// --- Scores ------------------------------------------------------------------

struct Puntuacion {
  const char* nombre;
  int entradas;
  int bien;
  QString porcentaje;
};
void PrintTo(const Puntuacion& fila, std::ostream* os) { *os << fila.nombre; }

class Puntua : public Quiz, public testing::WithParamInterface<Puntuacion> {};

TEST_P(Puntua, AsksEveryEntryOnceAndShowsTheTruncatedPercentage) {
  const Puntuacion& fila = GetParam();
  abreGlosario(numerado(fila.entradas));
  tktest::click(form.Command5);
  EXPECT_EQ(foco(), "Textresp");

  const QStringList preguntas = contestaTodo(fila.bien);

  EXPECT_EQ(ordenado(preguntas), ordenado(todasLasDefiniciones(fila.entradas)));
  EXPECT_EQ(form.TextDef.text(), Fin);
  EXPECT_EQ(contadores(),
            QStringList({QString::number(fila.entradas), QString::number(fila.bien), fila.porcentaje}));
  // The quiz reads the glossary and never changes it.
  EXPECT_EQ(form.UltimoTermino, fila.entradas - 1);
  EXPECT_EQ(form.List1.listCount(), fila.entradas);
}

INSTANTIATE_TEST_SUITE_P(Quiz, Puntua,
                         testing::Values(Puntuacion{"one_of_three", 3, 1, "33"},
                                         Puntuacion{"two_of_three", 3, 2, "66"},
                                         Puntuacion{"twenty_nine_of_fifty", 50, 29, "57"},
                                         Puntuacion{"none_right", 4, 0, "0"},
                                         Puntuacion{"all_right", 5, 5, "100"},
                                         Puntuacion{"one_entry", 1, 1, "100"}),
                         nombreDeFila<Puntuacion>);

TEST_F(Quiz, AWrongAnswerShowsTheTermUntilTheNextAnswer) {
  abreGlosario(numerado(3));
  tktest::click(form.Command5);
  const QString primera = form.TextDef.text();
  responde("mal");
  EXPECT_EQ(form.Label4.caption(), terminoDe(primera));
  EXPECT_EQ(form.Textresp.text(), "");
  EXPECT_EQ(contadores(), QStringList({"2", "0", "0"}));
  responde(terminoDe(form.TextDef.text()));
  EXPECT_EQ(form.Label4.caption(), "");
  EXPECT_EQ(contadores(), QStringList({"3", "1", "50"}));
}

struct Respuesta {
  const char* nombre;
  QString termino;
  QString respuesta;
  bool acierta;
};
void PrintTo(const Respuesta& fila, std::ostream* os) { *os << fila.nombre; }

class Corrige : public Quiz, public testing::WithParamInterface<Respuesta> {};

TEST_P(Corrige, ComparesInUpperCaseWithNothingTrimmed) {
  const Respuesta& fila = GetParam();
  anade(fila.termino, "la pregunta");
  tktest::click(form.Command5);
  ASSERT_EQ(form.TextDef.text(), "la pregunta");
  responde(fila.respuesta);
  EXPECT_EQ(form.Label3[1].caption(), fila.acierta ? "1" : "0");
  EXPECT_EQ(form.Label4.caption(), fila.acierta ? QString() : fila.termino);
  EXPECT_EQ(form.TextDef.text(), Fin);
}

INSTANTIATE_TEST_SUITE_P(Quiz, Corrige,
                         testing::Values(Respuesta{"exact", "árbol", "árbol", true},
                                         Respuesta{"accented_capitals", "árbol", "ÁRBOL", true},
                                         Respuesta{"small_letters", "Ñandú", "ñandú", true},
                                         Respuesta{"accent_missing", "árbol", "arbol", false},
                                         Respuesta{"extra_space_after", "árbol", "árbol ", false},
                                         Respuesta{"extra_space_before", "árbol", " árbol", false}),
                         nombreDeFila<Respuesta>);

// --- Ending and restarting ----------------------------------------------------

TEST_F(Quiz, AnEmptyGlossaryEndsAtOnce) {
  tktest::click(form.Command5);
  EXPECT_EQ(form.TextDef.text(), Fin);
  responde("algo");
  EXPECT_EQ(contadores(), QStringList({"0", "0", "0"}));
  EXPECT_EQ(form.Textresp.text(), "algo");
}

TEST_F(Quiz, EnterAfterTheEndDoesNothing) {
  abreGlosario(numerado(2));
  tktest::click(form.Command5);
  contestaTodo(1);
  ASSERT_EQ(contadores(), QStringList({"2", "1", "50"}));
  responde("t1");
  EXPECT_EQ(contadores(), QStringList({"2", "1", "50"}));
  EXPECT_EQ(form.TextDef.text(), Fin);
}

TEST_F(Quiz, ADefinitionThatReadsLikeTheEndCanBeAnswered) {
  anade("truco", Fin);
  anade("otro", "normal");
  tktest::click(form.Command5);
  for (int i = 0; i < 2; ++i) responde(form.TextDef.text() == Fin ? "truco" : "otro");
  EXPECT_EQ(contadores(), QStringList({"2", "2", "100"}));
}

TEST_F(Quiz, StartingAgainAfterTheEndPosesAFirstQuestion) {
  abreGlosario(numerado(4));
  tktest::click(form.Command5);
  contestaTodo(2);
  responde("");
  ASSERT_EQ(form.TextDef.text(), Fin);
  tktest::type(form.Textresp, "a medias");

  tktest::click(form.Command7[0]);
  EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
  EXPECT_TRUE(todasLasDefiniciones(4).contains(form.TextDef.text()));
  EXPECT_EQ(form.Label4.caption(), "");
  EXPECT_EQ(form.Textresp.text(), "");
  EXPECT_EQ(foco(), "Textresp");
  // And the whole glossary is asked again.
  EXPECT_EQ(ordenado(contestaTodo(4)), ordenado(todasLasDefiniciones(4)));
  EXPECT_EQ(contadores(), QStringList({"4", "4", "100"}));
}

TEST_F(Quiz, EveryEntryIsAskedOncePerQuizWhateverTheDraws) {
  abreGlosario(numerado(20));
  tktest::click(form.Command5);
  QSet<QStringList> ordenes;
  for (int vez = 0; vez < 5; ++vez) {
    const QStringList preguntas = contestaTodo(20);
    EXPECT_EQ(ordenado(preguntas), ordenado(todasLasDefiniciones(20)));
    ordenes.insert(preguntas);
    tktest::click(form.Command7[0]);
  }
  // Twenty entries have 20! orders: five quizzes in one order mean no chance at all.
  EXPECT_GT(ordenes.size(), 1);
}

struct Vuelta {
  const char* nombre;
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
    tktest::clickItem(form.List1, 1);
  else
    tktest::type(form.Textbuscar, GetParam().tecleado);
  ASSERT_NE(seleccion(), std::nullopt);

  tktest::click(form.Command5);
  responde("mal");
  tktest::click(form.Command7[1]);

  EXPECT_EQ(glosario(), antes);
  EXPECT_EQ(lista(), QStringList({"gato", "perro"}));
  EXPECT_EQ(contenido(ruta("g.def")), archivo);
  EXPECT_EQ(form.Textbuscar.text(), "");
  EXPECT_EQ(form.TextDef.text(), "");
  EXPECT_FALSE(form.TextDef.readOnly());
  EXPECT_EQ(seleccion(), std::nullopt);
  EXPECT_EQ(foco(), "Textbuscar");

  tktest::click(form.Command5);
  EXPECT_EQ(contadores(), QStringList({"1", "0", "0"}));
  EXPECT_EQ(form.Label4.caption(), "");
  EXPECT_EQ(form.Textresp.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Quiz, TerminaTest,
                         testing::Values(Vuelta{"term_box_with_text", "ga"}, Vuelta{"item_clicked", ""}),
                         nombreDeFila<Vuelta>);

TEST_F(Quiz, EnterInTheQuestionBoxAddsNothing) {
  anade("gato", "felino");
  tktest::type(form.Textbuscar, "nuevo");
  tktest::click(form.Command5);
  tktest::pressEnter(form.TextDef);
  EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}}));
  EXPECT_EQ(form.TextDef.text(), "felino");
}

// --- Layouts -----------------------------------------------------------------

struct Posicion {
  const char* nombre;
  std::function<tk::Control&(Form1&)> control;
  double arribaEdicion;
  double arribaTest;
};
void PrintTo(const Posicion& fila, std::ostream* os) { *os << fila.nombre; }

class Disposicion : public Quiz, public testing::WithParamInterface<Posicion> {};

TEST_P(Disposicion, QuizControlsMoveUpIntoTheWindowAndBack) {
  const Posicion& fila = GetParam();
  tk::Control& c = fila.control(form);
  const double izquierda = c.left();
  EXPECT_EQ(c.top(), fila.arribaEdicion);
  // Out of sight below the client area while editing.
  EXPECT_GE(c.top(), form.clientHeight());

  tktest::click(form.Command5);
  EXPECT_EQ(c.top(), fila.arribaTest);
  EXPECT_LE(c.top() + c.height(), form.clientHeight());
  EXPECT_LE(c.left() + c.width(), form.clientWidth());
  EXPECT_TRUE(tktest::onScreen(c));

  tktest::click(form.Command7[1]);
  EXPECT_EQ(c.top(), fila.arribaEdicion);
  EXPECT_EQ(c.left(), izquierda);
}

INSTANTIATE_TEST_SUITE_P(
    Quiz, Disposicion,
    testing::Values(
        Posicion{"Label2_0", [](Form1& f) -> tk::Control& { return f.Label2[0]; }, 4440, 720},
        Posicion{"Label2_1", [](Form1& f) -> tk::Control& { return f.Label2[1]; }, 5160, 1440},
        Posicion{"Label2_2", [](Form1& f) -> tk::Control& { return f.Label2[2]; }, 5880, 2160},
        Posicion{"Label3_0", [](Form1& f) -> tk::Control& { return f.Label3[0]; }, 4320, 600},
        Posicion{"Label3_1", [](Form1& f) -> tk::Control& { return f.Label3[1]; }, 5040, 1320},
        Posicion{"Label3_2", [](Form1& f) -> tk::Control& { return f.Label3[2]; }, 5760, 2040},
        Posicion{"Command7_0", [](Form1& f) -> tk::Control& { return f.Command7[0]; }, 6600, 2880},
        Posicion{"Command7_1", [](Form1& f) -> tk::Control& { return f.Command7[1]; }, 7080, 3360},
        Posicion{"Textresp", [](Form1& f) -> tk::Control& { return f.Textresp; }, 4200, 2880},
        Posicion{"Label5_0", [](Form1& f) -> tk::Control& { return f.Label5[0]; }, 4320, 3000},
        Posicion{"Label5_1", [](Form1& f) -> tk::Control& { return f.Label5[1]; }, 4800, 3480},
        Posicion{"Label4", [](Form1& f) -> tk::Control& { return f.Label4; }, 4680, 3360}),
    nombreDeFila<Posicion>);

TEST_F(Quiz, TheQuizLayoutHidesTheEditorAndLocksTheQuestion) {
  anade("gato", "felino");
  tk::Control* editor[] = {&form.Label1[0], &form.Textbuscar, &form.Command1, &form.Command2, &form.List1,
                           &form.Command3,  &form.Command4,   &form.Command8, &form.Command5, &form.Command6};
  tktest::click(form.Command5);
  for (tk::Control* c : editor) EXPECT_FALSE(tktest::onScreen(*c)) << c->name().toStdString();
  EXPECT_TRUE(tktest::onScreen(form.TextDef));
  EXPECT_TRUE(tktest::onScreen(form.Label1[1]));
  EXPECT_TRUE(form.TextDef.readOnly());
  tktest::type(form.TextDef, "x");
  EXPECT_EQ(form.TextDef.text(), "felino");

  tktest::click(form.Command7[1]);
  for (tk::Control* c : editor) EXPECT_TRUE(tktest::onScreen(*c)) << c->name().toStdString();
}

TEST_F(Quiz, TheKeyboardReachesTheQuizControlsOnlyInTheQuiz) {
  form.List1.setFocus();
  EXPECT_EQ(recorridoDelTabulador().mid(0, 10),
            QStringList({"Textbuscar", "TextDef", "Command1", "Command2", "Command3", "Command4", "Command5",
                         "Command6", "Command8", "List1"}));

  tktest::click(form.Command5);
  const QStringList enElTest = recorridoDelTabulador();
  EXPECT_TRUE(enElTest.contains("Textresp"));
  EXPECT_TRUE(enElTest.contains("Command7(0)"));
  EXPECT_TRUE(enElTest.contains("Command7(1)"));
  EXPECT_FALSE(enElTest.contains("Textbuscar"));
  EXPECT_FALSE(enElTest.contains("List1"));

  tktest::click(form.Command7[1]);
  const QStringList deVuelta = recorridoDelTabulador();
  EXPECT_FALSE(deVuelta.contains("Textresp"));
  EXPECT_FALSE(deVuelta.contains("Command7(0)"));
  EXPECT_FALSE(deVuelta.contains("Command7(1)"));
}

TEST_F(Quiz, CaptionsFitTheirControls) {
  tk::Control* conTexto[] = {&form.Label1[0], &form.Label1[1], &form.Command1,  &form.Command2,  &form.Command3,
                             &form.Command4,  &form.Command8,  &form.Command5,  &form.Command6,  &form.Label5[0],
                             &form.Label5[1], &form.Label2[0], &form.Label2[1], &form.Label2[2], &form.Command7[0],
                             &form.Command7[1]};
  for (tk::Control* c : conTexto) {
    QString texto;
    if (auto* l = dynamic_cast<tk::Label*>(c)) texto = l->caption();
    if (auto* b = dynamic_cast<tk::Button*>(c)) texto = b->caption();
    EXPECT_TRUE(tktest::captionFits(*c, texto)) << c->name().toStdString();
  }
  EXPECT_TRUE(tktest::captionFits(form.Label3[2], "100"));
}

}  // namespace
}  // namespace zuvo
