// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comun/figura.h"
#include "toolkit/controls.h"
#include "toolkit/mark_layer.h"
#include "toolkit/timer.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <vector>

namespace brisoll {

class VentanaPrincipal;

// Answer areas for the point chosen in the list in editing mode: one drawn by
// clicks, one taken from a region of one colour, or none; beside the zoom buttons.
// And where a missed area lay, in words, over the banner for a moment.
class HerramientasDeZona {
 public:
  explicit HerramientasDeZona(VentanaPrincipal& ventana);

  tk::Button botonDibujarZona;
  tk::Button botonVarita;
  tk::Button botonQuitarZona;
  tk::Label rotuloDireccion;
  tk::Timer relojDireccion{2000};

  // What a click on the picture does while an area is being made.
  enum class Herramienta { Ninguna, Poligono, Varita };
  Herramienta herramienta = Herramienta::Ninguna;
  // The corners clicked so far, in picture pixels.
  QList<QPoint> trazo;
  // Shift held on the corners: the polygon becomes one more part of the area.
  bool trazoConMayusculas = false;

  // The three buttons in a row ending at `derecha`, from `arriba` down, in twips.
  void colocaBotones(double derecha, double arriba);
  // A click on the picture while an area is being made: true when it was for it.
  bool alPulsarImagen(int boton, int mayusculas, float x, float y);
  bool alTeclear(int tecla);
  // The polygon clicked closed as the chosen point's area; false while it has
  // fewer than three corners.
  bool cierraTrazo(bool anadir);
  void deja();
  // The areas of the points, the chosen one apart, and the polygon being clicked.
  void anadeAreasDeEdicion(std::vector<tk::MarkLayer::Area>& areas) const;
  // The buttons as the chosen point allows; a tool it no longer allows is left.
  void actualizaBotones();
  // From `desde` towards `hacia`, picture pixels with north up, over the banner.
  void muestraDireccion(QPointF desde, QPointF hacia);

 private:
  VentanaPrincipal& ventana_;
  void empieza(Herramienta cual, const QString& indicacion);
  // The chosen point's area becomes `parte`, or gains it when `anadir`.
  void ponParte(bool anadir, const comun::Figura& parte);
};

// Where `hacia` lies seen from `desde`, in one of eight words; empty when they meet.
QString DireccionEnPalabras(QPointF desde, QPointF hacia);

}  // namespace brisoll
