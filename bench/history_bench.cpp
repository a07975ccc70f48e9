// SPDX-License-Identifier: GPL-3.0-or-later
// The history of tests: storing one finished run of 50 questions, and opening the
// progress window on a picture with 1000 stored runs.

#include "aprendizaje/seguimiento.h"
#include "bench/common.h"
#include "historial/history.h"
#include "toolkit/testing/fake_services.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>

namespace {

const QString Picture = QStringLiteral("/bench/mapa.jpg");

historial::Ejecucion run(const QDateTime& when) {
  historial::Ejecucion e{historial::Programa::Brisoll,
                         Picture,
                         QStringLiteral("huella"),
                         when,
                         50,
                         0,
                         0,
                         120,
                         {},
                         QStringLiteral("Con marcas"),
                         historial::Tanda::Completa,
                         {}};
  for (int i = 0; i < 50; ++i) {
    const bool right = (i * 7 + when.date().day()) % 3 != 0;
    e.respuestas.append(
        {QStringLiteral("Punto %1").arg(i), QStringLiteral("Punto %1").arg(right ? i : i + 1), right, i * 2});
    e.aciertos += right ? 1 : 0;
  }
  e.porcentaje = e.aciertos * 100 / 50;
  return e;
}

void BM_StoreRun(benchmark::State& state) {
  const QString path = bench::data(QStringLiteral("history_store.sqlite"));
  QFile::remove(path);
  historial::Historial history(path);
  const historial::Ejecucion e = run(QDateTime::currentDateTime());
  bool stored = true;
  for (auto _ : state) stored = history.guarda(e) && stored;
  if (!stored) state.SkipWithError(qPrintable(QStringLiteral("not stored: ") + history.ultimoError()));
}

// 1000 runs over three years, made once and kept in the data folder.
QString thousandRuns() {
  const QString path = bench::data(QStringLiteral("history_1000.sqlite"));
  {
    historial::Historial history(path);
    if (history.ejecuciones(historial::Programa::Brisoll, Picture).size() == 1000) return path;
  }
  QFile::remove(path);
  historial::Historial fresh(path);
  const QDateTime start = QDateTime::currentDateTime().addDays(-1100);
  for (int i = 0; i < 1000; ++i) fresh.guarda(run(start.addSecs(i * 95000LL)));
  return path;
}

void BM_OpenProgress1000Runs(benchmark::State& state) {
  static auto* services = new tktest::FakeServices;
  (void)services;
  qputenv("BRISOLL_HISTORIAL", thousandRuns().toUtf8());
  aprendizaje::Seguimiento tracking(historial::Programa::Brisoll);
  int points = 0;
  for (auto _ : state) {
    tracking.muestraProgreso(Picture);
    QCoreApplication::processEvents();
    points = tracking.progreso.grafica.pointCount();
    state.PauseTiming();
    tracking.progreso.hide();
    state.ResumeTiming();
  }
  if (points != 1000) state.SkipWithError("the chart did not show the 1000 runs");
}

}  // namespace

BENCHMARK(BM_StoreRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenProgress1000Runs)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return bench::run(argc, argv); }
