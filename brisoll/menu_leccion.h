// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/menu_button.h"
#include "toolkit/simple_controls.h"

#include <QString>
#include <memory>

namespace brisoll {

class VentanaClase;
class VentanaPrincipal;

// Sharing the lesson, in the room of one button of the editing column: a worksheet
// on paper, the lesson in one file, the web page and the results it brought back,
// and the lesson for a school's learning platform; beside it the teacher's class on
// the picture on show.
class MenuLeccion {
 public:
  explicit MenuLeccion(VentanaPrincipal& ventana);
  ~MenuLeccion();
  MenuLeccion(const MenuLeccion&) = delete;
  MenuLeccion& operator=(const MenuLeccion&) = delete;
  // Its place in the column, in twips.
  void coloca(double left, double top, double width, double height);
  // The commands and their keys, once the window's controls all exist.
  void conecta();

  tk::MenuButton boton;
  tk::MenuEntry imprimirFicha{boton};
  tk::MenuEntry exportarLeccion{boton};
  tk::MenuEntry abrirLeccion{boton};
  tk::MenuEntry exportarPaginaWeb{boton};
  tk::MenuEntry exportarScorm{boton};
  tk::MenuEntry exportarMoodle{boton};
  tk::MenuEntry importarResultados{boton};
  tk::Button botonClase;

  // Unpacks a lesson beside its .zip, or the questions of a Moodle file, and opens
  // its picture.
  void abreLeccion(const QString& archivo);
  // Built when first opened: the class grid is not needed to start.
  VentanaClase& ventanaClase();

 private:
  void alPulsarImprimirFicha();
  void alPulsarExportarLeccion();
  void alPulsarAbrirLeccion();
  void alPulsarExportarPaginaWeb();
  void alPulsarImportarResultados();
  void alPulsarClase();

  VentanaPrincipal& ventana_;
  std::unique_ptr<VentanaClase> ventanaClase_;
};

}  // namespace brisoll
