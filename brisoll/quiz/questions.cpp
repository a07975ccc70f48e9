/*
 * Runs the test's questions in the window. siguientePregunta draws the next question and sets the
 * banner and the question counter. alPulsarMarcadorEnTest judges a left click on a marker and
 * colours the asked marker blue or red. anotaRespuesta logs the answer, refreshes the three score
 * figures, shows the owl and moves on, closing the log once the test ends.
 */
#include "brisoll/shell/ventana_principal.h"

namespace brisoll {

void VentanaPrincipal::siguientePregunta() {
  if (examen.siguientePregunta()) cifrasTest[0].setCaption(QString::number(examen.puntuacion.numPregunta));
  cartel.setCaption(examen.enunciado());
  muestraMarcadoresDelModo();
}

void VentanaPrincipal::alPulsarMarcadorEnTest(int indice, int boton) {
  if (boton != tk::LeftButton || examen.terminado()) return;
  restauraColores();
  const int q = examen.preguntaActual();
  // Kept before anotaRespuesta draws the next question, which changes the point asked, so the log
  // names the question this click answered.
  const QString preguntado = examen.nombrePreguntado();
  const bool correcta = examen.responde({indice, dibujo.puntos[indice].nombre});
  if (correcta) {
    marcadores[q].setPicture(bolaAzul);
  } else {
    // The asked point turns red, to show the student where it lies.
    marcadores[q].setPicture(bolaRoja);
    senalaFallo(q);
  }
  anotaRespuesta(preguntado, dibujo.puntos[indice].nombre, correcta);
}

void VentanaPrincipal::anotaRespuesta(const QString& preguntado, const QString& respondido, bool correcta,
                                      double distancia) {
  const Puntuacion& m = examen.puntuacion;
  seguimiento.anota(preguntado, respondido, correcta, m.segundos, distancia);
  cifrasTest[0].setCaption(QString::number(m.numPregunta));
  cifrasTest[1].setCaption(QString::number(m.aciertos));
  cifrasTest[2].setCaption(QString::number(m.porcentaje));
  muestraBuho(correcta);
  siguientePregunta();
  if (examen.terminado()) seguimiento.termina(m.aciertos, m.porcentaje, m.segundos);
}

}  // namespace brisoll
