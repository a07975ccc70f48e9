// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/examen/examen.h"
#include "comun/lamina.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <functional>

namespace brisoll {

// How a test asks: one option per way of asking in the registry, under "TEST", with
// the blank map's tolerance for the picture on show on a row of its own. The choice
// and each picture's tolerance are kept in the settings.
class EleccionDeModo {
 public:
  EleccionDeModo(tk::Form& ventana, const comun::Lamina& dibujo);
  EleccionDeModo(const EleccionDeModo&) = delete;
  EleccionDeModo& operator=(const EleccionDeModo&) = delete;

  tk::Frame marcoModo;
  tk::ControlArray<tk::OptionButton> opcionesModo;
  tk::Label rotuloTolerancia;
  tk::TextBox cajaTolerancia;

  // The window's side, set before `conecta`: another way of asking was chosen.
  std::function<void()> alElegir;
  // Lays the panel out under the lesson's menu and restores the saved choice.
  void conecta();

  examen::ModoTest modoElegido() const;
  // The teacher's tolerance for the picture on show, in picture pixels.
  double tolerancia() const;
  void muestraTolerancia();

 private:
  const comun::Lamina& dibujo_;
  void alElegirModo(examen::ModoTest modo);
  void alCambiarTolerancia();
};

}  // namespace brisoll
