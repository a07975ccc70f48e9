// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/eleccion_de_alumno.h"

namespace aprendizaje {

void conectaEleccionDeAlumno(tk::ComboBox& caja, Seguimiento& seguimiento) {
  caja.setEditable(true);
  caja.setPlaceholderText(PreguntaAlumno());
  caja.setToolTip(
      Texto::tr("¿Quién practica? Su nombre se guarda con cada test, y el progreso y el repaso son los suyos. "
                "Vacío: todos juntos."));
  caja.setBlankEntryCaption(Texto::tr("(todos juntos)"));
  caja.setText(seguimiento.alumno());
  caja.onChange = [&caja, &seguimiento] { seguimiento.eligeAlumno(caja.text()); };
  // Read when the list opens, not before: the history is opened at its first use,
  // and another pupil may have practised in the other program meanwhile. The empty
  // entry first, so that there is always a way back to everyone.
  caja.onDropDown = [&caja, &seguimiento] { caja.setItems(QStringList{QString()} + seguimiento.alumnosConocidos()); };
}

}  // namespace aprendizaje
