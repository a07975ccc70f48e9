// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/combo_box.h"

#include "toolkit/widgets_p.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>

namespace tk {

namespace {
// The entries as the list shows them: an empty one reads as its caption there,
// while choosing it still puts nothing in the typing box (which reads the edit role).
class EntriesModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  QString blankCaption;

  QVariant data(const QModelIndex& index, int role) const override {
    QVariant value = QStandardItemModel::data(index, role);
    if (role == Qt::DisplayRole && !blankCaption.isEmpty() && value.toString().isEmpty()) return blankCaption;
    return value;
  }
};
}  // namespace

class ComboBoxWidget : public QComboBox {
 public:
  explicit ComboBoxWidget(ComboBox* owner) : owner_(owner) {}

  void showPopup() override {
    if (owner_->onDropDown) owner_->onDropDown();
    QComboBox::showPopup();
  }

 protected:
  // The typing box keeps the font it was made with unless told.
  void changeEvent(QEvent* event) override {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && lineEdit() != nullptr) lineEdit()->setFont(font());
  }

 private:
  ComboBox* owner_;
};

ComboBox::ComboBox(Container& parent, const QString& name) : box_(adopt(parent, name, new ComboBoxWidget(this))) {
  box_->setModel(new EntriesModel(box_));
  box_->setEditable(true);
  // The entries are the program's to keep: Enter must not add what was typed.
  box_->setInsertPolicy(QComboBox::NoInsert);
  box_->setMaxVisibleItems(12);
  // Typed text is the value of an editable box; the entry, of one that only chooses
  // (two entries may read alike).
  QObject::connect(box_, &QComboBox::currentTextChanged, box_, [this] {
    if (box_->isEditable() && onChange) onChange();
  });
  QObject::connect(box_, &QComboBox::currentIndexChanged, box_, [this] {
    if (!box_->isEditable() && onChange) onChange();
  });
}

QString ComboBox::text() const { return box_->currentText(); }

void ComboBox::setText(const QString& text) {
  if (box_->isEditable()) {
    if (text != box_->currentText()) box_->setEditText(text);
    return;
  }
  const int index = box_->findText(text);
  if (index >= 0) box_->setCurrentIndex(index);
}

int ComboBox::index() const {
  if (!box_->isEditable()) return box_->currentIndex();
  return box_->findText(box_->currentText(), Qt::MatchExactly);
}

void ComboBox::setIndex(int index) { box_->setCurrentIndex(index); }

QStringList ComboBox::items() const {
  QStringList list;
  for (int i = 0; i < box_->count(); ++i) list.append(box_->itemText(i));
  return list;
}

void ComboBox::setItems(const QStringList& items) {
  const QString text = box_->currentText();
  const int index = box_->currentIndex();
  {
    // Refilling the list is no change of the value.
    const QSignalBlocker blocker(box_);
    box_->clear();
    box_->addItems(items);
    if (box_->isEditable()) {
      box_->setEditText(text);
    } else {
      const int same =
          index >= 0 && index < items.size() && items[index] == text ? index : static_cast<int>(items.indexOf(text));
      box_->setCurrentIndex(std::max(0, same));
    }
  }
  const bool changed = box_->isEditable() ? box_->currentText() != text : box_->currentIndex() != index;
  if (changed && onChange) onChange();
}

void ComboBox::setEditable(bool editable) {
  if (editable == box_->isEditable()) return;
  box_->setEditable(editable);
  if (editable) box_->setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::setPlaceholderText(const QString& text) {
  if (box_->lineEdit() != nullptr) box_->lineEdit()->setPlaceholderText(text);
  placeholder_ = text;
  updateAccessibleName();
  fitCaption(box_);
}

void ComboBox::setBlankEntryCaption(const QString& caption) {
  static_cast<EntriesModel*>(box_->model())->blankCaption = caption;
}

// The hint is the caption the eye reads in an empty box; a tip is longer.
QString ComboBox::accessibleText() const { return placeholder_; }

}  // namespace tk
