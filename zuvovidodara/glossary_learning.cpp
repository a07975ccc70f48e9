#include "zuvovidodara/ventana_glosario.h"

#include "aprendizaje/eleccion_de_alumno.h"

namespace zuvovidodara {

void VentanaGlosario::conectaAprendizaje() {
  seguimiento.onPreguntar = [this](const QStringList& terminos) { preguntaSolo(terminos); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(ultimoArchivo_); };
  // Between "Término:" and "Definición:", over the term box's right end: free in
  // the editing and the quiz layout alike.
  cajaAlumno.setGeometry(1440, 90, 1695, 315);
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, seguimiento);
}

// The same quiz, with the other entries marked as asked before the first draw.
void VentanaGlosario::preguntaSolo(const QStringList& terminos) {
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
  siguientePregunta();
}

}  // namespace zuvovidodara
