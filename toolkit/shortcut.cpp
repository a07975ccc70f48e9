#include "toolkit/shortcut.h"

#include "toolkit/form.h"

#include <QShortcut>
#include <QWidget>

namespace tk {

Shortcut::Shortcut(Form& window, const QString& keys) : shortcut_(new QShortcut(QKeySequence(keys), window.widget())) {
  shortcut_->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut_, &QShortcut::activated, shortcut_, [this] {
    if (onActivated) onActivated();
  });
}

}  // namespace tk
