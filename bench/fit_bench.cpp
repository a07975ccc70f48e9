// SPDX-License-Identifier: GPL-3.0-or-later
// How long fitting a pupil's weights takes: the full fit on 10,000 answers and
// the initial stabilities on 1,000, each the median of seven runs, beside the
// budgets of 2 s and 50 ms. Prints the load average it was measured under.

#include "bench/schedule_evaluation.h"
#include "historial/fsrs_fit.h"
#include "historial/stored_answers.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A synthetic pupil cut to exactly `answers` answers.
std::vector<historial::Secuencia> pupilOf(int answers, int items, int days) {
  evaluation::SyntheticPupil pupil;
  pupil.items = items;
  pupil.days = days;
  pupil.newPerDay = 12;
  pupil.truth = evaluation::unlikeDefaults();
  QList<historial::RespuestaGuardada> all = evaluation::syntheticPupil(pupil);
  if (all.size() > answers) all.resize(answers);
  std::printf("  %lld answers\n", static_cast<long long>(all.size()));
  return historial::secuenciasDe(historial::agrupaPorElemento(all));
}

double medianMs(const std::function<void()>& run) {
  QList<double> times;
  for (int i = 0; i < 7; ++i) {
    QElapsedTimer clock;
    clock.start();
    run();
    times.append(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  QFile load(QStringLiteral("/proc/loadavg"));
  if (load.open(QIODevice::ReadOnly)) std::printf("Load average: %s", load.readLine().constData());

  const std::vector<historial::Secuencia> large = pupilOf(10000, 1500, 365);
  std::printf("  %d cases\n", historial::casosDeAjuste(large));
  const double full = medianMs([&] { (void)historial::ajustaPesos(large); });
  std::printf("Full fit, 10,000 answers: %.1f ms (budget 2000 ms)\n", full);

  const std::vector<historial::Secuencia> small = pupilOf(1000, 300, 120);
  std::printf("  %d cases\n", historial::casosDeAjuste(small));
  const double initial = medianMs([&] { (void)historial::ajustaIniciales(small); });
  std::printf("Initial stabilities, 1,000 answers: %.2f ms (budget 50 ms)\n", initial);
  return full < 2000.0 && initial < 50.0 ? 0 : 1;
}
