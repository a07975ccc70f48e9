// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "aprendizaje/eleccion_de_alumno.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos, bool enOrden) { preguntaSolo(terminos, enOrden); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
  conectaLineaRepaso();
  // Between "Término:" and "Definición:", over the term box's right end: free in
  // the editing and the quiz layout alike.
  cajaAlumno.setGeometry(1440, 90, 1695, 315);
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, seguimiento);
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
