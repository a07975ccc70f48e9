// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bar_chart.h"

#include "toolkit/texto.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace tk {

// Draws the bars itself, from the values and labels that BarChart puts into its public fields.
class BarChartWidget : public QWidget {
 public:
  QList<int> values;
  QStringList labels;

 protected:
  // One text line is kept free at the top for the maximum and one at the bottom for the labels. A
  // baseline is always drawn, even when there are no bars.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    const int top = textHeight + 2;
    const int bottom = height() - textHeight - 4;
    const int left = 4;
    const int width = this->width() - 8;
    painter.setPen(palette().text().color());
    painter.drawLine(left, bottom, left + width, bottom);
    // No bars when there are no values, or when the widget is too low to leave room between the
    // text lines.
    if (values.isEmpty() || bottom <= top) return;
    // The maximum is at least 1, so all-zero values do not divide by zero.
    const int highest = std::max(1, *std::max_element(values.cbegin(), values.cend()));
    painter.drawText(QRect(left, 0, width, textHeight), Qt::AlignLeft | Qt::AlignTop,
                     Texto::tr("máx. %1").arg(highest));
    // Traced: width 200 with 8 values gives a step of 25 and bars 23 wide, with one pixel of space
    // on each side.
    const double step = static_cast<double>(width) / static_cast<double>(values.size());
    const QColor bar(0x30, 0x60, 0xc0);
    for (qsizetype i = 0; i < values.size(); ++i) {
      const int x = left + static_cast<int>(step * static_cast<double>(i));
      const int barWidth = std::max(1, static_cast<int>(step) - 2);
      // Heights are in proportion to the maximum. With 100 pixels of room, a value of 3 against a
      // maximum of 6 is 50 high. A height of zero or less is not drawn.
      const int h = static_cast<int>(static_cast<double>(bottom - top) * values[i] / highest);
      if (h > 0) painter.fillRect(x + 1, bottom - h, barWidth, h, bar);
      // value() gives an empty string past the end of the labels, so fewer labels than values
      // leaves the later bars unlabelled.
      const QString label = labels.value(i);
      // Every other label is centred under its bar, in a box 40 pixels wider that starts 20 pixels
      // to the left.
      if (!label.isEmpty())
        // The first label starts at the chart's edge rather than being cut by it.
        painter.drawText(i == 0 ? QRect(x, bottom + 2, barWidth + 40, textHeight)
                                : QRect(x - 20, bottom + 2, barWidth + 40, textHeight),
                         (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop, label);
    }
  }
};

BarChart::BarChart(Container& parent, const QString& name) : chart_(adopt(parent, name, new BarChartWidget)) {}

void BarChart::setBars(const QList<int>& values, const QStringList& labels) {
  chart_->values = values;
  chart_->labels = labels;
  // Schedules a repaint with the new data and refreshes the accessible name from accessibleText.
  chart_->update();
  updateAccessibleName();
}

const QList<int>& BarChart::values() const { return chart_->values; }

const QStringList& BarChart::labels() const { return chart_->labels; }

// Reads as index and value pairs, such as "0: 3, 1: 5", without the labels.
QString BarChart::accessibleText() const {
  QStringList parts;
  for (qsizetype i = 0; i < chart_->values.size(); ++i)
    parts.append(QStringLiteral("%1: %2").arg(i).arg(chart_->values[i]));
  return parts.join(QStringLiteral(", "));
}

}  // namespace tk
