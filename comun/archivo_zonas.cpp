// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/archivo_zonas.h"

#include "comun/texto.h"

#include <QFileInfo>

namespace comun {

QString NombreArchivoZonas(const QString& grafico) { return grafico.left(grafico.size() - 4) + QStringLiteral(".ZON"); }

LecturaDeZonas LeeZonas(const QByteArray& datos, const std::function<bool(const QString&)>& existe,
                        const QString& archivo) {
  LecturaDeZonas lectura;
  QString texto = QString::fromUtf8(datos);
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < lineas.size(); ++n) {
    QString linea = lineas[n];
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    if (linea.trimmed().isEmpty()) continue;
    QString porQue;
    // Shapes and numbers hold no quote: the name ends at the last one.
    const qsizetype cierre = linea.lastIndexOf(QLatin1String("\","));
    const qsizetype coma = cierre < 0 ? -1 : linea.indexOf(QLatin1Char(','), cierre + 2);
    if (!linea.trimmed().startsWith(QLatin1Char('"')) || cierre <= linea.indexOf(QLatin1Char('"')) || coma < 0) {
      porQue = Texto::tr("no tiene la forma \"nombre\",figura,coordenadas");
    } else {
      const QString nombre =
          linea.mid(linea.indexOf(QLatin1Char('"')) + 1, cierre - linea.indexOf(QLatin1Char('"')) - 1);
      const std::optional<Figura> figura =
          Figura::lee(linea.mid(cierre + 2, coma - cierre - 2), linea.mid(coma + 1), &porQue);
      if (figura && !existe(nombre)) porQue = Texto::tr("no hay ningún punto «%1» en la imagen").arg(nombre);
      if (figura && porQue.isEmpty()) {
        lectura.partes.append({nombre, *figura});
        continue;
      }
    }
    if (lectura.aviso.isEmpty())
      lectura.aviso = Texto::tr("Se han dejado fuera líneas de %1 que no se entienden; la primera es la %2: %3.")
                          .arg(QFileInfo(archivo).fileName(), QString::number(n + 1), porQue);
    lectura.saltadas.append(linea);
  }
  return lectura;
}

QByteArray LineaDeZona(const QString& nombre, const Figura& figura) {
  return QStringLiteral("\"%1\",%2,%3\r\n").arg(nombre, figura.nombreDeForma(), figura.coordenadas()).toUtf8();
}

}  // namespace comun
