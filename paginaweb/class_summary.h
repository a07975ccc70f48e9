// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class at a glance, from the pupils' runs on one lesson: each run with its
// score and time, and each point with how many pupils missed it, worst first.

#include "historial/history.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace paginaweb {

struct PuntoDeClase {
  QString punto;
  int alumnosQueFallan = 0;
  int alumnos = 0;  // pupils who were asked it
};

struct ResumenDeClase {
  QList<historial::EjecucionDeAlumno> ejecuciones;  // by pupil, then date
  QList<PuntoDeClase> puntos;
};

ResumenDeClase resumeClase(QList<historial::EjecucionDeAlumno> ejecuciones);

// The summary as lines of text, the same on screen and on paper.
QStringList lineasDeAlumnos(const ResumenDeClase& resumen);
QStringList lineasDePuntos(const ResumenDeClase& resumen);

}  // namespace paginaweb
