// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/menu_button.h"

#include "toolkit/widgets_p.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

namespace tk {

// The menu is created with the button as its parent, so it is deleted with the button. Turning
// auto-default off keeps a focused button from becoming the dialog's default, which Enter would
// press.
MenuButton::MenuButton(Container& parent, const QString& name)
    : button_(adopt(parent, name, new QPushButton)), menu_(new QMenu(button_)) {
  button_->setAutoDefault(false);
  // Tooltips of the entries say what each command does, as the buttons' did.
  menu_->setToolTipsVisible(true);
  button_->setMenu(menu_);
}

QString MenuButton::caption() const { return button_->text(); }

void MenuButton::setCaption(const QString& caption) {
  button_->setText(caption);
  // The accessible name comes from accessibleText, which returns the caption, so it is refreshed
  // after each change of text.
  updateAccessibleName();
  fitCaption(button_);
}

QString MenuButton::accessibleText() const { return caption(); }

// Each entry adds its action at the end of the menu, so entries show in the order they are made.
// The connection's context is the action, so the lambda goes when the action goes.
MenuEntry::MenuEntry(MenuButton& menu) : menu_(menu), action_(menu.menu_->addAction(QString())) {
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (onClick) onClick();
  });
}

MenuEntry::~MenuEntry() {
  // Disconnecting keeps a later trigger from calling the lambda, which holds this entry. The
  // pointer is null if the window has already deleted the menu.
  if (action_ != nullptr) QObject::disconnect(action_, nullptr, action_, nullptr);
}

QString MenuEntry::caption() const { return action_->text(); }

void MenuEntry::setCaption(const QString& caption) { action_->setText(caption); }

QString MenuEntry::toolTip() const { return action_->toolTip(); }

void MenuEntry::setToolTip(const QString& text) { action_->setToolTip(text); }

void MenuEntry::setShortcutText(const QString& keys) {
  action_->setShortcut(QKeySequence(keys));
  // Only while the menu is open: the window already answers the key everywhere.
  action_->setShortcutContext(Qt::WidgetShortcut);
}

// Both the menu button and a live action are needed for the command to be reachable.
bool MenuEntry::visible() const { return menu_.visible() && action_ != nullptr && action_->isVisible(); }

void MenuEntry::click() {
  // Calls onClick directly, without the action, so it still runs after the menu is gone.
  if (onClick) onClick();
}

QAction* MenuEntry::action() const { return action_; }

}  // namespace tk
