// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/schedule_evaluation.h"

#include "bench/review_weight.h"
#include "historial/fsrs.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace evaluation {

namespace {

// Keeps probabilities off 0 and 1 so that log(p) and log(1 - p) stay finite: one answer can add at
// most -log(1e-6), about 13.8, to the log loss.
constexpr double Floor = 1e-6;

double clampProbability(double p) { return std::clamp(p, Floor, 1.0 - Floor); }
double sigmoid(double z) { return 1.0 / (1.0 + std::exp(-z)); }

// p = sigmoid(a + b x), fitted by Newton's method on the log loss.
struct Logistic {
  // Intercept a and slope b; with both at zero every prediction is 0.5, which is what an empty fit
  // returns.
  double a = 0, b = 0;

  double operator()(double x) const { return sigmoid(a + b * x); }

  // Starts a at the log-odds of the share of right answers, with b at zero, so the first Newton
  // step begins from the constant model. For example, 30 right of 40 gives mean 0.75 and a = log 3
  // ≈ 1.10.
  static Logistic fit(const QList<double>& x, const QList<bool>& y) {
    Logistic f;
    if (x.isEmpty()) return f;
    // Clamping the mean keeps the log-odds finite when every answer was right or every one was
    // wrong.
    const double mean = clampProbability(double(std::count(y.begin(), y.end(), true)) / double(y.size()));
    f.a = std::log(mean / (1.0 - mean));
    for (int step = 0; step < 100; ++step) {
      // g is the gradient and h the symmetric 2×2 Hessian of the log-likelihood; the diagonal
      // starts just above zero so that the determinant is not exactly zero.
      double g0 = 0, g1 = 0, h00 = 1e-9, h01 = 0, h11 = 1e-9;
      for (qsizetype i = 0; i < x.size(); ++i) {
        const double p = f(x[i]);
        const double r = (y[i] ? 1.0 : 0.0) - p;
        const double w = p * (1.0 - p);
        g0 += r;
        g1 += r * x[i];
        h00 += w;
        h01 += w * x[i];
        h11 += w * x[i] * x[i];
      }
      // A determinant near zero leaves the slope undetermined, for example when every x is the
      // same; the fit then keeps the a and b it has.
      const double det = h00 * h11 - h01 * h01;
      if (det <= 1e-12) break;
      // The Newton step solves h·(da, db) = g through the explicit inverse of the 2×2 matrix.
      const double da = (h11 * g0 - h01 * g1) / det;
      const double db = (h00 * g1 - h01 * g0) / det;
      // Outcomes that one weight separates perfectly would send the slope to infinity.
      f.a = std::clamp(f.a + da, -50.0, 50.0);
      f.b = std::clamp(f.b + db, -50.0, 50.0);
      // Stops once the step is below 1e-10 in total, or after 100 steps at most.
      if (std::abs(da) + std::abs(db) < 1e-10) break;
    }
    return f;
  }
};

// The old rule counts a point's answers in every way of asking together.
QString pointKey(const historial::Elemento& e) {
  // Program, path and question only, so every Elemento that differs in other fields maps to the
  // same Balance.
  return QString::number(int(e.programa)) + QLatin1Char('\x1f') + e.ruta + QLatin1Char('\x1f') + e.pregunta;
}

// One predicted answer: the FSRS chance of recall, the old rule's weight, the outcome, and whether
// it falls before the split.
struct Prediction {
  double fsrs = 0;
  double oldWeight = 0;
  bool right = false;
  bool before = false;
};

}  // namespace

// Each answer adds -log p if right and -log(1 - p) if wrong, so p = 0.8 costs 0.223 when right and
// 1.609 when wrong. `right` must be at least as long as `predicted`.
double logLoss(const QList<double>& predicted, const QList<bool>& right) {
  if (predicted.isEmpty()) return 0;
  double sum = 0;
  for (qsizetype i = 0; i < predicted.size(); ++i) {
    const double p = clampProbability(predicted[i]);
    sum -= right[i] ? std::log(p) : std::log(1.0 - p);
  }
  return sum / double(predicted.size());
}

