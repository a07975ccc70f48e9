// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/cuestionario.h"

#include <gtest/gtest.h>
#include <QSet>

using zuvovidodara::modelo::Cuestionario;
using zuvovidodara::modelo::Entrada;

namespace {

// Builds n entries with the terms "t1".."tn" and the definitions "d1".."dn"; n = 3 gives t1/d1,
// t2/d2, t3/d3. The terms are all different, so a set of the terms asked shows whether any was
// asked twice.
QList<Entrada> numeradas(int n) {
  QList<Entrada> entradas;
  for (int i = 1; i <= n; ++i) entradas.append({QStringLiteral("t%1").arg(i), QStringLiteral("d%1").arg(i)});
  return entradas;
}

// Every question until the end, the first `bien` answered rightly; the terms asked.
QStringList contesta(Cuestionario& c, int bien) {
  QStringList preguntados;
  while (c.siguiente()) {
    preguntados << c.actual().termino;
    // The count already includes the question just asked, so with bien = 4 the first four get
    // their own term in upper case and the rest get "mal". This checks that case does not matter
    // while counting exactly `bien` right answers.
    c.responde(preguntados.size() <= bien ? c.actual().termino.toUpper() : QStringLiteral("mal"));
  }
  return preguntados;
}

}  // namespace

TEST(Cuestionario, AsksEveryEntryOnceAndScoresTheAnswers) {
  Cuestionario c;
  c.empieza(numeradas(6));
  EXPECT_TRUE(c.enCurso());
  EXPECT_FALSE(c.esperaRespuesta()) << "nothing drawn yet";
  const QStringList preguntados = contesta(c, 4);
  // Six distinct terms from six entries means every entry was asked and none was repeated.
  EXPECT_EQ(QSet<QString>(preguntados.begin(), preguntados.end()).size(), 6);
  EXPECT_TRUE(c.terminado());
  EXPECT_EQ(c.preguntas(), 6);
  EXPECT_EQ(c.aciertos(), 4);
  // Four right out of six is 66.67, and the expected 66 shows that the percentage is cut down
  // rather than rounded.
  EXPECT_EQ(c.porcentaje(), 66);
  EXPECT_FALSE(c.responde(QStringLiteral("t1"))) << "no question waits once the quiz is over";
  EXPECT_EQ(c.aciertos(), 4);
  EXPECT_FALSE(c.siguiente());

  // Leaving keeps the last score readable, but starting a new quiz sets the question and
  // right-answer counts back to zero.
  c.deja();
  EXPECT_FALSE(c.enCurso());
  EXPECT_EQ(c.porcentaje(), 66) << "the score stays to be read";
  c.empieza(numeradas(2));
  EXPECT_EQ(c.preguntas(), 0);
  EXPECT_EQ(c.aciertos(), 0);
  EXPECT_FALSE(c.terminado());
}

TEST(Cuestionario, AnAnswerIsTheSameTermWhateverItsCaseAndAccentsWithNothingTrimmed) {
  // Accents and case are ignored, so "rio" matches "Río". Any space, even at the ends, makes the
  // answer wrong, and so does an empty answer.
  const struct {
    const char* respuesta;
    bool acierto;
  } casos[] = {{"Río", true},   {"RÍO", true},  {"río", true}, {"rio", true}, {" Río ", false},
               {" Río", false}, {"Rin", false}, {"", false},   {" ", false}};
  for (const auto& caso : casos) {
    Cuestionario c;
    // With a single entry, the percentage is 100 after a right answer and 0 after a wrong one.
    c.empieza({{QString::fromUtf8("Río"), QStringLiteral("agua que corre")}});
    ASSERT_TRUE(c.siguiente());
    EXPECT_EQ(c.responde(QString::fromUtf8(caso.respuesta)), caso.acierto) << caso.respuesta;
    EXPECT_EQ(c.porcentaje(), caso.acierto ? 100 : 0);
  }
}

