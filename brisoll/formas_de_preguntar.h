// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every way a test may ask, found in one registry: its stored name, its caption and
// help, the question it asks (a model of brisoll::examen) and its partner in the
// window. Another way of asking is a question class, a partner class and one more
// line of the registry.

#include "brisoll/examen/examen.h"
#include "toolkit/mark_layer.h"

#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace brisoll {

class VentanaPrincipal;

// The window's side of a way of asking, made when a test begins: the question it
// asks, what the picture shows while a question waits, which input answers it and
// what shows the verdict.
class FormaEnVentana {
 public:
  explicit FormaEnVentana(VentanaPrincipal& ventana) : v(ventana) {}
  FormaEnVentana(const FormaEnVentana&) = delete;
  FormaEnVentana& operator=(const FormaEnVentana&) = delete;
  virtual ~FormaEnVentana() = default;

  // The question model for the points on show.
  virtual std::unique_ptr<examen::FormaDePreguntar> pregunta() const = 0;
  // The markers and the answer box while the question on show waits, and at the end.
  virtual void muestraPregunta() {}
  // A mouse button on marker `indice`, (x, y) in twips of the marker.
  virtual void alPulsarMarca(int indice, int boton, double x, double y) = 0;
  // A mouse button on the picture, in twips of the picture as shown.
  virtual void alPulsarImagen(int boton, double x, double y);
  // A key in the answer box; a key handled is set to 0.
  virtual void alTeclearRespuesta(int& tecla);
  // What a screen reader hears after the question, when the banner is not enough.
  virtual QString paraElLector() const { return {}; }
  // "No lo sé": where the point `punto` lies and its name, shown as a miss shows them.
  virtual void muestraSolucion(int punto);
  // After a miss the correction waits, alone, for the pupil to ask for the next question.
  virtual bool corrigeAntesDeSeguir() const { return false; }
  // The signs of the last verdict, placed again after the picture moved.
  virtual void recolocaSenales() {}
  // The answer areas on show while the question waits or after its verdict.
  virtual void zonasVisibles(std::vector<tk::MarkLayer::Area>&) const {}

 protected:
  VentanaPrincipal& v;
};

// One way of asking, as the registry holds it.
struct FormaRegistrada {
  examen::ModoTest modo;
  // Kept in the history and the settings in Spanish in every language; translated,
  // it is the option's caption.
  const char* nombre;
  // What the student does, over the option.
  const char* ayuda;
  // For a screen reader, when the way needs more than a keyboard; null otherwise.
  const char* requisito;
  std::unique_ptr<FormaEnVentana> (*enVentana)(VentanaPrincipal& ventana);
};

// In the order the window offers them, the described test first.
std::span<const FormaRegistrada> FormasDePreguntar();
const FormaRegistrada& FormaDe(examen::ModoTest modo);
// The catalogue context of the ways' names and helps, for whoever shows a stored name.
inline constexpr char ContextoDeFormas[] = "brisoll";

namespace examen {
QString NombreDeModo(ModoTest modo);
// An unknown or empty name is the described test, as every older run was.
ModoTest ModoDesdeNombre(const QString& nombre);
}  // namespace examen

}  // namespace brisoll
