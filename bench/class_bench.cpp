// SPDX-License-Identifier: GPL-3.0-or-later
// A class of 30 pupils on a picture of 50 points: their 30 results files imported
// in one go, the class window opened on them, and the class's CSV written.

#include "bench/common.h"
#include "brisoll/ventana_clase.h"
#include "historial/history.h"
#include "paginaweb/class_grid.h"
#include "paginaweb/results_file.h"
#include "paginaweb/results_import.h"
#include "toolkit/testing/fake_services.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// The benchmarks check their outcome against Pupils, so a file that could not be written shows up
// as an error.
constexpr int Pupils = 30;
constexpr int Points = 50;

// Yields "Punto número 1" through "Punto número 50".
QStringList pointNames() {
  QStringList names;
  for (int i = 1; i <= Points; ++i) names << QStringLiteral("Punto número %1").arg(i);
  return names;
}

// One finished run as the page saves it, its code made as the page makes it.
QJsonObject run(const QString& pupil, int seed, const QStringList& names) {
  // The same answers fill both this record, which feeds textoVerificado, and the JSON, so the code
  // stored in the file matches its contents.
  paginaweb::ResultadoDeAlumno r;
  r.imagen = QStringLiteral("mapa.jpg");
  r.alumno = pupil;
  r.modo = QStringLiteral("Con marcas");
  historial::Ejecucion& e = r.ejecucion;
  e.huella = historial::huellaDe(names);
  QJsonArray answers;
  for (int i = 0; i < names.size(); ++i) {
    // A miss when (7i + 3·seed) % 5 == 0. Since 7 is invertible mod 5, every seed misses exactly
    // 10 of the 50 points. Seed 0 misses i = 0, 5, 10 and so on, for 40 right answers and 80 %.
    const bool right = (i * 7 + seed * 3) % 5 != 0;
    // A wrong answer is the next point's name, wrapping to the first after the last.
    const QString answer = right ? names[i] : names[(i + 1) % names.size()];
    e.respuestas.append({names[i], answer, right, i + 1});
    answers.append(QJsonObject{{QStringLiteral("pregunta"), names[i]},
                               {QStringLiteral("respuesta"), answer},
                               {QStringLiteral("acierto"), right},
                               {QStringLiteral("segundo"), i + 1}});
    if (right) ++e.aciertos;
  }
  e.preguntas = static_cast<int>(names.size());
  e.porcentaje = e.aciertos * 100 / e.preguntas;
  e.segundos = e.preguntas;
  // Day 1 + seed % 9 and minute seed % 60, padded to two digits. Pupil 12 gives day 3 at "10:12",
  // and each of the 30 pupils gets a different minute.
  const QString date =
      QStringLiteral("2026-12-0%1T10:%2:00.000Z").arg(1 + seed % 9).arg(seed % 60, 2, 10, QLatin1Char('0'));
  // The uppercase hex of the SHA-256, whose first eight digits become the "XXXX-XXXX" code below.
  const QByteArray hex =
      QCryptographicHash::hash(paginaweb::textoVerificado(r, date).toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .toUpper();
  return {{QStringLiteral("formato"), QStringLiteral("brisoll-resultados")},
          {QStringLiteral("version"), 1},
          {QStringLiteral("imagen"), r.imagen},
          {QStringLiteral("huella"), e.huella},
          {QStringLiteral("alumno"), pupil},
          {QStringLiteral("modo"), r.modo},
          {QStringLiteral("fecha"), date},
          {QStringLiteral("preguntas"), e.preguntas},
          {QStringLiteral("aciertos"), e.aciertos},
          {QStringLiteral("porcentaje"), e.porcentaje},
          {QStringLiteral("segundos"), e.segundos},
          {QStringLiteral("respuestas"), answers},
          {QStringLiteral("codigo"), QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4))}};
}

struct Class {
  // The temporary folder, and every file in it, lives as long as the Class object.
  QTemporaryDir folder;
  QString picture;
  QStringList names = pointNames();
  QStringList files;

  Class() {
    // Only a path: no picture file is written there.
    picture = folder.filePath(QStringLiteral("mapa.jpg"));
    for (int p = 0; p < Pupils; ++p) {
      const QString file = folder.filePath(QStringLiteral("alumno%1.json").arg(p));
      QFile out(file);
      // A file that cannot be opened is skipped, leaving fewer than Pupils entries in files.
      if (!out.open(QIODevice::WriteOnly)) continue;
      out.write(QJsonDocument(run(QStringLiteral("Alumno %1").arg(p), p, names)).toJson(QJsonDocument::Compact));
      files << file;
    }
  }
  // A history with the class imported, at `path`.
  void importInto(const QString& path) const {
    // This history goes out of scope before the caller opens its own at the same path.
    historial::Historial history(path);
    paginaweb::importaResultados(history, picture, names, files);
  }
};

void BM_ImportThirtyFiles(benchmark::State& state) {
  const Class c;
  int n = 0;
  paginaweb::InformeDeImportacion report;
  for (auto _ : state) {
    // Building the path is left out of the timing. A new database per iteration makes every import
    // start from an empty history.
    state.PauseTiming();
    const QString path = c.folder.filePath(QStringLiteral("import%1.sqlite").arg(n++));
    state.ResumeTiming();
    historial::Historial history(path);
    report = paginaweb::importaResultados(history, c.picture, c.names, c.files);
  }
  // Only the last iteration's report is checked, and it must count all 30 pupils as new.
  if (report.nuevas != Pupils) state.SkipWithError("not every file was imported");
}

void BM_OpenClassWindow(benchmark::State& state) {
  // The screen a window fits itself into, without a desktop.
  static auto* services = new tktest::FakeServices;
  // The static is created on the first call and kept for the rest of the process.
  benchmark::DoNotOptimize(services);
  const Class c;
  const QString path = c.folder.filePath(QStringLiteral("window.sqlite"));
  c.importInto(path);
  historial::Historial history(path);
  int rows = 0;
  for (auto _ : state) {
    // Building and opening the window, and letting its events run, are timed. Hiding it is not.
    brisoll::VentanaClase window;
    window.abre(history, c.picture, c.names);
    QCoreApplication::processEvents();
    rows = window.rejilla.rowCount();
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
  if (rows != Pupils) state.SkipWithError("the grid lacks pupils");
}

void BM_ClassCsv(benchmark::State& state) {
  const Class c;
  const QString path = c.folder.filePath(QStringLiteral("csv.sqlite"));
  c.importInto(path);
  historial::Historial history(path);
  const QString csv = c.folder.filePath(QStringLiteral("clase.csv"));
  for (auto _ : state) {
    // The timing covers the history query, building the grid and writing the file.
    const paginaweb::RejillaDeClase grid(history.ejecucionesDeAlumnos(c.picture, historial::huellaDe(c.names)),
                                         c.names);
    QSaveFile out(csv);
    if (!out.open(QIODevice::WriteOnly) || out.write(grid.csv()) < 0 || !out.commit())
      return state.SkipWithError("could not write the CSV");
  }
}

}  // namespace

// Real time, because the report compares these against limits in wall-clock milliseconds.
BENCHMARK(BM_ImportThirtyFiles)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenClassWindow)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassCsv)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
