// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/results_import.h"

#include "paginaweb/results_file.h"
#include "paginaweb/texto.h"

#include <QFileInfo>

namespace paginaweb {

InformeDeImportacion importaResultados(historial::Historial& historia, const QString& ruta, const QStringList& nombres,
                                       const QStringList& archivos) {
  InformeDeImportacion informe;
  QList<historial::EjecucionDeAlumno> leidas;
  for (const QString& archivo : archivos) {
    const LecturaResultado lectura = leeArchivoResultado(archivo, ruta, nombres);
    if (!lectura.error.isEmpty()) {
      informe.rechazados << QStringLiteral("%1: %2").arg(QFileInfo(archivo).fileName(), lectura.error);
      continue;
    }
    const ResultadoDeAlumno& r = lectura.resultado;
    leidas.append({r.alumno, r.modo, r.clave, r.ejecucion});
  }
  if (leidas.isEmpty()) return informe;
  const int nuevas = historia.importa(leidas);
  if (nuevas < 0) {
    informe.errorHistorial = historia.ultimoError();
    return informe;
  }
  informe.nuevas = nuevas;
  informe.repetidas = static_cast<int>(leidas.size()) - nuevas;
  return informe;
}

QString textoDeInforme(const InformeDeImportacion& informe) {
  QStringList partes;
  if (!informe.errorHistorial.isEmpty()) {
    partes << Texto::tr("No se ha podido guardar ningún resultado en el historial:") << informe.errorHistorial;
  } else {
    partes << Texto::tr("Resultados nuevos: %1. Ya importados antes: %2.").arg(informe.nuevas).arg(informe.repetidas);
  }
  if (!informe.rechazados.isEmpty()) partes << Texto::tr("Estos archivos no se han importado:") << informe.rechazados;
  return partes.join(QLatin1Char('\n'));
}

}  // namespace paginaweb
