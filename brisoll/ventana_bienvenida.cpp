// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_bienvenida.h"

#include "brisoll/texto.h"

namespace brisoll {

VentanaBienvenida::VentanaBienvenida() : tk::Form(QStringLiteral("VentanaBienvenida")) {
  setBorder(NoBorder);
  setBackColor(QColor(192, 192, 192));
  setClientSize(8550, 5250);
  setModal(true);
  marco.setGeometry(105, 120, 8325, 5010);
  // Decoded beside the main window's building, ready by the time it is shown.
  // The picture has its words drawn in, so the catalogue names the drawing in the user's
  // language; a catalogue that has none of its own keeps the Spanish one.
  //: The welcome picture; English has its own drawing, bienvenida_en.gif.
  if (!imagen.loadPictureInBackground(Texto::tr(":/assets/bienvenida.gif")))
    imagen.loadPictureInBackground(QStringLiteral(":/assets/bienvenida.gif"));
  const QColor gris(192, 192, 192);
  botonAceptar.setGeometry(4830, 3555, 1485, 390);
  botonAceptar.setCaption(Texto::tr("Aceptar"));
  botonAceptar.setBackColor(gris);
  botonInformacion.setGeometry(6480, 3555, 1485, 390);
  botonInformacion.setCaption(Texto::tr("Información"));
  botonInformacion.setBackColor(gris);
  lineaRepaso.setGeometry(4830, 4050, 3510, 765);
  lineaRepaso.setWordWrap(true);
  for (tk::Shortcut* tecla : {&teclaAceptar, &teclaAceptarNumerico})
    tecla->onActivated = [this] { (botonInformacion.hasFocus() ? botonInformacion : botonAceptar).click(); };
  botonAceptar.onClick = [this] { alPulsarAceptar(); };
  // It stays in front of the main window until it is dismissed.
  onDeactivate = [this] {
    if (abierta == 1 && visible()) activate();
  };
  onCloseRequest = [this] {
    alPulsarAceptar();
    return true;
  };
}

void VentanaBienvenida::abre() { abierta = 1; }

void VentanaBienvenida::alPulsarAceptar() {
  abierta = 0;
  hide();
}

}  // namespace brisoll
