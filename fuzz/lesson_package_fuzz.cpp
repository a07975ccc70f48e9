// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson unpacker over arbitrary bytes, linked whole rather than loaded as a
// part: whatever the archive says, every file it writes lies inside the new folder,
// and a refused archive leaves no folder at all.

#include "fuzz/fuzz_targets.h"
#include "intercambio/lesson_package.h"
#include "intercambio/zip_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace intercambio;

int fuzzLessonPackage(const uint8_t* bytes, size_t size) {
  static QTemporaryDir raiz;
  const QString carpeta = QDir(raiz.path()).filePath(QStringLiteral("leccion"));
  const QByteArray datos(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));

  const LeccionDesempaquetada leccion = zip::desempaqueta({}, datos, carpeta);
  if (!leccion.error.isEmpty()) {
    FUZZ_CHECK(leccion.archivos.isEmpty());
    FUZZ_CHECK(!QFileInfo::exists(carpeta));
  } else {
    FUZZ_CHECK(leccion.carpeta == carpeta);
    const QString dentro = QFileInfo(carpeta).canonicalFilePath() + QLatin1Char('/');
    for (const QString& archivo : leccion.archivos) {
      FUZZ_CHECK(rutaDeLeccionSegura(archivo));
      FUZZ_CHECK(QFileInfo(QDir(carpeta).filePath(archivo)).canonicalFilePath().startsWith(dentro));
    }
    const QString imagen = imagenDeLeccion(leccion);
    FUZZ_CHECK(imagen.isEmpty() || QFileInfo(imagen).isFile());
  }
  // Nothing is ever written beside the folder.
  FUZZ_CHECK(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() <=
             (leccion.error.isEmpty() ? 1 : 0));
  QDir(carpeta).removeRecursively();
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzLessonPackage)
