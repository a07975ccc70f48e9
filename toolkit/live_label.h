// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

namespace tk {

// What a screen reader should say on its own, as it happens (the question, a
// verdict): a notification with no place on the screen, whose accessible name
// changes with each news. Sighted users see nothing of it.
class LiveLabel : public Control {
 public:
  LiveLabel(Container& parent, const QString& name);
  // The same news twice is said twice.
  void announce(const QString& text);
  QString text() const { return text_; }

 protected:
  QString accessibleText() const override { return text_; }

 private:
  QString text_;
};

}  // namespace tk
