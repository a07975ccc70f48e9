/*
 * Scores each point or term for review from its answer balance and draws the indices a review
 * asks. pesosRepaso scores every name through pesoRepaso, and eligeRepaso samples by those scores
 * with the caller's engine, so one seed repeats one draw.
 */
#include "historial/review.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace historial {

double pesoRepaso(const Balance* balance, const QDateTime& ahora) {
  // With no balance or no answers, the item scores as never missed, never right and DiasTope days
  // old: 1 + 28/7 = 5.
  if (balance == nullptr || balance->veces == 0) return 1.0 + DiasTope / 7.0;
  const int aciertos = balance->veces - balance->fallos;
  const qint64 segundos = balance->ultimaVez.secsTo(ahora);
  const double dias = std::clamp(static_cast<double>(segundos) / 86400.0, 0.0, static_cast<double>(DiasTope));
  // E.g. 4 answers, 3 of them missed, the last one 10 days ago: 4/2 × (1 + 10/7) ≈ 4.86.
  return (1.0 + balance->fallos) / (1.0 + aciertos) * (1.0 + dias / 7.0);
}

QList<double> pesosRepaso(const QStringList& nombres, const QList<Balance>& balances, const QDateTime& ahora) {
  QList<double> pesos;
  pesos.reserve(nombres.size());
  for (const QString& nombre : nombres) {
    const auto encontrado =
        std::find_if(balances.begin(), balances.end(), [&](const Balance& b) { return b.pregunta == nombre; });
    pesos.append(pesoRepaso(encontrado == balances.end() ? nullptr : &*encontrado, ahora));
  }
  return pesos;
}

QList<int> eligeRepaso(const QList<double>& pesos, int cuantos, std::mt19937& motor) {
  // Weighted sampling without replacement: each index gets the key u^(1/w) for a
  // uniform u, and the largest keys win.
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  QList<std::pair<double, int>> claves;
  for (int i = 0; i < pesos.size(); ++i) {
    const double u = std::max(uniforme(motor), 1e-12);
    claves.append({std::pow(u, 1.0 / std::max(pesos[i], 1e-9)), i});
  }
  std::sort(claves.begin(), claves.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QList<int> elegidos;
  for (int i = 0; i < std::min<int>(cuantos, static_cast<int>(claves.size())); ++i) elegidos.append(claves[i].second);
  // The indices come back in ascending order, not in the order they were drawn.
  std::sort(elegidos.begin(), elegidos.end());
  return elegidos;
}

}  // namespace historial
