// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"

#include "brisoll/texto.h"
#include "comun/deffile.h"
#include "comun/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace brisoll::enlaces {

namespace {

// The part of a path up to and including its last separator; "" for a bare name.
QString CarpetaDe(const QString& ruta) { return ruta.left(ruta.lastIndexOf(QDir::separator()) + 1); }

}  // namespace

// Pairs of a description and its patterns, each ending in a bar.
QString FiltroEnlaces() {
  return Texto::tr("Gráfico (*.jpg;*.gif)|*.jpg;*.gif|Texto (*.txt)|*.txt|Sonido (*.wav)|*.wav|");
}

// Only the last four characters count, with case ignored. "MAPA.GIF" is a graphic, and "foto.jpeg"
// is Desconocido.
ClaseEnlace ClaseDeEnlace(const QString& enlace) {
  const QString final = enlace.right(4).toLower();
  if (final == QLatin1String(".jpg") || final == QLatin1String(".gif")) return ClaseEnlace::Grafico;
  if (final == QLatin1String(".txt")) return ClaseEnlace::Texto;
  if (final == QLatin1String(".wav")) return ClaseEnlace::Sonido;
  return ClaseEnlace::Desconocido;
}

// While typing, an ".rtf" name gets the text-link label. Any other unknown extension gives an
// empty string.
QString RotuloDeEnlace(const QString& nombre, ComoSeMuestra como) {
  if (como == ComoSeMuestra::AlTeclear && nombre.right(4).toLower() == QLatin1String(".rtf"))
    return RotuloDeEnlace(nombre.chopped(4) + QStringLiteral(".txt"), como);
  switch (ClaseDeEnlace(nombre)) {
    case ClaseEnlace::Grafico:
      return Texto::tr("Enlace a otro gráfico");
    case ClaseEnlace::Texto:
      return Texto::tr("Enlace a archivo de texto");
    case ClaseEnlace::Sonido:
      return Texto::tr("Enlace a archivo de sonido");
    case ClaseEnlace::Desconocido:
      break;
  }
  return {};
}

// On a system whose separator is "/", carpeta "/a/fotos" and elegido "/a/fotos/mapa.jpg" give
// "mapa.jpg". A path outside the folder comes back whole.
QString ReferenciaRelativa(const QString& carpeta, const QString& elegido) {
  const QString d = QDir::toNativeSeparators(carpeta);
  const QString prefijo = d.endsWith(QDir::separator()) ? d : d + QDir::separator();
  if (!elegido.startsWith(prefijo, Qt::CaseInsensitive)) return elegido;
  QString resto = elegido.mid(prefijo.size());
  if (elegido.startsWith(prefijo, Qt::CaseSensitive)) return resto;
  // Here two folders whose names differ only in letter case are two folders: the
  // shorter reference is kept only when it leads to the very file picked.
  const QFileInfo relativo(QDir(d).filePath(resto));
  const QFileInfo completo(elegido);
  if (relativo.exists() && relativo.canonicalFilePath() == completo.canonicalFilePath()) return resto;
  return elegido;
}

// Invalid UTF-8 falls back to Windows-1252. CR, LF and CRLF each end a line, and a final line end
// adds no empty line. "a\r\n\nb" gives "a", "" and "b".
QStringList LineasDeTexto(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bytes);
  if (utf8.hasError()) texto = comun::desdeWindows1252(bytes);
  QStringList lineas;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lineas << texto.mid(inicio, i - inicio);
    if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
    inicio = i + 1;
  }
  if (inicio < texto.size()) lineas << texto.mid(inicio);
  return lineas;
}

bool LeeArchivoDeTexto(const QString& ruta, QStringList& lineas) {
  // Only a regular file: opening a named pipe would wait for a writer for ever.
  if (!QFileInfo(ruta).isFile()) return false;
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  const qint64 tamano = archivo.size();
  // At most LimiteArchivoTexto bytes are read. Bytes left unread mark the text as cut.
  QByteArray bytes = archivo.read(LimiteArchivoTexto);
  if (archivo.error() != QFileDevice::NoError) return false;
  const bool cortado = !archivo.atEnd();
  if (cortado) {
    // Cut at the last line end so that no line (nor a UTF-8 character) is split.
    const qsizetype fin = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    // With no line end past the first byte, any trailing UTF-8 continuation bytes are dropped,
    // then the lead byte before them.
    if (fin > 0) {
      bytes.truncate(fin + 1);
    } else {
      while (!bytes.isEmpty() && (static_cast<uchar>(bytes.back()) & 0xC0) == 0x80) bytes.chop(1);
      if (!bytes.isEmpty() && (static_cast<uchar>(bytes.back()) & 0xC0) == 0xC0) bytes.chop(1);
    }
  }
  lineas = LineasDeTexto(bytes);
  if (cortado) {
    // Sizes are whole KB, rounded down: 40000 bytes kept of 100000 read as 39 of 97.
    lineas << Texto::tr("[...] (Se muestran los primeros %1 KB de %2 KB del archivo.)")
                  .arg(bytes.size() / 1024)
                  .arg(tamano / 1024);
  }
  return true;
}

QString ArchivoDefinicionesDe(const QString& grafico) {
  // The last four characters are replaced, so "mapa.jpg" becomes "mapa.DEF".
  return grafico.left(grafico.size() - 4) + QStringLiteral(".DEF");
}

QString ArchivoComunDe(const QString& archivoDef) { return CarpetaDe(archivoDef) + QStringLiteral("comun.def"); }

// Finds the name in its folder with case ignored, using "." for a bare name. It returns the folder
// as given plus the name as spelt on disk, or an empty string when nothing matches.
QString ArchivoExistente(const QString& ruta) {
  const QString carpeta = CarpetaDe(ruta);
  const QString encontrado =
      comun::buscaArchivoSinMayusculas(carpeta.isEmpty() ? QStringLiteral(".") : carpeta, ruta.mid(carpeta.size()));
  if (encontrado.isEmpty()) return {};
  return carpeta + QFileInfo(encontrado).fileName();
}

}  // namespace brisoll::enlaces
