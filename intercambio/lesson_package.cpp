// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/lesson_package.h"

#include "comun/archivo_zonas.h"
#include "comun/bounded_read.h"
#include "comun/deffile.h"
#include "comun/lamina.h"
#include "comun/points_file.h"
#include "intercambio/texto.h"
#include "intercambio/zip_archive.h"
#include "toolkit/part_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <utility>

namespace intercambio {

namespace {

// Builds the folder path from the archive's complete base name, so "a.b.zip" gives "a.b". An
// archive named only ".zip" has an empty base, so the folder is "leccion".
QString nuevaCarpetaJunto(const QString& zip) {
  const QFileInfo info(zip);
  const QString base =
      info.dir().filePath(info.completeBaseName().isEmpty() ? QStringLiteral("leccion") : info.completeBaseName());
  QString carpeta = base;
  // Numbering starts at 2 and stops at the first name that does not exist. An existing file of
  // that name counts as taken, just as a folder does.
  for (int n = 2; QFileInfo::exists(carpeta); ++n) carpeta = QStringLiteral("%1 (%2)").arg(base).arg(n);
  return carpeta;
}

// Only .jpg and .gif, in any letter case, count as a lesson's pictures.
bool esImagen(const QString& nombre) {
  const QString extension = QFileInfo(nombre).suffix().toLower();
  return extension == QLatin1String("jpg") || extension == QLatin1String("gif");
}

// The part that reads and writes archives; what the user is told when it is missing.
QFunctionPointer funcionDeZip(const char* nombre) {
  return tk::partFunction(QStringLiteral("intercambio_zip"), nombre);
}

QString sinParteDeZip() {
  return Texto::tr("Falta una parte del programa, la que lee y escribe archivos .zip (libintercambio_zip.so).");
}

// The part's function is looked up on every call; a null pointer means the part could not be
// found. `mostrados` carries the paths on disk that the files came from, and escribeZip passes
// none.
QString escribeConParte(const QString& zip, const QList<EntradaDeZip>& entradas, const QStringList& mostrados) {
  const auto escribe = reinterpret_cast<EscribeZip>(funcionDeZip(EscribeZipEnParte));
  if (escribe == nullptr) return sinParteDeZip();
  QString error;
  escribe(zip, entradas, mostrados, error);
  return error;
}

// Exactly one source is given: the archive's path with empty `datos`, or the bytes with an empty
// path.
LeccionDesempaquetada desempaquetaConParte(const QString& zip, const QByteArray& datos, const QString& carpeta) {
  LeccionDesempaquetada leccion;
  const auto desempaqueta = reinterpret_cast<DesempaquetaZip>(funcionDeZip(DesempaquetaZipEnParte));
  if (desempaqueta == nullptr)
    leccion.error = sinParteDeZip();
  else
    desempaqueta(zip, datos, carpeta, leccion);
  return leccion;
}

}  // namespace

// Every file is read before anything is written, each up to MaximoDeBytesEnZip. The first file
// that is too big, not a regular file or unreadable ends the call, so no archive is started.
QString escribeLeccion(const QString& zip, const QList<ArchivoDeLeccion>& archivos) {
  QList<EntradaDeZip> entradas;
  QStringList rutas;
  for (const ArchivoDeLeccion& archivo : archivos) {
    comun::LecturaAcotada entrada = comun::leeArchivoAcotado(archivo.ruta, MaximoDeBytesEnZip);
    if (entrada.resultado == comun::LecturaAcotada::DemasiadoGrande)
      return Texto::tr("%1 es demasiado grande para una lección.").arg(archivo.ruta);
    if (entrada.resultado == comun::LecturaAcotada::NoEsArchivo)
      return Texto::tr("%1 no es un archivo corriente.").arg(archivo.ruta);
    if (!entrada.leida()) return Texto::tr("No se ha podido leer %1: %2").arg(archivo.ruta, entrada.error);
    entradas.append({archivo.nombreEnZip, std::move(entrada.datos)});
    rutas.append(archivo.ruta);
  }
  return escribeConParte(zip, entradas, rutas);
}

QString escribeZip(const QString& zip, const QList<EntradaDeZip>& entradas) {
  return escribeConParte(zip, entradas, {});
}

LeccionDesempaquetada desempaquetaLeccion(const QString& zip) {
  // The new folder is named here, before the part unpacks anything into it.
  return desempaquetaConParte(zip, {}, nuevaCarpetaJunto(zip));
}

LeccionDesempaquetada desempaquetaLeccion(const QByteArray& datos, const QString& carpeta) {
  return desempaquetaConParte({}, datos, carpeta);
}

ContenidoDeLeccion contenidoDeLeccion(const comun::Lamina& lamina) {
  ContenidoDeLeccion contenido;
  const QFileInfo imagenInfo(lamina.imagenActual);
  const QDir carpeta = imagenInfo.absoluteDir();
  QSet<QString> incluidos;
  // Files are keyed by their path relative to the picture's folder. A file reached twice, such as
  // the folder's comun.def or a picture both shown and linked, is listed once. Missing paths are
  // dropped silently; only links go into `fuera`.
  const auto incluye = [&](const QString& ruta) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
    const QString relativa = carpeta.relativeFilePath(QFileInfo(ruta).absoluteFilePath());
    if (incluidos.contains(relativa)) return;
    incluidos.insert(relativa);
    contenido.archivos.append({QFileInfo(ruta).absoluteFilePath(), relativa});
  };
  // A file of the picture's folder by its exact name, else in any letter case.
  const auto enLaCarpeta = [](const QDir& dir, const QString& nombre) {
    const QString exacto = dir.filePath(nombre);
    return QFileInfo::exists(exacto) ? exacto : comun::buscaArchivoSinMayusculas(dir.path(), nombre);
  };
  // A picture with its points, its texts and the common texts of its folder.
  const auto conSusArchivos = [&](const QString& grafico) {
    incluye(grafico);
    const QFileInfo info(grafico);
    incluye(enLaCarpeta(info.dir(), QFileInfo(comun::NombreArchivoPuntos(info.fileName())).fileName()));
    // chopped(4) drops a four-character extension, so "mapa.jpg" looks for "mapa.DEF".
    incluye(enLaCarpeta(info.dir(), info.fileName().chopped(4) + QStringLiteral(".DEF")));
    incluye(enLaCarpeta(info.dir(), QFileInfo(comun::NombreArchivoZonas(info.fileName())).fileName()));
    incluye(comun::buscaArchivoSinMayusculas(info.dir().path(), QStringLiteral("comun.def")));
  };

