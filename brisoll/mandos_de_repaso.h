// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aprendizaje/ajustes_repaso.h"
#include "comun/aviso.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"
#include "toolkit/timer.h"

namespace brisoll {

// The pupil's own controls around a test, in the left column: "Repaso" in editing,
// and during a test "No lo sé" (or "Siguiente" while a correction waits) with the
// choice of going on by itself after a miss. The window connects them.
class MandosDeRepaso {
 public:
  explicit MandosDeRepaso(tk::Form& ventana);
  // "Repaso" in editing, the others from `arribaDelTest` down during a test; in twips.
  void coloca(double left, double arribaDeRepaso, double arribaDelTest, double width);

  tk::Button botonRepaso;
  tk::Button botonNoLoSe;
  tk::Button botonSiguiente;
  tk::CheckBox casillaSiguienteSola;
  // "?" outside a text box, where "No lo sé" is what it can mean.
  tk::Shortcut teclaNoLoSe;
  // The correction's pause when the pupil chose it.
  tk::Timer relojCorreccion{aprendizaje::PausaTrasFalloMs};
  // "Repaso" is weighed once, after whatever changed what is due has finished.
  tk::Timer relojBotonRepaso{0};
  comun::Suscripcion puntosCambiados;
};

}  // namespace brisoll
