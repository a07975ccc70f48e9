// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The teacher's class at a glance: every pupil against every point of the picture,
// the points the class misses most on the left, who missed a point and what they
// clicked instead, the class's misses on the picture, and the grid on paper or as
// a spreadsheet. Pupils' results files dropped on it are imported.

#include "brisoll/mapa_de_clase.h"
#include "historial/history.h"
#include "paginaweb/class_grid.h"
#include "paginaweb/results_import.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/table_grid.h"

#include <functional>
#include <memory>

namespace brisoll {

// What the import did, in a window whose list the teacher can read at leisure,
// select and copy.
class VentanaInformeDeImportacion : public tk::Form {
 public:
  VentanaInformeDeImportacion();

  tk::Label rotuloResumen{*this, QStringLiteral("rotuloResumen")};
  tk::TextArea textoInforme{*this, QStringLiteral("textoInforme")};
  tk::Button botonCopiar{*this, QStringLiteral("botonCopiar")};
  tk::Button botonAceptar{*this, QStringLiteral("botonAceptar")};

  void muestra(const paginaweb::InformeDeImportacion& informe);
};

class VentanaClase : public tk::Form {
 public:
  VentanaClase();

  tk::Label rotuloCuenta{*this, QStringLiteral("rotuloCuenta")};
  tk::OptionButton opcionPrimero{*this, QStringLiteral("opcionPrimero")};
  tk::OptionButton opcionUltimo{*this, QStringLiteral("opcionUltimo")};
  tk::OptionButton opcionTodos{*this, QStringLiteral("opcionTodos")};
  tk::Label rotuloRejilla{*this, QStringLiteral("rotuloRejilla")};
  tk::Grid rejilla{*this, QStringLiteral("rejilla")};
  tk::Label rotuloFallos{*this, QStringLiteral("rotuloFallos")};
  tk::ListBox listaFallos{*this, QStringLiteral("listaFallos")};
  tk::Button botonVerEnImagen{*this, QStringLiteral("botonVerEnImagen")};
  tk::Button botonExportar{*this, QStringLiteral("botonExportar")};
  tk::Button botonImprimir{*this, QStringLiteral("botonImprimir")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};

  // The class of the picture at `imagen`, whose askable points are `nombres`, as
  // the history holds it; the history must outlive the window's use of it.
  void abre(historial::Historial& historia, const QString& imagen, const QStringList& nombres);
  // Brings the files in (a folder for the results files in it) for the picture
  // opened, reports what became of them, and shows the class.
  paginaweb::InformeDeImportacion importa(const QStringList& archivos);
  // The picture the class window is about, or empty before it is first opened.
  QString imagen() const { return imagen_; }
  const paginaweb::RejillaDeClase* modelo() const { return modelo_.get(); }

  // New runs came in: they count in the pupils' schedules from now on.
  std::function<void()> onNuevosResultados;

  VentanaInformeDeImportacion informe;
  VentanaMapaDeClase mapa;

 private:
  void relee();
  void llenaRejilla();
  void alCambiarCelda();
  void cuenta(paginaweb::Intento intento);
  void coloca();
  void exportaCsv();
  void imprime();
  void verEnImagen();

  historial::Historial* historia_ = nullptr;
  QString imagen_;
  QStringList nombres_;
  std::unique_ptr<paginaweb::RejillaDeClase> modelo_;
  bool tamanoLeido_ = false;
};

}  // namespace brisoll
