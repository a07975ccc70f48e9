// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every answer kept in a history file, read for the review schedule and for the
// tools that judge it. The file is opened read-only and never migrated: a
// history that cannot be read gives no answers, and the reason.

#include "historial/schedule.h"

#include <QList>
#include <QString>
#include <optional>

namespace historial {

struct RespuestaGuardada {
  Elemento elemento;
  Contestacion contestacion;
};

// The answers in the order they were given: by the date of their run, then in
// the run's own order. Each answer carries its run's date.
// A pupil's name keeps that pupil's answers alone; the empty one keeps everyone's.
QList<RespuestaGuardada> leeRespuestasGuardadas(const QString& ruta, QString* error = nullptr,
                                                const QString& alumno = QString());

// The same answers gathered by item, each item's oldest first.
Historias agrupaPorElemento(const QList<RespuestaGuardada>& respuestas);
// The same as leeRespuestasGuardadas then agrupaPorElemento, without the list between.
Historias leeHistorias(const QString& ruta, QString* error = nullptr, const QString& alumno = QString());

// What the schedule knows of the user's answers: those given on one picture or
// glossary (on every file of both programs, with neither named), gathered by item,
// from the history's file and from its runs still waiting in memory. The only
// place a window reads answers from, so that any narrowing goes here.
Historias historiasDe(Historial& historial, std::optional<Programa> programa = std::nullopt,
                      const std::optional<QString>& ruta = std::nullopt, const QString& alumno = QString());
// The same from the history's file at `historial` and the runs still waiting
// `enEspera`: no Historial object, so that another thread may read.
Historias historiasDe(const QString& historial, const QList<Ejecucion>& enEspera, std::optional<Programa> programa,
                      const std::optional<QString>& ruta, const QString& alumno);

}  // namespace historial
