// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/texto.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::conectaModos() {
  // What is due is kept for each way of asking.
  modos.alElegir = [this] { repaso.relojBotonRepaso.setEnabled(true); };
  modos.conecta();
  // The buttons under the ways of asking follow them down, however many ways there are.
  leccion.botonClase.setTop(modos.marcoModo.top() + modos.marcoModo.height() + 75);
  repaso.botonRepaso.setTop(leccion.botonClase.top() + leccion.botonClase.height() + 75);

  cajaRespuesta.setGeometry(75, 8175, 1935, 315);
  cajaRespuesta.setToolTip(Texto::tr("Escribe el nombre del punto señalado y pulsa Intro."));
  cajaRespuesta.onKeyPress = [this](int& tecla) {
    if (formaEnVentana_) formaEnVentana_->alTeclearRespuesta(tecla);
  };
  cajaRespuesta.hide();
  rotuloSolucion.setGeometry(75, 8550, 1935, 375);
  rotuloSolucion.setAlignment(tk::Alignment::Center);
  rotuloSolucion.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  rotuloSolucion.setBackColor(QColor(0xff, 0xf4, 0xc0));
  rotuloSolucion.setBorder(true);
  rotuloSolucion.hide();
  lineaFallo.setColor(QColor(0xc0, 0x00, 0x00));
  lineaFallo.hide();
}

void VentanaPrincipal::borraSenalesDelModo() {
  lineaFallo.hide();
  rotuloSolucion.hide();
  examen.puntoRespondido = -1;
}

}  // namespace brisoll
