// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/cuestionario.h"

#include "comun/typed_answer.h"

#include <algorithm>

namespace zuvovidodara::modelo {

void Cuestionario::empieza(const QList<Entrada>& entradas) {
  entradas_ = entradas;
  // One flag per entry, all clear; siguiente() picks only entries whose flag is clear, and it sets
  // the flag of each entry it picks.
  preguntado_.assign(static_cast<size_t>(entradas.size()), false);
  enCurso_ = true;
  terminado_ = false;
  enCorreccion_ = false;
  // Every entry counts until preguntaSolo() lowers this; quedanPreguntas() stops the quiz when
  // preguntas_ reaches it.
  limite_ = static_cast<int>(entradas.size());
  enOrden_.clear();
  preguntas_ = 0;
  actual_ = 0;
  aciertos_ = 0;
  porcentaje_ = 0;
}

void Cuestionario::preguntaSolo(const QStringList& terminos, bool enOrden) {
  // Call this right after empieza(): entries outside `terminos` are flagged as asked so the draw
  // skips them, and limite_ counts the rest. With 10 entries and 3 matching terms, 7 are flagged
  // and limite_ is 3.
  limite_ = 0;
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
    if (terminos.contains(entradas_[i].termino))
      ++limite_;
    else
      preguntado_[static_cast<size_t>(i)] = true;
  }
  if (!enOrden) return;
  // A term the file brings twice is asked at each of its places in the order.
  for (const QString& termino : terminos)
    for (int i = 0; i < entradas_.size(); ++i)
      if (entradas_[i].termino == termino && !enOrden_.contains(i)) {
        // The contains() check sends a term listed twice to its next unused index rather than the
        // same one again.
        enOrden_.append(i);
        break;
      }
}

bool Cuestionario::quedanPreguntas() const {
  return preguntas_ < static_cast<int>(entradas_.size()) && preguntas_ < limite_;
}

bool Cuestionario::siguiente() {
  const int ultima = static_cast<int>(entradas_.size()) - 1;
  enCorreccion_ = false;
  if (!quedanPreguntas()) {
    terminado_ = true;
    return false;
  }
  // Review order wins: this is the first listed entry not yet asked. When enOrden_ is empty or
  // fully asked, the random draw takes over.
  const auto enEspera =
      std::find_if(enOrden_.cbegin(), enOrden_.cend(), [&](int i) { return !preguntado_[static_cast<size_t>(i)]; });
  if (enEspera != enOrden_.cend()) {
    actual_ = *enEspera;
  } else {
    // This ends because quedanPreguntas() held: fewer questions were asked than limite_, and
    // limite_ counted the unflagged entries, so at least one is still unflagged.
    do {
      actual_ = sorteo_.entreCeroY(ultima);
    } while (preguntado_[static_cast<size_t>(actual_)]);
  }
  preguntado_[static_cast<size_t>(actual_)] = true;
  ++preguntas_;
  return true;
}

bool Cuestionario::responde(const QString& respuesta) {
  if (!esperaRespuesta()) return false;
  // The quiz trims nothing: a space at either end makes another answer, as it always has.
  const bool bordesIguales =
      respuesta.trimmed().size() == respuesta.size() || respuesta.toUpper() == actual().termino.toUpper();
  const bool acierto = bordesIguales && comun::respuestaEscritaCorrecta(actual().termino, respuesta);
  if (acierto) ++aciertos_;
  enCorreccion_ = !acierto;
  // preguntas_ already includes the question on show, so each answer is scored out of the
  // questions asked so far.
  porcentaje_ = comun::porcentajeAciertos(aciertos_, preguntas_);
  return acierto;
}

bool Cuestionario::noLoSe() {
  if (!esperaRespuesta()) return false;
  enCorreccion_ = true;
  // No hit is added, so the recomputed percentage counts this question as a miss.
  porcentaje_ = comun::porcentajeAciertos(aciertos_, preguntas_);
  return true;
}

}  // namespace zuvovidodara::modelo
