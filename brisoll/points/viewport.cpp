#include "brisoll/shell/form1.h"

#include <algorithm>
#include <cmath>

void Form1::ColocaMarcador(int i) {
  PPuntos[i].move(LeftMarcador(static_cast<float>(Image1.left()), PuntoX[i]),
                  TopMarcador(static_cast<float>(Image1.top()), PuntoY[i]));
}

namespace {
// One scroll unit moves the picture by a hundredth of its excess plus a twip; an
// arrow click moves about 50 pixels, a click in the trough most of a view.
void AjustaPasos(tk::ScrollBar& barra, double imagen, double vista) {
  const double unidad = std::max(1.0, (imagen - vista) / 100.0 + 1.0);
  const int pequeño = std::clamp(static_cast<int>(std::ceil(750.0 / unidad)), 1, 100);
  const int grande = std::clamp(static_cast<int>(vista * 0.9 / unidad), pequeño, 100);
  barra.setSteps(pequeño, grande);
}
}  // namespace

void Form1::EncajaImagen() {
  if (Image1.width() >= Picture1.width()) {
    Image1.setLeft(0);
    HScroll1.setEnabled(true);
    AjustaPasos(HScroll1, Image1.width(), Picture1.width());
    HScroll1.setValue(0);
  } else {
    Image1.setLeft(std::trunc((Picture1.width() - Image1.width()) / 2));
    HScroll1.setEnabled(false);
  }
  if (Image1.height() >= Picture1.height()) {
    Image1.setTop(0);
    VScroll1.setEnabled(true);
    AjustaPasos(VScroll1, Image1.height(), Picture1.height());
    VScroll1.setValue(0);
  } else {
    Image1.setTop(std::trunc((Picture1.height() - Image1.height()) / 2));
    VScroll1.setEnabled(false);
  }
}

void Form1::CuadrarImage() {
  EncajaImagen();
  for (int i = 0; i <= UltimoPunto; ++i) PPuntos[i].hide();
  for (int i = 0; i <= UltimoPunto; ++i) ColocaMarcador(i);
  // During a test the link points stay out of sight.
  for (int k = 0; k <= UltimoPunto; ++k)
    if (ModoTest == 0 || PPuntos[k].tag().toInt() == 0) PPuntos[k].show();
}

void Form1::HScroll1_Change() {
  const float paso = static_cast<float>((Image1.width() - Picture1.width()) / 100.0);
  Image3.hide();
  Image1.setLeft(-(static_cast<float>(HScroll1.value()) * (paso + 1)));
  for (int i = 0; i <= UltimoPunto; ++i) ColocaMarcador(i);
  if (Text1.visible()) Text1.setFocus();
}

void Form1::VScroll1_Change() {
  const float paso = static_cast<float>((Image1.height() - Picture1.height()) / 100.0);
  Image3.hide();
  Image1.setTop(-(static_cast<float>(VScroll1.value()) * (paso + 1)));
  for (int i = 0; i <= UltimoPunto; ++i) ColocaMarcador(i);
  if (Text1.visible()) Text1.setFocus();
}

void Form1::Picture1_Wheel(int steps, bool horizontal) {
  tk::ScrollBar& barra = horizontal ? HScroll1 : VScroll1;
  if (!barra.enabled()) return;
  barra.setValue(std::clamp(barra.value() + steps * barra.smallStep(), barra.min(), barra.max()));
}

void Form1::PuntosAmarillos() {
  for (int i = 0; i < MaxPuntos; ++i) {
    const int tag = PPuntos[i].tag().toInt();
    if (tag == 0)
      PPuntos[i].setPicture(Pamarillo);
    else if (tag == 1)
      PPuntos[i].setPicture(Pazul);
  }
}
