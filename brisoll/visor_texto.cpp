// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/visor_texto.h"

#include "brisoll/texto.h"

namespace brisoll {

// Builds the fixed-size viewer with a read-only text box and an Aceptar button, placed in twips,
// and makes Escape click Aceptar. muestra centres the window on its first showing and after the
// close box is used. Aceptar and the close box both empty the text.
VisorTexto::VisorTexto() : tk::Form(QStringLiteral("VisorTexto")) {
  setBorder(FixedDialog);
  setClientSize(6255, 3195);
  cajaTexto.setGeometry(240, 120, 5775, 2175);
  cajaTexto.setReadOnly(true);
  botonAceptar.setGeometry(2160, 2520, 1935, 495);
  botonAceptar.setCaption(Texto::tr("Aceptar"));
  teclaCerrar.onActivated = [this] { botonAceptar.click(); };
}

void VisorTexto::muestra() {
  if (cerrado_) centre();
  cerrado_ = false;
  show();
}

void VisorTexto::alPulsarAceptar() {
  cajaTexto.setText(QString());
  hide();
}

bool VisorTexto::alPedirCierre() {
  cajaTexto.setText(QString());
  cerrado_ = true;
  return true;
}

}  // namespace brisoll
