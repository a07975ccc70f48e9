#include "brisoll/shell/main_window.h"

#include <algorithm>
#include <cmath>

namespace brisoll {

void VentanaPrincipal::colocaMarcador(int i) {
  marcadores[i].move(LeftMarcador(static_cast<float>(imagen.left()), puntos[i].x),
                     TopMarcador(static_cast<float>(imagen.top()), puntos[i].y));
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

void VentanaPrincipal::encajaImagen() {
  if (imagen.width() >= visor.width()) {
    imagen.setLeft(0);
    barraHorizontal.setEnabled(true);
    AjustaPasos(barraHorizontal, imagen.width(), visor.width());
    barraHorizontal.setValue(0);
  } else {
    imagen.setLeft(std::trunc((visor.width() - imagen.width()) / 2));
    barraHorizontal.setEnabled(false);
  }
  if (imagen.height() >= visor.height()) {
    imagen.setTop(0);
    barraVertical.setEnabled(true);
    AjustaPasos(barraVertical, imagen.height(), visor.height());
    barraVertical.setValue(0);
  } else {
    imagen.setTop(std::trunc((visor.height() - imagen.height()) / 2));
    barraVertical.setEnabled(false);
  }
}

void VentanaPrincipal::recolocaImagen() {
  encajaImagen();
  for (int i = 0; i <= ultimoPunto; ++i) marcadores[i].hide();
  for (int i = 0; i <= ultimoPunto; ++i) colocaMarcador(i);
  // During a test the link points stay out of sight.
  for (int k = 0; k <= ultimoPunto; ++k)
    if (!enTest || !puntos[k].esEnlace()) marcadores[k].show();
}

void VentanaPrincipal::alMoverBarraHorizontal() {
  const auto paso = static_cast<float>((imagen.width() - visor.width()) / 100.0);
  marcaLugar.hide();
  imagen.setLeft(-(static_cast<float>(barraHorizontal.value()) * (paso + 1)));
  for (int i = 0; i <= ultimoPunto; ++i) colocaMarcador(i);
  if (cajaNombre.visible()) cajaNombre.setFocus();
}

void VentanaPrincipal::alMoverBarraVertical() {
  const auto paso = static_cast<float>((imagen.height() - visor.height()) / 100.0);
  marcaLugar.hide();
  imagen.setTop(-(static_cast<float>(barraVertical.value()) * (paso + 1)));
  for (int i = 0; i <= ultimoPunto; ++i) colocaMarcador(i);
  if (cajaNombre.visible()) cajaNombre.setFocus();
}

void VentanaPrincipal::alGirarRueda(int steps, bool horizontal) {
  tk::ScrollBar& barra = horizontal ? barraHorizontal : barraVertical;
  if (!barra.enabled()) return;
  barra.setValue(std::clamp(barra.value() + steps * barra.smallStep(), barra.min(), barra.max()));
}

void VentanaPrincipal::restauraColores() {
  for (int i = 0; i < maxPuntos; ++i) marcadores[i].setPicture(puntos[i].esEnlace() ? bolaAzul : bolaAmarilla);
}

}  // namespace brisoll
