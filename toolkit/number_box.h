// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole number the user sets within bounds, by typing or with the arrows.

#include "toolkit/control.h"

#include <functional>

class QSpinBox;

namespace tk {

class Container;

class NumberBox : public Control {
 public:
  NumberBox(Container& parent, const QString& name);

  void setRange(int low, int high);
  // Shown after the number, such as " %".
  void setSuffix(const QString& suffix);
  int value() const;
  // Raises onChange when the value really changes.
  void setValue(int value);

  std::function<void()> onChange;

 protected:
  QString accessibleText() const override;

 private:
  QSpinBox* const box_;
};

}  // namespace tk
