// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The welcome window shown over the main window at start-up.

#include "aprendizaje/linea_de_repaso.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"

#include <cstdint>

namespace brisoll {

class VentanaBienvenida : public tk::Form {
 public:
  VentanaBienvenida();
  void abre();
  // "Aceptar", Enter or the close box: the main window is the user's.
  void alPulsarAceptar();

  // 1 from loading until the user dismisses the window; start-up waits on it.
  int16_t abierta = 0;

  tk::PictureBox marco{*this, QStringLiteral("marco")};
  tk::Image imagen{marco, QStringLiteral("marco.Image")};
  tk::Button botonAceptar{*this, QStringLiteral("botonAceptar")};
  tk::Button botonInformacion{*this, QStringLiteral("botonInformacion")};
  // What is due today, under the buttons, on the picture's bare floor.
  aprendizaje::LineaDeRepaso lineaRepaso{*this, QStringLiteral("lineaRepaso")};
  // Enter, on the main keys or the keypad, accepts, unless "Información" has the focus.
  tk::Shortcut teclaAceptar{*this, QStringLiteral("Return")};
  tk::Shortcut teclaAceptarNumerico{*this, QStringLiteral("Enter")};
};

}  // namespace brisoll
