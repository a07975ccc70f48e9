// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file of results a pupil saves from a lesson's web page, read back by the
// teacher's program. The file comes from outside: every field is checked against
// the lesson and against the test's own rules before anything of it is kept.

#include "historial/history.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace paginaweb {

struct ResultadoDeAlumno {
  QString alumno;
  QString imagen;  // the picture's file name as the page knew it
  QString modo;    // the way of asking: "Con marcas", "Mapa mudo", "Escribir nombre"
  historial::Ejecucion ejecucion;
  QString codigo;  // the short code the page showed, "1A2B-3C4D"
  QString clave;   // the whole digest behind it: the same file gives the same key
};

struct LecturaResultado {
  ResultadoDeAlumno resultado;  // the run just finished
  // Every run the file carries, oldest first, each once: the runs not yet saved
  // when the page wrote them, or the run just finished alone in an older file.
  QList<ResultadoDeAlumno> ejecuciones;
  // "run N of M: reason" for each of those runs refused; the others stand.
  QStringList rechazadas;
  QString error;  // empty when the file is whole and belongs to the lesson
};

// The most runs one file carries: the page drops the oldest beyond them.
inline constexpr qsizetype EjecucionesMaximas = 200;

// The largest results file read: fifty answers with long names fit many times over.
inline constexpr qint64 TamanoMaximoResultados = qint64{4} * 1024 * 1024;

// Reads a results file for the lesson whose askable point names are `nombres`.
// `ruta` is the picture the runs are kept under in the history.
LecturaResultado leeResultado(const QByteArray& datos, const QString& ruta, const QStringList& nombres);
LecturaResultado leeArchivoResultado(const QString& archivo, const QString& ruta, const QStringList& nombres);

// The text the verification code is the digest of, as the page builds it.
QString textoVerificado(const ResultadoDeAlumno& r, const QString& fecha);

}  // namespace paginaweb
