// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A quiz on a glossary, apart from any window: each entry's definition is shown and
// its term asked once, in a random order, and the answers are scored.

#include "comun/quiz_math.h"
#include "zuvovidodara/modelo/glosario.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace zuvovidodara::modelo {

class Cuestionario {
 public:
  // A new quiz on these entries, every one of them to ask, nothing asked yet.
  void empieza(const QList<Entrada>& entradas);
  // Narrows the quiz just begun to the entries with these terms: the others count
  // as asked before the first draw. `enOrden` asks them in the order given (a
  // review's, most overdue first) instead of drawing.
  void preguntaSolo(const QStringList& terminos, bool enOrden = false);
  // The next entry not asked yet, drawn or in a review's order; false, with the
  // quiz finished, when every question has been asked.
  bool siguiente();
  // The verdict on an answer to the entry on show, counted in the score: right
  // when it is the term as the typed answers of both programs are compared. False,
  // counting nothing, when no question is waiting for an answer.
  // A miss leaves the right term to be read until the next question is asked.
  bool responde(const QString& respuesta);
  // The user says "No lo sé" to the entry on show: a miss in the score, with the
  // right term to be read as after a wrong answer. False, counting nothing, when
  // no question is waiting for an answer.
  bool noLoSe();
  // The quiz is left; its score stays to be read.
  void deja() { enCurso_ = false; }

  // From its start until it is left, finished or not.
  bool enCurso() const { return enCurso_; }
  // Every question asked: the end is on show.
  bool terminado() const { return terminado_; }
  bool esperaRespuesta() const { return enCurso_ && !terminado_ && preguntas_ > 0 && !enCorreccion_; }
  // After a miss, until the next question: the entry missed is still `actual()`.
  bool enCorreccion() const { return enCurso_ && enCorreccion_; }
  // Whether a question is left after the one on show.
  bool quedanPreguntas() const;
  // The entry asked now; valid while a question waits for its answer.
  const Entrada& actual() const { return entradas_[actual_]; }
  int preguntas() const { return preguntas_; }  // the one on show included
  int aciertos() const { return aciertos_; }
  int porcentaje() const { return porcentaje_; }

 private:
  QList<Entrada> entradas_;
  std::vector<bool> preguntado_;
  comun::Sorteo sorteo_;
  bool enCurso_ = false;
  bool terminado_ = false;
  bool enCorreccion_ = false;
  // How many questions this quiz asks: every entry, or those to be repeated.
  int limite_ = 0;
  // The entries a review asks, in its order; empty when the quiz draws.
  QList<int> enOrden_;
  int preguntas_ = 0;
  int actual_ = 0;
  int aciertos_ = 0;
  int porcentaje_ = 0;
};

}  // namespace zuvovidodara::modelo
