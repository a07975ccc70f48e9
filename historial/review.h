#pragma once

// The review ("Repaso"): which points or terms a review test asks, weighted toward
// what the user misses most and has not been asked for longest.
//
// The weight of a point or term is
//     (1 + misses) / (1 + right answers) x (1 + days since last asked / 7),
// the days counted up to 28; one never asked counts as 28 days old. A review asks
// up to `MaximoRepaso` of them, drawn without replacement with chances in
// proportion to their weights, so daily practice goes where it is needed while
// nothing is left out for good.

#include "historial/history.h"

#include <QList>
#include <QStringList>
#include <random>

namespace historial {

inline constexpr int MaximoRepaso = 10;
inline constexpr int DiasTope = 28;

double pesoRepaso(const Balance* balance, const QDateTime& ahora);

// One weight per name, in the order given.
QList<double> pesosRepaso(const QStringList& nombres, const QList<Balance>& balances, const QDateTime& ahora);

// The indices (into the weights) a review asks: `cuantos` of them, or all when
// there are fewer, drawn by weight.
QList<int> eligeRepaso(const QList<double>& pesos, int cuantos, std::mt19937& motor);

}  // namespace historial