  conSusArchivos(imagenInfo.absoluteFilePath());
  for (const comun::Objetivo& objetivo : lamina.objetivos()) {
    if (!objetivo.esEnlace()) continue;
    // The link's target is its name without the first character.
    const QString referencia = objetivo.nombre.mid(1);
    const QString ruta = QDir::cleanPath(carpeta.absoluteFilePath(referencia));
    // A link is left out when the cleaned path leaves the folder, when it was absolute, or when no
    // file is there. For example, "../otro.jpg" gives the relative path "../otro.jpg", whose ".."
    // fails the check.
    if (!rutaDeLeccionSegura(carpeta.relativeFilePath(ruta)) || QDir::isAbsolutePath(referencia) ||
        !QFileInfo(ruta).isFile()) {
      contenido.fuera << referencia;
      continue;
    }
    if (esImagen(ruta))
      conSusArchivos(ruta);
    else
      incluye(ruta);
  }
  return contenido;
}

// Only files at the archive's top level count, since a name with '/' is skipped. The points file
// is matched in any letter case, because archives made elsewhere may change it.
QString imagenDeLeccion(const LeccionDesempaquetada& leccion) {
  QString primera;
  for (const QString& nombre : leccion.archivos) {
    if (nombre.contains(QLatin1Char('/')) || !esImagen(nombre)) continue;
    if (primera.isEmpty()) primera = nombre;
    const QString puntos = comun::NombreArchivoPuntos(nombre);
    for (const QString& otro : leccion.archivos)
      if (otro.compare(puntos, Qt::CaseInsensitive) == 0) return QDir(leccion.carpeta).filePath(nombre);
  }
  return primera.isEmpty() ? QString() : QDir(leccion.carpeta).filePath(primera);
}

}  // namespace intercambio
