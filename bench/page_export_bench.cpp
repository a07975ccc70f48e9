// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration exported as one web page and as a SCORM package, each beside
// its floor: the page's bytes written the same safe way (or zipped with the
// manifest) and its pictures turned into base64, nothing else.

#include "bench/common.h"
#include "brisoll/orden_de_plataformas.h"
#include "intercambio/scorm_package.h"
#include "paginaweb/lesson_page.h"

#include <benchmark/benchmark.h>
#include <zip.h>
#include <QFile>
#include <QSaveFile>
#include <utility>

namespace {

// The lesson picture every benchmark in this file starts from, under the samples folder fixed at
// build time.
const QString Demonstration = QStringLiteral(BRISOLL_SAMPLES_DIR "/Demo/Inicio.gif");

void BM_ExportDemonstration(benchmark::State& state) {
  const QString page = bench::data(QStringLiteral("demonstration.html"));
  QString error;
  // Each iteration exports to the same output. The returned message is looked at only once, after
  // the loop, so checking it adds nothing to the timing.
  for (auto _ : state) error = paginaweb::exportaPagina(Demonstration, page);
  if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
}

void BM_WritePageAndBase64(benchmark::State& state) {
  // The lesson is gathered and its page written once, outside the loop, so that only the encoding
  // and the file write are timed.
  const paginaweb::LeccionDePagina lesson = paginaweb::reuneLeccion(Demonstration);
  // With no pictures the floor would time the file write alone, so an empty or failed lesson skips
  // the benchmark.
  if (!lesson.error.isEmpty() || lesson.imagenes.isEmpty()) return state.SkipWithError("the demonstration is missing");
  const QByteArray bytes = paginaweb::escribePagina(lesson);
  const QString written = bench::data(QStringLiteral("written.html"));
  for (auto _ : state) {
    for (const paginaweb::ImagenDePagina& picture : lesson.imagenes) {
      const QByteArray encoded = picture.datos.toBase64();
      // DoNotOptimize keeps the otherwise unused encoding from being dropped by the compiler.
      benchmark::DoNotOptimize(encoded.constData());
    }
    QSaveFile file(written);
    // QSaveFile writes to a temporary file that commit then puts in place. A short write or a
    // failed commit ends the run with an error rather than timing partial work.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      return state.SkipWithError("could not write the page's bytes");
  }
}

// What the "Lección" menu's "Exportar SCORM" does, from the picture to the package.
void BM_ExportDemonstrationAsScorm(benchmark::State& state) {
  const QString package = bench::data(QStringLiteral("demonstration-scorm.zip"));
  QString error;
  // Each iteration rebuilds the whole package at the same path, replacing the previous one.
  for (auto _ : state) error = brisoll::exportaPaqueteScorm(Demonstration, package, intercambio::AprobadoPorDefecto);
  if (!error.isEmpty()) return state.SkipWithError(qPrintable(error));
  // The package is opened read-only with consistency checks, after timing. zip_open returns null
  // if the file is missing or broken.
  zip_t* written = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  const bool launchable =
      written && zip_name_locate(written, "imsmanifest.xml", 0) >= 0 && zip_name_locate(written, "index.html", 0) >= 0;
  // zip_discard closes the read-only archive without writing anything back.
  if (written) zip_discard(written);
  if (!launchable) state.SkipWithError("the package lacks its manifest or its page");
}

// The floor of the package: the pictures encoded, and the page's bytes and the
// manifest zipped by libzip with its default compression, nothing else.
void BM_ZipPageAndBase64(benchmark::State& state) {
  const paginaweb::LeccionDePagina lesson = paginaweb::reuneLeccion(Demonstration);
  if (!lesson.error.isEmpty() || lesson.imagenes.isEmpty()) return state.SkipWithError("the demonstration is missing");
  // This holds only the fields the manifest needs. The manifest is written once here, so the loop
  // times only the base64 encoding and the zipping.
  intercambio::PaqueteScorm package;
  package.identificador = QStringLiteral("demonstration");
  package.titulo = QStringLiteral("Inicio");
  package.pagina = paginaweb::escribePagina(lesson);
  const QByteArray manifest = intercambio::escribeManifiestoScorm(package);
  const QByteArray& page = package.pagina;
  const QByteArray zipped = QFile::encodeName(bench::data(QStringLiteral("zipped.zip")));
  for (auto _ : state) {
    for (const paginaweb::ImagenDePagina& picture : lesson.imagenes) {
      const QByteArray encoded = picture.datos.toBase64();
      benchmark::DoNotOptimize(encoded.constData());
    }
    // ZIP_TRUNCATE empties any archive left by the previous iteration, so each pass builds the
    // same two-entry zip from nothing.
    zip_t* z = zip_open(zipped.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!z) return state.SkipWithError("could not create the zip");
    for (const auto& [name, bytes] : {std::pair{"imsmanifest.xml", &manifest}, std::pair{"index.html", &page}}) {
      // A last argument of 0 tells libzip not to free the buffers. They stay valid until zip_close
      // reads them, because manifest and page outlive the loop.
      zip_source_t* source = zip_source_buffer(z, bytes->constData(), zip_uint64_t(bytes->size()), 0);
      if (!source || zip_file_add(z, name, source, ZIP_FL_ENC_UTF_8) < 0) {
        // A source that zip_file_add refused is still ours, so it is freed before the archive is
        // dropped.
        zip_source_free(source);
        zip_discard(z);
        return state.SkipWithError("could not add to the zip");
      }
    }
    // zip_close is where libzip compresses and writes. On failure the archive is left open and
    // must be discarded.
    if (zip_close(z) != 0) {
      zip_discard(z);
      return state.SkipWithError("could not write the zip");
    }
  }
}

}  // namespace

// Wall-clock time is used so that file writes count in full.
BENCHMARK(BM_ExportDemonstration)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePageAndBase64)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDemonstrationAsScorm)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipPageAndBase64)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
