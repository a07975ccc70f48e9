// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QShortcut;

namespace tk {

class Form;

// A key that does something anywhere in one window, whatever control has the focus.
class Shortcut {
 public:
  // `keys` as Qt writes them: "F2", "Ctrl+R".
  Shortcut(Form& window, const QString& keys);
  Shortcut(const Shortcut&) = delete;
  Shortcut& operator=(const Shortcut&) = delete;

  // The keys act here even when a focused text box would take them for its own
  // editing (Ctrl+Z), so that they mean one thing wherever the focus is.
  void setOverTextBoxes();

  std::function<void()> onActivated;

 private:
  QShortcut* shortcut_;
};

}  // namespace tk
