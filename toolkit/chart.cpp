#include "toolkit/chart.h"

#include "toolkit/widgets_p.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QColor LeftColour(0x1f, 0x5f, 0xb4);
const QColor RightColour(0xc0, 0x5a, 0x10);

QLineSeries* markedLine(const QColor& colour) {
  auto* series = new QLineSeries;
  QPen pen(colour);
  pen.setWidth(2);
  series->setPen(pen);
  series->setBrush(colour);
  series->setPointsVisible(true);
  series->setMarkerSize(7);
  return series;
}

void titleAxis(QAbstractAxis* axis, const QString& title, const QColor& colour) {
  axis->setTitleText(title);
  QFont font = axis->titleFont();
  font.setBold(true);
  axis->setTitleFont(font);
  axis->setTitleBrush(colour);
}

// A round upper bound for the right axis, so that its ticks fall on plain numbers.
double roundUp(double value) {
  if (value <= 5) return 5;
  const double step = std::pow(10.0, std::floor(std::log10(value)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * step >= value) return m * step;
  return 10 * step;
}

}  // namespace

Chart::Chart(Container& parent, const QString& name)
    : view_(adopt(parent, name, new QChartView)),
      chart_(new QChart),
      leftSeries_(markedLine(LeftColour)),
      rightSeries_(markedLine(RightColour)),
      timeAxis_(new QDateTimeAxis),
      leftAxis_(new QValueAxis),
      rightAxis_(new QValueAxis) {
  view_->setRenderHint(QPainter::Antialiasing);
  // The view starts with an empty chart of its own, which it gives up, not deletes,
  // when it is handed another.
  QChart* empty = view_->chart();
  view_->setChart(chart_);
  delete empty;
  chart_->setFont(view_->font());
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  chart_->addSeries(leftSeries_);
  chart_->addSeries(rightSeries_);
  chart_->addAxis(timeAxis_, Qt::AlignBottom);
  chart_->addAxis(leftAxis_, Qt::AlignLeft);
  chart_->addAxis(rightAxis_, Qt::AlignRight);
  leftSeries_->attachAxis(timeAxis_);
  leftSeries_->attachAxis(leftAxis_);
  rightSeries_->attachAxis(timeAxis_);
  rightSeries_->attachAxis(rightAxis_);
  leftAxis_->setLabelFormat(QStringLiteral("%d"));
  rightAxis_->setLabelFormat(QStringLiteral("%d"));
  leftAxis_->setLabelsColor(LeftColour);
  rightAxis_->setLabelsColor(RightColour);
  timeAxis_->setTickCount(5);
  setPoints({});
}

void Chart::setTitles(const Titles& titles) {
  titleAxis(timeAxis_, titles.time, Qt::black);
  titleAxis(leftAxis_, titles.left, LeftColour);
  titleAxis(rightAxis_, titles.right, RightColour);
  leftSeries_->setName(titles.left);
  rightSeries_->setName(titles.right);
}

void Chart::setLeftRange(double low, double high) {
  leftAxis_->setRange(low, high);
  leftAxis_->setTickCount(6);
}

void Chart::setPoints(const QList<Point>& points) {
  QList<QPointF> left;
  QList<QPointF> right;
  double highest = 0;
  QDateTime first = points.isEmpty() ? QDateTime::currentDateTime() : points.first().when;
  QDateTime last = first;
  for (const Point& p : points) {
    const auto x = static_cast<double>(p.when.toMSecsSinceEpoch());
    left.append({x, p.left});
    right.append({x, p.right});
    highest = std::max(highest, p.right);
    first = std::min(first, p.when);
    last = std::max(last, p.when);
  }
  leftSeries_->replace(left);
  rightSeries_->replace(right);
  // Some room either side, so that the first and last points are not cut by the
  // frame; runs of one day show their hours.
  const qint64 span = first.secsTo(last);
  constexpr qint64 HalfAnHour = 1800;
  constexpr qint64 TwoDays = 172800;
  const qint64 margin = std::max(span / 20, HalfAnHour);
  timeAxis_->setRange(first.addSecs(-margin), last.addSecs(margin));
  timeAxis_->setFormat(span < TwoDays ? QStringLiteral("dd/MM HH:mm") : QStringLiteral("dd/MM/yy"));
  rightAxis_->setRange(0, roundUp(highest * 1.1));
  rightAxis_->setTickCount(6);
}

void Chart::setMoreSeries(const QList<Series>& series) {
  static const QColor Colours[] = {QColor(0x2a, 0x9d, 0x3c), QColor(0x8e, 0x3c, 0xb0), QColor(0x60, 0x60, 0x60)};
  for (QLineSeries* s : more_) {
    chart_->removeSeries(s);
    delete s;
  }
  more_.clear();
  QDateTime first = timeAxis_->min();
  QDateTime last = timeAxis_->max();
  // With no points of its own the axis spans only the present: the series decide.
  bool noRange = leftSeries_->count() == 0;
  for (const Series& s : series) {
    QLineSeries* line = markedLine(Colours[more_.size() % std::size(Colours)]);
    line->setName(s.name);
    QList<QPointF> points;
    for (const Point& p : s.points) {
      points.append({static_cast<double>(p.when.toMSecsSinceEpoch()), p.left});
      if (noRange) {
        first = p.when.addSecs(-1800);
        last = p.when.addSecs(1800);
        noRange = false;
      }
      first = std::min(first, p.when.addSecs(-1800));
      last = std::max(last, p.when.addSecs(1800));
    }
    line->replace(points);
    chart_->addSeries(line);
    line->attachAxis(timeAxis_);
    line->attachAxis(leftAxis_);
    more_.append(line);
  }
  timeAxis_->setRange(first, last);
}

int Chart::pointCount() const { return static_cast<int>(leftSeries_->count()); }

QString Chart::timeFormat() const { return timeAxis_->format(); }

}  // namespace tk
