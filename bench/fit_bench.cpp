// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a pupil's weights: the full fit on 10,000 answers and the initial
// stabilities on 1,000, from a synthetic pupil whose true weights are unlike the
// defaults, so that the fit has something to find.

#include "bench/common.h"
#include "bench/schedule_evaluation.h"
#include "historial/fsrs_fit.h"
#include "historial/stored_answers.h"

#include <benchmark/benchmark.h>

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
  return historial::secuenciasDe(historial::agrupaPorElemento(all));
}

void BM_FitWeights(benchmark::State& state) {
  const int answers = bench::smoke() ? 1000 : int(state.range(0));
  const std::vector<historial::Secuencia> pupil = pupilOf(answers, answers * 3 / 20, 365);
  historial::Ajuste fit;
  for (auto _ : state) fit = historial::ajustaPesos(pupil);
  // The pupil's true weights are unlike the defaults: a fit that keeps the defaults did not run.
  if (fit.nivel != historial::NivelDeAjuste::Todos) return state.SkipWithError("the fitted weights were not kept");
  state.counters["cases"] = fit.casos;
}

void BM_FitInitialStabilities(benchmark::State& state) {
  const int answers = bench::smoke() ? 300 : int(state.range(0));
  const std::vector<historial::Secuencia> pupil = pupilOf(answers, answers * 3 / 10, 120);
  bool fitted = true;
  for (auto _ : state) {
    const std::optional<historial::ParametrosFsrs> weights = historial::ajustaIniciales(pupil);
    fitted = fitted && weights.has_value();
    benchmark::DoNotOptimize(weights);
  }
  if (!fitted) state.SkipWithError("no item was asked again on a later day");
  state.counters["cases"] = historial::casosDeAjuste(pupil);
}

}  // namespace

BENCHMARK(BM_FitWeights)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitInitialStabilities)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
