#include "brisoll/shell/form1.h"
#include "brisoll/testmode/test_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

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

void Form1::GeneraPregunta() {
  const int n = std::clamp<int>(UltimoPunto + 1, 0, 50);
  int enlaces = 0;
  int libres = 0;
  for (int i = 0; i < n; ++i) {
    if (NombresTest[i].startsWith(QLatin1Char('*')))
      ++enlaces;
    else if (Preguntado[i] == 0)
      ++libres;
  }
  // The redraws below end only while an askable point is left; should the names
  // taken at the start no longer match the points, the test ends instead of hanging.
  if (NumPregunta < n - enlaces && libres > 0) {
    int k;
    do {
      k = Azar.indice(n);
    } while (NombresTest[k].startsWith(QLatin1Char('*')) || Preguntado[k] == 1);
    PreguntaActual = k;
    Preguntado[k] = 1;
    ++NumPregunta;
    Label5[0].setCaption(NombresTest[k]);
    Label5[1].setCaption(QString::number(NumPregunta));
  } else {
    PreguntaActual = 100;
    Label5[0].setCaption(RotuloFinalizado());
  }
}

void Form1::PPuntos_MouseDown_Test(int Index, int Button) {
  if (Button != tk::LeftButton || PreguntaActual == 100) return;
  PuntosAmarillos();
  const int q = PreguntaActual;
  const bool correcta = List1.list(Index) == NombresTest[q];
  if (correcta) {
    ++Aciertos;
    PPuntos[q].setPicture(Pazul);
  } else {
    // The asked point turns red, to show the student where it lies.
    PPuntos[q].setPicture(Projo);
  }
  Porcentaje = PorcentajeAciertos(Aciertos, NumPregunta);
  Label5[1].setCaption(QString::number(NumPregunta));
  Label5[2].setCaption(QString::number(Aciertos));
  Label5[3].setCaption(QString::number(Porcentaje));
  MuestraBuho(correcta ? 1 : 0);
  GeneraPregunta();
}
