#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos) { preguntaSolo(terminos); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
}

// The same quiz, with the other entries marked as asked before the first draw.
void VentanaGlosario::preguntaSolo(const QStringList& terminos) {
  if (cuestionario.enCurso())
    reiniciaCuentas();
  else
    muestraPantallaTest();
  cuestionario.preguntaSolo(terminos);
  siguientePregunta();
}

}  // namespace zuvovidodara
