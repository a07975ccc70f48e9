// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace brisoll {

class VentanaPrincipal;

// The picture by keyboard and to a screen reader: the arrow keys between the balls,
// the cross where the keyboard marks a place (in picture pixels), each ball's name
// and place as a screen reader tells them, and the live label that says the
// questions and verdicts.
class ImagenPorTeclado {
 public:
  ImagenPorTeclado(tk::Form& formulario, tk::PictureBox& visor, VentanaPrincipal& ventana);
  ImagenPorTeclado(const ImagenPorTeclado&) = delete;
  ImagenPorTeclado& operator=(const ImagenPorTeclado&) = delete;

  tk::Image cruz;
  tk::LiveLabel avisoLector;

  // The keys of the picture and its balls, and the picture's place in the tab order.
  void conecta();
  bool alTeclearEnMarcador(int indice, int tecla, int mayusculas);
  bool alTeclearEnImagen(int tecla, int mayusculas);
  void enfocaMarcador(int indice);
  // The cross on its place of the picture, wherever the picture now is.
  void colocaCruz();
  // Each ball's name, text, place and state as a screen reader tells them; in a
  // test never the point's name.
  void describeMarcadores();
  void anuncia(const QString& texto);

 private:
  VentanaPrincipal& ventana_;
  void muestraCruz();
  void mueveCruz(double dx, double dy);
  // Where each ball on show stands, in twips of the viewport; hidden ones are NaN.
  std::vector<QPointF> lugaresDeMarcadores() const;
};

}  // namespace brisoll
