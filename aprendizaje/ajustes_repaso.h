// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the review schedules, as the user set it: the desired retention and the
// number of new items a day. Kept in the settings both programs share, since
// they share one history.

#include "historial/schedule.h"

namespace aprendizaje {

inline constexpr int NuevosPorDiaMaximo = 999;

historial::OpcionesRepaso opcionesDeRepaso();
// Values out of range are brought to the nearest bound before they are kept.
void guardaOpcionesDeRepaso(double retencion, int nuevosPorDia);

// After a miss the right answer stays on show until the next Enter or click; or,
// as the pupil may choose, the next question comes by itself after this long.
inline constexpr int PausaTrasFalloMs = 2000;
bool siguienteSolaTrasFallo();
void guardaSiguienteSolaTrasFallo(bool sola);

}  // namespace aprendizaje
