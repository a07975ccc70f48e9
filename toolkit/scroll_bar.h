// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

class QScrollBar;

namespace tk {

class ScrollBar : public Control {
 public:
  enum Orientation { Horizontal, Vertical };
  ScrollBar(Container& parent, const QString& name, Orientation orientation);
  int min() const;
  int max() const;
  void setRange(int min, int max);
  int value() const;
  // Raises onChange when the value changes.
  void setValue(int value);
  void setSteps(int small, int large);
  int smallStep() const;
  // Runs on every change of value: a drag, an arrow or page click, setValue, or setRange when it
  // pulls the value into the new range.
  std::function<void()> onChange;

 private:
  QScrollBar* const bar_;
};

}  // namespace tk
