/*
 * Shows one of five owl pictures at a time, tracking the visible one in buhoActual and hiding the
 * previous one before showing the new one.
 */
#include "brisoll/shell/main_window.h"
#include "brisoll/quiz/test_math.h"

namespace brisoll {

void VentanaPrincipal::muestraBuho(const int16_t& i) {
  if (casillaBuho.value() == 0) return;
  const int b = BuhoParaRespuesta(porcentaje, i != 0);
  buhos[buhoActual].hide();
  buhos[b].show();
  buhoActual = static_cast<int16_t>(b);
}

void VentanaPrincipal::cargaBuhos() {
  // A picture already in the first slot skips loading the five again.
  if (buhos[0].hasPicture()) return;
  for (int i = 0; i < 5; ++i) buhos[i].loadPicture(QStringLiteral(":/assets/buho%1.gif").arg(i));
}

void VentanaPrincipal::alPulsarCasillaBuho() {
  if (casillaBuho.value() == 1)
    muestraBuho(1);
  else
    buhos[buhoActual].hide();
}

}  // namespace brisoll
