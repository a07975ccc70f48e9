// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

// Hides the owl on show, lets the test choose the next one from the answer, and shows that one;
// nothing happens while the box is unticked.
void VentanaPrincipal::muestraBuho(bool correcta) {
  if (casillaBuho.value() == 0) return;
  buhos[examen.buho()].hide();
  examen.comentaRespuesta(correcta);
  buhos[examen.buho()].show();
}

void VentanaPrincipal::cargaBuhos() {
  // Pictures load only once: an owl 0 that already has a picture means the loop below has run.
  if (buhos[0].hasPicture()) return;
  for (int i = 0; i < 5; ++i) buhos[i].loadPicture(QStringLiteral(":/assets/buho%1.gif").arg(i));
}

void VentanaPrincipal::alPulsarCasillaBuho() {
  // Ticking the box shows an owl as after a right answer; unticking hides the one on show.
  if (casillaBuho.value() == 1)
    muestraBuho(true);
  else
    buhos[examen.buho()].hide();
}

}  // namespace brisoll
