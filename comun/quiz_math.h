// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic both programs' quizzes share: the percentage of right answers, the
// words that end a quiz and the random draw of the next question.

#include "comun/texto.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <random>

namespace comun {

// What a finished test or quiz shows where the question was.
inline QString TestFinalizado() { return Texto::tr("Test  Finalizado"); }

// Whole percentage of right answers, rounded down. The quotient is taken first and
// then multiplied, as the scores have always been computed: 29 of 50 gives 57, since
// 29 / 50 * 100 in double precision falls just short of 58. No question yet gives 0.
int porcentajeAciertos(int aciertos, int preguntas);

// Draws indices with every value equally likely. The engine is stirred with the
// clock before every draw; it is never re-seeded from the clock alone, so two draws
// within one tick of the clock, or two generators on the same tick, still differ.
class Sorteo {
 public:
  using Reloj = std::function<std::uint64_t()>;

  // Seeded from the system's entropy; the clock defaults to the system's.
  explicit Sorteo(Reloj reloj = {});
  // A fixed start, for a test that replays the same draws.
  explicit Sorteo(std::uint32_t semilla);

  // An index from 0 to n - 1 (n at least 1).
  int indice(int n);
  // The same, with the clock's reading given.
  int indice(int n, std::uint64_t ticks);
  // A whole number from 0 to `ultimo`; 0 when `ultimo` is 0 or less.
  int entreCeroY(int ultimo) { return ultimo <= 0 ? 0 : indice(ultimo + 1); }

 private:
  std::mt19937 motor_;
  Reloj reloj_;
};

}  // namespace comun
