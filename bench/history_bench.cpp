// SPDX-License-Identifier: GPL-3.0-or-later
// The history of tests: storing one finished run of 50 questions, opening the
// progress window on a picture with 1000 stored runs, and the due line over a
// history of 1,000,000 runs: counted away from the window, which keeps answering,
// and kept up to date run by run.

#include "aprendizaje/seguimiento.h"
#include "bench/common.h"
#include "historial/history.h"
#include "toolkit/testing/fake_services.h"

#include "aprendizaje/conteo_de_repaso.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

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
    points = tracking.progreso().grafica.pointCount();
    state.PauseTiming();
    tracking.progreso().hide();
    state.ResumeTiming();
  }
  if (points != 1000) state.SkipWithError("the chart did not show the 1000 runs");
}

constexpr int MillionRuns = 1000000;
constexpr int MillionFiles = 200;
// A smoke run writes fifty runs a picture, which ask each of its 50 points.
int runsToStore() { return bench::smoke() ? MillionFiles * 50 : MillionRuns; }
// The window's thread may not stop answering for longer than this while the
// history is read.
constexpr qint64 LongestStallGoalMs = 100;

// 1,000,000 runs of two answers each over 200 pictures and five years, written
// once straight through SQL (through the program it would take hours) and kept.
QString millionRuns() {
  const QString path = bench::data(QStringLiteral("history_1000000.sqlite"));
  {
    historial::Historial history(path);
    history.alumnos();  // made, and brought to the program's schema
  }
  const QString connection = QStringLiteral("million");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ejecucion"));
    const int stored = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (stored != runsToStore()) {
      q.exec(QStringLiteral("DELETE FROM respuesta"));
      q.exec(QStringLiteral("DELETE FROM ejecucion"));
      db.transaction();
      QSqlQuery runs(db);
      runs.prepare(
          QStringLiteral("INSERT INTO ejecucion (id, programa, ruta, huella, fecha, preguntas, aciertos, "
                         "porcentaje, segundos) VALUES (?, 0, ?, 'h', ?, 2, 1, 50, 30)"));
      QSqlQuery answers(db);
      answers.prepare(
          QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo) "
                         "VALUES (?, ?, ?, '', ?, 1)"));
      const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-5 * 365);
      for (int i = 0; i < runsToStore(); ++i) {
        runs.addBindValue(i + 1);
        runs.addBindValue(QStringLiteral("/bench/mapa%1.jpg").arg(i % MillionFiles));
        runs.addBindValue(start.addSecs(qint64{i} * 157).toString(Qt::ISODateWithMs));
        runs.exec();
        for (int k = 0; k < 2; ++k) {
          answers.addBindValue(i + 1);
          answers.addBindValue(k);
          answers.addBindValue(QStringLiteral("Punto %1").arg((i / MillionFiles + k * 7) % 50));
          answers.addBindValue((i + k) % 3 != 0 ? 1 : 0);
          answers.exec();
        }
      }
      db.commit();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return path;
}

// A whole count of the due line, from the click to the memories landing on the
// window's thread; the longest the window's thread went unanswered meanwhile is
// the counter that must stay under the goal.
void BM_DueLineCountMillionRuns(benchmark::State& state) {
  const QString path = millionRuns();
  aprendizaje::ConteoDeRepaso count([&] { return aprendizaje::ConteoDeRepaso::Peticion{path, QString(), {}}; });
  qint64 longestStall = 0;
  qsizetype items = 0;
  for (auto _ : state) {
    QElapsedTimer sinceLast;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceLast.restart()); });
    count.olvida();
    sinceLast.start();
    tick.start();
    while (count.contando()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    longestStall = std::max(longestStall, sinceLast.elapsed());
    items = count.memorias() != nullptr ? count.memorias()->size() : 0;
  }
  state.counters["longest_stall_ms"] = static_cast<double>(longestStall);
  if (items != MillionFiles * 50) state.SkipWithError("the count did not read every item");
  if (!bench::smoke() && longestStall > LongestStallGoalMs)
    state.SkipWithError("the window stopped answering while the history was read");
}

// A test ends on a picture of that history: the due line takes its 50 answers
// without reading the history again.
void BM_RunEndsOverMillionRuns(benchmark::State& state) {
  const QString path = millionRuns();
  aprendizaje::ConteoDeRepaso count([&] { return aprendizaje::ConteoDeRepaso::Peticion{path, QString(), {}}; });
  count.cuenta();
  while (count.contando()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  historial::Ejecucion e = run(QDateTime::currentDateTime());
  e.ruta = QStringLiteral("/bench/mapa7.jpg");
  for (auto _ : state) count.anade(e);
  if (count.memorias() == nullptr) state.SkipWithError("the count never landed");
}

}  // namespace

BENCHMARK(BM_StoreRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenProgress1000Runs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DueLineCountMillionRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RunEndsOverMillionRuns)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) { return bench::run(argc, argv); }
