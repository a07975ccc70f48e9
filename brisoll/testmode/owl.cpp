#include "brisoll/shell/form1.h"
#include "brisoll/testmode/test_math.h"

void Form1::MuestraBuho(const int16_t& i) {
  if (Check1.value() == 0) return;
  const int b = BuhoParaRespuesta(Porcentaje, i != 0);
  Image2[BuhoActual].hide();
  Image2[b].show();
  BuhoActual = static_cast<int16_t>(b);
}

void Form1::Check1_Click() {
  if (Check1.value() == 1)
    MuestraBuho(1);
  else
    Image2[BuhoActual].hide();
}
