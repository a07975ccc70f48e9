// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class at a glance after pupils' results come in: each pupil's runs with
// score and time, each point with how many pupils missed it, and the same on paper.

#include "paginaweb/class_summary.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace brisoll {

class VentanaClase : public tk::Form {
 public:
  VentanaClase();

  tk::Label rotuloAlumnos{*this, QStringLiteral("rotuloAlumnos")};
  tk::ListBox listaAlumnos{*this, QStringLiteral("listaAlumnos")};
  tk::Label rotuloPuntos{*this, QStringLiteral("rotuloPuntos")};
  tk::ListBox listaPuntosFallados{*this, QStringLiteral("listaPuntosFallados")};
  tk::Button botonImprimir{*this, QStringLiteral("botonImprimir")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};

  void muestra(const QString& leccion, const paginaweb::ResumenDeClase& resumen);

 private:
  void imprime();

  QString leccion_;
  paginaweb::ResumenDeClase resumen_;
};

}  // namespace brisoll
