// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a history of tests and prints how well the review schedule's memory
// model predicts each answer, beside a constant and the old review weight.
//
//   evaluate_schedule HISTORY.sqlite [--train=0.5]
//   evaluate_schedule --synthetic [--seed=N] [--keep=FILE] [--train=0.5]
//   evaluate_schedule --fit [--seed=N]
//
// --fit makes synthetic pupils of several sizes from known weights unlike the
// defaults, fits each on the first 80 % of their answers in time order and
// scores default and fitted weights on the last 20 %.
//
// The synthetic history is written through the history's own schema, into FILE
// (which must not exist yet) or a temporary file, and read back like a user's.

#include "bench/schedule_evaluation.h"
#include "historial/history.h"
#include "historial/stored_answers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Exit code 2 keeps bad usage apart from the 1 that other failures return.
int usage() {
  std::fprintf(stderr,
               "usage: evaluate_schedule HISTORY.sqlite [--train=SHARE]\n"
               "       evaluate_schedule --synthetic [--seed=N] [--keep=FILE] [--train=SHARE]\n"
               "       evaluate_schedule --fit [--seed=N]\n");
  return 2;
}

// Stores each synthetic run through the history's own guarda, so the file gets the real schema.
// The first run that fails stops the writing and prints ultimoError, and whatever was already
// written stays in the file.
bool writeSynthetic(const QString& path, const evaluation::SyntheticOptions& options) {
  // The file named could be a real history: it is never written over.
  if (QFileInfo::exists(path)) {
    std::fprintf(stderr, "%s already exists; the synthetic history goes only into a new file\n", qPrintable(path));
    return false;
  }
  historial::Historial history(path);
  for (const historial::Ejecucion& run : evaluation::syntheticRuns(options)) {
    if (!history.guarda(run)) {
      std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(history.ultimoError()));
      return false;
    }
  }
  return true;
}

// The empty string is returned only for a value outside the three cases.
const char* levelName(historial::NivelDeAjuste level) {
  switch (level) {
    case historial::NivelDeAjuste::Partida:
      return "defaults";
    case historial::NivelDeAjuste::Iniciales:
      return "initial S";
    case historial::NivelDeAjuste::Todos:
      return "all";
  }
  return "";
}

