// The review's weights on a fixed history, and the draw that follows them.

#include "historial/review.h"

#include <gtest/gtest.h>

using namespace historial;

namespace {

const QDateTime Ahora(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

TEST(Repaso, WeightsFollowMissesAndTimeSinceLastAsked) {
  const QList<Balance> historia = {
      {QStringLiteral("fallado hoy"), 4, 3, Ahora},
      {QStringLiteral("acertado hoy"), 4, 0, Ahora},
      {QStringLiteral("acertado hace 14 dias"), 4, 0, Ahora.addDays(-14)},
      {QStringLiteral("fallado hace un ano"), 2, 1, Ahora.addDays(-365)},
  };
  const QStringList nombres = {QStringLiteral("fallado hoy"), QStringLiteral("acertado hoy"),
                               QStringLiteral("acertado hace 14 dias"), QStringLiteral("fallado hace un ano"),
                               QStringLiteral("nunca preguntado")};
  const QList<double> pesos = pesosRepaso(nombres, historia, Ahora);
  ASSERT_EQ(pesos.size(), 5);
  EXPECT_DOUBLE_EQ(pesos[0], 4.0 / 2.0);        // (1 + 3) / (1 + 1), asked today
  EXPECT_DOUBLE_EQ(pesos[1], 1.0 / 5.0);        // (1 + 0) / (1 + 4)
  EXPECT_DOUBLE_EQ(pesos[2], 1.0 / 5.0 * 3.0);  // two weeks: x (1 + 14 / 7)
  EXPECT_DOUBLE_EQ(pesos[3], 2.0 / 2.0 * 5.0);  // the days stop counting at 28
  EXPECT_DOUBLE_EQ(pesos[4], 5.0);              // never asked: as if 28 days ago
}

TEST(Repaso, TheDrawFavoursTheHeavyAndAsksEachOnce) {
  const QList<double> pesos = {10.0, 0.2, 0.2, 0.2, 0.2};
  std::mt19937 motor(7);
  int pesadoElegido = 0;
  constexpr int Rondas = 2000;
  for (int ronda = 0; ronda < Rondas; ++ronda) {
    const QList<int> elegidos = eligeRepaso(pesos, 2, motor);
    ASSERT_EQ(elegidos.size(), 2);
    EXPECT_NE(elegidos[0], elegidos[1]);
    if (elegidos.contains(0)) ++pesadoElegido;
  }
  // A uniform draw of two out of five takes the first 40 % of the time.
  EXPECT_GT(pesadoElegido, Rondas * 95 / 100);
  EXPECT_EQ(eligeRepaso(pesos, MaximoRepaso, motor), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(eligeRepaso({}, MaximoRepaso, motor).isEmpty());
}

}  // namespace
