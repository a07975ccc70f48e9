// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/buho.h"

#include "brisoll/texto.h"

namespace brisoll {

// The frame, check box and five stretched faces are built on ventana under these names; examen is
// kept by reference for the owl's lifetime.
Buho::Buho(tk::Container& ventana, examen::Examen& examen)
    : marcoBuho(ventana, QStringLiteral("marcoBuho")),
      casillaBuho(marcoBuho, QStringLiteral("casillaBuho")),
      buhos(marcoBuho, QStringLiteral("buhos"), 5, tk::Image::Stretch),
      examen_(examen) {
  casillaBuho.onClick = [this] { alPulsarCasilla(); };
  // The pleased owl's own word, shown when the pointer rests on it.
  buhos[0].setToolTip(Texto::tr("Yupiiii"));
}

void Buho::muestra(bool correcta) {
  if (casillaBuho.value() == 0) return;
  // Hides the current face before comentaRespuesta may change the index, then shows the new one.
  buhos[examen_.buho()].hide();
  examen_.comentaRespuesta(correcta);
  buhos[examen_.buho()].show();
}

void Buho::saludaAlEmpezar() {
  carga();
  if (casillaBuho.value() == 1) muestra(true);
}

void Buho::muestraElUltimo() {
  for (int i = 0; i < buhos.size(); ++i) buhos[i].hide();
  buhos[examen_.buho()].show();
}

void Buho::carga() {
  // The first face's picture stands for all five, so the pictures are loaded once.
  if (buhos[0].hasPicture()) return;
  for (int i = 0; i < buhos.size(); ++i) buhos[i].loadPicture(QStringLiteral(":/assets/buho%1.gif").arg(i));
}

void Buho::alPulsarCasilla() {
  // Checking the box calls muestra(true), which reports a right answer to comentaRespuesta.
  if (casillaBuho.value() == 1)
    muestra(true);
  else
    buhos[examen_.buho()].hide();
}

}  // namespace brisoll
