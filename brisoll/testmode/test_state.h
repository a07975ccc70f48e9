#pragma once

// The state of a running test; nothing of it is saved.

#include "brisoll/testmode/test_math.h"

#include <QString>
#include <cstdint>

struct EstadoTest {
  QString NombresTest[50];
  int16_t Preguntado[50] = {};
  int NumPregunta = 0;
  int Aciertos = 0;
  int Porcentaje = 0;
  int PreguntaActual = 0;
  int16_t SegundosTest = 0;
  // The generator of the question order, kept for the life of the window.
  Sorteo Azar;
};
