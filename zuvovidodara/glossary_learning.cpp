#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos) { preguntaSolo(terminos); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
}

// The same quiz, with the other entries marked as asked before the first draw.
void VentanaGlosario::preguntaSolo(const QStringList& terminos) {
  if (cuestionario.enCurso)
    reiniciaCuentas();
  else
    muestraPantallaTest();
  cuestionario.limite = 0;
  for (int i = 0; i < glosario.cuantas(); ++i) {
    if (terminos.contains(glosario.entradas()[i].termino))
      ++cuestionario.limite;
    else
      cuestionario.preguntado[static_cast<size_t>(i)] = true;
  }
  siguientePregunta();
}

}  // namespace zuvovidodara
