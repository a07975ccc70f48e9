// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QList>
#include <QPointF>
#include <QStringList>
#include <utility>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace tk {

// Two measures of the same events in their order, one step each, as lines with
// their points marked: one read on the left axis, the other on the right. Events
// marked apart get a hollow square of their own on both lines.
class Chart : public Control {
 public:
  struct Point {
    // Written under the step; a line break makes a second line.
    QString label;
    double left = 0;
    double right = 0;
    bool apart = false;
    // Empty for the two lines; a name puts the point, on its step, on a line of its
    // own read on the left axis, with that name in the legend.
    QString series;
  };
  struct Titles {
    QString time;
    QString left;
    QString right;
    // The legend's name for the events marked apart.
    QString apart;
  };

  Chart(Container& parent, const QString& name);

  void setTitles(const Titles& titles);
  // The left axis always shows this range; the right one follows its values.
  void setLeftRange(double low, double high);
  void setPoints(const QList<Point>& points);
  int pointCount() const;
  int apartCount() const;
  // The lines of their own that points named a series make.
  int moreSeriesCount() const { return static_cast<int>(more_.size()); }
  // The labels the step axis shows, in order; a long run of steps shows some only.
  QStringList shownLabels() const;

 private:
  void replaceMoreLines(const QList<std::pair<QString, QList<QPointF>>>& lines);

  QChartView* view_;
  QChart* chart_;
  QLineSeries* leftSeries_;
  QLineSeries* rightSeries_;
  QScatterSeries* leftApart_;
  QScatterSeries* rightApart_;
  QCategoryAxis* stepAxis_;
  QValueAxis* leftAxis_;
  QValueAxis* rightAxis_;
  QList<QLineSeries*> more_;
  QStringList shownLabels_;
};

}  // namespace tk
