// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <functional>

class QMenu;
class QPushButton;

namespace tk {

// A push button that opens a menu of commands: several rarely used commands in the
// room of one button. Space, Enter or a click opens the menu; the arrows and Enter
// choose in it.
class MenuButton : public Control {
 public:
  MenuButton(Container& parent, const QString& name);
  QString caption() const;
  void setCaption(const QString& caption);

 protected:
  QString accessibleText() const override;

 private:
  friend class MenuEntry;
  QPushButton* const button_;
  QMenu* const menu_;
};

// One command of a menu button, in the order made. Its caption is its accessible
// name, as a screen reader reads it in the open menu.
class MenuEntry {
 public:
  explicit MenuEntry(MenuButton& menu);
  MenuEntry(const MenuEntry&) = delete;
  MenuEntry& operator=(const MenuEntry&) = delete;
  ~MenuEntry();

  QString caption() const;
  void setCaption(const QString& caption);
  QString toolTip() const;
  void setToolTip(const QString& text);
  // Shown beside the caption, as "Ctrl+P"; the key itself belongs to the window.
  void setShortcutText(const QString& keys);
  // Whether a user can reach the command: its menu button on show and enabled.
  bool visible() const;
  // Runs the command as if the user had chosen it.
  void click();
  std::function<void()> onClick;

  // Null once the menu has gone with its window.
  QAction* action() const;

 private:
  MenuButton& menu_;
  // Guarded: the window deletes its menus with it.
  QPointer<QAction> action_;
};

}  // namespace tk
