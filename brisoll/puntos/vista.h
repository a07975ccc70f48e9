// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window shows of the picture and its panels, apart from any window:
// the zoom, the last click, the keyboard's cross and marker, and which panel
// "Ocultar Mandos" put away.

namespace brisoll::puntos {

class Vista {
 public:
  // How many screen pixels one picture pixel takes; 1 is the picture as it is.
  double zoom = 1;

  // Place of the last click on the picture, in twips of the picture as it is.
  float clicX = 0;
  float clicY = 0;
  // A click at (x, y), twips of the picture as shown, kept whatever the zoom.
  void anotaClic(double x, double y);

  // Where the keyboard marks a place, in picture pixels.
  double cruzX = 0;
  double cruzY = 0;
  // The cross back inside a picture of that many pixels.
  void limitaCruz(int ancho, int alto);
  // The marker Tab comes to in the picture: the last one the keyboard was on.
  int marcadorDeTeclado = 0;

  // "Ocultar Mandos" hides the editing panel, or the test panel during a test.
  bool mandosEdicionVisibles = true;
  bool mandosTestVisibles = true;
  bool mandosVisibles(bool enTest) const { return enTest ? mandosTestVisibles : mandosEdicionVisibles; }
  // Hides the panel in force when it is shown, and shows it when hidden.
  void alternaMandos(bool enTest);
  void muestraMandos() { mandosEdicionVisibles = mandosTestVisibles = true; }

  // Set while the program places the picture, so that the scroll bars it moves
  // do not move the picture again.
  bool colocandoImagen = false;
};

}  // namespace brisoll::puntos
