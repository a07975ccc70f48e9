#pragma once

// The arithmetic of a test, apart from the window: the percentage, the owl's
// choice, the seconds count and the draw of the next question.

#include <QString>
#include <cstdint>
#include <random>

namespace brisoll {

// What the banner says once every point has been asked; the timer stops on it.
inline QString RotuloFinalizado() { return QStringLiteral("Test  Finalizado"); }

// Whole percentage of right answers, rounded down. The quotient is taken first and
// then multiplied, so 29 of 50 gives 57, not 58. No question yet counts as 0.
int PorcentajeAciertos(int aciertos, int preguntas);

// The owl picture (0..4) that comments an answer at this percentage: 0 and 1 after
// a right answer (or none at all), 2 to 4 after a wrong one.
int BuhoParaRespuesta(int porcentaje, bool correcta);

// One more second, stopping at the largest count the 16-bit counter holds.
int16_t SiguienteSegundo(int16_t segundos);

// Draws indices with every value equally likely. The engine is stirred with the
// clock before every draw; it is never re-seeded from the clock alone, so two draws
// within one tick of the clock still differ.
class Sorteo {
 public:
  Sorteo();
  explicit Sorteo(uint32_t semilla) : motor_(semilla) {}

  // An index from 0 to n - 1 (n at least 1).
  int indice(int n);
  // The same, with the clock's reading given.
  int indice(int n, uint64_t ticks);

 private:
  std::mt19937 motor_;
};

}  // namespace brisoll
