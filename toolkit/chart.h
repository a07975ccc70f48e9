// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/chart_drawing.h"
#include "toolkit/control.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

namespace tk {

class ChartHolder;

// Two measures of the same events in their order, one step each, as lines with
// their points marked: one read on the left axis, the other on the right. Events
// marked apart get a hollow square of their own on both lines. Drawn once shown.
class Chart : public Control {
 public:
  using Point = ChartPoint;
  using Titles = ChartTitles;

  Chart(Container& parent, const QString& name);
  ~Chart() override;

  void setTitles(const Titles& titles);
  // The left axis always shows this range; the right one follows its values.
  void setLeftRange(double low, double high);
  void setPoints(const QList<Point>& points);
  int pointCount() const;
  int apartCount() const;
  // The lines of their own that points named a series make.
  int moreSeriesCount() const;
  // The labels the step axis shows, in order; a long run of steps shows some only.
  QStringList shownLabels() const;
  // Whether the chart has been drawn (it is, once first shown).
  bool drawn() const { return drawing_ != nullptr; }

 private:
  friend class ChartHolder;
  void draw(QWidget* holder);

  std::unique_ptr<ChartDrawing> drawing_;
  Titles titles_;
  std::optional<std::pair<double, double>> leftRange_;
  QList<Point> points_;
};

}  // namespace tk
