// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "aprendizaje/eleccion_de_alumno.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos, bool enOrden) { preguntaSolo(terminos, enOrden); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
  conectaLineaRepaso();
  // Level with "Término:" and its box, in view in the editing and the quiz layout alike.
  rotuloAlumno.setGeometry(IzquierdaColumnaExtra, 120, AnchoColumnaExtra, 255);
  rotuloAlumno.setFont({QStringLiteral("MS Sans Serif"), 9.75});
  rotuloAlumno.setCaption(aprendizaje::PreguntaAlumno());
  cajaAlumno.setGeometry(IzquierdaColumnaExtra, 480, AnchoColumnaExtra, 375);
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, seguimiento);
  // After the described order, whose last stop is "Nuevo".
  setTabOrder({&botonNuevo, &cajaAlumno});
}

// The same quiz, with the other entries marked as asked before the first draw.
void VentanaGlosario::preguntaSolo(const QStringList& terminos, bool enOrden) {
  if (cuestionario.enCurso())
    reiniciaCuentas();
  else
    muestraPantallaTest();
  cuestionario.preguntaSolo(terminos, enOrden);
  siguientePregunta();
}

}  // namespace zuvovidodara
