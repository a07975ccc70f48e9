// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/chart.h"
#include "toolkit/form.h"
#include "toolkit/part_library.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>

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

// Qt's charts load with the first chart shown, not with a window that holds one:
// what the chart shows is known before it is drawn, and drawn as it was told.
TEST_F(ToolkitTest, AChartIsDrawnWhenFirstShownWithWhatItWasToldBefore) {
  Form hidden(QStringLiteral("hidden"));
  Chart chart(hidden, QStringLiteral("chart"));
  chart.setGeometry(0, 0, 6000, 4000);
  chart.setTitles({QStringLiteral("Fecha"), QStringLiteral("Aciertos"), QStringLiteral("Segundos"), {}});
  chart.setPoints({{QStringLiteral("1"), 50, 10, true, {}},
                   {QStringLiteral("2"), 80, 7, false, {}},
                   {QStringLiteral("2"), 60, 0, false, QStringLiteral("Escribir nombre")}});
  EXPECT_FALSE(chart.drawn());
  EXPECT_EQ(chart.pointCount(), 2);
  EXPECT_EQ(chart.apartCount(), 1);
  EXPECT_EQ(chart.moreSeriesCount(), 1);
  hidden.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(chart.drawn()) << "the charts' part did not load from " << partFolder().toStdString();
  // The drawing fills the chart's place and takes the keyboard for it.
  QWidget* view = chart.widget()->focusProxy();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->geometry(), chart.widget()->rect());
  EXPECT_EQ(chart.widget()->nextInFocusChain(), view) << "Tab reaches it where the chart stands";
  // The left line, in its own blue, is on show.
  const QImage shown = chart.widget()->grab().toImage();
  int blue = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) blue += shown.pixelColor(x, y) == QColor(0x1f, 0x5f, 0xb4);
  EXPECT_GT(blue, 20);
}

// Started from a fresh build, the program may be on screen before the charts' part
// is: a chart shown then stays empty, and is drawn once the part is there.
TEST_F(ToolkitTest, AChartShownBeforeItsPartIsBuiltIsDrawnWhenShownAgainOnceItIs) {
  const QString built = QDir(partFolder()).filePath(QStringLiteral("libtoolkit_charts.so"));
  ASSERT_TRUE(QFileInfo::exists(built)) << built.toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString usual = partFolder();
  setPartFolder(folder.path());
  const auto restore = qScopeGuard([&] { setPartFolder(usual); });
  Form window(QStringLiteral("window"));
  Chart chart(window, QStringLiteral("chart"));
  chart.setGeometry(0, 0, 6000, 4000);
  chart.setPoints({{QStringLiteral("1"), 50, 10, true, {}}, {QStringLiteral("2"), 80, 7, false, {}}});
  window.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(chart.drawn()) << "no part yet";
  window.hide();
  ASSERT_TRUE(QFile::copy(built, folder.filePath(QStringLiteral("libtoolkit_charts.so"))));
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(chart.drawn()) << "the part, there now, was not looked for again";
  EXPECT_EQ(chart.pointCount(), 2);
}
