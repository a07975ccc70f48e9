// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scroll_bar.h"

#include <QScrollBar>

namespace tk {

ScrollBar::ScrollBar(Container& parent, const QString& name, Orientation orientation)
    : bar_(adopt(parent, name, new QScrollBar(orientation == Horizontal ? Qt::Horizontal : Qt::Vertical))) {
  // Until setRange and setSteps are called, the bar runs from 0 to 100, moves 1 per arrow step and
  // 10 per page.
  bar_->setRange(0, 100);
  bar_->setSingleStep(1);
  bar_->setPageStep(10);
  // The connection is tied to the bar itself. onChange is read on every change, so it may be set
  // after construction or cleared.
  QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] {
    if (onChange) onChange();
  });
}

int ScrollBar::min() const { return bar_->minimum(); }
int ScrollBar::max() const { return bar_->maximum(); }
void ScrollBar::setRange(int min, int max) { bar_->setRange(min, max); }
int ScrollBar::value() const { return bar_->value(); }
void ScrollBar::setValue(int value) { bar_->setValue(value); }

int ScrollBar::smallStep() const { return bar_->singleStep(); }

void ScrollBar::setSteps(int small, int large) {
  bar_->setSingleStep(small);
  bar_->setPageStep(large);
}

}  // namespace tk
