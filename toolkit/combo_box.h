// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QStringList>
#include <functional>

class QComboBox;

namespace tk {

class ComboBoxWidget;

// A box the user types into or chooses from a list of entries. Its text is its
// value: onChange is raised when the text changes, by typing, by choosing an entry
// or from the program. A box that only chooses raises it when another entry is on
// show.
class ComboBox final : public Control {
 public:
  ComboBox(Container& parent, const QString& name);

  QString text() const;
  void setText(const QString& text);
  // The entries offered below the box; the text stays as it is where it can.
  QStringList items() const;
  void setItems(const QStringList& items);
  // The entry on show, or -1 for a text that is none of them.
  int index() const;
  // Shows the entry at `index`; raises onChange when that is another one.
  void setIndex(int index);
  // Only the entries can be chosen, nothing typed.
  void setEditable(bool editable);
  // The grey hint shown while an editable box is empty.
  void setPlaceholderText(const QString& text);
  // An entry with no text is shown in the list as this caption ("everyone").
  void setBlankEntryCaption(const QString& caption);

  std::function<void()> onChange;
  // The list is about to open: the last moment to bring its entries up to date.
  std::function<void()> onDropDown;

 protected:
  QString accessibleText() const override;

 private:
  friend class ComboBoxWidget;
  ComboBoxWidget* const box_;
  QString placeholder_;
};

}  // namespace tk
