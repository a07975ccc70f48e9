// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/examen/examen.h"
#include "toolkit/containers.h"
#include "toolkit/control_array.h"
#include "toolkit/image.h"
#include "toolkit/simple_controls.h"

namespace brisoll {

// Professor Owl in the test panel: one of five faces commenting each answer by the
// percentage so far, and the check box that sends him away.
class Buho {
 public:
  Buho(tk::Container& ventana, examen::Examen& examen);

  tk::Frame marcoBuho;
  tk::CheckBox casillaBuho;
  tk::ControlArray<tk::Image> buhos;

  // The face for the answer just judged, when the owl is wanted.
  void muestra(bool correcta);
  // A test begins: the owl greets it with the percentage the previous one ended at,
  // before the score starts again.
  void saludaAlEmpezar();
  // Only the face of the last comment, as the program starts.
  void muestraElUltimo();

 private:
  // The owls are decoded when the first test begins: until then nobody sees them.
  void carga();
  void alPulsarCasilla();

  examen::Examen& examen_;
};

}  // namespace brisoll
