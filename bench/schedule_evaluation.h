// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the review schedule predicts: a history is replayed in time order and,
// before each answer, every model says how likely a right answer is. Answers
// before a split date fit what the simpler models need; the ones after it are
// scored. A synthetic history comes from a simulated student whose memory follows
// a known forgetting curve, so that a model that tracks memory has something to find.

#include "historial/fsrs_fit.h"
#include "historial/history.h"
#include "historial/stored_answers.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace evaluation {

struct SyntheticOptions {
  quint32 seed = 1;
  int pictures = 10;
  int pointsPerPicture = 30;
  int days = 365;
};

// The runs the simulated student leaves over the days, oldest first. Her chance
// of recalling a point falls as 0.9 ^ (days since last asked / stability), and a
// point's stability grows with each recall, the more the longer it was
// waited for, and shrinks with each miss; a point never seen is a guess.
QList<historial::Ejecucion> syntheticRuns(const SyntheticOptions& options);

struct Score {
  QString model;
  double logLoss = 0;
  double rmseBins = 0;
};

struct Report {
  qsizetype answers = 0;
  QDateTime split;
  qsizetype fitted = 0;  // answers before the split that a model could predict
  qsizetype scored = 0;  // the same after it
  double retentionBefore = 0;
  double retentionAfter = 0;
  QList<Score> scores;  // FSRS-6, the constant, the old review weight
};

// Replays the answers (oldest first) and scores the three models on those after
// the point `trainShare` of the way through them. Only answers to an item already
// asked on an earlier day are predicted, as the memory model works in days.
Report evaluate(const QList<historial::RespuestaGuardada>& answers, double trainShare = 0.5);

// Mean binary cross-entropy, with the predictions kept off 0 and 1.
double logLoss(const QList<double>& predicted, const QList<bool>& right);
// The root mean square gap between mean prediction and mean outcome over
// `bins` equal bins of predicted probability, each weighted by its answers.
double binnedRmse(const QList<double>& predicted, const QList<bool>& right, int bins = 20);

// A pupil whose memory follows known weights: items brought in a few a day and
// asked when the program's schedule (starting weights, 90 %) says they are due,
// each answer drawn from the chance of recall under the true weights; a missed
// item asked again a few minutes later. Oldest first.
struct SyntheticPupil {
  quint32 seed = 1;
  int items = 40;
  int days = 120;
  int newPerDay = 5;
  historial::ParametrosFsrs truth;
};
QList<historial::RespuestaGuardada> syntheticPupil(const SyntheticPupil& pupil);
// Weights unlike the defaults, and within the published bounds.
historial::ParametrosFsrs unlikeDefaults();

struct FitReport {
  int trainCases = 0;  // cases among the first answers, which the weights are fitted to
  int testCases = 0;   // cases among the rest, which are scored
  historial::NivelDeAjuste level = historial::NivelDeAjuste::Partida;
  Score defaults;
  Score fitted;
};

// Fits a pupil's weights on the first `trainShare` of the answers in time order,
// then scores defaults and fitted weights on the cases after them.
FitReport evaluateFit(const QList<historial::RespuestaGuardada>& answers, double trainShare = 0.8);

}  // namespace evaluation
