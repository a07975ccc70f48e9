// SPDX-License-Identifier: GPL-3.0-or-later
// The review schedule over a large history: how many items are due today in each
// picture and glossary, from 100,000 stored answers (2000 tests of 50 questions on
// 40 files over two years), read from the database, replayed and counted.

#include "bench/common.h"
#include "historial/history.h"
#include "historial/schedule.h"
#include "historial/stored_answers.h"

#include <benchmark/benchmark.h>
#include <QFile>

namespace {

constexpr int Runs = 2000;
constexpr int Questions = 50;
constexpr int Files = 40;

historial::Ejecucion run(int index, const QDateTime& when) {
  const int file = index % Files;
  historial::Ejecucion e{file % 2 == 0 ? historial::Programa::Brisoll : historial::Programa::Zuvovidodara,
                         QStringLiteral("/bench/archivo%1.%2").arg(file).arg(file % 2 == 0 ? "jpg" : "def"),
                         QStringLiteral("huella"),
                         when,
                         Questions,
                         0,
                         0,
                         120,
                         {},
                         QStringLiteral("Con marcas"),
                         historial::Tanda::Completa,
                         {}};
  for (int i = 0; i < Questions; ++i) {
    const bool right = (i * 7 + index) % 5 != 0;
    e.respuestas.append(
        {QStringLiteral("Punto %1").arg(i), QStringLiteral("Punto %1").arg(right ? i : i + 1), right, i * 2});
    e.aciertos += right ? 1 : 0;
  }
  e.porcentaje = e.aciertos * 100 / Questions;
  return e;
}

// Made once and kept in the data folder.
QString hundredThousandAnswers() {
  const QString path = bench::data(QStringLiteral("history_100k_answers.sqlite"));
  if (historial::leeRespuestasGuardadas(path).size() == Runs * Questions) {
    // A file made by an older build is brought to the present schema, as the programs would.
    historial::Historial(path).ejecuciones(historial::Programa::Brisoll, QString());
    return path;
  }
  QFile::remove(path);
  historial::Historial history(path);
  const QDateTime start = QDateTime::currentDateTime().addDays(-730);
  for (int i = 0; i < Runs; ++i) history.guarda(run(i, start.addSecs(qint64(i) * 730 * 86400 / Runs)));
  return path;
}

void BM_DueCounts100kAnswers(benchmark::State& state) {
  const QString path = hundredThousandAnswers();
  const QDate today = QDate::currentDate();
  int due = 0;
  for (auto _ : state) {
    const historial::Memorias memories = historial::memorias(historial::leeHistorias(path));
    due = 0;
    for (const historial::VencidosEnArchivo& file : historial::vencidosPorArchivo(memories, today, 0.9))
      due += file.cuantos;
    benchmark::DoNotOptimize(due);
  }
  if (due == 0) state.SkipWithError("no item was due: the history was not read");
}

// The same without the database: the replay and the counting alone.
void BM_DueCountsInMemory(benchmark::State& state) {
  const historial::Historias histories = historial::leeHistorias(hundredThousandAnswers());
  const QDate today = QDate::currentDate();
  int files = 0;
  for (auto _ : state) {
    files = int(historial::vencidosPorArchivo(historial::memorias(histories), today, 0.9).size());
    benchmark::DoNotOptimize(files);
  }
  if (files != Files) state.SkipWithError("not every file had items due");
}

}  // namespace

BENCHMARK(BM_DueCounts100kAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DueCountsInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return bench::run(argc, argv); }
