// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Brisoll to its main window painted, beside the minimal Qt Widgets
// window: each run is a fresh process, timed from its start to its end. And the
// catalogues the programs install at start-up, in each language.

#include "bench/common.h"
#include "translations/catalogues.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <algorithm>

namespace {

QString program(const char* name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

void BM_StartBrisoll(benchmark::State& state) {
  const QString path = program("brisoll_startup");
  for (auto _ : state)
    if (bench::runProgram({path}, {QStringLiteral("BRISOLL_BENCH_EXIT_WHEN_PAINTED=1")}) != 0)
      state.SkipWithError("Brisoll did not paint its main window");
}

void BM_StartMinimalWindow(benchmark::State& state) {
  const QString path = program("minimal_window");
  for (auto _ : state)
    if (bench::runProgram({path}) != 0) state.SkipWithError("the minimal window did not paint");
}

void BM_LoadTranslation(benchmark::State& state, translations::Language language) {
  QCoreApplication& app = *QCoreApplication::instance();
  bool installed = true;
  for (auto _ : state) {
    translations::installTranslations(app, language);
    state.PauseTiming();
    const QList<QTranslator*> translators = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    installed = installed && !translators.isEmpty() &&
                std::none_of(translators.cbegin(), translators.cend(), [](QTranslator* t) { return t->isEmpty(); });
    // A translator removes itself from the application when deleted.
    qDeleteAll(translators);
    state.ResumeTiming();
  }
  if (!installed) state.SkipWithError("no catalogue was installed");
}

}  // namespace

BENCHMARK_CAPTURE(BM_LoadTranslation, english, translations::Language::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadTranslation, spanish, translations::Language::Spanish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartBrisoll)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMinimalWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
