// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small chart of one bar per value, such as how many items fall due on each of
// the days to come, labelled under every few bars.

#include "toolkit/control.h"

#include <QList>
#include <QString>

namespace tk {

class Container;
class BarChartWidget;

class BarChart : public Control {
 public:
  BarChart(Container& parent, const QString& name);

  // `labels` go under the bars of the same index; empty ones are left blank.
  void setBars(const QList<int>& values, const QStringList& labels);
  const QList<int>& values() const;
  const QStringList& labels() const;

 protected:
  QString accessibleText() const override;

 private:
  BarChartWidget* const chart_;
};

}  // namespace tk
