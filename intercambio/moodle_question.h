// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture and its points as a Moodle "drag and drop markers" question (Moodle
// XML, question type ddmarker), and such questions back into pictures and points,
// so that a lesson goes into a school's question bank and a teacher's questions
// come into the program.

#include "comun/figura.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace intercambio {

struct MarcaDeMoodle {
  QString nombre;
  comun::Figura zona;
};

struct PreguntaDeMoodle {
  QString nombre;
  QString enunciado;  // plain text
  QString archivoImagen;
  QByteArray imagen;
  // One per drop zone, in their order; marks of one name share one marker.
  QList<MarcaDeMoodle> marcas;
};

// One <quiz> with one ddmarker <question> each, UTF-8.
QByteArray escribeMoodleXml(const QList<PreguntaDeMoodle>& preguntas);

struct LecturaDeMoodle {
  QList<PreguntaDeMoodle> preguntas;  // the ddmarker questions, in file order
  QStringList avisos;                 // what was left out, and why, for the user
  QString error;                      // the file could not be read at all
};

// Every other kind of question is passed over; a drop zone that breaks Moodle's
// rules or names no marker is left out and told in `avisos`. Marker texts come
// as plain text: Moodle writes them as HTML.
LecturaDeMoodle leeMoodleXml(const QByteArray& xml);

// The largest picture sent: older Moodles shrink a larger background on saving
// and leave its drop zones where they were.
inline constexpr int AnchoMaximoMoodle = 600;
inline constexpr int AltoMaximoMoodle = 400;

// The picture at `imagen` with its points, each plain point's drop zone a circle
// of `tolerancia` picture pixels, scaled down with the picture when it is larger
// than Moodle's limit. Empty when written; otherwise why not. Points left out are
// told in `avisos`.
QString exportaAMoodle(const QString& imagen, const QString& destino, double tolerancia, QStringList* avisos = nullptr);

struct ImportacionDeMoodle {
  QStringList imagenes;  // the pictures written, absolute paths
  // For each picture whose zones are all circles, the radius most of them share:
  // the blank map's tolerance the question asks for. 0 otherwise.
  QList<int> radios;
  QStringList avisos;
  QString error;
};

// Each ddmarker question of the file at `xml` as a picture in `carpeta` (made when
// missing) with its points file, each point at the middle of its drop zone, and
// the zones themselves beside them in "<name>.ZON". No file already there is
// replaced: a picture takes a free name.
ImportacionDeMoodle importaDeMoodle(const QString& xml, const QString& carpeta);

// The folder a question file is opened into: beside it, named after it, new.
QString carpetaParaPregunta(const QString& xml);

}  // namespace intercambio
