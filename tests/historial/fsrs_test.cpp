// SPDX-License-Identifier: GPL-3.0-or-later
// The memory model against reference values. Every expected figure below was
// computed in double precision, by hand in Python, from the FSRS-6 formulas as
// published by the open-spaced-repetition project (the "The Algorithm" page of
// the fsrs4anki wiki and the scheduler of py-fsrs 6) with the 21 default
// parameters; none was read from this code.

#include "historial/fsrs.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace historial;

namespace {

constexpr double Tolerancia = 1e-9;

const QDateTime Dia1(QDate(2026, 6, 1), QTime(10, 0));

Contestacion en(int dia, bool acierto, int hora = 10) {
  return {QDateTime(Dia1.date().addDays(dia - 1), QTime(hora, 0)), acierto};
}

TEST(Fsrs, FirstAnswerSetsStabilityAndDifficulty) {
  EXPECT_NEAR(estabilidadInicial(Calificacion::OtraVez), 0.212, Tolerancia);  // w0
  EXPECT_NEAR(estabilidadInicial(Calificacion::Bien), 2.3065, Tolerancia);    // w2
  EXPECT_NEAR(dificultadInicial(Calificacion::OtraVez), 6.4133, Tolerancia);  // w4 - e^0 + 1
  EXPECT_NEAR(dificultadInicial(Calificacion::Bien), 2.118103970459015, Tolerancia);

  const Memoria fallada = repite({en(1, false)});
  EXPECT_EQ(fallada.respuestas, 1);
  EXPECT_NEAR(fallada.estabilidad, 0.212, Tolerancia);
  EXPECT_TRUE(fallada.ultimaFallada);
  EXPECT_TRUE(repite({}).esNueva());
}

TEST(Fsrs, RetrievabilityFollowsThePowerForgettingCurve) {
  struct Caso {
    double dias, estabilidad, esperada;
  };
  const Caso casos[] = {
      {0, 5.0, 1.0},                                // just answered
      {1, 1.0, 0.9},                                // stability is the 90 % point
      {10, 1.0, 0.6928266345726217},                //
      {100, 10.0, 0.6928266345726217},              // only t / S matters
      {3, 2.3065, 0.8809479557659419},              //
      {10, 13.826903694354572, 0.920684082572877},  //
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(recuperabilidad(c.dias, c.estabilidad), c.esperada, Tolerancia) << c.dias << " / " << c.estabilidad;
}

TEST(Fsrs, IntervalForADesiredRetention) {
  struct Caso {
    double retencion, esperado;
  };
  const Caso casos[] = {
      {0.90, 10.0},
      {0.80, 33.159597862309816},
      {0.95, 4.02558691989992},
      {0.70, 92.87911182417022},
      {0.97, 2.227684407446649},
  };
  for (const Caso& c : casos) EXPECT_NEAR(intervalo(10.0, c.retencion), c.esperado, 1e-8) << c.retencion;
  EXPECT_EQ(diasDeIntervalo(10.0, 0.80), 33);
  EXPECT_EQ(diasDeIntervalo(0.212, 0.90), 1);  // never less than a day
  EXPECT_EQ(diasDeIntervalo(1e9, 0.70), IntervaloMaximo);
}

TEST(Fsrs, DesiredRetentionIsKeptWithinItsBounds) {
  EXPECT_DOUBLE_EQ(retencionValida(0.85), 0.85);
  EXPECT_DOUBLE_EQ(retencionValida(0.5), 0.70);
  EXPECT_DOUBLE_EQ(retencionValida(1.0), 0.97);
  EXPECT_DOUBLE_EQ(retencionValida(std::numeric_limits<double>::quiet_NaN()), 0.90);
}

TEST(Fsrs, StabilityAfterASuccessAndAfterALapse) {
  // Right on day 1, right again on day 4, wrong on day 14.
  const Memoria dosAciertos = repite({en(1, true), en(4, true)});
  EXPECT_NEAR(dosAciertos.estabilidad, 13.826903694354572, 1e-9);
  EXPECT_NEAR(dosAciertos.dificultad, 2.1112142357853942, 1e-9);
  EXPECT_EQ(dosAciertos.ultimoDia, QDate(2026, 6, 4));

  const Memoria lapso = repite({en(1, true), en(4, true), en(14, false)});
  EXPECT_NEAR(lapso.estabilidad, 1.6661407475790255, 1e-9);
  EXPECT_NEAR(lapso.dificultad, 7.392238132342694, 1e-9);
  EXPECT_TRUE(lapso.ultimaFallada);

  // The same steps through the single formulas.
  const double r = recuperabilidad(3, 2.3065);
  EXPECT_NEAR(estabilidadTrasAcierto(2.118103970459015, 2.3065, r, Calificacion::Bien), 13.826903694354572, 1e-9);
  EXPECT_NEAR(estabilidadTrasFallo(2.1112142357853942, 13.826903694354572, 0.920684082572877), 1.6661407475790255,
              1e-9);
}

TEST(Fsrs, AnswersOnOneDayFollowTheShortTermRule) {
  struct Caso {
    const char* nombre;
    QList<Contestacion> contestaciones;
    double estabilidad, dificultad;
  };
  const Caso casos[] = {
      {"missed, then right an hour later", {en(1, false, 10), en(1, true, 11)}, 0.24668918777567272, 6.402115069296838},
      {"right, then missed", {en(1, true, 10), en(1, false, 11)}, 0.7750839828558983, 7.394502741279718},
      // The short-term gain is below 1 here, and a right answer never lowers stability.
      {"right twice", {en(1, true, 10), en(1, true, 11)}, 2.3065, 2.1112142357853942},
      // A clock put back: the later answer counts as one of the same day.
      {"dated before the last", {en(2, false), en(1, true)}, 0.24668918777567272, 6.402115069296838},
  };
  for (const Caso& c : casos) {
    const Memoria m = repite(c.contestaciones);
    EXPECT_NEAR(m.estabilidad, c.estabilidad, 1e-9) << c.nombre;
    EXPECT_NEAR(m.dificultad, c.dificultad, 1e-9) << c.nombre;
    EXPECT_EQ(m.respuestas, 2) << c.nombre;
  }
}

TEST(Fsrs, DueDayAndPresentRecall) {
  const Memoria acertada = repite({en(1, true), en(4, true)});  // stability 13.83
  EXPECT_EQ(vence(acertada, 0.90), QDate(2026, 6, 18));
  EXPECT_EQ(vence(acertada, 0.80), QDate(2026, 6, 4).addDays(diasDeIntervalo(13.826903694354572, 0.80)));
  EXPECT_EQ(vence(acertada, 0.99), QDate(2026, 6, 4).addDays(diasDeIntervalo(13.826903694354572, 0.97)));
  EXPECT_NEAR(recuerdoEl(acertada, QDate(2026, 6, 14)), 0.920684082572877, 1e-9);

  // A miss brings the item back the same day, however stable it was.
  const Memoria fallada = repite({en(1, true), en(4, true), en(14, false)});
  EXPECT_EQ(vence(fallada, 0.90), QDate(2026, 6, 14));
  EXPECT_FALSE(vence(Memoria{}, 0.90).isValid());
  EXPECT_EQ(recuerdoEl(Memoria{}, QDate(2026, 6, 14)), 0.0);
}

TEST(Fsrs, OtherParametersReplayTheSameAnswers) {
  const QList<Contestacion> contestaciones = {en(1, true), en(4, true)};
  ParametrosFsrs otros;
  otros.w[2] = 5.0;  // a first right answer worth more
  const Memoria conDefecto = repite(contestaciones);
  const Memoria conOtros = repite(contestaciones, otros);
  EXPECT_NEAR(conOtros.estabilidad, 17.44168912777887, 1e-9);
  EXPECT_GT(conOtros.estabilidad, conDefecto.estabilidad);
}

// A replay works out once what the weights give every answer alike; with other
// weights it must still give exactly what each step's own formula gives.
TEST(Fsrs, AReplayGivesWhatEachStepsFormulaGivesWhateverTheWeights) {
  ParametrosFsrs p;
  p.w[5] = 0.9;
  p.w[8] = 1.7;
  p.w[17] = 0.6;
  p.w[18] = 0.4;
  p.w[20] = 0.3;
  // Right on day 1, missed an hour later, right on day 5, missed on day 20.
  const Memoria m = repite({en(1, true, 10), en(1, false, 11), en(5, true), en(20, false)}, p);
  double s = estabilidadInicial(Calificacion::Bien, p);
  double d = dificultadInicial(Calificacion::Bien, p);
  s = estabilidadMismoDia(s, Calificacion::OtraVez, p);
  d = siguienteDificultad(d, Calificacion::OtraVez, p);
  s = estabilidadTrasAcierto(d, s, recuperabilidad(4, s, p), Calificacion::Bien, p);
  d = siguienteDificultad(d, Calificacion::Bien, p);
  s = estabilidadTrasFallo(d, s, recuperabilidad(15, s, p), p);
  d = siguienteDificultad(d, Calificacion::OtraVez, p);
  EXPECT_EQ(m.estabilidad, s);
  EXPECT_EQ(m.dificultad, d);
  EXPECT_NE(m.estabilidad, repite({en(1, true, 10), en(1, false, 11), en(5, true), en(20, false)}).estabilidad)
      << "the weights changed the replay";
}

TEST(Fsrs, RecallTheDayOfAnAnswerCountsTheHoursSince) {
  const QDateTime ahora(QDate(2026, 6, 1), QTime(12, 0));
  const Memoria fallada = repite({{ahora.addSecs(-300), false}});
  // Five minutes of a 0.212-day stability.
  EXPECT_NEAR(recuerdoEn(fallada, ahora), recuperabilidad(300.0 / 86400.0, 0.212), 1e-12);
  EXPECT_LT(recuerdoEn(fallada, ahora), 1.0);
  EXPECT_LT(recuerdoEn(fallada, ahora), recuerdoEn(repite({{ahora.addSecs(-300), true}}), ahora));
  EXPECT_GT(recuerdoEn(fallada, ahora), recuerdoEn(fallada, ahora.addSecs(3 * 3600)));
  // A later day counts whole days, as the schedule does; a clock put back counts as no time.
  EXPECT_DOUBLE_EQ(recuerdoEn(fallada, ahora.addDays(2)), recuerdoEl(fallada, ahora.date().addDays(2)));
  EXPECT_DOUBLE_EQ(recuerdoEn(fallada, ahora.addSecs(-600)), 1.0);
  EXPECT_EQ(recuerdoEn(Memoria{}, ahora), 0.0);
}

}  // namespace
