// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/chart.h"

using namespace tk;

// Every step is plotted; its labels are all written while they fit, else spread
// evenly with the first and the last always there, never two for one step.
TEST_F(ToolkitTest, ChartLabelsEveryStepWhileTheyFitThenSomeWithTheLast) {
  const struct {
    int steps;
    int apart;
    qsizetype fewest;
    qsizetype most;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 1, 3, 3}, {8, 0, 8, 8}, {9, 2, 5, 9}, {20, 5, 5, 9}, {101, 0, 5, 9}};
  Chart chart(form, QStringLiteral("chart"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    QList<Chart::Point> points;
    QStringList labels;
    for (int i = 0; i < c.steps; ++i) {
      // Equal labels are still two steps.
      labels << QStringLiteral("paso\n%1").arg(i / 2);
      points.append({labels.last(), double(i), double(2 * i), i < c.apart, {}});
    }
    chart.setPoints(points);
    EXPECT_EQ(chart.pointCount(), c.steps);
    EXPECT_EQ(chart.apartCount(), c.apart);
    const QStringList shown = chart.shownLabels();
    EXPECT_GE(shown.size(), c.fewest);
    EXPECT_LE(shown.size(), c.most);
    if (c.steps == 0) continue;
    EXPECT_EQ(shown.first(), labels.first());
    EXPECT_EQ(shown.last(), labels.last());
    // In the order of the steps.
    qsizetype from = 0;
    for (const QString& label : shown) {
      const qsizetype at = labels.indexOf(label, from);
      EXPECT_GE(at, from) << label.toStdString();
      from = at + 1;
    }
  }
}
