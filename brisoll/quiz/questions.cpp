#include "brisoll/shell/main_window.h"
#include "brisoll/quiz/test_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brisoll {

int BuhoParaRespuesta(int porcentaje, bool correcta) {
  if (correcta) return porcentaje >= 80 ? 0 : 1;
  if (porcentaje < 30) return 4;
  if (porcentaje < 70) return 3;
  return 2;
}

int16_t SiguienteSegundo(int16_t segundos) {
  return segundos < INT16_MAX ? static_cast<int16_t>(segundos + 1) : segundos;
}

void VentanaPrincipal::siguientePregunta() {
  const int n = std::clamp<int>(ultimoPunto + 1, 0, 50);
  int enlaces = 0;
  int libres = 0;
  for (int i = 0; i < n; ++i) {
    if (nombresTest[i].startsWith(QLatin1Char('*')))
      ++enlaces;
    else if (preguntado[i] == 0)
      ++libres;
  }
  // The redraws below end only while an askable point is left; should the names
  // taken at the start no longer match the points, the test ends instead of hanging.
  if (numPregunta < n - enlaces && libres > 0) {
    int k;
    do {
      k = azar.indice(n);
    } while (nombresTest[k].startsWith(QLatin1Char('*')) || preguntado[k] == 1);
    preguntaActual = k;
    preguntado[k] = 1;
    ++numPregunta;
    cartel.setCaption(nombresTest[k]);
    cifrasTest[0].setCaption(QString::number(numPregunta));
  } else {
    testTerminado = true;
    cartel.setCaption(TestFinalizado());
  }
}

void VentanaPrincipal::alPulsarMarcadorEnTest(int indice, int boton) {
  if (boton != tk::LeftButton || testTerminado) return;
  restauraColores();
  const int q = preguntaActual;
  const bool correcta = puntos[indice].nombre == nombresTest[q];
  if (correcta) {
    ++aciertos;
    marcadores[q].setPicture(bolaAzul);
  } else {
    // The asked point turns red, to show the student where it lies.
    marcadores[q].setPicture(bolaRoja);
    senalaFallo(q);
  }
  seguimiento.anota(nombresTest[q], puntos[indice].nombre, correcta, segundosTest);
  porcentaje = porcentajeAciertos(aciertos, numPregunta);
  cifrasTest[0].setCaption(QString::number(numPregunta));
  cifrasTest[1].setCaption(QString::number(aciertos));
  cifrasTest[2].setCaption(QString::number(porcentaje));
  muestraBuho(correcta ? 1 : 0);
  siguientePregunta();
  if (testTerminado) seguimiento.termina(aciertos, porcentaje, segundosTest);
}

}  // namespace brisoll
