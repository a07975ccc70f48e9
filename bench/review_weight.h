// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The weight the review once drew its points or terms by, kept so that the
// schedule's evaluation can score it beside the memory model:
//     (1 + misses) / (1 + right answers) x (1 + days since last asked / 7),
// the days counted up to 28; one never asked counts as 28 days old.

#include "historial/history.h"

namespace evaluation {

inline constexpr int DiasTope = 28;

double pesoRepaso(const historial::Balance* balance, const QDateTime& ahora);

}  // namespace evaluation
