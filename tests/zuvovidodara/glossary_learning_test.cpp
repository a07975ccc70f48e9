// What follows a quiz: the results window with each term and the answer typed,
// the repetition of what was missed, and the progress over past quizzes.

#include "zuvovidodara_fixture.h"

#include <QSet>

namespace zuvo {
namespace {

const QString Fin = QStringLiteral(" Test  Finalizado");

class Aprendizaje : public Zuvovidodara {
 protected:
  Aprendizaje() { qputenv("BRISOLL_HISTORIAL", ruta(QStringLiteral("historial.sqlite")).toUtf8()); }
  ~Aprendizaje() override { qputenv("BRISOLL_HISTORIAL", historialDelProceso); }
  const QByteArray historialDelProceso = qgetenv("BRISOLL_HISTORIAL");

  // Answers until the quiz ends: rightly where `respuestas` says 'R', with
  // "mal" otherwise; returns the terms asked, in order.
  QStringList contesta(const char* respuestas) {
    QStringList terminos;
    for (const char* r = respuestas; *r && form.cajaDefinicion.text() != Fin; ++r) {
      const QString termino = QStringLiteral("t") + form.cajaDefinicion.text().mid(1);
      terminos << termino;
      tktest::type(form.cajaRespuesta, *r == 'R' ? termino.toUpper() : QStringLiteral("mal"));
      tktest::pressEnter(form.cajaRespuesta);
    }
    return terminos;
  }
  aprendizaje::VentanaResultados& resultados() { return form.seguimiento.resultados; }
};

TEST_F(Aprendizaje, AQuizWithOneMissListsItAndRepeatsOnlyThatTerm) {
  abreGlosario(numerado(4));
  tktest::click(form.botonTest);
  const QStringList asked = contesta("RRWR");
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
  EXPECT_EQ(form.contadores[2].caption(), QStringLiteral("75"));
  ASSERT_TRUE(resultados().visible());
  ASSERT_EQ(resultados().listaRespuestas.listCount(), 4);
  EXPECT_TRUE(resultados().listaRespuestas.list(2).startsWith(QStringLiteral("3. %1: fallo, mal (").arg(asked[2])));
  EXPECT_TRUE(resultados().listaRespuestas.list(0).startsWith(QStringLiteral("1. %1: acierto (").arg(asked[0])));
  EXPECT_EQ(resultados().fallos(), QStringList{asked[2]});

  tktest::click(resultados().botonRepetirFallos);
  EXPECT_EQ(form.contadores[0].caption(), QStringLiteral("1"));
  EXPECT_EQ(form.cajaDefinicion.text(), QStringLiteral("d") + asked[2].mid(1));
  EXPECT_EQ(contesta("RRRR"), QStringList{asked[2]});
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
  EXPECT_EQ(form.contadores[2].caption(), QStringLiteral("100"));
  EXPECT_FALSE(resultados().botonRepetirFallos.enabled());

  // "Comenzar de Nuevo" asks the whole glossary again.
  tktest::click(form.botonComenzarDeNuevo);
  EXPECT_EQ(contesta("RRRRRR").size(), 4);
}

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
  EXPECT_EQ(QSet<QString>(repeated.begin(), repeated.end()), (QSet<QString>{asked[0], asked[2]}));
  EXPECT_EQ(form.cajaDefinicion.text(), Fin);
}

TEST_F(Aprendizaje, F2ShowsThePastQuizzesOfThisGlossary) {
  abreGlosario(numerado(3));
  tktest::click(form.botonTest);
  contesta("WRR");
  tktest::click(form.botonComenzarDeNuevo);
  contesta("RRR");
  form.seguimiento.muestraProgreso(ruta(QStringLiteral("entrada.def")));
  aprendizaje::VentanaProgreso& progreso = form.seguimiento.progreso;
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

}  // namespace
}  // namespace zuvo
