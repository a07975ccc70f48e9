// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of a tk::Chart, in Qt's charts: a library of its own, loaded when a
// chart is first shown.

#include "toolkit/chart_drawing.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QColor LeftColour(0x1f, 0x5f, 0xb4);
const QColor RightColour(0xc0, 0x5a, 0x10);

// A 2-pixel line in the given colour with its points shown as 7-pixel markers. The brush set to
// the same colour fills those markers.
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

// White 13-pixel squares outlined in the colour. They are larger than a line's 7-pixel markers, so
// a square drawn at the same point surrounds that point's marker.
QScatterSeries* hollowSquares(const QColor& colour) {
  auto* series = new QScatterSeries;
  series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  series->setMarkerSize(13);
  series->setColor(Qt::white);
  QPen pen(colour);
  pen.setWidth(2);
  series->setPen(pen);
  return series;
}

// Sets the axis title in bold, in the given colour.
void titleAxis(QAbstractAxis* axis, const QString& title, const QColor& colour) {
  axis->setTitleText(title);
  QFont font = axis->titleFont();
  font.setBold(true);
  axis->setTitleFont(font);
  axis->setTitleBrush(colour);
}

// A round upper bound for the right axis, so that its ticks fall on plain numbers.
double roundUp(double value) {
  // Any maximum up to 5, zero included, gives a span of 5. Above that, the result is the next 1,
  // 2, 5 or 10 times the value's power of ten. For example, 37 gives step 10; 10 and 20 fall short
  // and 50 is the first that reaches 37. 7 gives step 1 and returns 10.
  if (value <= 5) return 5;
  const double step = std::pow(10.0, std::floor(std::log10(value)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * step >= value) return m * step;
  return 10 * step;
}

// One chart view over numbered steps. Two main lines are each marked with squares at their points
// set apart: the left pair scales on the left axis, the right pair on its own right axis. Lines
// for named series are extra and share the left axis.
class LineChartDrawing final : public ChartDrawing {
 public:
  explicit LineChartDrawing(QWidget* parent);
  QWidget* widget() override { return view_; }
  void setTitles(const ChartTitles& titles) override;
  void setLeftRange(double low, double high) override;
  void setPoints(const QList<ChartPoint>& points) override;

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
};

LineChartDrawing::LineChartDrawing(QWidget* parent)
    : view_(new QChartView(parent)),
      chart_(new QChart),
      leftSeries_(markedLine(LeftColour)),
      rightSeries_(markedLine(RightColour)),
      leftApart_(hollowSquares(LeftColour)),
      rightApart_(hollowSquares(RightColour)),
      stepAxis_(new QCategoryAxis),
      leftAxis_(new QValueAxis),
      rightAxis_(new QValueAxis) {
  view_->setRenderHint(QPainter::Antialiasing);
  // The view starts with an empty chart of its own, which it gives up, not deletes,
  // when it is handed another.
  QChart* empty = view_->chart();
  // The old chart is fetched before setChart, because afterwards the view answers with chart_.
  view_->setChart(chart_);
  delete empty;
  chart_->setFont(view_->font());
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  chart_->addSeries(leftSeries_);
  chart_->addSeries(rightSeries_);
  chart_->addSeries(leftApart_);
  chart_->addSeries(rightApart_);
  chart_->addAxis(stepAxis_, Qt::AlignBottom);
  chart_->addAxis(leftAxis_, Qt::AlignLeft);
  chart_->addAxis(rightAxis_, Qt::AlignRight);
  // The left line and its squares share the step axis and the left axis. The right pair, below,
  // has the right axis, so the two kinds of values scale independently.
  for (QXYSeries* series : {static_cast<QXYSeries*>(leftSeries_), static_cast<QXYSeries*>(leftApart_)}) {
    series->attachAxis(stepAxis_);
    series->attachAxis(leftAxis_);
  }
  for (QXYSeries* series : {static_cast<QXYSeries*>(rightSeries_), static_cast<QXYSeries*>(rightApart_)}) {
    series->attachAxis(stepAxis_);
    series->attachAxis(rightAxis_);
  }
  // One square in the legend names the events apart; the right line's is the same.
  chart_->legend()->markers(rightApart_).first()->setVisible(false);
  stepAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  leftAxis_->setLabelFormat(QStringLiteral("%d"));
  rightAxis_->setLabelFormat(QStringLiteral("%d"));
  leftAxis_->setLabelsColor(LeftColour);
  rightAxis_->setLabelsColor(RightColour);
  // Qualified, so that the constructor calls this class's own version without virtual dispatch. It
  // starts with no points so that the axes have ranges from the start.
  LineChartDrawing::setPoints({});
}

// Only the left squares get a name, since the right squares' legend marker is hidden.
void LineChartDrawing::setTitles(const ChartTitles& titles) {
  titleAxis(stepAxis_, titles.time, Qt::black);
  titleAxis(leftAxis_, titles.left, LeftColour);
  titleAxis(rightAxis_, titles.right, RightColour);
  leftSeries_->setName(titles.left);
  rightSeries_->setName(titles.right);
  leftApart_->setName(titles.apart);
}

void LineChartDrawing::setLeftRange(double low, double high) {
  leftAxis_->setRange(low, high);
  // Six ticks give five equal intervals across the range the caller chose.
  leftAxis_->setTickCount(6);
}

// Point i is drawn at step i + 1. Points with no series name feed both main lines, and only these
// can be marked apart. Named points are grouped into extra lines in the order their names first
// appear, using only their left value. The right axis's maximum counts the right value of every
// point, named or not.
void LineChartDrawing::setPoints(const QList<ChartPoint>& points) {
  QList<QPointF> left;
  QList<QPointF> right;
  QList<QPointF> leftApart;
  QList<QPointF> rightApart;
  double highest = 0;
  QList<std::pair<QString, QList<QPointF>>> more;
  for (qsizetype i = 0; i < points.size(); ++i) {
    const ChartPoint& p = points[i];
    const auto x = static_cast<double>(i + 1);
    if (p.series.isEmpty()) {
      left.append({x, p.left});
      right.append({x, p.right});
    } else {
      // A linear search keeps the lines in first-seen order, which later decides their colours.
      auto line = std::find_if(more.begin(), more.end(), [&p](const auto& m) { return m.first == p.series; });
      if (line == more.end()) line = more.insert(more.end(), {p.series, {}});
      line->second.append({x, p.left});
    }
    if (p.apart && p.series.isEmpty()) {
      leftApart.append({x, p.left});
      rightApart.append({x, p.right});
    }
    highest = std::max(highest, p.right);
  }
  leftSeries_->replace(left);
  rightSeries_->replace(right);
  leftApart_->replace(leftApart);
  rightApart_->replace(rightApart);
  replaceMoreLines(more);

  // Every old label is removed before the new ones are added, so labels from a longer list never
  // remain.
  for (const QString& label : stepAxis_->categoriesLabels()) stepAxis_->remove(label);
  // Each index chartLabelledSteps gives is used as an index into points and labelled at step i +
  // 1. The label is escaped as HTML, and its line breaks become <br>.
  for (const qsizetype i : chartLabelledSteps(points.size())) {
    QString text = points[i].label.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // The axis keeps one category per label: an invisible space tells equal ones apart.
    while (stepAxis_->categoriesLabels().contains(text)) text += QChar(0x200B);
    stepAxis_->append(text, static_cast<double>(i + 1));
  }
  // Half a step either side, so that the first and last points are not cut by the frame.
  stepAxis_->setRange(0.5, static_cast<double>(std::max<qsizetype>(points.size(), 1)) + 0.5);
  // The first category begins at the left edge of the range.
  stepAxis_->setStartValue(0.5);
  // A highest value of 37 becomes 40.7, which roundUp makes 50, so six ticks read 0, 10, ..., 50.
  // All zeros give 0 to 5.
  rightAxis_->setRange(0, roundUp(highest * 1.1));
  rightAxis_->setTickCount(6);
}

// Every previous extra line is removed and deleted, and new ones are built. removeSeries hands a
// series back to its caller without deleting it, hence the delete. Colours cycle by position, so a
// fourth line reuses the first colour.
void LineChartDrawing::replaceMoreLines(const QList<std::pair<QString, QList<QPointF>>>& lines) {
  static const QColor Colours[] = {QColor(0x2a, 0x9d, 0x3c), QColor(0x8e, 0x3c, 0xb0), QColor(0x60, 0x60, 0x60)};
  for (QLineSeries* line : more_) {
    chart_->removeSeries(line);
    delete line;
  }
  more_.clear();
  for (const auto& [name, steps] : lines) {
    QLineSeries* line = markedLine(Colours[more_.size() % std::size(Colours)]);
    line->setName(name);
    line->replace(steps);
    chart_->addSeries(line);
    line->attachAxis(stepAxis_);
    line->attachAxis(leftAxis_);
    more_.append(line);
  }
}

}  // namespace

}  // namespace tk

// An unmangled entry point, so that the loaded library can be searched for it by name. The caller
// gets a new drawing to own.
extern "C" Q_DECL_EXPORT tk::ChartDrawing* tkNewChartDrawing(QWidget* parent) {
  return new tk::LineChartDrawing(parent);
}
