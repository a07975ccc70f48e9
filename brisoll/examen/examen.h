// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test on the points of a picture, apart from any window: which points are still
// to be asked, the draw, each answer's verdict, the score, the seconds and the owl.
// How a point is asked is a kind of question of its own; the window finds each,
// with its partner on screen, in one registry (brisoll/formas_de_preguntar.h).

#include "comun/quiz_math.h"
#include "comun/veredicto.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace brisoll::examen {

// What the student gave for the question on show.
struct Respuesta {
  Respuesta() = default;
  Respuesta(int clicado, QString suNombre) : punto(clicado), nombre(std::move(suNombre)) {}
  // The point whose marker was clicked, and its name at that moment.
  int punto = -1;
  QString nombre;
  // Where the picture was clicked, in picture pixels, when no marker is shown.
  double x = 0;
  double y = 0;
  // The name typed, as typed.
  QString escrito;
};

// The ways a test may ask, in the registry's order; their stored names are the
// registry's.
enum class ModoTest { ConMarcas, MapaMudo, EscribirNombre };

// One way of asking for a point: what is shown while it is asked, and the verdict.
class FormaDePreguntar {
 public:
  virtual ~FormaDePreguntar() = default;
  virtual ModoTest modo() const = 0;
  // The words the banner shows while the point named `nombre` is asked.
  virtual QString enunciado(const QString& nombre) const = 0;
  // `punto` is the asked point's index among the names the test began with.
  virtual bool esCorrecta(int punto, const QString& nombre, const Respuesta& respuesta) const = 0;
};

// Every marker stays on the picture and the student clicks the one named.
class PreguntaConMarcas final : public FormaDePreguntar {
 public:
  ModoTest modo() const override { return ModoTest::ConMarcas; }
  QString enunciado(const QString& nombre) const override { return nombre; }
  bool esCorrecta(int, const QString& nombre, const Respuesta& respuesta) const override {
    return respuesta.nombre == nombre;
  }
};

inline constexpr double ToleranciaPorDefecto = 40;

// Where each point of the test lies, in picture pixels, in the test's order.
struct Lugar {
  double x = 0;
  double y = 0;
  bool esEnlace = false;
};

// No marker is shown: the student clicks the place named on the bare picture. A
// point with an area is answered anywhere in it; elsewhere the click is right
// within the tolerance of the asked area or point and no nearer another, so that
// two close points are told apart at every zoom.
class PreguntaMapaMudo final : public FormaDePreguntar {
 public:
  PreguntaMapaMudo(std::vector<comun::Objetivo> objetivos, double tolerancia = ToleranciaPorDefecto)
      : objetivos_(std::move(objetivos)), tolerancia_(tolerancia) {}
  PreguntaMapaMudo(const std::vector<Lugar>& lugares, double tolerancia = ToleranciaPorDefecto);
  ModoTest modo() const override { return ModoTest::MapaMudo; }
  QString enunciado(const QString& nombre) const override { return nombre; }
  bool esCorrecta(int punto, const QString& nombre, const Respuesta& respuesta) const override;
  // The verdict of a click on point `punto`, with the point clicked.
  comun::Veredicto veredicto(int punto, double x, double y) const;
  // From the click to point `punto`'s area or place, in picture pixels; -1 for no
  // such point.
  double distancia(int punto, double x, double y) const;
  double tolerancia() const { return tolerancia_; }

 private:
  std::vector<comun::Objetivo> objetivos_;
  double tolerancia_;
};

// One point is shown and the student types its name.
class PreguntaEscribirNombre final : public FormaDePreguntar {
 public:
  ModoTest modo() const override { return ModoTest::EscribirNombre; }
  QString enunciado(const QString& nombre) const override;
  bool esCorrecta(int punto, const QString& nombre, const Respuesta& respuesta) const override;
};

// A question missed, as the picture can show it: the point asked and, when the
// answer pointed somewhere, the marker clicked or the place clicked, in picture pixels.
struct Fallo {
  int punto = -1;
  int pulsado = -1;
  bool conClic = false;
  double x = 0;
  double y = 0;
};

// The figures the test panel shows.
struct Puntuacion {
  // Asked so far, the one on show included.
  int numPregunta = 0;
  int aciertos = 0;
  int porcentaje = 0;
  int16_t segundos = 0;
};

