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

  std::function<void()> onActivated;

 private:
  QShortcut* shortcut_;
};

}  // namespace tk
