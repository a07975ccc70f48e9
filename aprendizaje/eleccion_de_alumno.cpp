// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/eleccion_de_alumno.h"

namespace aprendizaje {

void conectaEleccionDeAlumno(tk::ComboBox& caja, Seguimiento& seguimiento) {
  caja.setEditable(true);
  // Outside the windows' described Tab order, which it would otherwise break into.
  caja.setTabStop(false);
  caja.setPlaceholderText(PreguntaAlumno());
  caja.setToolTip(
      Texto::tr("¿Quién practica? Su nombre se guarda con cada test, y el progreso y el repaso son los suyos. "
                "Vacío: todos juntos."));
  caja.setText(seguimiento.alumno());
  caja.onChange = [&caja, &seguimiento] { seguimiento.eligeAlumno(caja.text()); };
  // Read when the list opens, not before: the history is opened at its first use,
  // and another pupil may have practised in the other program meanwhile.
  caja.onDropDown = [&caja, &seguimiento] { caja.setItems(seguimiento.alumnosConocidos()); };
}

}  // namespace aprendizaje
