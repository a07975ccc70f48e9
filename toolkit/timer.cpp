// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <QTimer>

namespace tk {

Timer::Timer(int intervalMs) : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(intervalMs);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    if (onTimer) onTimer();
  });
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled) {
  if (enabled)
    timer_->start();
  else
    timer_->stop();
}

bool Timer::enabled() const { return timer_->isActive(); }

}  // namespace tk
