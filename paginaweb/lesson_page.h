// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson as one web page that any browser opens offline: the picture on show
// with its points, their texts and the pictures and texts its links open, and
// the test, with the desktop program's rules, written in the page's own code.
// Qt Core only: the command line exports without a window.

#include "comun/figura.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace paginaweb {

enum class TipoEnlace { Ninguno, Imagen, Texto, Sonido, Falta };

struct PuntoDePagina {
  QString nombre;
  float x = 0;
  int32_t y = 0;
  // Where a blank-map click answers it, when it has an area.
  std::optional<comun::Zona> zona;
  // The point's text from the picture's definitions, else from "comun.def", whose
  // origin is then named after the title as the program names it.
  std::optional<QString> texto;
  bool textoComun = false;
  TipoEnlace enlace = TipoEnlace::Ninguno;
  int imagenEnlazada = -1;  // for a picture link: its place in the lesson
  QString textoEnlazado;    // for a text link: the file's text
};

struct ImagenDePagina {
  QString ruta;     // absolute, on disk
  QString archivo;  // the file's name, which the page and its results show
  QByteArray datos;
  QByteArray tipo;  // "image/jpeg" or "image/gif"
  QList<PuntoDePagina> puntos;
  // The fingerprint of its askable point names, as the history keeps it.
  QString huella;
  // How far from a point, in picture pixels, a blank-map click still counts; 0 for
  // the program's default.
  double tolerancia = 0;
};

struct LeccionDePagina {
  QList<ImagenDePagina> imagenes;  // the picture on show first
  QStringList fuera;               // links left out: outside the folder or missing
  QString error;                   // empty when the lesson could be read
  // In a SCORM package, the percentage that passes when the platform names none;
  // below 0 for the page on its own.
  int aprobado = -1;
};

// The picture at `imagen` with its points and texts, and the pictures and texts
// its links open in its folder, one link deep, as a lesson .zip holds them.
LeccionDePagina reuneLeccion(const QString& imagen);

// The whole page, UTF-8. Only with BRISOLL_PAGINA_DE_PRUEBAS set in the environment
// does the page open its clock and its comparisons to the browser tests.
QByteArray escribePagina(const LeccionDePagina& leccion);

// The blank map's tolerance the teacher set for a picture, by its absolute path.
using ToleranciaDeImagen = std::function<double(const QString&)>;

// Gathers and writes in one step, replacing `destino` only once it is complete.
// Empty when it worked; otherwise what went wrong, for the user. Links left out
// are added to `fuera`.
QString exportaPagina(const QString& imagen, const QString& destino, QStringList* fuera = nullptr,
                      const ToleranciaDeImagen& tolerancia = {});

}  // namespace paginaweb
