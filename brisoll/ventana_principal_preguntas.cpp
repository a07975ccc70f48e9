// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/navegacion.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::siguientePregunta() {
  if (examen.siguientePregunta()) cifrasTest[0].setCaption(QString::number(examen.puntuacion.numPregunta));
  cartel.setCaption(examen.enunciado());
  muestraMarcadoresDelModo();
  anunciaPregunta();
}

void VentanaPrincipal::anunciaPregunta() {
  if (!examen.enCurso()) return;
  const Puntuacion& m = examen.puntuacion;
  QString texto = examen.veredictoParaLector;
  examen.veredictoParaLector.clear();
  if (!texto.isEmpty()) texto += QLatin1Char(' ');
  if (examen.terminado()) {
    texto += Texto::tr("Fin del test. %1 aciertos de %2, %3 por ciento.")
                 .arg(m.aciertos)
                 .arg(m.numPregunta)
                 .arg(m.porcentaje);
  } else {
    texto += Texto::tr("Pregunta %1: %2").arg(m.numPregunta).arg(examen.enunciado());
    // The point to name is shown, not named: its number and rough place.
    if (examen.modo() == ModoTest::EscribirNombre) {
      const int q = examen.preguntaActual();
      const Punto& punto = dibujo.puntos[q];
      texto += Texto::tr(" Punto %1, %2.")
                   .arg(q + 1)
                   .arg(LugarAproximado({punto.x, static_cast<double>(punto.y)}, imagen.picture().size()));
    }
  }
  anunciaAlLector(texto);
}

void VentanaPrincipal::alPulsarMarcadorEnTest(int indice, int boton) {
  if (boton != tk::LeftButton || examen.terminado()) return;
  restauraColores();
  const int q = examen.preguntaActual();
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
  examen.veredictoParaLector = Texto::tr("%1. %2 aciertos de %3.")
                                   .arg(correcta ? Texto::tr("Acierto") : Texto::tr("Fallo"))
                                   .arg(m.aciertos)
                                   .arg(m.numPregunta);
  siguientePregunta();
  if (examen.terminado()) seguimiento.termina(m.aciertos, m.porcentaje, m.segundos);
}

}  // namespace brisoll
