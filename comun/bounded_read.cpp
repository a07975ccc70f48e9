// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/bounded_read.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace comun {

LecturaAcotada leeArchivoAcotado(const QString& ruta, qint64 limite) {
  LecturaAcotada lectura;
  const QFileInfo info(ruta);
  // Opening a named pipe would wait for a writer for ever.
  if (info.exists() && !info.isFile()) {
    lectura.resultado = LecturaAcotada::NoEsArchivo;
    return lectura;
  }
  if (info.size() > limite) {
    lectura.resultado = LecturaAcotada::DemasiadoGrande;
    return lectura;
  }
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    lectura.error = archivo.errorString();
    return lectura;
  }
  // Grown a whole piece at a time: a reported size is only a hint, and some files
  // under /proc take reads of whole entries only.
  constexpr qint64 Trozo = qint64{256} * 1024;
  QByteArray datos;
  // Room for the last, empty read too: a picture of hundreds of megabytes is not copied.
  datos.reserve(static_cast<qsizetype>(std::min(info.size(), limite) + Trozo));
  for (;;) {
    const qsizetype antes = datos.size();
    datos.resize(antes + static_cast<qsizetype>(Trozo));
    const qint64 leidos = archivo.read(datos.data() + antes, Trozo);
    if (leidos < 0) {
      lectura.error = archivo.errorString();
      return lectura;
    }
    datos.resize(antes + static_cast<qsizetype>(leidos));
    if (leidos == 0) break;
    if (datos.size() > limite) {
      lectura.resultado = LecturaAcotada::DemasiadoGrande;
      return lectura;
    }
  }
  lectura.resultado = LecturaAcotada::Leida;
  lectura.datos = std::move(datos);
  return lectura;
}

}  // namespace comun