TEST(Cuestionario, AQuizOnSomeTermsAsksOnlyThose) {
  Cuestionario c;
  c.empieza(numeradas(5));
  // "otro" is not in the glossary, so only t2 and t5 are asked. A term that is not in the glossary
  // adds no question.
  c.preguntaSolo({QStringLiteral("t2"), QStringLiteral("t5"), QStringLiteral("otro")});
  // bien = 5 covers every question asked, so the score must be 100.
  QStringList preguntados = contesta(c, 5);
  preguntados.sort();
  EXPECT_EQ(preguntados, QStringList({"t2", "t5"}));
  EXPECT_EQ(c.porcentaje(), 100);
}

TEST(Cuestionario, AnEmptyGlossaryEndsAtOnceAndTakesNoAnswer) {
  Cuestionario c;
  EXPECT_FALSE(c.responde(QStringLiteral("x"))) << "before any quiz";
  c.empieza({});
  EXPECT_FALSE(c.siguiente());
  EXPECT_TRUE(c.terminado());
  EXPECT_FALSE(c.responde(QString()));
  EXPECT_EQ(c.preguntas(), 0);
  // With no questions asked, the percentage is 0 and not a division by zero.
  EXPECT_EQ(c.porcentaje(), 0);
}

TEST(Cuestionario, AMissOrNoLoSeLeavesTheRightTermUntilTheNextQuestion) {
  enum class Dice { Bien, Mal, NoLoSe };
  // After a miss or a "no lo sé", the quiz shows the right term until siguiente. After a right
  // answer it goes on at once. Either way the score is counted right away.
  const struct {
    Dice dice;
    bool acierto;
    bool enCorreccion;
    int porcentaje;
  } casos[] = {{Dice::Bien, true, false, 100}, {Dice::Mal, false, true, 0}, {Dice::NoLoSe, false, true, 0}};
  for (const auto& caso : casos) {
    // The trace shows 0, 1 or 2 for Bien, Mal or NoLoSe, so a failure names its case.
    SCOPED_TRACE(static_cast<int>(caso.dice));
    Cuestionario c;
    c.empieza(numeradas(2));
    ASSERT_TRUE(c.siguiente());
    const QString termino = c.actual().termino;
    EXPECT_TRUE(c.quedanPreguntas());
    switch (caso.dice) {
      case Dice::Bien:
        EXPECT_TRUE(c.responde(termino));
        break;
      case Dice::Mal:
        EXPECT_FALSE(c.responde(QStringLiteral("mal")));
        break;
      case Dice::NoLoSe:
        EXPECT_TRUE(c.noLoSe());
        break;
    }
    EXPECT_EQ(c.enCorreccion(), caso.enCorreccion);
    EXPECT_EQ(c.aciertos(), caso.acierto ? 1 : 0);
    EXPECT_EQ(c.porcentaje(), caso.porcentaje) << "counted at once, before the next question";
    EXPECT_EQ(c.preguntas(), 1);
    if (caso.enCorreccion) {
      EXPECT_EQ(c.actual().termino, termino) << "the entry missed is still the one on show";
      EXPECT_FALSE(c.esperaRespuesta());
      // While the correction is shown, neither an answer nor noLoSe is taken, and the right-answer
      // count stays at 0.
      EXPECT_FALSE(c.responde(termino)) << "a second answer to the same question counts nothing";
      EXPECT_FALSE(c.noLoSe());
      EXPECT_EQ(c.aciertos(), 0);
    }
    ASSERT_TRUE(c.siguiente());
    EXPECT_FALSE(c.enCorreccion());
    EXPECT_NE(c.actual().termino, termino);
    // On the second of two entries, nothing is left after the current question, yet noLoSe is
    // still accepted because that question waits for an answer.
    EXPECT_FALSE(c.quedanPreguntas());
    EXPECT_TRUE(c.noLoSe());
    EXPECT_FALSE(c.siguiente());
    EXPECT_TRUE(c.terminado());
    EXPECT_FALSE(c.enCorreccion());
    // Two questions with one right answer give 50.
    EXPECT_EQ(c.porcentaje(), caso.acierto ? 50 : 0);
  }
}
