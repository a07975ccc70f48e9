// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/quiz_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace comun {

int porcentajeAciertos(int aciertos, int preguntas) {
  if (preguntas <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(aciertos) / preguntas * 100));
}

namespace {
std::uint64_t relojDelSistema() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

Sorteo::Sorteo(Reloj reloj) : motor_(std::random_device{}()), reloj_(reloj ? std::move(reloj) : relojDelSistema) {}

Sorteo::Sorteo(std::uint32_t semilla) : motor_(semilla), reloj_(relojDelSistema) {}

int Sorteo::indice(int n) { return indice(n, reloj_()); }

int Sorteo::indice(int n, std::uint64_t ticks) {
  // The new state mixes words of the old one with the clock: the same reading twice
  // still moves the generator on instead of starting its sequence again.
  std::seed_seq mezcla{static_cast<std::uint32_t>(motor_()), static_cast<std::uint32_t>(motor_()),
                       static_cast<std::uint32_t>(motor_()), static_cast<std::uint32_t>(motor_()),
                       static_cast<std::uint32_t>(ticks),    static_cast<std::uint32_t>(ticks >> 32)};
  motor_.seed(mezcla);
  // An integer distribution: a real draw in [0, 1) times n can round up to n.
  return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(motor_);
}

}  // namespace comun
