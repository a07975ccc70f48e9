// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration exported as one web page, beside its floor: the page's bytes
// written the same safe way and its pictures turned into base64, nothing else.

#include "bench/common.h"
#include "paginaweb/lesson_page.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QSaveFile>

namespace {

const QString Demonstration = QStringLiteral(BRISOLL_SAMPLES_DIR "/Demo/Inicio.gif");

void BM_ExportDemonstration(benchmark::State& state) {
  const QString page = bench::data(QStringLiteral("demonstration.html"));
  QString error;
  for (auto _ : state) error = paginaweb::exportaPagina(Demonstration, page);
  if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
}

void BM_WritePageAndBase64(benchmark::State& state) {
  const paginaweb::LeccionDePagina lesson = paginaweb::reuneLeccion(Demonstration);
  if (!lesson.error.isEmpty() || lesson.imagenes.isEmpty()) return state.SkipWithError("the demonstration is missing");
  const QByteArray bytes = paginaweb::escribePagina(lesson);
  const QString written = bench::data(QStringLiteral("written.html"));
  for (auto _ : state) {
    for (const paginaweb::ImagenDePagina& picture : lesson.imagenes) {
      const QByteArray encoded = picture.datos.toBase64();
      benchmark::DoNotOptimize(encoded.constData());
    }
    QSaveFile file(written);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      return state.SkipWithError("could not write the page's bytes");
  }
}

}  // namespace

BENCHMARK(BM_ExportDemonstration)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePageAndBase64)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
