// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the progress chart from stored runs whose seconds a wrong clock or a
// damaged history may have made absurd.

#include "aprendizaje/ventana_progreso.h"

#include <gtest/gtest.h>

#include <limits>

using namespace aprendizaje;

namespace {

TEST(PasosDeProgreso, TheSecondsStayWithinADayWhateverWasStored) {
  struct Row {
    const char* name;
    int stored;
    double shown;
  };
  const Row rows[] = {
      {"an ordinary test", 95, 95},
      {"a day exactly", 86400, 86400},
      {"more than a day", 86401, SegundosMaximosEnGrafica},
      {"the largest number stored", std::numeric_limits<int>::max(), SegundosMaximosEnGrafica},
      {"negative, from a clock set back", -30, 0},
      {"the smallest number stored", std::numeric_limits<int>::min(), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    historial::Ejecucion e;
    e.fecha = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    e.preguntas = 2;
    e.porcentaje = 50;
    e.segundos = row.stored;
    const QList<tk::Chart::Point> pasos = pasosDeProgreso({e});
    ASSERT_EQ(pasos.size(), 1);
    EXPECT_EQ(pasos[0].right, row.shown);
    EXPECT_EQ(pasos[0].left, 50);
  }
}

}  // namespace