// Every pupil uses the same seed and the same unlikeDefaults truth and differs only in size, so
// rows differ by amount of data.
int evaluateFits(quint32 seed) {
  struct Size {
    int items, days, newPerDay;
  };
  // Each entry is items, days and new items per day, from 15 items over 40 days up to 500 over
  // 500.
  const Size sizes[] = {{15, 40, 3}, {30, 90, 4}, {60, 150, 5}, {120, 240, 6}, {250, 365, 8}, {500, 500, 10}};
  std::printf(
      "Synthetic pupils (seed %u) from weights unlike the defaults; fitted on the first 80 %% of each "
      "pupil's answers in time order, scored on the last 20 %%.\n\n",
      seed);
  std::printf(
      "| Answers | Train cases | Fitted | Test cases | Log loss default | Log loss fitted | RMSE (bins) default "
      "| RMSE (bins) fitted |\n|---:|---:|:--|---:|---:|---:|---:|---:|\n");
  int failures = 0;
  for (const Size& size : sizes) {
    evaluation::SyntheticPupil pupil;
    pupil.seed = seed;
    pupil.items = size.items;
    pupil.days = size.days;
    pupil.newPerDay = size.newPerDay;
    pupil.truth = evaluation::unlikeDefaults();
    const QList<historial::RespuestaGuardada> answers = evaluation::syntheticPupil(pupil);
    // 0.8 puts the first 80 % of the answers in time order into training, as the header printed
    // above says.
    const evaluation::FitReport r = evaluation::evaluateFit(answers, 0.8);
    std::printf("| %lld | %d | %s | %d | %.4f | %.4f | %.4f | %.4f |\n", static_cast<long long>(answers.size()),
                r.trainCases, levelName(r.level), r.testCases, r.defaults.logLoss, r.fitted.logLoss,
                r.defaults.rmseBins, r.fitted.rmseBins);
    // Only pupils with at least CasosParaTodos training cases are judged, and smaller ones are
    // printed but never fail. The negated comparison also counts a NaN fitted log loss as a
    // failure, since NaN < x is false.
    if (r.trainCases >= historial::CasosParaTodos && !(r.fitted.logLoss < r.defaults.logLoss)) ++failures;
  }
  if (failures > 0)
    std::fprintf(stderr, "fitted weights did not beat the defaults on %d pupils of 400 cases or more\n", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QString database, keep;
  bool synthetic = false, fit = false;
  evaluation::SyntheticOptions options;
  double train = 0.5;
  // mid(1) skips the program name. Repeated options overwrite earlier ones, and a second
  // positional argument falls to the final else and is rejected.
  for (const QString& argument : application.arguments().mid(1)) {
    bool ok = true;
    if (argument == QLatin1String("--synthetic"))
      synthetic = true;
    else if (argument == QLatin1String("--fit"))
      fit = true;
    else if (argument.startsWith(QLatin1String("--seed=")))
      options.seed = argument.mid(7).toUInt(&ok);
    else if (argument.startsWith(QLatin1String("--keep=")))
      keep = argument.mid(7);
    else if (argument.startsWith(QLatin1String("--train=")))
      train = argument.mid(8).toDouble(&ok);
    else if (!argument.startsWith(QLatin1String("--")) && database.isEmpty())
      database = argument;
    else
      ok = false;
    if (!ok) return usage();
  }
  // --fit needs neither a database nor --synthetic and ignores --train and --keep.
  if (fit) return database.isEmpty() && !synthetic ? evaluateFits(options.seed) : usage();
  // Equality holds when both a database and --synthetic were given or when neither was, so exactly
  // one source is required. The negated range test also rejects NaN, and "--train=1" fails because
  // the bound is strict.
  if (synthetic == !database.isEmpty() || !(train > 0.0 && train < 1.0)) return usage();

  // The temporary folder lives until main returns, so an unkept synthetic file stays readable for
  // the whole evaluation.
  QTemporaryDir scratch;
  QString source = database;
  if (synthetic) {
    // --keep has an effect only here, and without --synthetic it is ignored.
    database = keep.isEmpty() ? scratch.filePath(QStringLiteral("sintetico.sqlite")) : keep;
    if (!writeSynthetic(database, options)) return 1;
    // Only the printed label changes, while database now points at the file just written.
    source = QStringLiteral("synthetic, seed %1 (%2 pictures of %3 points over %4 days)")
                 .arg(options.seed)
                 .arg(options.pictures)
                 .arg(options.pointsPerPicture)
                 .arg(options.days);
  }

  QString error;
  const QList<historial::RespuestaGuardada> answers = historial::leeRespuestasGuardadas(database, &error);
  // A non-empty error, not an empty list, is the only read failure checked.
  if (!error.isEmpty()) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(database), qPrintable(error));
    return 1;
  }
  const evaluation::Report report = evaluation::evaluate(answers, train);
  std::printf("History: %s\n", qPrintable(source));
  std::printf("Answers: %lld; split at %s\n", static_cast<long long>(report.answers),
              qPrintable(report.split.toString(Qt::ISODate)));
  std::printf(
      "Predicted (asked on an earlier day): %lld before the split, mean retention %.3f; "
      "%lld after, mean retention %.3f\n",
      static_cast<long long>(report.fitted), report.retentionBefore, static_cast<long long>(report.scored),
      report.retentionAfter);
  // The summary above is still printed before exiting with 1.
  if (report.scored == 0) {
    std::fprintf(stderr, "no answer after the split can be predicted\n");
    return 1;
  }
  // One row per model that evaluate returned, in its order.
  std::printf("\n%-50s %9s %12s\n", "Model (scored after the split)", "Log loss", "RMSE (bins)");
  for (const evaluation::Score& score : report.scores)
    std::printf("%-50s %9.4f %12.4f\n", qPrintable(score.model), score.logLoss, score.rmseBins);
  return 0;
}
