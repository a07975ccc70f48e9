#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos, bool enOrden) { preguntaSolo(terminos, enOrden); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
  conectaLineaRepaso();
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
