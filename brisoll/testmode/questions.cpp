#include "brisoll/shell/main_window.h"
#include "brisoll/testmode/test_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brisoll {

int PorcentajeAciertos(int aciertos, int preguntas) {
  if (preguntas <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(aciertos) / preguntas * 100));
}

int BuhoParaRespuesta(int porcentaje, bool correcta) {
  if (correcta) return porcentaje >= 80 ? 0 : 1;
  if (porcentaje < 30) return 4;
  if (porcentaje < 70) return 3;
  return 2;
}

int16_t SiguienteSegundo(int16_t segundos) {
  return segundos < INT16_MAX ? static_cast<int16_t>(segundos + 1) : segundos;
}

namespace {
uint64_t Reloj() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

Sorteo::Sorteo() : motor_(static_cast<uint32_t>(Reloj() ^ (Reloj() >> 32))) {}

int Sorteo::indice(int n) { return indice(n, Reloj()); }

int Sorteo::indice(int n, uint64_t ticks) {
  // The new state mixes words of the old one with the clock: the same reading twice
  // still moves the generator on instead of starting its sequence again.
  std::seed_seq mezcla{static_cast<uint32_t>(motor_()), static_cast<uint32_t>(motor_()),
                       static_cast<uint32_t>(motor_()), static_cast<uint32_t>(motor_()),
                       static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  motor_.seed(mezcla);
  // An integer distribution: a real draw in [0, 1) times n can round up to n.
  return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(motor_);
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
    cartel.setCaption(RotuloFinalizado());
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
  }
  porcentaje = PorcentajeAciertos(aciertos, numPregunta);
  cifrasTest[0].setCaption(QString::number(numPregunta));
  cifrasTest[1].setCaption(QString::number(aciertos));
  cifrasTest[2].setCaption(QString::number(porcentaje));
  muestraBuho(correcta ? 1 : 0);
  siguientePregunta();
}

}  // namespace brisoll
