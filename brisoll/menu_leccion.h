// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/menu_button.h"

namespace brisoll {

// Sharing the lesson, in the room of one button of the editing column: a worksheet
// on paper, the lesson in one file, the web page and the results it brought back,
// and the lesson for a school's learning platform.
// The window connects each command to its handler.
class MenuLeccion {
 public:
  explicit MenuLeccion(tk::Container& ventana);
  // Its place in the column, in twips.
  void coloca(double left, double top, double width, double height);

  tk::MenuButton boton;
  tk::MenuEntry imprimirFicha{boton};
  tk::MenuEntry exportarLeccion{boton};
  tk::MenuEntry abrirLeccion{boton};
  tk::MenuEntry exportarPaginaWeb{boton};
  tk::MenuEntry exportarScorm{boton};
  tk::MenuEntry exportarMoodle{boton};
  tk::MenuEntry importarResultados{boton};
};

}  // namespace brisoll
