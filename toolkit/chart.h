#pragma once

#include "toolkit/control.h"

#include <QDateTime>
#include <QList>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace tk {

// Two measures of the same events over time, as lines with their points marked:
// one read on the left axis, the other on the right.
class Chart : public Control {
 public:
  struct Point {
    QDateTime when;
    double left = 0;
    double right = 0;
  };
  struct Titles {
    QString time;
    QString left;
    QString right;
  };

  Chart(Container& parent, const QString& name);

  void setTitles(const Titles& titles);
  // The left axis always shows this range; the right one follows its values.
  void setLeftRange(double low, double high);
  void setPoints(const QList<Point>& points);
  int pointCount() const;
  // More lines on the left axis, each with its name in the legend, over the same
  // time axis; set after the points, which give the time axis its range.
  struct Series {
    QString name;
    QList<Point> points;
  };
  void setMoreSeries(const QList<Series>& series);
  int moreSeriesCount() const { return static_cast<int>(more_.size()); }
  // The dates as the time axis writes them.
  QString timeFormat() const;

 private:
  QChartView* view_;
  QChart* chart_;
  QLineSeries* leftSeries_;
  QLineSeries* rightSeries_;
  QDateTimeAxis* timeAxis_;
  QValueAxis* leftAxis_;
  QValueAxis* rightAxis_;
  QList<QLineSeries*> more_;
};

}  // namespace tk
