// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shortcuts.h"

#include "toolkit/form.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tk {

void addShortcut(Form& form, const QString& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(QKeySequence(keys), form.widget());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, shortcut, std::move(action));
}

}  // namespace tk
