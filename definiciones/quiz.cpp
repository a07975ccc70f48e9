#include "definiciones/quiz.h"

#include <chrono>
#include <cmath>

namespace quiz {

double porcentaje(int aciertos, int preguntas) {
  if (preguntas <= 0) return 0;
  // Division first, then the multiplication, as the scores have always been computed.
  return std::floor(static_cast<double>(aciertos) / preguntas * 100.0);
}

namespace {
std::uint64_t relojDelSistema() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

Sorteo::Sorteo(Reloj reloj) : motor_(std::random_device{}()), reloj_(reloj ? std::move(reloj) : relojDelSistema) {}

int Sorteo::entreCeroY(int ultimo) {
  if (ultimo <= 0) return 0;
  motor_.seed(motor_() ^ reloj_());
  return std::uniform_int_distribution<int>(0, ultimo)(motor_);
}

}  // namespace quiz
