// Start-up of Brisoll to its main window painted, beside the minimal Qt Widgets
// window: each run is a fresh process, timed from its start to its end.

#include "bench/common.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>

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

}  // namespace

BENCHMARK(BM_StartBrisoll)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMinimalWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
