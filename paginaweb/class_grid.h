// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class against the points of one picture: which pupil got which point right,
// on the first attempt, the last or all of them, the points the class misses most,
// and the same grid as a spreadsheet a learning platform's grade import reads.
// Qt Core only, so that it is counted and tested without a window.

#include "historial/history.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace paginaweb {

// What a cell counts of a pupil's answers to a point. A first attempt is what the
// pupil knew; ten misses then five right answers would read 100 % counted as last.
enum class Intento { Primero, Ultimo, Todos };

// One answer a pupil gave to a point, in date order over the pupil's runs.
struct Intentos {
  QList<historial::Respuesta> respuestas;
  QList<QString> modos;  // the way of asking of the run each answer came from
};

struct CeldaDeClase {
  int aciertos = 0;
  int fallos = 0;
  bool preguntada() const { return aciertos + fallos > 0; }
  // The misses' answers counted in the cell, as read to the teacher.
  QStringList pulsado;
};

struct AlumnoDeClase {
  QString nombre;  // as first written, trimmed
  QString clave;   // the name compared: NFC, trimmed, case folded
  QDateTime ultimaFecha;
  QHash<QString, Intentos> porPunto;
};

struct PuntoDeRejilla {
  QString nombre;
  int preguntados = 0;          // pupils asked it
  int fallanPrimerIntento = 0;  // of them, those whose first answer was wrong
  double tasaPrimerIntento() const { return preguntados ? double(fallanPrimerIntento) / preguntados : -1; }
};

// The key two writings of one pupil's name share: the same letters in any Unicode
// form, any letter case, any spaces around.
QString claveDeAlumno(const QString& nombre);
// The name between directional isolates, so that a right-to-left name, or a mark
// left open in it, cannot turn around the rest of the line it is written in.
QString nombreAislado(const QString& nombre);

// Where each point of the picture at `imagen` lies, from its points file, in picture
// pixels; empty when the file is missing.
QHash<QString, QPointF> posicionesDePuntos(const QString& imagen);

class RejillaDeClase {
 public:
  // The runs of the pupils on one picture whose askable points are `puntos`, in
  // file order; `posiciones` (optional) places them, for the direction of a miss.
  RejillaDeClase(const QList<historial::EjecucionDeAlumno>& ejecuciones, const QStringList& puntos,
                 const QHash<QString, QPointF>& posiciones = {});

  void cuenta(Intento intento);
  Intento intento() const { return intento_; }

  // Columns: the points, the most missed on the first attempt first; never asked last.
  const QList<PuntoDeRejilla>& columnas() const { return columnas_; }
  // Rows: the pupils, the lowest percentage first, under the count chosen.
  const QList<AlumnoDeClase>& filas() const { return alumnos_; }
  const CeldaDeClase& celda(int fila, int columna) const;
  // Right answers over answers counted, 0-100, or -1 when nothing was asked.
  int porcentaje(int fila) const;
  // Pupils whose counted answers to the point were missed, over those asked, 0-100; -1 none.
  int tasaDeFallo(int columna) const;

  // "✓", "✗" or "–"; with all attempts, how many of each.
  QString simbolo(int fila, int columna) const;
  // The cell read as one sentence: "Ana, Francia: fallo, pulsó Bélgica".
  QString lectura(int fila, int columna) const;
  // The pupils who missed the point, each with what was answered instead.
  QStringList fallosDe(int columna) const;

  // The grid as CSV, UTF-8 with a header row: a pupil a row, a point a column (1
  // right, 0 wrong, empty not asked; the share right with all attempts), then the
  // percentage and the date of the pupil's last run.
  QByteArray csv() const;

 private:
  void ordenaFilas();
  QString descripcionDeFallo(const QString& punto, const historial::Respuesta& r, const QString& modo) const;

  Intento intento_ = Intento::Primero;
  QList<PuntoDeRejilla> columnas_;
  QList<AlumnoDeClase> alumnos_;
  QHash<QString, QPointF> posiciones_;
  // Row by row, column by column, under the count chosen.
  QList<QList<CeldaDeClase>> celdas_;
};

}  // namespace paginaweb
