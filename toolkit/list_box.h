// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

namespace tk {

class ChoiceList;

class ListBox : public Control {
 public:
  enum Order { Unsorted, Sorted };
  ListBox(Container& parent, const QString& name, Order order = Unsorted);

  // A sorted list places items ignoring letter case, in the user's collation.
  void addItem(const QString& text);
  // At a row the program chose, for a list whose order a model keeps; past the
  // last row it appends.
  void insertItem(int index, const QString& text);
  // In place of every item, with nothing selected: one sort and one insertion,
  // where adding them one by one would place each.
  void setItems(const QStringList& items);
  void removeItem(int index);
  void clear();
  // Reads "" past the last item.
  QString list(int index) const;
  void setList(int index, const QString& text);
  int listCount() const;
  int listIndex() const;
  // Raises onClick when the selected index changes; -1 selects nothing.
  void setListIndex(int index);

  // Lets the user retype the item's text in place: Enter or a click elsewhere
  // hands a changed text to onItemEdited, Escape keeps the old one. The list shows
  // what was typed; the program sets it back with setList when it refuses it.
  void editItem(int index);

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void(int index, const QString& text)> onItemEdited;

 private:
  friend class ListBoxFilter;
  void silently(const std::function<void()>& change);
  void editorClosed();
  int editing_ = -1;
  QString textBeforeEditing_;
  Order order_;
  int index_ = -1;
  ChoiceList* const list_;
};

}  // namespace tk
