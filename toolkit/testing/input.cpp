// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/testing/input.h"

#include "toolkit/menu_button.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <optional>

namespace tktest {

using namespace tk;

namespace {
// Twips are divided by TwipsPerPixel and the result is truncated toward zero.
QPoint pixels(double xTwips, double yTwips) {
  return {static_cast<int>(xTwips / TwipsPerPixel), static_cast<int>(yTwips / TwipsPerPixel)};
}

// Keys go where a user's would: to the focused editor inside the control.
QWidget* keyTarget(TextInput& box) {
  QWidget* w = box.widget();
  // The widget is focused first so that the key events reach it just as typed keys would.
  w->setFocus(Qt::OtherFocusReason);
  return w;
}

// The lists' widgets, driven here as a user's mouse would.
QListWidget* listWidget(const Control& list) { return qobject_cast<QListWidget*>(list.widget()); }

// visualItemRect is in viewport coordinates, so the clicks below go to the list's viewport.
QPoint rowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
}  // namespace

// A press and a release at the button's centre, the way a real click arrives.
void click(Button& button) { QTest::mouseClick(button.widget(), Qt::LeftButton, {}, button.widget()->rect().center()); }

void click(MenuEntry& entry) {
  // The menu opens modally in a real session; choosing is the action's trigger.
  auto* menu = entry.action() != nullptr ? qobject_cast<QMenu*>(entry.action()->parent()) : nullptr;
  QWidget* button = menu != nullptr ? menu->parentWidget() : nullptr;
  if (button == nullptr || !button->isVisible() || !button->isEnabled() || !entry.action()->isEnabled()) return;
  entry.action()->trigger();
}

void click(CheckBox& box) {
  QWidget* check = box.widget();
  // The click lands 8 px from the left edge at mid-height, on the box indicator rather than on the
  // label text.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

void mouseDown(Image& image, int button, double xTwips, double yTwips) {
  // Any button value other than right or middle is taken as the left button.
  const Qt::MouseButton b = button == RightButton    ? Qt::RightButton
                            : button == MiddleButton ? Qt::MiddleButton
                                                     : Qt::LeftButton;
  QTest::mousePress(image.widget(), b, {}, pixels(xTwips, yTwips));
  QTest::mouseRelease(image.widget(), b, {}, pixels(xTwips, yTwips));
}

void doubleClick(Image& image, double xTwips, double yTwips) {
  const QPoint p = pixels(xTwips, yTwips);
  QTest::mousePress(image.widget(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(image.widget(), Qt::LeftButton, {}, p);
  // A press and release come before the double-click event, as in a real double click.
  QTest::mouseDClick(image.widget(), Qt::LeftButton, {}, p);
}

namespace {
// Where a place in twips of the mark is, in pixels of the layer's widget.
QPoint inLayer(const Mark& mark, double xTwips, double yTwips) {
  // The mark's pixel rectangle is mapped from the parent of the layer's widget into that widget,
  // then the offset within the mark is added.
  return mark.layer().widget()->mapFromParent(mark.pixelRect().topLeft()) + pixels(xTwips, yTwips);
}
}  // namespace

void mouseDown(Mark& mark, int button, double xTwips, double yTwips) {
  const Qt::MouseButton b = button == RightButton    ? Qt::RightButton
                            : button == MiddleButton ? Qt::MiddleButton
                                                     : Qt::LeftButton;
  // The events go to the layer's widget, not to the mark, so that the layer's own hit-testing
  // decides which mark is hit.
  QWidget* layer = mark.layer().widget();
  QTest::mousePress(layer, b, {}, inLayer(mark, xTwips, yTwips));
  QTest::mouseRelease(layer, b, {}, inLayer(mark, xTwips, yTwips));
}

void doubleClick(Mark& mark, double xTwips, double yTwips) {
  QWidget* layer = mark.layer().widget();
  const QPoint p = inLayer(mark, xTwips, yTwips);
  QTest::mousePress(layer, Qt::LeftButton, {}, p);
  QTest::mouseRelease(layer, Qt::LeftButton, {}, p);
  QTest::mouseDClick(layer, Qt::LeftButton, {}, p);
}

void doubleClick(TextInput& box) {
  QWidget* target = box.widget();
  // A plain text edit receives its mouse events on its viewport, not on the frame.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) target = edit->viewport();
  QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
}

void type(TextInput& box, const QString& text) {
  QWidget* target = keyTarget(box);
  // Printable ASCII goes through keyClick. Any other character, such as an accented letter, is
  // sent as Key_unknown carrying its text, so that the editor still inserts it.
  for (const QChar c : text) {
    if (c.unicode() < 128 && c.isPrint())
      QTest::keyClick(target, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void pressEnter(TextInput& box, bool control) {
  // Ctrl+Return is the combination that TypingFilter turns into code 10, and a plain Return into
  // 13.
  QTest::keyClick(keyTarget(box), Qt::Key_Return, control ? Qt::ControlModifier : Qt::NoModifier);
}

void pressBackspace(TextInput& box, int times) {
  // keyTarget refocuses the box before every press.
  for (int i = 0; i < times; ++i) QTest::keyClick(keyTarget(box), Qt::Key_Backspace);
}

void clickItem(ListBox& list, int row) {
  QListWidget* w = listWidget(list);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, rowCentre(w, row));
}

void doubleClickItem(ListBox& list, int row) {
  QListWidget* w = listWidget(list);
  const QPoint p = rowCentre(w, row);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, p);
}

void clickFile(FileList& list, const QString& fileName) {
  QListWidget* w = listWidget(list);
  // Only an exact name matches, and a name that is not found clicks nothing.
  const auto items = w->findItems(fileName, Qt::MatchExactly);
  if (items.isEmpty()) return;
  // The list is scrolled first so that the item's rectangle lies inside the viewport before it is
  // clicked.
  w->scrollToItem(items.first());
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(items.first()).center());
}

void openFolder(DirList& list, const QString& folderName) {
  QListWidget* w = listWidget(list);
  for (int row = 0; row < w->count(); ++row) {
    // Row texts are trimmed before they are compared, so padding around a folder's name does not
    // stop a match.
    if (w->item(row)->text().trimmed() != folderName) continue;
    w->scrollToItem(w->item(row));
    const QPoint p = w->visualItemRect(w->item(row)).center();
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, p);
    return;
  }
}

void chooseDrive(DriveList& list, int index) {
  auto* box = qobject_cast<QComboBox*>(list.widget());
  box->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, since Qt sends that only for a user's choice, so it
  // is emitted here as a choice made by hand would be.
  emit box->activated(index);
}

void dragDrop(Image& source, Image& target, double xTwips, double yTwips, bool shift) {
  QWidget* from = source.widget();
  const QPoint start = from->rect().center();
  // The target point is mapped through global coordinates into the source's coordinates, because
  // every event of the drag goes to the widget where the press began.
  const QPoint end = from->mapFromGlobal(target.widget()->mapToGlobal(pixels(xTwips, yTwips)));
  const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
  QTest::mousePress(from, Qt::LeftButton, keys, start);
  // There is a halfway move and then the final move, so that the motion is larger than the drag
  // threshold before the release.
  QTest::mouseMove(from, (start + end) / 2);
  QTest::mouseMove(from, end);
  QTest::mouseRelease(from, Qt::LeftButton, keys, end);
}

void dragDrop(Mark& source, Image& target, double xTwips, double yTwips, bool shift) {
  QWidget* from = source.layer().widget();
  // The drag starts at the centre of the mark: its top-left corner in the layer plus half its
  // size.
  const QPoint start = inLayer(source, 0, 0) + QRect(QPoint(), source.pixelRect().size()).center();
  const QPoint end = from->mapFromGlobal(target.widget()->mapToGlobal(pixels(xTwips, yTwips)));
  const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
  QTest::mousePress(from, Qt::LeftButton, keys, start);
  QTest::mouseMove(from, (start + end) / 2);
  QTest::mouseMove(from, end);
  QTest::mouseRelease(from, Qt::LeftButton, keys, end);
}

void wheel(Control& over, int notches, bool shift) {
  QWidget* w = over.widget();
  const QPointF pos = w->rect().center();
  // Synthesised wheel events are not passed up to the parents as a real wheel's
  // are, so the walk up is done here.
  for (; w; w = w->parentWidget()) {
    // Each notch gives an angle delta of -120, so positive notches scroll down; for example, 2
    // notches give a y delta of -240.
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    // The walk stops at the first widget that accepts the event, or at the top-level window.
    if (event.isAccepted() || w->isWindow()) break;
  }
}

// close() goes through the close event, as the window system's close box does.
void closeWindow(Form& form) { form.widget()->close(); }

void focusWindow(Form& form) {
  QWidget* w = form.widget();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  // Pending events are processed so that activation and focus have arrived before the test's next
  // step.
  QApplication::processEvents();
}

// isVisible is false whenever any ancestor is hidden.
bool onScreen(const Control& control) { return control.widget()->isVisible(); }

bool onScreen(const Mark& mark) { return mark.visible() && onScreen(mark.layer()); }

const Mark* focusedMark(const MarkLayer& layer) {
  const int index = layer.focusedMark();
  // A negative index means that no mark has the focus.
  return index >= 0 ? &layer[index] : nullptr;
}

bool captionFits(const Control& control, const QString& caption, int reservedPixels) {
  const QFontMetrics metrics(control.widget()->font());
  // The caption fits when its width plus the reserved room is no more than the width. For example,
  // an 80 px caption with 20 px reserved fits a 100 px control but not a 99 px one.
  return metrics.horizontalAdvance(caption) + reservedPixels <= control.widget()->width();
}

void pressTab(Control& from) {
  from.setFocus();
  QTest::keyClick(from.widget(), Qt::Key_Tab);
}

void pressKey(int key, bool shift) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  // With no focused widget, the key is dropped.
  QTest::keyClick(target, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

namespace {

// The text of a control that takes typing; nothing for any other.
std::optional<QString> typedText(const QWidget* w) {
  // Read-only editors and combo boxes that cannot be edited give nullopt, so typingFaults never
  // counts them as boxes to type in.
  if (const auto* e = qobject_cast<const QLineEdit*>(w))
    return e->isReadOnly() ? std::nullopt : std::optional(e->text());
  if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
    return e->isReadOnly() ? std::nullopt : std::optional(e->toPlainText());
  if (const auto* c = qobject_cast<const QComboBox*>(w))
    return c->isEditable() ? std::optional(c->currentText()) : std::nullopt;
  if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
    return s->isReadOnly() ? std::nullopt : std::optional(s->text());
  return std::nullopt;
}

// The control's own widget that a focused or clicked widget belongs to.
QWidget* controlWidget(QWidget* w) {
  // An inner widget, such as a combo box's line edit, is mapped to the widget of the control it
  // belongs to. A widget that belongs to no control is returned as it is.
  const Control* c = Control::of(w);
  return c != nullptr ? c->widget() : w;
}

// Where a click on the control lands: its typing surface.
QWidget* clickTarget(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w); c != nullptr && c->lineEdit() != nullptr) return c->lineEdit();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->viewport();
  return w;
}

bool inSight(const QWidget* w, const QWidget* window) {
  // A widget counts as in sight when it is shown within the window, enabled, and its rectangle in
  // window coordinates overlaps the window.
  if (!w->isVisibleTo(window) || !w->isEnabled()) return false;
  const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
  return place.intersects(window->rect());
}

}  // namespace

QStringList typingFaults(Form& form) {
  QWidget* window = form.widget();
  focusWindow(form);
  QList<QWidget*> boxes;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (Control::of(w) != nullptr && Control::of(w)->widget() == w && inSight(w, window) && typedText(w)) boxes << w;

  QStringList faults;
  // Tab round the window from wherever the keyboard is, until it comes back.
  QSet<QWidget*> reached;
  // The walk starts from the control that already has the keyboard, if there is one; that control
  // counts as reached.
  QWidget* start = QApplication::focusWidget() ? controlWidget(QApplication::focusWidget()) : nullptr;
  if (start != nullptr) reached.insert(start);
  // The limit of 500 Tabs ends a cycle that never returns to its start.
  for (int i = 0; i < 500; ++i) {
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(before != nullptr ? before : window, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr) break;
    // When focus stays put, the control takes Tab for itself, for example by inserting it as text.
    // The walk stops there, since no further Tab would move.
    if (now == before) {
      faults << QStringLiteral("%1 keeps Tab").arg(controlWidget(now)->objectName());
      break;
    }
    // When nothing had focus at first, the first control reached becomes the start. The walk ends
    // when Tab arrives back at that control.
    if (start == nullptr)
      start = controlWidget(now);
    else if (controlWidget(now) == start)
      break;
    reached.insert(controlWidget(now));
  }

  for (QWidget* box : boxes) {
    const QString name = box->objectName();
    if (!reached.contains(box)) faults << QStringLiteral("%1 is not reached by Tab").arg(name);
    // The click goes to the typing surface, and the check is then whether the focus landed inside
    // this box's control.
    QTest::mouseClick(clickTarget(box), Qt::LeftButton, {}, clickTarget(box)->rect().center());
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || controlWidget(focused) != box) {
      faults << QStringLiteral("%1 takes no keyboard when clicked").arg(name);
      continue;
    }
    // A number box within bounds takes its arrow keys; any other box, a digit at its end.
    const bool number = qobject_cast<QAbstractSpinBox*>(box) != nullptr;
    const QString before = typedText(box).value_or(QString());
    // End puts the caret last, so the 7 is appended. A number box gets Down first, and Up only
    // when Down changed nothing, as at its minimum.
    if (!number) QTest::keyClick(focused, Qt::Key_End);
    QTest::keyClick(focused, number ? Qt::Key_Down : Qt::Key_7);
    if (number && typedText(box).value_or(QString()) == before) QTest::keyClick(focused, Qt::Key_Up);
    // When the text is unchanged, the key was ignored. Otherwise a further key is sent to take it
    // back; in a text box, Backspace removes the appended 7.
    if (typedText(box).value_or(QString()) == before)
      faults << QStringLiteral("%1 ignores a typed key").arg(name);
    else
      QTest::keyClick(focused, number ? Qt::Key_Up : Qt::Key_Backspace);
  }
  return faults;
}

QStringList namesWithoutCaption(const Form& form) {
  QStringList faults;
  for (QWidget* w : form.widget()->findChildren<QWidget*>()) {
    if (Control::of(w) == nullptr || Control::of(w)->widget() != w) continue;
    QString caption;
    // Buttons cover check boxes and options as well. Every other widget keeps an empty caption and
    // is skipped below.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      caption = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
      caption = label->text();
    // Mnemonic ampersands are removed and whitespace is collapsed, so "&Save  file" becomes "Save
    // file". An accessible name of "Save file button" still passes because it contains the
    // caption.
    caption = caption.remove(QLatin1Char('&')).simplified();
    if (caption.isEmpty()) continue;
    const QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
    const QString name = reader != nullptr ? reader->text(QAccessible::Name) : QString();
    if (!name.simplified().contains(caption))
      faults << QStringLiteral("%1 reads \"%2\" for \"%3\"").arg(w->objectName(), name, caption);
  }
  return faults;
}

}  // namespace tktest
