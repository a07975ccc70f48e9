#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos, bool enOrden) { preguntaSolo(terminos, enOrden); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
  conectaLineaRepaso();
}

// The same quiz, with the other entries marked as asked before the first draw.
void VentanaGlosario::preguntaSolo(const QStringList& terminos, bool enOrden) {
  if (cuestionario.enCurso)
    reiniciaCuentas();
  else
    muestraPantallaTest();
  cuestionario.limite = 0;
  for (int i = 0; i < glosario.entradas.size(); ++i) {
    if (terminos.contains(glosario.entradas[i].termino))
      ++cuestionario.limite;
    else
      cuestionario.preguntado[static_cast<size_t>(i)] = true;
  }
  if (enOrden)
    for (const QString& termino : terminos)
      for (int i = 0; i < glosario.entradas.size(); ++i)
        if (glosario.entradas[i].termino == termino && !cuestionario.enOrden.contains(i)) {
          cuestionario.enOrden.append(i);
          break;
        }
  siguientePregunta();
}

}  // namespace zuvovidodara
