// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson in one .zip: a picture with its points, texts and linked files, under
// paths relative to the picture's folder. Unpacking never writes outside the new
// folder it makes: an archive with one unsafe path is refused whole.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace comun {
class Lamina;
}

namespace intercambio {

struct ArchivoDeLeccion {
  QString ruta;         // on disk
  QString nombreEnZip;  // relative, with '/' between folders
};

// A relative path of plain names: no root, no drive, no "." or "..", no empty part.
// Inline: the part that unpacks archives checks with it too.
inline bool rutaDeLeccionSegura(const QString& nombreEnZip) {
  if (nombreEnZip.isEmpty() || nombreEnZip.startsWith(QLatin1Char('/')) || nombreEnZip.contains(QLatin1Char('\\')) ||
      nombreEnZip.contains(QChar(0)))
    return false;
  // "C:" would name a drive on Windows, and is no name a lesson needs.
  if (nombreEnZip.size() >= 2 && nombreEnZip[1] == QLatin1Char(':')) return false;
  for (const QString& parte : nombreEnZip.split(QLatin1Char('/'))) {
    if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String("..")) return false;
  }
  return true;
}

struct ContenidoDeLeccion {
  QList<ArchivoDeLeccion> archivos;
  QStringList fuera;  // links left out: outside the picture's folder or missing
};

// What a lesson of the picture on show carries: the picture, its points file, its
// answer areas, its texts and the common texts of its folder, and every file its
// links open in that folder, a linked picture with its own points, areas and texts.
ContenidoDeLeccion contenidoDeLeccion(const comun::Lamina& lamina);

// Empty when written; otherwise what went wrong, for the user. The archive
// replaces `zip` only once it is complete.
QString escribeLeccion(const QString& zip, const QList<ArchivoDeLeccion>& archivos);

// An archive of files made in memory, written the same way.
struct EntradaDeZip {
  QString nombreEnZip;
  QByteArray datos;
};
QString escribeZip(const QString& zip, const QList<EntradaDeZip>& entradas);

struct LeccionDesempaquetada {
  QString carpeta;       // the new folder, when it worked
  QStringList archivos;  // relative paths of the files written
  QString error;         // empty when it worked
};

// Unpacks into a new folder beside the archive, named after it ("mapa.zip" into
// "mapa", or "mapa (2)" when that exists).
LeccionDesempaquetada desempaquetaLeccion(const QString& zip);
// The same from bytes in memory, into `carpeta`, which must not exist yet.
LeccionDesempaquetada desempaquetaLeccion(const QByteArray& datos, const QString& carpeta);

// The picture to open in an unpacked lesson: one at the top with a points file
// beside it, else the first picture at the top. Empty when there is none.
QString imagenDeLeccion(const LeccionDesempaquetada& leccion);

}  // namespace intercambio
