// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shortcut.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace tk {

namespace {

// A focused editor claims its own keys by accepting Qt's shortcut-override event;
// refusing that event for the shortcut's keys lets the shortcut have them.
class OverTextBoxes : public QObject {
 public:
  explicit OverTextBoxes(QShortcut* shortcut) : QObject(shortcut), shortcut_(shortcut) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !shortcut_->isEnabled()) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != qobject_cast<QWidget*>(shortcut_->parent())->window()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) != shortcut_->key()) return false;
    event->ignore();
    return true;
  }

 private:
  QShortcut* shortcut_;
};

}  // namespace

Shortcut::Shortcut(Form& window, const QString& keys) : shortcut_(new QShortcut(QKeySequence(keys), window.widget())) {
  shortcut_->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut_, &QShortcut::activated, shortcut_, [this] {
    if (onActivated) onActivated();
  });
}

void Shortcut::setOverTextBoxes() { QApplication::instance()->installEventFilter(new OverTextBoxes(shortcut_)); }

}  // namespace tk
