// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/zip_archive.h"

#include "intercambio/texto.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace intercambio {

namespace {

// zip_discard closes without writing any changes, so every early return abandons an archive that
// is only partly built.
struct CierraZip {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, CierraZip>;

// libzip's own texts are English; the user reads these.
QString errorDeZip(int codigo) {
  // Turns libzip's codes into messages for the user; an unknown code is shown by its number.
  switch (codigo) {
    case ZIP_ER_NOZIP:
      return Texto::tr("no es un archivo .zip");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
      return Texto::tr("el archivo .zip está dañado");
    case ZIP_ER_NOENT:
      return Texto::tr("el archivo no existe");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
      return Texto::tr("no se puede leer el archivo");
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
      return Texto::tr("no se puede escribir en el disco");
    case ZIP_ER_MEMORY:
      return Texto::tr("no queda memoria");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
      return Texto::tr("está protegido con contraseña");
    case ZIP_ER_COMPNOTSUPP:
      return Texto::tr("está comprimido de una forma que no se admite");
    default:
      return Texto::tr("error %1 del archivo .zip").arg(codigo);
  }
}

// Reports the archive's current error.
QString errorDeZip(zip_t* z) { return errorDeZip(zip_error_code_zip(zip_get_error(z))); }

// An entry's name as the user is shown it: a name in a .zip may hold anything, of
// any length.
QString nombreVisible(const QString& nombre) {
  // For example, a name of 100 characters shows its first 60 followed by "…". Control and format
  // characters within those 60 show as '?'.
  constexpr qsizetype Largo = 60;
  QString visible = nombre.left(Largo);
  for (QChar& c : visible)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = QLatin1Char('?');
  return nombre.size() > Largo ? visible + QStringLiteral("…") : visible;
}

// Why the entry could not be written, or nothing when it was.
QString escribeEntrada(zip_t* z, zip_uint64_t i, const QString& destino, zip_uint64_t tamano) {
  // The entry closes through zip_fclose on every return. The whole entry is read into memory at
  // the size its stat declared, and that total is bounded beforehand by MaximoDeBytesEnZip.
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entrada(zip_fopen_index(z, i, 0), zip_fclose);
  if (!entrada) return errorDeZip(z);
  QByteArray datos(qsizetype(tamano), Qt::Uninitialized);
  // A zero-size entry skips the read and becomes an empty file.
  if (tamano > 0 && zip_fread(entrada.get(), datos.data(), tamano) != zip_int64_t(tamano))
    return errorDeZip(zip_error_code_zip(zip_file_get_error(entrada.get())));
  if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
    return Texto::tr("no se puede crear su carpeta (otro archivo tiene su nombre)");
  QFile archivo(destino);
  // NewOnly never overwrites. When the file already exists, it is taken as a second entry of the
  // same name.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return QFileInfo::exists(destino) ? Texto::tr("la lección lo trae dos veces")
                                      : Texto::tr("no se puede escribir en el disco");
  if (archivo.write(datos) != datos.size() || !archivo.flush()) return Texto::tr("no se puede escribir en el disco");
  return {};
}

// Two passes: every entry is checked, with nothing written yet, and only then are the files
// written.
LeccionDesempaquetada desempaquetaAbierto(zip_t* z, const QString& carpeta) {
  LeccionDesempaquetada leccion;
  const zip_int64_t cuantas = zip_get_num_entries(z, 0);
  // A negative count is libzip's error value.
  if (cuantas < 0 || zip_uint64_t(cuantas) > MaximoDeArchivosEnZip) {
    leccion.error = Texto::tr("La lección tiene demasiados archivos.");
    return leccion;
  }
  // Every name is checked before anything is written.
  struct Entrada {
    zip_uint64_t indice;
    QString nombre;
    zip_uint64_t tamano;
  };
  QList<Entrada> entradas;
  zip_uint64_t total = 0;
  for (zip_uint64_t i = 0; i < zip_uint64_t(cuantas); ++i) {
    zip_stat_t estado;
    if (zip_stat_index(z, i, 0, &estado) != 0 || !(estado.valid & ZIP_STAT_NAME) || !(estado.valid & ZIP_STAT_SIZE)) {
      leccion.error = Texto::tr("El archivo .zip está dañado.");
      return leccion;
    }
    const QString nombre = QString::fromUtf8(estado.name);
    // Names ending in '/' are folder entries. They are checked without the slash but never written
    // themselves; folders appear only as parents of files.
    const bool carpetaVacia = nombre.endsWith(QLatin1Char('/'));
    if (!rutaDeLeccionSegura(carpetaVacia ? nombre.chopped(1) : nombre)) {
      leccion.error =
          Texto::tr("La lección no se ha abierto: «%1» quedaría fuera de su carpeta.").arg(nombreVisible(nombre));
      return leccion;
    }
    if ((estado.valid & ZIP_STAT_ENCRYPTION_METHOD) && estado.encryption_method != ZIP_EM_NONE) {
      leccion.error =
          Texto::tr("La lección no se ha abierto: «%1» está protegido con contraseña.").arg(nombreVisible(nombre));
      return leccion;
    }
    // Sums the declared uncompressed sizes, checking after each entry so the running total stops
    // at the first one that crosses the limit.
    total += estado.size;
    if (total > zip_uint64_t(MaximoDeBytesEnZip)) {
      leccion.error = Texto::tr("La lección es demasiado grande para desempaquetarla.");
      return leccion;
    }
    if (!carpetaVacia) entradas.append({i, nombre, estado.size});
  }

  if (!QDir().mkpath(carpeta)) {
    leccion.error = Texto::tr("No se ha podido crear la carpeta %1").arg(carpeta);
    return leccion;
  }
  const QDir destino(carpeta);
  for (const Entrada& entrada : entradas) {
    const QString porQue = escribeEntrada(z, entrada.indice, destino.filePath(entrada.nombre), entrada.tamano);
    if (!porQue.isEmpty()) {
      // Any failed entry deletes the whole folder, including whatever it held before, and leaves
      // no file list.
      QDir(carpeta).removeRecursively();
      leccion.error = Texto::tr("No se ha podido desempaquetar «%1»: %2.").arg(nombreVisible(entrada.nombre), porQue);
      leccion.archivos.clear();
      return leccion;
    }
    leccion.archivos.append(entrada.nombre);
  }
  // carpeta is set only on success.
  leccion.carpeta = carpeta;
  return leccion;
}

}  // namespace

namespace zip {

// Entries are added from the caller's buffers without copying. mostrados gives display names by
// index, falling back to the name in the zip where it is short.
QString escribe(const QString& zip, const QList<EntradaDeZip>& entradas, const QStringList& mostrados) {
  // libzip writes a temporary file and renames it over the target on closing.
  int codigo = 0;
  Zip z(zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo));
  if (!z) return Texto::tr("No se ha podido crear %1: %2").arg(zip, errorDeZip(codigo));
  for (qsizetype i = 0; i < entradas.size(); ++i) {
    const EntradaDeZip& entrada = entradas[i];
    const QString& mostrado = i < mostrados.size() ? mostrados[i] : entrada.nombreEnZip;
    // libzip reads the buffer only when the archive is closed: the caller's list
    // outlives it.
    zip_source_t* fuente = zip_source_buffer(z.get(), entrada.datos.constData(), zip_uint64_t(entrada.datos.size()), 0);
    if (!fuente) return Texto::tr("No se ha podido añadir %1").arg(mostrado);
    // ZIP_FL_OVERWRITE lets a repeated name replace the earlier entry, so the last one wins.
    if (zip_file_add(z.get(), entrada.nombreEnZip.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) <
        0) {
      // When the add fails, the archive has not taken the source, so it is freed here.
      zip_source_free(fuente);
      return Texto::tr("No se ha podido añadir %1").arg(mostrado);
    }
  }
  // If the close fails, z is still owned and the deleter discards it on return.
  if (zip_close(z.get()) != 0) return Texto::tr("No se ha podido escribir %1: %2").arg(zip, errorDeZip(z.get()));
  // A closed archive is freed by zip_close itself.
  static_cast<void>(z.release());
  return {};
}

// A non-empty path opens the file; otherwise the archive is read from datos, with no copy, so
// datos must last until the unpacking ends. Both ways open with a consistency check.
LeccionDesempaquetada desempaqueta(const QString& zip, const QByteArray& datos, const QString& carpeta) {
  LeccionDesempaquetada leccion;
  if (!zip.isEmpty()) {
    int codigo = 0;
    Zip z(zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!z) {
      leccion.error = Texto::tr("No se ha podido abrir la lección: %1.").arg(errorDeZip(codigo));
      return leccion;
    }
    return desempaquetaAbierto(z.get(), carpeta);
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* fuente = zip_source_buffer_create(datos.constData(), zip_uint64_t(datos.size()), 0, &error);
  zip_t* z = fuente ? zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!z) {
    // When opening fails, no archive took the source, so it is freed here.
    if (fuente) zip_source_free(fuente);
    leccion.error = Texto::tr("No se ha podido abrir la lección: %1.").arg(errorDeZip(zip_error_code_zip(&error)));
    zip_error_fini(&error);
    return leccion;
  }
  zip_error_fini(&error);
  // The archive now owns the source; cerrado discards both when the unpacking returns.
  Zip cerrado(z);
  return desempaquetaAbierto(z, carpeta);
}

}  // namespace zip

}  // namespace intercambio

// Exported with C linkage under an unmangled name; the message, empty on success, comes back
// through error.
extern "C" Q_DECL_EXPORT void intercambioEscribeZip(const QString& zip,
                                                    const QList<intercambio::EntradaDeZip>& entradas,
                                                    const QStringList& mostrados, QString& error) {
  error = intercambio::zip::escribe(zip, entradas, mostrados);
}

// The result of the unpacking comes back through leccion.
extern "C" Q_DECL_EXPORT void intercambioDesempaquetaZip(const QString& zip, const QByteArray& datos,
                                                         const QString& carpeta,
                                                         intercambio::LeccionDesempaquetada& leccion) {
  leccion = intercambio::zip::desempaqueta(zip, datos, carpeta);
}
