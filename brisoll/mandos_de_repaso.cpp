// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/mandos_de_repaso.h"

#include "brisoll/texto.h"

namespace brisoll {

namespace {

// The longer sentence a screen reader gives after the caption, and the tooltip.
void describe(tk::Control& control, const QString& descripcion) {
  control.setAccessibleDescription(descripcion);
  control.setToolTip(descripcion);
}

}  // namespace

MandosDeRepaso::MandosDeRepaso(tk::Form& ventana)
    : botonRepaso(ventana, QStringLiteral("botonRepaso")),
      botonNoLoSe(ventana, QStringLiteral("botonNoLoSe")),
      botonSiguiente(ventana, QStringLiteral("botonSiguiente")),
      casillaSiguienteSola(ventana, QStringLiteral("casillaSiguienteSola")),
      teclaNoLoSe(ventana, QStringLiteral("?")) {
  const tk::Font grande{QStringLiteral("MS Sans Serif"), 9.75, true};
  botonRepaso.setCaption(Texto::tr("Repaso"));
  describe(
      botonRepaso,
      Texto::tr("Un test de lo que toca repasar hoy en esta imagen, lo más atrasado primero, y luego algo nuevo."));
  botonRepaso.setBackColor(QColor(255, 192, 255));
  botonRepaso.setFont(grande);
  botonNoLoSe.setCaption(Texto::tr("No lo sé"));
  describe(botonNoLoSe, Texto::tr("Muestra el punto y cuenta la pregunta como fallada (tecla ?)."));
  botonSiguiente.setCaption(Texto::tr("Siguiente"));
  describe(botonSiguiente, Texto::tr("La siguiente pregunta, como Intro en la respuesta."));
  for (tk::Button* b : {&botonNoLoSe, &botonSiguiente}) b->setFont(grande);
  casillaSiguienteSola.setCaption(Texto::tr("Seguir solo a los 2 s"));
  describe(casillaSiguienteSola,
           Texto::tr("Tras un fallo, la siguiente pregunta llega sola a los 2 segundos, sin Intro ni clic."));
  casillaSiguienteSola.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  casillaSiguienteSola.setValue(aprendizaje::siguienteSolaTrasFallo() ? 1 : 0);
  botonNoLoSe.hide();
  botonSiguiente.hide();
  casillaSiguienteSola.hide();
}

void MandosDeRepaso::coloca(double left, double arribaDeRepaso, double arribaDelTest, double width) {
  botonRepaso.setGeometry(left, arribaDeRepaso, width, 390);
  botonNoLoSe.setGeometry(left, arribaDelTest, width, 390);
  botonSiguiente.setGeometry(left, arribaDelTest, width, 390);
  casillaSiguienteSola.setGeometry(left + 30, arribaDelTest + 450, width - 30, 300);
}

}  // namespace brisoll
