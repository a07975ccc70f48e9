#pragma once

// The arithmetic of Brisoll's test, apart from the window: the owl's choice and the
// seconds count. The percentage and the draw are shared with the glossary quiz.

#include "comun/quiz_math.h"

#include <cstdint>

namespace brisoll {

using comun::porcentajeAciertos;
using comun::Sorteo;
using comun::TestFinalizado;

// The owl picture (0..4) that comments an answer at this percentage: 0 and 1 after
// a right answer (or none at all), 2 to 4 after a wrong one.
int BuhoParaRespuesta(int porcentaje, bool correcta);

// One more second, stopping at the largest count the 16-bit counter holds.
int16_t SiguienteSegundo(int16_t segundos);

}  // namespace brisoll
