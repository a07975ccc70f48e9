// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/number_box.h"

#include <QSpinBox>

namespace tk {

NumberBox::NumberBox(Container& parent, const QString& name) : box_(adopt(parent, name, new QSpinBox)) {
  // A change while typing a number would raise events for the numbers on the way.
  box_->setKeyboardTracking(false);
  QObject::connect(box_, &QSpinBox::valueChanged, box_, [this] {
    if (onChange) onChange();
  });
}

void NumberBox::setRange(int low, int high) { box_->setRange(low, high); }

void NumberBox::setSuffix(const QString& suffix) { box_->setSuffix(suffix); }

int NumberBox::value() const { return box_->value(); }

void NumberBox::setValue(int value) { box_->setValue(value); }

QString NumberBox::accessibleText() const { return box_->text(); }

}  // namespace tk
