// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/interface_scale.h"

#include "toolkit/control.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// Both programs share one choice, as they share the screen.
QSettings settings() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }
// The setting's name, read by useSavedInterfaceScale at start and written on each key press.
const QString ScaleKey = QStringLiteral("EscalaInterfaz");

void saveInterfaceScale(double scale) { settings().setValue(ScaleKey, scale); }

}  // namespace

const QList<double>& interfaceScaleSteps() {
  // Ascending from the design's size; largestInterfaceScale keeps the last step that fits, so the
  // largest one relies on this order.
  static const QList<double> steps = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
  return steps;
}

double largestInterfaceScale(const QSizeF& designTwips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen or an empty design, the design's own size.
  if (screen == nullptr || designTwips.isEmpty()) return 1;
  // In the screen's logical pixels: the desktop's own factor is already in them.
  const QSize available = screen->availableGeometry().size();
  // The smaller of the two screen-to-design ratios; if it is 1.6, the loop keeps 1.5, and below 1
  // it keeps 1.
  const double fits = std::min(available.width() * TwipsPerPixel / designTwips.width(),
                               available.height() * TwipsPerPixel / designTwips.height());
  double largest = 1;
  for (double s : interfaceScaleSteps())
    if (s <= fits) largest = s;
  return largest;
}

double steppedInterfaceScale(int steps, double largest) {
  const QList<double>& all = interfaceScaleSteps();
  // The step nearest the scale in force, which may come from an older setting.
  qsizetype at = 0;
  // On a tie the earlier, smaller step stays; a scale of 1.6 picks 1.5 (0.1 away) over 1.75
  // (0.15).
  for (qsizetype i = 0; i < all.size(); ++i)
    if (std::abs(all[i] - interfaceScale()) < std::abs(all[at] - interfaceScale())) at = i;
  // Stepping past either end stays at that end.
  at = std::clamp<qsizetype>(at + steps, 0, all.size() - 1);
  // Capped at what fits, but never below 1: from 2 with `largest` 1.5, the result is 1.5.
  return std::min(all[at], std::max(1.0, largest));
}

void useSavedInterfaceScale(const QSizeF& designTwips) {
  bool number = false;
  const double saved = settings().value(ScaleKey).toDouble(&number);
  // A missing, non-numeric, NaN or below-1 value leaves the scale in force untouched.
  if (!number || !(saved >= 1)) return;
  setInterfaceScale(std::min(saved, largestInterfaceScale(designTwips)));
}

InterfaceScaleKeys::InterfaceScaleKeys(Form& window, const QSizeF& designTwips, EqualsKey equals)
    : enlarge(window, QStringLiteral("Ctrl+Shift++")),
      // An empty sequence never matches.
      enlargeWithoutPlus(window, equals == WithEqualsKey ? QStringLiteral("Ctrl+Shift+=") : QString()),
      reduce(window, QStringLiteral("Ctrl+Shift+-")),
      designSize(window, QStringLiteral("Ctrl+Shift+0")),
      design_(designTwips) {
  enlarge.onActivated = [this] { step(1); };
  enlargeWithoutPlus.onActivated = [this] { step(1); };
  reduce.onActivated = [this] { step(-1); };
  designSize.onActivated = [this] { step(0); };
}

void InterfaceScaleKeys::step(int steps) {
  // Zero goes to the design's size whatever the screen holds.
  const double scale = steps == 0 ? 1.0 : steppedInterfaceScale(steps, largestInterfaceScale(design_));
  // Saved before the comparison, so even a press that changes nothing records the scale in force.
  saveInterfaceScale(scale);
  if (scale == interfaceScale()) return;
  setInterfaceScale(scale);
  if (onChanged) onChanged();
}

}  // namespace tk
