// SPDX-License-Identifier: GPL-3.0-or-later
// The old review weights on a fixed history, as the schedule's evaluation scores them.

#include "bench/review_weight.h"

#include <gtest/gtest.h>

using evaluation::pesoRepaso;
using historial::Balance;

namespace {

const QDateTime Ahora(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

TEST(Repaso, WeightsFollowMissesAndTimeSinceLastAsked) {
  const QList<Balance> historia = {
      {QStringLiteral("fallado hoy"), 4, 3, Ahora},
      {QStringLiteral("acertado hoy"), 4, 0, Ahora},
      {QStringLiteral("acertado hace 14 dias"), 4, 0, Ahora.addDays(-14)},
      {QStringLiteral("fallado hace un ano"), 2, 1, Ahora.addDays(-365)},
  };
  QList<double> pesos;
  for (const Balance& b : historia) pesos.append(pesoRepaso(&b, Ahora));
  pesos.append(pesoRepaso(nullptr, Ahora));
  ASSERT_EQ(pesos.size(), 5);
  EXPECT_DOUBLE_EQ(pesos[0], 4.0 / 2.0);        // (1 + 3) / (1 + 1), asked today
  EXPECT_DOUBLE_EQ(pesos[1], 1.0 / 5.0);        // (1 + 0) / (1 + 4)
  EXPECT_DOUBLE_EQ(pesos[2], 1.0 / 5.0 * 3.0);  // two weeks: x (1 + 14 / 7)
  EXPECT_DOUBLE_EQ(pesos[3], 2.0 / 2.0 * 5.0);  // the days stop counting at 28
  EXPECT_DOUBLE_EQ(pesos[4], 5.0);              // never asked: as if 28 days ago
}

}  // namespace
