#pragma once

// The arithmetic and the chance of the glossary quiz, apart from the window.

#include <cstdint>
#include <functional>
#include <random>

namespace quiz {

// Correct answers as a whole percentage, rounded down: 29 of 50 gives 57, since
// 29 / 50 * 100 in double precision falls just short of 58. No questions give 0.
double porcentaje(int aciertos, int preguntas);

// Draws whole numbers for the quiz's questions.
class Sorteo {
 public:
  using Reloj = std::function<std::uint64_t()>;

  // The clock defaults to the system's, in nanoseconds.
  explicit Sorteo(Reloj reloj = {});

  // A whole number from 0 to `ultimo`, every value equally likely. The engine is
  // stirred with the clock before each draw; its own state keeps two draws within
  // one clock tick apart.
  int entreCeroY(int ultimo);

 private:
  std::mt19937_64 motor_;
  Reloj reloj_;
};

}  // namespace quiz
