// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart.h"

#include "toolkit/part_library.h"

#include <QSet>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace tk {

// The chart's place in its window; the drawing comes into it when first shown.
class ChartHolder : public QWidget {
 public:
  explicit ChartHolder(Chart* owner) : owner_(owner) {
    // A tab stop, as the drawing will be.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // Shown perhaps while still being made: the owner has not been told of it yet.
    owner_->draw(this);
    QWidget::showEvent(event);
  }

 private:
  Chart* owner_;
};

Chart::Chart(Container& parent, const QString& name) { adopt(parent, name, new ChartHolder(this)); }

Chart::~Chart() = default;

void Chart::draw(QWidget* holder) {
  if (drawing_) return;
  const auto make =
      reinterpret_cast<MakeChartDrawing>(partFunction(QStringLiteral("toolkit_charts"), ChartDrawingMaker));
  if (!make) return;
  drawing_.reset(make(holder));
  QWidget* view = drawing_->widget();
  holder->layout()->addWidget(view);
  // At once, not later as a layout would: the window being shown gives the first tab
  // stop the keyboard, and that is the chart.
  view->show();
  // In the tab order where the chart stands, not last in its window as a new widget
  // is; before the proxy, which would stand in for the holder here.
  QWidget::setTabOrder(holder, view);
  holder->setFocusProxy(view);
  view->setProperty("focusRingAround", QVariant::fromValue<QObject*>(holder));
  view->setAccessibleName(holder->accessibleName());
  view->setAccessibleDescription(holder->accessibleDescription());
  drawing_->setTitles(titles_);
  if (leftRange_) drawing_->setLeftRange(leftRange_->first, leftRange_->second);
  drawing_->setPoints(points_);
}

void Chart::setTitles(const Titles& titles) {
  titles_ = titles;
  if (drawing_) drawing_->setTitles(titles);
}

void Chart::setLeftRange(double low, double high) {
  leftRange_ = {low, high};
  if (drawing_) drawing_->setLeftRange(low, high);
}

void Chart::setPoints(const QList<Point>& points) {
  points_ = points;
  if (drawing_) drawing_->setPoints(points);
}

int Chart::pointCount() const {
  return static_cast<int>(
      std::count_if(points_.cbegin(), points_.cend(), [](const Point& p) { return p.series.isEmpty(); }));
}

int Chart::apartCount() const {
  return static_cast<int>(
      std::count_if(points_.cbegin(), points_.cend(), [](const Point& p) { return p.apart && p.series.isEmpty(); }));
}

int Chart::moreSeriesCount() const {
  QSet<QString> names;
  for (const Point& p : points_)
    if (!p.series.isEmpty()) names.insert(p.series);
  return static_cast<int>(names.size());
}

QStringList Chart::shownLabels() const {
  QStringList labels;
  for (const qsizetype i : chartLabelledSteps(points_.size())) labels.append(points_[i].label);
  return labels;
}

}  // namespace tk
