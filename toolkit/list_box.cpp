// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/list_box.h"

#include "toolkit/widgets_p.h"

#include <QCollator>
#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <numeric>
#include <vector>

namespace tk {

// Focus arriving at the list may move its current item. The current item from before is put back
// with signals blocked, so gaining focus alone never raises currentRowChanged, and therefore never
// onClick.
void ChoiceList::focusInEvent(QFocusEvent* event) {
  const QPersistentModelIndex chosen = currentIndex();
  {
    const QSignalBlocker blocker(this);
    QListWidget::focusInEvent(event);
  }
  if (currentIndex() != chosen) {
    const QSignalBlocker blocker(this);
    selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::NoUpdate);
  }
}

// Parented to the list, so it goes with it. It raises onGotFocus on every FocusIn and returns
// false, so the list still handles the event itself.
class ListBoxFilter : public QObject {
 public:
  explicit ListBoxFilter(ListBox* box) : QObject(box->list_), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && box_->onGotFocus) box_->onGotFocus();
    return false;
  }

 private:
  ListBox* box_;
};

namespace {

// Each item in its own writing direction, whatever the list's: an Arabic or Hebrew
// item reads from the right, and its neutral marks (a number, brackets) cannot
// turn round beside it.
class OwnDirectionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Each item's direction comes from its own text, not from the list's layout direction.
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  }
};

// Built once on first use and shared by every sorted list. The collation is fixed to Spanish as
// spoken in Spain, whatever the system locale, and ignores letter case.
const QCollator& listCollator() {
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}
}  // namespace

ListBox::ListBox(Container& parent, const QString& name, Order order)
    : order_(order), list_(adopt(parent, name, new ChoiceList)) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  list_->setItemDelegate(new OwnDirectionDelegate(list_));
  list_->installEventFilter(new ListBoxFilter(this));
  // Rows changed inside silently raise nothing, because signals are blocked there. Comparing with
  // index_ skips a row already recorded, so onClick follows only a real change.
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
    if (row == index_) return;
    index_ = row;
    if (onClick) onClick();
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this] {
    if (onDblClick) onDblClick();
  });
  // closeEditor comes both when an edit is accepted and when it is cancelled with Escape;
  // editorClosed tells them apart by comparing the text.
  QObject::connect(list_->itemDelegate(), &QAbstractItemDelegate::closeEditor, list_, [this] { editorClosed(); });
}

void ListBox::editItem(int index) {
  QListWidgetItem* item = list_->item(index);
  // No item at that index, including a negative one, starts no edit.
  if (item == nullptr) return;
  editing_ = index;
  textBeforeEditing_ = item->text();
  // Editable only while the user edits: no other key or click starts an editor.
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  list_->editItem(item);
}

// The typed text is in the item by now when the user accepted it.
void ListBox::editorClosed() {
  QListWidgetItem* item = list_->item(editing_);
  const int index = editing_;
  // Cleared before the callback, so onItemEdited may start another edit. A closeEditor with no
  // edit running finds no item at row -1 and stops.
  editing_ = -1;
  if (item == nullptr) return;
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  if (item->text() != textBeforeEditing_ && onItemEdited) onItemEdited(index, item->text());
}

// Runs a change with the list's signals blocked, then puts the current row back at index_, which
// the change keeps up to date. With no choice, any selection is cleared as well.
void ListBox::silently(const std::function<void()>& change) {
  const QSignalBlocker blocker(list_);
  change();
  list_->setCurrentRow(index_);
  if (index_ < 0) list_->clearSelection();
}

void ListBox::addItem(const QString& text) {
  silently([&] {
    int row = list_->count();
    if (order_ == Sorted) {
      const QCollator& collator = listCollator();
      // Binary search for the first item that sorts after the new text, so equals go after
      // existing equals. For example, with "a", "B", "c", adding "b" compares equal to "B"
      // ignoring case and lands at row 2.
      int lo = 0, hi = list_->count();
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (collator.compare(text, list_->item(mid)->text()) < 0)
          hi = mid;
        else
          lo = mid + 1;
      }
      row = lo;
    }
    list_->insertItem(row, text);
    // A chosen row at or after the insertion moves down one, so it stays on the same item.
    if (index_ >= row) ++index_;
  });
}

void ListBox::insertItem(int index, const QString& text) {
  silently([&] {
    // A negative index, or one past the count, appends.
    const int row = index < 0 || index > list_->count() ? list_->count() : index;
    list_->insertItem(row, text);
    if (index_ >= row) ++index_;
  });
}

void ListBox::setItems(const QStringList& items) {
  QStringList ordered = items;
  if (order_ == Sorted) {
    const QCollator& collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(items.size()));
    // One sort key per item, so the sort compares prepared keys instead of collating strings anew
    // for each comparison.
    for (const QString& item : items) keys.push_back(collator.sortKey(item));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, as adding one by one places an item after its equals.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    // order[i] is the source index of the item that belongs at position i.
    for (size_t i = 0; i < order.size(); ++i) ordered[qsizetype(i)] = items[order[i]];
  }
  silently([&] {
    list_->clear();
    list_->addItems(ordered);
    index_ = -1;
  });
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  silently([&] {
    delete list_->takeItem(index);
    // Removing the chosen item leaves nothing chosen. Removing one above it shifts the choice up
    // one row.
    if (index == index_)
      index_ = -1;
    else if (index < index_)
      --index_;
  });
}

void ListBox::clear() {
  silently([&] {
    list_->clear();
    index_ = -1;
  });
}

QString ListBox::list(int index) const {
  const QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
  return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
  // An index out of range is ignored. A sorted list keeps the item at its row after the new text.
  if (QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr) item->setText(text);
}

int ListBox::listCount() const { return list_->count(); }

int ListBox::listIndex() const { return index_; }

void ListBox::setListIndex(int index) {
  // An index out of range, or the one already chosen, is ignored. A real change goes through
  // currentRowChanged, which updates index_ and raises onClick.
  if (index < -1 || index >= listCount() || index == index_) return;
  list_->setCurrentRow(index);
  if (index < 0) list_->clearSelection();
}

}  // namespace tk
