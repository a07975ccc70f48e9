// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "¿Quién practica?": the pupil's name, chosen beside a program's own controls and
// never asked in the way of a test. The box offers the names already used,
// starts with the one remembered, and hands every change to the tracking, which
// stores it with the runs from the next test on.

#include "aprendizaje/seguimiento.h"
#include "aprendizaje/texto.h"
#include "toolkit/combo_box.h"

namespace aprendizaje {

inline QString PreguntaAlumno() { return Texto::tr("¿Quién practica?"); }

void conectaEleccionDeAlumno(tk::ComboBox& caja, Seguimiento& seguimiento);

}  // namespace aprendizaje
