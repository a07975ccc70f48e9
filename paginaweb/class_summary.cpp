// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/class_summary.h"

#include "paginaweb/texto.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace paginaweb {

// Taken by value so the runs can be sorted and then moved into the summary; the sort is by name in
// the locale's order, then by date, stable for equal ones.
ResumenDeClase resumeClase(QList<historial::EjecucionDeAlumno> ejecuciones) {
  ResumenDeClase resumen;
  std::stable_sort(ejecuciones.begin(), ejecuciones.end(), [](const auto& a, const auto& b) {
    const int orden = QString::localeAwareCompare(a.alumno, b.alumno);
    if (orden != 0) return orden < 0;
    return a.ejecucion.fecha < b.ejecucion.fecha;
  });
  // A pupil who missed a point in two runs is one pupil who missed it.
  QHash<QString, QSet<QString>> preguntados;
  QHash<QString, QSet<QString>> fallados;
  for (const historial::EjecucionDeAlumno& a : ejecuciones) {
    for (const historial::Respuesta& r : a.ejecucion.respuestas) {
      // Pupils are keyed by the name exactly as written, so names differing in case or spaces
      // count as two pupils here.
      preguntados[r.pregunta].insert(a.alumno);
      if (!r.acierto) fallados[r.pregunta].insert(a.alumno);
    }
  }
  // One entry per point anyone was asked; its count of missing pupils is 0 when the point has no
  // set in `fallados`.
  for (auto it = preguntados.cbegin(); it != preguntados.cend(); ++it)
    resumen.puntos.append(
        {it.key(), static_cast<int>(fallados.value(it.key()).size()), static_cast<int>(it.value().size())});
  // Most pupils missing first, ties by point name; each point name is a distinct hash key, so the
  // order is complete.
  std::sort(resumen.puntos.begin(), resumen.puntos.end(), [](const PuntoDeClase& a, const PuntoDeClase& b) {
    if (a.alumnosQueFallan != b.alumnosQueFallan) return a.alumnosQueFallan > b.alumnosQueFallan;
    return QString::localeAwareCompare(a.punto, b.punto) < 0;
  });
  resumen.ejecuciones = std::move(ejecuciones);
  return resumen;
}

QStringList lineasDeAlumnos(const ResumenDeClase& resumen) {
  QStringList lineas;
  // Dates follow the Spanish day/month order whatever the system's language.
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  for (const historial::EjecucionDeAlumno& a : resumen.ejecuciones) {
    const historial::Ejecucion& e = a.ejecucion;
    // One arg() for all, so that a "%2" in a pupil's name stays as typed.
    lineas << Texto::tr("%1: %2 % (%3 de %4) en %5 s, %6")
                  .arg(a.alumno, QString::number(e.porcentaje), QString::number(e.aciertos),
                       QString::number(e.preguntas), QString::number(e.segundos),
                       espanol.toString(e.fecha, QStringLiteral("d/M/yyyy H:mm")));
  }
  return lineas;
}

QStringList lineasDePuntos(const ResumenDeClase& resumen) {
  QStringList lineas;
  // The singular wording is chosen when exactly one pupil was asked.
  for (const PuntoDeClase& p : resumen.puntos)
    lineas << Texto::tr("%1: %2 de %3 %4")
                  .arg(p.punto, QString::number(p.alumnosQueFallan), QString::number(p.alumnos),
                       p.alumnos == 1 ? Texto::tr("alumno lo falla") : Texto::tr("alumnos lo fallan"));
  return lineas;
}

}  // namespace paginaweb
