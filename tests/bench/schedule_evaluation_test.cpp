// SPDX-License-Identifier: GPL-3.0-or-later
// The scores that judge the review schedule, and the claim they exist for: on a
// synthetic history written to a real database and read back, the memory model
// predicts the answers better than a constant does.

#include "bench/schedule_evaluation.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <cmath>

using namespace evaluation;

namespace {

TEST(ScheduleEvaluation, LogLossAndBinnedRmse) {
  struct Case {
    const char* name;
    QList<double> predicted;
    QList<bool> right;
    double logLoss, rmse;
  };
  const Case cases[] = {
      {"two answers", {0.8, 0.4}, {true, false}, -(std::log(0.8) + std::log(0.6)) / 2, std::sqrt((0.04 + 0.16) / 2)},
      // One bin off by 0.4, the other by 0.1: sqrt((2 x 0.16 + 2 x 0.01) / 4).
      {"two bins",
       {0.1, 0.1, 0.9, 0.9},
       {false, true, true, true},
       -(std::log(0.9) + std::log(0.1) + 2 * std::log(0.9)) / 4,
       std::sqrt(0.34 / 4)},
      {"calibrated", {0.5, 0.5}, {true, false}, std::log(2.0), 0.0},
      // A certain prediction that proves wrong costs much but stays finite; 1.0 falls in the last bin.
      {"certain and wrong", {1.0}, {false}, -std::log(1e-6), 1.0},
      {"nothing", {}, {}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(logLoss(c.predicted, c.right), c.logLoss, 1e-9) << c.name;
    EXPECT_NEAR(binnedRmse(c.predicted, c.right), c.rmse, 1e-9) << c.name;
  }
}

TEST(ScheduleEvaluation, TheSyntheticHistoryFollowsItsSeed) {
  SyntheticOptions options;
  options.pictures = 2;
  options.days = 60;
  const QList<historial::Ejecucion> first = syntheticRuns(options);
  const QList<historial::Ejecucion> again = syntheticRuns(options);
  options.seed = 2;
  const QList<historial::Ejecucion> other = syntheticRuns(options);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_EQ(first.size(), again.size());
  auto outcomes = [](const QList<historial::Ejecucion>& runs) {
    QString text;
    for (const historial::Ejecucion& run : runs) {
      text += run.fecha.toString(Qt::ISODate);
      for (const historial::Respuesta& r : run.respuestas) text += r.pregunta + (r.acierto ? u'+' : u'-');
    }
    return text;
  };
  EXPECT_EQ(outcomes(first), outcomes(again));
  EXPECT_NE(outcomes(first), outcomes(other));
  for (int i = 1; i < first.size(); ++i) EXPECT_LE(first[i - 1].fecha, first[i].fecha);
}

TEST(ScheduleEvaluation, TheMemoryModelBeatsTheConstantOnASyntheticDatabase) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sintetico.sqlite"));
  {
    historial::Historial history(path);
    for (const historial::Ejecucion& run : syntheticRuns({})) ASSERT_TRUE(history.guarda(run));
  }
  QString error;
  const QList<historial::RespuestaGuardada> answers = historial::leeRespuestasGuardadas(path, &error);
  ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
  const Report report = evaluate(answers);
  EXPECT_EQ(report.answers, answers.size());
  ASSERT_GT(report.scored, 1000);
  ASSERT_GT(report.fitted, 1000);
  ASSERT_EQ(report.scores.size(), 3);
  const Score& fsrs = report.scores[0];
  const Score& constant = report.scores[1];
  EXPECT_LT(fsrs.logLoss, constant.logLoss);
  // The constant is the share of right answers before the split: its one bin is
  // off by exactly the change of that share after it.
  EXPECT_NEAR(constant.rmseBins, std::abs(report.retentionAfter - report.retentionBefore), 1e-9);
}

TEST(ScheduleEvaluation, AnEmptyHistoryScoresNothing) {
  const Report report = evaluate({});
  EXPECT_EQ(report.answers, 0);
  EXPECT_EQ(report.scored, 0);
  EXPECT_TRUE(report.scores.isEmpty());
}

}  // namespace
