// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/bounded_read.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace comun;

namespace {

// Each kind of path is read with the same 1000-byte limit. Only regular files within the limit are
// read, and every refusal returns no bytes.
TEST(BoundedRead, ReadsAFileWithinItsLimitAndRefusesEveryOtherKind) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const auto ruta = [&](const char* nombre) { return carpeta.filePath(QString::fromLatin1(nombre)); };
  const auto escribe = [&](const char* nombre, const QByteArray& datos) {
    QFile f(ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  };
  escribe("justo.txt", QByteArray(1000, 'a'));
  escribe("vacio.txt", {});
  escribe("grande.txt", QByteArray(1001, 'a'));
  // A folder with a file's extension.
  QDir(carpeta.path()).mkdir(QStringLiteral("carpeta.csv"));
  // Files under /proc say they hold nothing, and hold far more than any limit.
  QFile::link(QStringLiteral("/proc/self/pagemap"), ruta("pagemap.csv"));
  QFile::link(QStringLiteral("/proc/self/maps"), ruta("maps.gif"));
  QFile::link(QStringLiteral("/dev/zero"), ruta("ceros.gif"));

  const struct {
    const char* nombre;
    QString ruta;
    LecturaAcotada::Resultado resultado;
    qsizetype bytes;
  } filas[] = {
      {"as large as the limit", ruta("justo.txt"), LecturaAcotada::Leida, 1000},
      {"empty", ruta("vacio.txt"), LecturaAcotada::Leida, 0},
      {"one byte over", ruta("grande.txt"), LecturaAcotada::DemasiadoGrande, 0},
      {"pagemap, through a link named .csv", ruta("pagemap.csv"), LecturaAcotada::DemasiadoGrande, 0},
      {"pagemap itself", QStringLiteral("/proc/self/pagemap"), LecturaAcotada::DemasiadoGrande, 0},
      {"a /proc file that reports no size", ruta("maps.gif"), LecturaAcotada::DemasiadoGrande, 0},
      {"a device", ruta("ceros.gif"), LecturaAcotada::NoEsArchivo, 0},
      {"a folder", ruta("carpeta.csv"), LecturaAcotada::NoEsArchivo, 0},
      {"missing", ruta("no.txt"), LecturaAcotada::Fallo, 0},
  };
  for (const auto& fila : filas) {
    SCOPED_TRACE(fila.nombre);
    const LecturaAcotada lectura = leeArchivoAcotado(fila.ruta, 1000);
    EXPECT_EQ(lectura.resultado, fila.resultado);
    // Only a Leida result brings bytes, 1000 or 0 here; every other row expects none.
    EXPECT_EQ(lectura.datos.size(), fila.bytes);
    if (fila.resultado == LecturaAcotada::Leida) {
      EXPECT_EQ(lectura.datos, QByteArray(fila.bytes, 'a'));
    }
    if (fila.resultado == LecturaAcotada::Fallo) {
      // A missing file gives Fallo with a non-empty error text.
      EXPECT_FALSE(lectura.error.isEmpty());
    }
  }
}

}  // namespace
