#pragma once

// The state of a running test; nothing of it is saved.

#include "brisoll/quiz/test_math.h"

#include <QString>
#include <cstdint>

namespace brisoll {

struct EstadoTest {
  bool enTest = false;
  // The names as they were when the test began, and which have been asked.
  QString nombresTest[50];
  int16_t preguntado[50] = {};
  int numPregunta = 0;
  int aciertos = 0;
  int porcentaje = 0;
  // The point asked now; once every point has been asked the test is over.
  int preguntaActual = 0;
  bool testTerminado = false;
  int16_t segundosTest = 0;
  bool mandosTestVisibles = true;
  // The owl picture on show (0 to 4).
  int16_t buhoActual = 1;
  // The generator of the question order, kept for the life of the window.
  Sorteo azar;
};

}  // namespace brisoll
