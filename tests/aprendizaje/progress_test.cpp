// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the progress chart from stored runs whose seconds a wrong clock or a
// damaged history may have made absurd.

#include "aprendizaje/ventana_progreso.h"

#include <gtest/gtest.h>

#include <limits>

using namespace aprendizaje;

namespace {

// Each stored second count goes through pasosDeProgreso and must come out bounded: negative
// counts, down to the int minimum, become 0, and 86400 passes unchanged while 86401 and the int
// maximum are capped at SegundosMaximosEnGrafica.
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
    // Date, questions and percentage stay fixed in every row, so only the seconds can change what
    // the one step shows.
    e.fecha = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    e.preguntas = 2;
    e.porcentaje = 50;
    e.segundos = row.stored;
    // A single run gives a single step: right carries the seconds and left the percentage, which
    // must stay 50 however absurd the seconds are.
    const QList<tk::Chart::Point> pasos = pasosDeProgreso({e});
    ASSERT_EQ(pasos.size(), 1);
    EXPECT_EQ(pasos[0].right, row.shown);
    EXPECT_EQ(pasos[0].left, 50);
  }
}

// The rows expect whole-number rounding (0.454 gives 45, 0.994 gives 99). Where rounding would
// reach 100 short of certainty, one truncated decimal with a comma is shown instead: 0.99755 gives
// 99,7 and 0.99999 gives 99,9. Only 1.0 reads 100.
TEST(LineasDeRecuerdo, AChanceShortOfCertainNeverReadsAHundred) {
  struct Row {
    double probabilidad;
    const char* mostrado;
  };
  const Row rows[] = {
      {0.454, "45"}, {0.994, "99"}, {0.99755, "99,7"}, {0.99999, "99,9"}, {1.0, "100"}, {0.0, "0"},
  };
  for (const Row& row : rows) EXPECT_EQ(porcentajeDeRecuerdo(row.probabilidad), QString::fromUtf8(row.mostrado));

  // A point missed five minutes ago, just after a test: below the ones right, and not certain.
  historial::Memorias memorias;
  const QDateTime ahora(QDate(2026, 3, 5), QTime(12, 0));
  // The two elements differ only by their name, so their memories differ only by the one answer
  // given to each.
  const historial::Elemento fallado{historial::Programa::Brisoll, QStringLiteral("/m.jpg"), QStringLiteral("Ebro")};
  const historial::Elemento sabido{historial::Programa::Brisoll, QStringLiteral("/m.jpg"), QStringLiteral("Tajo")};
  // Each memory comes from one answer five minutes before ahora: false for Ebro and true for Tajo.
  memorias[fallado] = historial::repite({{ahora.addSecs(-300), false}});
  memorias[sabido] = historial::repite({{ahora.addSecs(-300), true}});
  // Chances are taken at ahora, and the missed Ebro comes first, as the less likely of the two.
  const QStringList lineas = lineasDeRecuerdo(historial::recuerdos(memorias, ahora));
  ASSERT_EQ(lineas.size(), 2);
  // Five minutes after a miss the chance is still at 99 % or more, so only the decimal form shows
  // it without reading a hundred.
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Ebro: 99,"))) << qPrintable(lineas[0]);
  EXPECT_FALSE(lineas[0].contains(QStringLiteral("100")));
}

TEST(TextoDePesos, SaysWhichWeightsTheScheduleUses) {
  EXPECT_EQ(textoDePesos(std::nullopt), QStringLiteral("Pesos de partida"));
  historial::PesosGuardados pesos;
  pesos.casos = 412;
  pesos.perdida = 0.2912;
  pesos.perdidaDePartida = 0.3304;
  EXPECT_EQ(textoDePesos(pesos), QStringLiteral("Pesos de partida"));  // fitted, but not kept
  pesos.nivel = historial::NivelDeAjuste::Todos;
  EXPECT_EQ(textoDePesos(pesos), QStringLiteral("Pesos propios desde 412 repasos: pérdida 0,29 en vez de 0,33"));
}

}  // namespace
