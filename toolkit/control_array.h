// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <memory>
#include <vector>

namespace tk {

// Controls of one kind and role, made together and indexed in the window's own order:
// the markers marcadores[0] to marcadores[49], named "marcadores(0)" and so on.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  ControlArray(Container& parent, const QString& name, int count, Args&&... args) {
    for (int i = 0; i < count; ++i)
      items_.push_back(std::make_unique<T>(parent, QStringLiteral("%1(%2)").arg(name).arg(i), args...));
  }
  T& operator[](int index) { return *items_.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
  int size() const { return static_cast<int>(items_.size()); }
  // The index of the control in this array, or -1.
  int indexOf(const Control& control) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == &control) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace tk
