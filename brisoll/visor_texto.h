// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text viewer: shows a point's text or a linked text file.

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"

namespace brisoll {

class VisorTexto : public tk::Form {
 public:
  VisorTexto();
  tk::TextArea cajaTexto{*this, QStringLiteral("cajaTexto")};
  tk::Button botonAceptar{*this, QStringLiteral("botonAceptar")};
  // Escape closes the text as "Aceptar" does.
  tk::Shortcut teclaCerrar{*this, QStringLiteral("Escape")};

  // Shows the window without blocking the main one; after the close box it comes
  // back centred, as a window loaded anew.
  void muestra();
  // "Aceptar".
  void alPulsarAceptar();
  // The close box: the window goes with its text.
  bool alPedirCierre();

 private:
  bool cerrado_ = true;
};

}  // namespace brisoll
