// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace tk {

// Raises onTimer every interval while enabled; made disabled.
class Timer {
 public:
  explicit Timer(int intervalMs);
  ~Timer();
  void setEnabled(bool enabled);
  bool enabled() const;
  std::function<void()> onTimer;

 private:
  std::unique_ptr<QTimer> timer_;
};

}  // namespace tk
