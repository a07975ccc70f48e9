#include "brisoll/links/links.h"
#include "brisoll/shell/ventana_principal.h"
#include "brisoll/texto.h"
#include "comun/windows1252.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace brisoll {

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
  QByteArray bytes = archivo.read(LimiteArchivoTexto);
  if (archivo.error() != QFileDevice::NoError) return false;
  const bool cortado = !archivo.atEnd();
  if (cortado) {
    // Cut at the last line end so that no line (nor a UTF-8 character) is split.
    const qsizetype fin = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    if (fin > 0) {
      bytes.truncate(fin + 1);
    } else {
      while (!bytes.isEmpty() && (static_cast<uchar>(bytes.back()) & 0xC0) == 0x80) bytes.chop(1);
      if (!bytes.isEmpty() && (static_cast<uchar>(bytes.back()) & 0xC0) == 0xC0) bytes.chop(1);
    }
  }
  lineas = LineasDeTexto(bytes);
  if (cortado) {
    lineas << Texto::tr("[...] (Se muestran los primeros %1 KB de %2 KB del archivo.)")
                  .arg(bytes.size() / 1024)
                  .arg(tamano / 1024);
  }
  return true;
}

void VentanaPrincipal::muestraArchivoTexto(const QString& archivoTexto) {
  QStringList lineas;
  if (!LeeArchivoDeTexto(archivoTexto, lineas)) {
    tk::MsgBox(Texto::tr("Error tratando de mostrar el archivo de texto"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  QString texto = visorTexto.cajaTexto.text();
  for (const QString& linea : lineas) texto += linea + QStringLiteral("\r\n");
  visorTexto.cajaTexto.setText(texto);
  visorTexto.muestra();
  visorTexto.setCaption(archivoTexto);
}

}  // namespace brisoll
