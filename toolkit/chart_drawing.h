// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a tk::Chart shows, and the drawing that shows it. The drawing lives in a
// library of its own, loaded when a chart is first shown: Qt's charts pull in some
// libraries of their own that a program's first window does not need.

#include <QList>
#include <QString>
#include <algorithm>

class QWidget;

namespace tk {

struct ChartPoint {
  // Written under the step; a line break makes a second line.
  QString label;
  double left = 0;
  double right = 0;
  bool apart = false;
  // Empty for the two lines; a name puts the point, on its step, on a line of its
  // own read on the left axis, with that name in the legend.
  QString series;
};

struct ChartTitles {
  QString time;
  QString left;
  QString right;
  // The legend's name for the events marked apart.
  QString apart;
};

// Which steps get their label written: every step when they fit, else evenly
// spread ones and always the last, never two for one step. Beyond eight labels the
// step axis would write them over each other.
inline QList<qsizetype> chartLabelledSteps(qsizetype steps) {
  constexpr qsizetype MostLabels = 8;
  const qsizetype every = std::max<qsizetype>(1, (steps + MostLabels - 1) / MostLabels);
  QList<qsizetype> shown;
  for (qsizetype i = 0; i < steps; i += every) shown.append(i);
  if (!shown.isEmpty() && shown.last() != steps - 1) {
    if (steps - 1 - shown.last() < (every + 1) / 2) shown.removeLast();
    shown.append(steps - 1);
  }
  return shown;
}

class ChartDrawing {
 public:
  virtual ~ChartDrawing() = default;
  virtual QWidget* widget() = 0;
  virtual void setTitles(const ChartTitles& titles) = 0;
  virtual void setLeftRange(double low, double high) = 0;
  virtual void setPoints(const QList<ChartPoint>& points) = 0;
};

// The name the drawing's library gives its maker, and the maker's type: a new
// drawing whose widget is a child of `parent`.
inline constexpr const char* ChartDrawingMaker = "tkNewChartDrawing";
using MakeChartDrawing = ChartDrawing* (*)(QWidget* parent);

}  // namespace tk
