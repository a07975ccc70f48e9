// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/review_weight.h"

#include <algorithm>

namespace evaluation {

double pesoRepaso(const historial::Balance* balance, const QDateTime& ahora) {
  // A missing balance, or one never asked, weighs as one with no answers 28 days old: 1 x (1 +
  // 28/7) = 5.
  if (balance == nullptr || balance->veces == 0) return 1.0 + DiasTope / 7.0;
  const int aciertos = balance->veces - balance->fallos;
  const qint64 segundos = balance->ultimaVez.secsTo(ahora);
  // Elapsed days are clamped to 0..28, so a last time in the future counts as 0.
  const double dias = std::clamp(static_cast<double>(segundos) / 86400.0, 0.0, static_cast<double>(DiasTope));
  return (1.0 + balance->fallos) / (1.0 + aciertos) * (1.0 + dias / 7.0);
}

}  // namespace evaluation
