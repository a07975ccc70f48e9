// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's choice of a larger interface, for big screens: the keys that change
// it in a window and the setting that keeps it for the next start. The desktop's
// own scale factor needs nothing here: Qt applies it to every window, and the
// twips are laid out in its logical pixels.

#include "toolkit/shortcut.h"

#include <QList>
#include <QSizeF>
#include <functional>

namespace tk {

class Form;

// The steps the keys go through, the design's size first.
const QList<double>& interfaceScaleSteps();
// The largest step at which a window laid out on `designTwips` still fits the
// screen; the design's own size when even that does not.
double largestInterfaceScale(const QSizeF& designTwips);
// The step `steps` away from the scale in force, within the design and `largest`.
double steppedInterfaceScale(int steps, double largest);

// The scale last chosen, from the user's settings (1 when none), within what
// the screen holds for `designTwips`; in force before the first window is made.
void useSavedInterfaceScale(const QSizeF& designTwips);

// Ctrl+Shift++ enlarges the whole interface a step (the keypad's plus too) and
// Ctrl+Shift+- reduces it, Ctrl+Shift+0 brings back the design's size; each choice
// is saved at once. Where plus needs Shift itself, Ctrl+Shift+= enlarges too,
// unless the window has Ctrl++ of its own: Qt reads that press as Ctrl++ as well.
class InterfaceScaleKeys {
 public:
  enum EqualsKey { WithEqualsKey, WithoutEqualsKey };
  InterfaceScaleKeys(Form& window, const QSizeF& designTwips, EqualsKey equals = WithEqualsKey);

  // Goes `steps` away from the scale in force; 0 goes back to the design.
  void step(int steps);

  Shortcut enlarge;
  Shortcut enlargeWithoutPlus;
  Shortcut reduce;
  Shortcut designSize;
  // The scale changed: a window that fits itself to the screen does so again.
  std::function<void()> onChanged;

 private:
  QSizeF design_;
};

}  // namespace tk
