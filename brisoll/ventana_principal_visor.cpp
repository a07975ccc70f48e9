// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::colocaMarcador(int i) {
  lugarAlAnadir_.erase(dibujo.punto(i).id);
  // The areas move with the balls, in the same batch of moves.
  if (i == 0) marcadores.setAreaTransform(transformacionDeZonas());
  marcadores[i].move(LeftMarcador(static_cast<float>(imagen.left()), dibujo.punto(i).x, vista.zoom),
                     TopMarcador(static_cast<float>(imagen.top()), dibujo.punto(i).y, vista.zoom));
  if (practica.rotuloFallado.visible() && i == examen.puntoFallado) practica.colocaRotuloFallado();
  if (lineaFallo.visible() && i == examen.puntoRespondido) formaEnVentana_->recolocaSenales();
}

namespace {
// One scroll unit moves the picture by a hundredth of its excess plus a twip; an
// arrow click moves about 50 pixels, a click in the trough most of a view.
void AjustaPasos(tk::ScrollBar& barra, double imagen, double vista) {
  const double unidad = std::max(1.0, (imagen - vista) / 100.0 + 1.0);
  const int corto = std::clamp(static_cast<int>(std::ceil(750.0 / unidad)), 1, 100);
  const int grande = std::clamp(static_cast<int>(vista * 0.9 / unidad), corto, 100);
  barra.setSteps(corto, grande);
}

// Along one axis: a picture larger than the view starts at its edge, with its scroll
// bar on; a smaller one is centred in whole twips, with the bar off.
void EncajaEje(double imagen, double vista, tk::ScrollBar& barra, const std::function<void(double)>& coloca) {
  if (imagen >= vista) {
    coloca(0);
    barra.setEnabled(true);
    AjustaPasos(barra, imagen, vista);
    barra.setValue(0);
  } else {
    coloca(std::trunc((vista - imagen) / 2));
    barra.setEnabled(false);
  }
}
// Along one axis, the place nearest `deseado` that the scroll bar's arithmetic can
// reach, and the bar's value for it; a picture smaller than the view is centred.
void ColocaEje(double imagen, double vista, double deseado, tk::ScrollBar& barra,
               const std::function<void(double)>& coloca) {
  if (imagen < vista) {
    coloca(std::trunc((vista - imagen) / 2));
    barra.setEnabled(false);
    return;
  }
  const auto paso = static_cast<double>(static_cast<float>((imagen - vista) / 100.0)) + 1;
  const double left = std::clamp(deseado, -100 * paso, 0.0);
  coloca(left);
  barra.setEnabled(true);
  AjustaPasos(barra, imagen, vista);
  barra.setValue(std::clamp(static_cast<int>(std::lround(-left / paso)), 0, 100));
}

}  // namespace

void VentanaPrincipal::encajaImagen() {
  EncajaEje(imagen.width(), visor.width(), barraHorizontal, [this](double left) { imagen.setLeft(left); });
  EncajaEje(imagen.height(), visor.height(), barraVertical, [this](double top) { imagen.setTop(top); });
}

void VentanaPrincipal::colocaImagenEnVista(double left, double top) {
  vista.colocandoImagen = true;
  ColocaEje(imagen.width(), visor.width(), left, barraHorizontal, [this](double l) { imagen.setLeft(l); });
  ColocaEje(imagen.height(), visor.height(), top, barraVertical, [this](double t) { imagen.setTop(t); });
  vista.colocandoImagen = false;
}

void VentanaPrincipal::recolocaImagen() {
  encajaImagen();
  marcadores.moveTogether([this] {
    for (int i = 0; i < dibujo.cuantos(); ++i) colocaMarcador(i);
  });
  redibujaMarcas();
}

void VentanaPrincipal::alMoverBarraHorizontal() {
  if (vista.colocandoImagen) return;
  const auto paso = static_cast<float>((imagen.width() - visor.width()) / 100.0);
  desplazaImagen([&] { imagen.setLeft(-(static_cast<float>(barraHorizontal.value()) * (paso + 1))); });
}

void VentanaPrincipal::alMoverBarraVertical() {
  if (vista.colocandoImagen) return;
  const auto paso = static_cast<float>((imagen.height() - visor.height()) / 100.0);
  desplazaImagen([&] { imagen.setTop(-(static_cast<float>(barraVertical.value()) * (paso + 1))); });
}

// The markers follow the picture, all shifted on screen as one; the place mark
// does not, and goes.
void VentanaPrincipal::desplazaImagen(const std::function<void()>& mueveImagen) {
  marcaLugar.hide();
  visor.moveTogether(imagen, [&] {
    mueveImagen();
    marcadores.moveTogether([this] {
      for (int i = 0; i < dibujo.cuantos(); ++i) colocaMarcador(i);
    });
  });
  if (cajaNombre.visible()) cajaNombre.setFocus();
}

void VentanaPrincipal::alGirarRueda(int steps, bool horizontal) {
  tk::ScrollBar& barra = horizontal ? barraHorizontal : barraVertical;
  if (!barra.enabled()) return;
  barra.setValue(std::clamp(barra.value() + steps * barra.smallStep(), barra.min(), barra.max()));
}

void VentanaPrincipal::restauraColores() {
  practica.rotuloFallado.hide();
  for (int i = 0; i < marcaLugar.index(); ++i) {
    marcadores[i].setPicture(dibujo.punto(i).esEnlace() ? bolaAzul : bolaAmarilla);
    marcadores[i].setSelected(false);
  }
}

}  // namespace brisoll