double binnedRmse(const QList<double>& predicted, const QList<bool>& right, int bins) {
  if (predicted.isEmpty() || bins < 1) return 0;
  QList<double> sumPredicted(bins, 0.0), sumRight(bins, 0.0), count(bins, 0.0);
  for (qsizetype i = 0; i < predicted.size(); ++i) {
    const int bin = std::clamp(int(std::floor(predicted[i] * bins)), 0, bins - 1);
    sumPredicted[bin] += predicted[i];
    sumRight[bin] += right[i] ? 1.0 : 0.0;
    count[bin] += 1.0;
  }
  double sum = 0;
  for (int b = 0; b < bins; ++b) {
    if (count[b] == 0) continue;
    const double gap = (sumPredicted[b] - sumRight[b]) / count[b];
    sum += count[b] * gap * gap;
  }
  return std::sqrt(sum / double(predicted.size()));
}

// Every draw comes from one mt19937 seeded with options.seed, taken in a fixed order, so one seed
// on one standard library gives the same runs.
QList<historial::Ejecucion> syntheticRuns(const SyntheticOptions& options) {
  std::mt19937 random(options.seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  // A picture is studied every few days, with now and then a break of weeks.
  std::exponential_distribution<double> shortGap(1.0 / 3.0), longGap(1.0 / 30.0);
  // 70 % of gaps come from an exponential with a mean of 3 days, and 30 % from one with a mean of
  // 30 days.
  auto gap = [&] { return uniform(random) < 0.7 ? shortGap(random) : longGap(random); };

  struct Point {
    QString name;
    double initialStability;  // days, after the first sight of it
    double ease;              // how much a recall strengthens it
    double stability = 0;
    QDateTime last;
  };
  struct Session {
    QDateTime when;
    int picture;
  };
  const QDateTime start(QDate(2025, 1, 6), QTime(0, 0));
  QList<QList<Point>> pictures;
  QList<Session> sessions;
  for (int p = 0; p < options.pictures; ++p) {
    QList<Point> points;
    // Each point's initial stability is log-normal around 1.5 days, and its ease is uniform in
    // [0.5, 1.5).
    for (int i = 0; i < options.pointsPerPicture; ++i)
      points.append({QStringLiteral("Punto %1").arg(i + 1, 2, 10, QLatin1Char('0')),
                     1.5 * std::exp(0.5 * normal(random)),
                     0.5 + uniform(random),
                     0.0,
                     {}});
    pictures.append(points);
    // A picture's first session falls within the first 30 days, at an hour between 9 and 22. Each
    // later session comes at least one day on, with at most 90 extra days; a gap of 4.7 adds 5
    // days.
    double day = 30.0 * uniform(random);
    while (day < options.days) {
      const double hour = 9.0 + 13.0 * uniform(random);
      sessions.append({start.addSecs(qint64((std::floor(day) * 24.0 + hour) * 3600.0)), p});
      day += 1.0 + std::min(std::floor(gap()), 90.0);
    }
  }
  // Sorting makes the runs oldest first across pictures, so each point's stability evolves in time
  // order.
  std::sort(sessions.begin(), sessions.end(), [](const Session& a, const Session& b) { return a.when < b.when; });

  QList<historial::Ejecucion> runs;
  // Asks the given point indices in shuffled order and returns those missed. A first sight is
  // right 30 % of the time. Otherwise, with stability 2 days and 4 days elapsed, recall is 0.9² =
  // 0.81. A recall with ease 1 then multiplies stability by 1 + 0.19 × 15 = 3.85, while a miss
  // cuts it to 30 %, never below 0.3 days.
  auto ask = [&](int picture, QList<int> order, const QDateTime& when) {
    QList<Point>& points = pictures[picture];
    std::shuffle(order.begin(), order.end(), random);
    historial::Ejecucion run;
    run.programa = historial::Programa::Brisoll;
    run.ruta = QStringLiteral("/sintetico/mapa%1.jpg").arg(picture + 1);
    QStringList names;
    for (const Point& point : points) names.append(point.name);
    // The fingerprint is taken over every point of the picture, not only those asked, so a run
    // repeating the misses gets the same names.
    run.huella = historial::huellaDe(names);
    run.fecha = when;
    QList<int> missed;
    for (int i : order) {
      Point& point = points[i];
      bool right = false;
      if (!point.last.isValid()) {
        right = uniform(random) < 0.3;
        point.stability = point.initialStability;
      } else {
        const double days = double(point.last.secsTo(when)) / 86400.0;
        const double recall = std::pow(0.9, days / point.stability);
        right = uniform(random) < recall;
        point.stability =
            right ? point.stability * (1.0 + point.ease * (1.0 - recall) * 15.0) : std::max(0.3, point.stability * 0.3);
      }
      point.last = when;
      // A missed answer records "otro" as the reply; the last field is 3 × the answer's position,
      // in step with segundos = 3 per question.
      run.respuestas.append({point.name, right ? point.name : QStringLiteral("otro"), right, 3 * run.preguntas});
      ++run.preguntas;
      if (right)
        ++run.aciertos;
      else
        missed.append(i);
    }
    // Integer division truncates, so 7 right of 9 gives 77.
    run.porcentaje = run.preguntas == 0 ? 0 : run.aciertos * 100 / run.preguntas;
    run.segundos = 3 * run.preguntas;
    runs.append(run);
    return missed;
  };
  for (const Session& session : sessions) {
    QList<int> all(options.pointsPerPicture);
    std::iota(all.begin(), all.end(), 0);
    const QList<int> missed = ask(session.picture, all, session.when);
    // Half the time the student repeats her misses a few minutes later.
    if (!missed.isEmpty() && uniform(random) < 0.5)
      ask(session.picture, missed, session.when.addSecs(120 + qint64(480 * uniform(random))));
  }
  return runs;
}

// Expects answers oldest first. Each prediction is made before that answer updates the memory, so
// no model sees what it predicts. Answers at the split's exact time count as after it.
Report evaluate(const QList<historial::RespuestaGuardada>& answers, double trainShare) {
  Report report;
  report.answers = answers.size();
  if (answers.isEmpty()) return report;
  // With 1000 answers and trainShare 0.5 the split is the time of answer 500; the clamp keeps the
  // index inside the list for any share.
  const qsizetype splitIndex =
      std::clamp<qsizetype>(qsizetype(double(answers.size()) * trainShare), 0, answers.size() - 1);
  report.split = answers[splitIndex].contestacion.fecha;

  const historial::ParametrosFsrs parameters;
  QHash<historial::Elemento, historial::Memoria> memories;
  QHash<QString, historial::Balance> balances;
  QList<Prediction> predictions;
  for (const historial::RespuestaGuardada& answer : answers) {
    // operator[] creates a fresh Memoria or Balance the first time an element or key is seen.
    historial::Memoria& memory = memories[answer.elemento];
    historial::Balance& balance = balances[pointKey(answer.elemento)];
    const QDateTime& when = answer.contestacion.fecha;
    // Only answers on a later calendar day than the item's last one are predicted. Same-day
    // repeats, such as misses asked again minutes later, still update memory and balance.
    if (!memory.esNueva() && memory.ultimoDia.daysTo(when.date()) >= 1) {
      predictions.append({historial::recuerdoEl(memory, when.date(), parameters),
                          pesoRepaso(balance.veces == 0 ? nullptr : &balance, when), answer.contestacion.acierto,
                          when < report.split});
    }
    memory = historial::anade(memory, answer.contestacion, parameters);
    ++balance.veces;
    if (!answer.contestacion.acierto) ++balance.fallos;
    balance.ultimaVez = when;
  }

  QList<double> weightsBefore;
  QList<bool> rightBefore, rightAfter;
  QList<double> fsrsAfter, weightsAfter;
  for (const Prediction& p : predictions) {
    if (p.before) {
      // The logistic is fitted on the log of the old weight, not on the weight itself.
      weightsBefore.append(std::log(p.oldWeight));
      rightBefore.append(p.right);
    } else {
      fsrsAfter.append(p.fsrs);
      weightsAfter.append(std::log(p.oldWeight));
      rightAfter.append(p.right);
    }
  }
  report.fitted = rightBefore.size();
  report.scored = rightAfter.size();
  auto share = [](const QList<bool>& right) {
    return right.isEmpty() ? 0.0 : double(std::count(right.begin(), right.end(), true)) / double(right.size());
  };
  report.retentionBefore = share(rightBefore);
  report.retentionAfter = share(rightAfter);

  // With nothing before the split to learn from, the constant is an even chance.
  const double constant = rightBefore.isEmpty() ? 0.5 : clampProbability(report.retentionBefore);
  const QList<double> constantAfter(rightAfter.size(), constant);
  // The old rule's curve is fitted only on answers before the split, then applied to those after
  // it.
  const Logistic oldRule = Logistic::fit(weightsBefore, rightBefore);
  QList<double> oldAfter;
  for (double x : weightsAfter) oldAfter.append(oldRule(x));

  // All three models are scored on the same answers after the split, against the same outcomes.
  report.scores = {
      {QStringLiteral("FSRS-6, default parameters"), logLoss(fsrsAfter, rightAfter), binnedRmse(fsrsAfter, rightAfter)},
      {QStringLiteral("Constant (mean retention before the split)"), logLoss(constantAfter, rightAfter),
       binnedRmse(constantAfter, rightAfter)},
      {QStringLiteral("Old review weight, logistic fit before the split"), logLoss(oldAfter, rightAfter),
       binnedRmse(oldAfter, rightAfter)},
  };
  return report;
}

historial::ParametrosFsrs unlikeDefaults() {
  // A pupil who forgets faster than the defaults expect: the schedule they set
  // asks too late, and only weights fitted to the pupil can tell.
  historial::ParametrosFsrs p;
  // Only these six weights differ from the defaults; every other weight keeps its default value.
  p.w[0] = 0.1;    // a miss is gone within hours
  p.w[2] = 1.0;    // a first recall lasts a day
  p.w[4] = 7.5;    // harder items
  p.w[8] = 1.2;    // recalls strengthen less
  p.w[11] = 0.9;   // lapses forget more
  p.w[20] = 0.35;  // a steeper curve
  return p;
}

// Each item has two memories fed the same answers: truth follows pupil.truth and decides each
// outcome, while schedule follows the defaults and decides when the item is due. An item never
// answered has an even chance of being recalled.
QList<historial::RespuestaGuardada> syntheticPupil(const SyntheticPupil& pupil) {
  std::mt19937 random(pupil.seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const historial::ParametrosFsrs defaults;
  struct Item {
    historial::Elemento element;
    historial::Memoria truth;     // what the pupil remembers
    historial::Memoria schedule;  // what the program believes
  };
  QList<Item> items;
  for (int i = 0; i < pupil.items; ++i) {
    Item item;
    item.element = {historial::Programa::Brisoll, QStringLiteral("/sintetico/alumno.jpg"),
                    QStringLiteral("Punto %1").arg(i + 1, 3, 10, QLatin1Char('0')), historial::ModoConMarcas};
    items.append(item);
  }
  QList<historial::RespuestaGuardada> answers;
  const QDate start(2025, 1, 6);
  int introduced = 0;
  for (int day = 0; day < pupil.days; ++day) {
    const QDate today = start.addDays(day);
    // Some days the pupil does not practise.
    if (uniform(random) < 0.2) continue;
    // A practice day starts between 17:00 and 18:00, and each answer is 5 seconds after the one
    // before.
    QDateTime when(today, QTime(17, 0).addSecs(static_cast<int>(3600 * uniform(random))));
    QList<qsizetype> asked;
    for (qsizetype i = 0; i < introduced; ++i)
      if (historial::vence(items[i].schedule, historial::RetencionPorDefecto, defaults) <= today) asked.append(i);
    for (int n = 0; n < pupil.newPerDay && introduced < items.size(); ++n) asked.append(introduced++);
    std::shuffle(asked.begin(), asked.end(), random);
    QList<qsizetype> missed;
    const auto answer = [&](qsizetype i) {
      Item& item = items[i];
      const double recall = item.truth.esNueva() ? 0.5 : historial::recuerdoEn(item.truth, when, pupil.truth);
      const historial::Contestacion given{when, uniform(random) < recall};
      item.truth = historial::anade(item.truth, given, pupil.truth);
      item.schedule = historial::anade(item.schedule, given, defaults);
      answers.append({item.element, given});
      when = when.addSecs(5);
      if (!given.acierto) missed.append(i);
    };
    for (qsizetype i : asked) answer(i);
    // The misses again a few minutes later, once.
    const QList<qsizetype> again = missed;
    // The repeat comes on the same day, so evaluate and evaluateFit update memory with it but do
    // not score it.
    when = when.addSecs(300);
    for (qsizetype i : again) answer(i);
  }
  return answers;
}

// The split is found as in evaluate, and the weights are fitted only on answers strictly before
// it. Both memories replay every answer, so items enter the test with the state the earlier
// answers left. An empty list returns the default report.
FitReport evaluateFit(const QList<historial::RespuestaGuardada>& answers, double trainShare) {
  FitReport report;
  if (answers.isEmpty()) return report;
  const qsizetype splitIndex =
      std::clamp<qsizetype>(qsizetype(double(answers.size()) * trainShare), 0, answers.size() - 1);
  const QDateTime split = answers[splitIndex].contestacion.fecha;
  QList<historial::RespuestaGuardada> before;
  for (const historial::RespuestaGuardada& a : answers)
    if (a.contestacion.fecha < split) before.append(a);
  const historial::Ajuste fit = historial::ajustaPesos(historial::agrupaPorElemento(before));
  report.trainCases = fit.casos;
  report.level = fit.nivel;

  const historial::ParametrosFsrs defaults;
  QHash<historial::Elemento, historial::Memoria> withDefaults, withFitted;
  QList<double> predictedDefaults, predictedFitted;
  QList<bool> right;
  for (const historial::RespuestaGuardada& a : answers) {
    historial::Memoria& d = withDefaults[a.elemento];
    historial::Memoria& f = withFitted[a.elemento];
    const QDate day = a.contestacion.fecha.date();
    // Only answers after the split to an item last answered on an earlier day are scored.
    if (a.contestacion.fecha >= split && !d.esNueva() && d.ultimoDia.daysTo(day) >= 1) {
      predictedDefaults.append(historial::recuerdoEl(d, day, defaults));
      predictedFitted.append(historial::recuerdoEl(f, day, fit.parametros));
      right.append(a.contestacion.acierto);
    }
    d = historial::anade(d, a.contestacion, defaults);
    f = historial::anade(f, a.contestacion, fit.parametros);
  }
  report.testCases = static_cast<int>(right.size());
  report.defaults = {QStringLiteral("FSRS-6, default weights"), logLoss(predictedDefaults, right),
                     binnedRmse(predictedDefaults, right)};
  report.fitted = {QStringLiteral("FSRS-6, fitted weights"), logLoss(predictedFitted, right),
                   binnedRmse(predictedFitted, right)};
  return report;
}

}  // namespace evaluation