class Examen {
 public:
  // With no way of asking given, the markers stay on the picture.
  explicit Examen(std::unique_ptr<FormaDePreguntar> forma = nullptr);
  // The way of asking for the next test; nullptr is the described one.
  void cambiaForma(std::unique_ptr<FormaDePreguntar> forma);
  const FormaDePreguntar& forma() const { return *forma_; }
  ModoTest modo() const { return forma_->modo(); }

  // A new test over the names of the points in use, in their order; a link point
  // (its name begins with "*") is never asked. The score starts again; the owl
  // stays as the last test left it.
  void comienza(const QStringList& nombres);
  // Only the points named are left to ask; the others count as already asked.
  // With `enOrden` they are asked in the order named instead of drawn.
  void preguntaSolo(const QStringList& nombres, bool enOrden = false);
  // Draws the next question among the points not yet asked; false when none is
  // left, and the test is then finished.
  bool siguientePregunta();
  // Judges an answer to the question on show and counts it; the owl's comment and
  // the next question are the caller's to ask for.
  bool responde(const Respuesta& respuesta);
  // The student said they do not know the point on show: a miss, with no answer.
  void noLoSe();
  // The verdict of the last answer stays on show, and no answer is taken, until the
  // next question is asked for.
  void esperaSiguiente() { enCorreccion_ = enCurso_ && !terminado_; }
  bool enCorreccion() const { return enCorreccion_; }
  // A question is on show and takes an answer.
  bool esperaRespuesta() const { return enCurso_ && !terminado_ && !enCorreccion_ && puntuacion.numPregunta > 0; }
  // One more second, while a question is on show.
  void cuentaSegundo();
  // The test is left, finished or not.
  void abandona() {
    enCurso_ = false;
    enCorreccion_ = false;
  }

  bool enCurso() const { return enCurso_; }
  bool terminado() const { return terminado_; }
  // The point asked now, by its index among the names the test began with.
  int preguntaActual() const { return preguntaActual_; }
  QString nombrePreguntado() const { return nombres_.value(preguntaActual_); }
  // Whether a point of the test is still to be asked after the one on show.
  bool quedanPreguntas() const;
  // A point outside the test counts as asked.
  bool preguntado(int punto) const;
  int numPuntos() const { return static_cast<int>(nombres_.size()); }
  // What the banner shows: the question, or the end of the test.
  QString enunciado() const;
  // The owl picture (0 to 4) that comments the last answer: 0 and 1 after a right
  // one (or none), 2 to 4 after a wrong one, by the percentage.
  int buho() const { return buho_; }
  // The owl's comment on an answer at the present percentage.
  void comentaRespuesta(bool correcta);

  // Open to the window's tests, which set a score to see what the panel makes of it.
  Puntuacion puntuacion;

  // What the window shows of the last answers until they are superseded: the point
  // a wrong answer missed, named beside its red ball; the point the last blank-map
  // answer was about, whose ball shows until the next, and the click, in picture
  // pixels, where the line to it starts; the last verdict, said to a screen reader
  // with the next question. -1 is no point.
  int puntoFallado = -1;
  int puntoRespondido = -1;
  // The questions missed in the test, in the order asked, for the picture of them.
  std::vector<Fallo> fallos;
  double clicMapaX = 0;
  double clicMapaY = 0;
  QString veredictoParaLector;

 private:
  std::unique_ptr<FormaDePreguntar> forma_;
  bool enCurso_ = false;
  bool terminado_ = false;
  bool enCorreccion_ = false;
  QStringList nombres_;
  std::vector<bool> preguntado_;
  int preguntaActual_ = 0;
  // The points a review asks, in its order; empty when the test draws.
  QList<int> enOrden_;
  int buho_ = 1;
  // The generator of the question order, kept for the life of the test model.
  comun::Sorteo azar_;
};

// The owl picture (0..4) that comments an answer at this percentage: 0 and 1 after
// a right answer (or none at all), 2 to 4 after a wrong one.
int BuhoParaRespuesta(int porcentaje, bool correcta);

// One more second, stopping at the largest count the 16-bit counter holds.
int16_t SiguienteSegundo(int16_t segundos);

}  // namespace brisoll::examen
