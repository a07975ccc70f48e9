// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/results_import.h"

#include "paginaweb/results_file.h"
#include "paginaweb/texto.h"

#include <QDir>
#include <QFileInfo>

namespace paginaweb {

// Each file is read on its own, and every run it accepts is queued together with the name of its
// file at the same position. All queued runs then go to the history in one importa call. The
// outcome at position i is reported against run i and file i. A file that fails as a whole adds
// only its reason and stores nothing.
InformeDeImportacion importaResultados(historial::Historial& historia, const QString& ruta, const QStringList& nombres,
                                       const QStringList& archivos) {
  InformeDeImportacion informe;
  QList<historial::EjecucionDeAlumno> leidas;
  // This list runs parallel to leidas, one file name per queued run, so that a refusal coming back
  // from the history can name the file it came from.
  QStringList deArchivo;
  for (const QString& archivo : archivos) {
    const LecturaResultado lectura = leeArchivoResultado(archivo, ruta, nombres);
    if (!lectura.error.isEmpty()) {
      informe.rechazados << QStringLiteral("%1: %2").arg(QFileInfo(archivo).fileName(), lectura.error);
      continue;
    }
    const QString nombre = QFileInfo(archivo).fileName();
    // A refused run is reported here, but the file's other runs still go on to the history.
    for (const QString& motivo : lectura.rechazadas) informe.rechazados << QStringLiteral("%1, %2").arg(nombre, motivo);
    for (const ResultadoDeAlumno& r : lectura.ejecuciones) {
      historial::Ejecucion e = r.ejecucion;
      // The picture's path as the programs store their own runs, so that the pupil's
      // progress finds them.
      e.ruta = QFileInfo(ruta).absoluteFilePath();
      e.modo = r.modo;
      e.alumno = r.alumno;
      leidas.append({r.alumno, r.modo, r.clave, e});
      deArchivo.append(nombre);
    }
  }
  // When no file gave a run, the history is never touched, and both counts stay at zero.
  if (leidas.isEmpty()) return informe;
  const std::optional<QList<historial::Importada>> hechas = historia.importa(leidas);
  // If importa fails, none of the runs are counted, and the history's last error takes the place
  // of the counts in the report.
  if (!hechas) {
    informe.errorHistorial = historia.ultimoError();
    return informe;
  }
  for (qsizetype i = 0; i < hechas->size(); ++i) {
    const historial::Importada& hecha = hechas->at(i);
    switch (hecha.estado) {
      case historial::Importada::Estado::Nueva:
        ++informe.nuevas;
        break;
      case historial::Importada::Estado::Repetida:
        ++informe.repetidas;
        break;
      case historial::Importada::Estado::FechaNoValida:
        // The run's date is shown in ISO form, so the user can see which date the history would
        // not take.
        informe.rechazados << QStringLiteral("%1: %2").arg(
            deArchivo[i], Texto::tr("La fecha del resultado (%1) no cabe en el historial.")
                              .arg(leidas[i].ejecucion.fecha.toString(Qt::ISODate)));
        break;
      case historial::Importada::Estado::Rechazada:
        informe.rechazados << QStringLiteral("%1: %2").arg(
            deArchivo[i], Texto::tr("El historial no ha aceptado el resultado: %1").arg(hecha.motivo));
        break;
    }
  }
  return informe;
}

// A path that is not a folder is passed through untouched, even if nothing exists there. A folder
// gives its readable *.json files, sorted by name regardless of case, without looking in
// subfolders.
QStringList archivosDeResultados(const QStringList& rutas) {
  QStringList archivos;
  for (const QString& ruta : rutas) {
    const QFileInfo info(ruta);
    if (!info.isDir()) {
      archivos << ruta;
      continue;
    }
    const QDir carpeta(ruta);
    for (const QString& nombre :
         carpeta.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
      archivos << QDir::toNativeSeparators(carpeta.filePath(nombre));
  }
  return archivos;
}

// With 2 new runs, 1 repeated and one refused file, the report has three lines: "Resultados
// nuevos: 2. Ya importados antes: 1.", the heading for refused files, and that file's "name:
// reason".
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
