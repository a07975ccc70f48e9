#pragma once

// A test on the points of a picture, apart from any window: which points are still
// to be asked, the draw, each answer's verdict, the score, the seconds and the owl.
// How a point is asked is a kind of question of its own, so that another way of
// asking is one more class and not branches in the window.

#include "comun/quiz_math.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace brisoll {

// What the student gave for the question on show.
struct Respuesta {
  // The point whose marker was clicked, and its name at that moment.
  int punto = -1;
  QString nombre;
};

// One way of asking for a point: what is shown while it is asked, and the verdict.
class FormaDePreguntar {
 public:
  virtual ~FormaDePreguntar() = default;
  // The words the banner shows while the point named `nombre` is asked.
  virtual QString enunciado(const QString& nombre) const = 0;
  virtual bool esCorrecta(const QString& nombre, const Respuesta& respuesta) const = 0;
};

// Every marker stays on the picture and the student clicks the one named.
class PreguntaConMarcas final : public FormaDePreguntar {
 public:
  QString enunciado(const QString& nombre) const override { return nombre; }
  bool esCorrecta(const QString& nombre, const Respuesta& respuesta) const override {
    return respuesta.nombre == nombre;
  }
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

  // A new test over the names of the points in use, in their order; a link point
  // (its name begins with "*") is never asked. The score starts again; the owl
  // stays as the last test left it.
  void comienza(const QStringList& nombres);
  // Only the points named are left to ask; the others count as already asked.
  void preguntaSolo(const QStringList& nombres);
  // Draws the next question among the points not yet asked; false when none is
  // left, and the test is then finished.
  bool siguientePregunta();
  // Judges an answer to the question on show and counts it; the owl's comment and
  // the next question are the caller's to ask for.
  bool responde(const Respuesta& respuesta);
  // One more second, while a question is on show.
  void cuentaSegundo();
  // The test is left, finished or not.
  void abandona() { enCurso_ = false; }

  bool enCurso() const { return enCurso_; }
  bool terminado() const { return terminado_; }
  // The point asked now, by its index among the names the test began with.
  int preguntaActual() const { return preguntaActual_; }
  QString nombrePreguntado() const { return nombres_.value(preguntaActual_); }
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

 private:
  std::unique_ptr<FormaDePreguntar> forma_;
  bool enCurso_ = false;
  bool terminado_ = false;
  QStringList nombres_;
  std::vector<bool> preguntado_;
  int preguntaActual_ = 0;
  int buho_ = 1;
  // The generator of the question order, kept for the life of the test model.
  comun::Sorteo azar_;
};

// The owl picture (0..4) that comments an answer at this percentage: 0 and 1 after
// a right answer (or none at all), 2 to 4 after a wrong one.
int BuhoParaRespuesta(int porcentaje, bool correcta);

// One more second, stopping at the largest count the 16-bit counter holds.
int16_t SiguienteSegundo(int16_t segundos);

}  // namespace brisoll
