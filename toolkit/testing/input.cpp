// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/testing/input.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace tktest {

using namespace tk;

using namespace tk;

namespace {
QPoint pixels(double xTwips, double yTwips) {
  return {static_cast<int>(xTwips / TwipsPerPixel), static_cast<int>(yTwips / TwipsPerPixel)};
}

// Keys go where a user's would: to the focused editor inside the control.
QWidget* keyTarget(TextInput& box) {
  QWidget* w = box.widget();
  w->setFocus(Qt::OtherFocusReason);
  return w;
}

// The lists' widgets, driven here as a user's mouse would.
QListWidget* listWidget(const Control& list) { return qobject_cast<QListWidget*>(list.widget()); }

QPoint rowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
}  // namespace

void click(Button& button) { QTest::mouseClick(button.widget(), Qt::LeftButton, {}, button.widget()->rect().center()); }

void click(CheckBox& box) {
  QWidget* check = box.widget();
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

void mouseDown(Image& image, int button, double xTwips, double yTwips) {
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
  QTest::mouseDClick(image.widget(), Qt::LeftButton, {}, p);
}

namespace {
// Where a place in twips of the mark is, in pixels of the layer's widget.
QPoint inLayer(const Mark& mark, double xTwips, double yTwips) {
  return mark.layer().widget()->mapFromParent(mark.pixelRect().topLeft()) + pixels(xTwips, yTwips);
}
}  // namespace

void mouseDown(Mark& mark, int button, double xTwips, double yTwips) {
  const Qt::MouseButton b = button == RightButton    ? Qt::RightButton
                            : button == MiddleButton ? Qt::MiddleButton
                                                     : Qt::LeftButton;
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
  if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) target = edit->viewport();
  QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
}

void type(TextInput& box, const QString& text) {
  QWidget* target = keyTarget(box);
  for (const QChar c : text) {
    if (c.unicode() < 128 && c.isPrint())
      QTest::keyClick(target, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void pressEnter(TextInput& box, bool control) {
  QTest::keyClick(keyTarget(box), Qt::Key_Return, control ? Qt::ControlModifier : Qt::NoModifier);
}

void pressBackspace(TextInput& box, int times) {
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
  const auto items = w->findItems(fileName, Qt::MatchExactly);
  if (items.isEmpty()) return;
  w->scrollToItem(items.first());
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(items.first()).center());
}

void openFolder(DirList& list, const QString& folderName) {
  QListWidget* w = listWidget(list);
  for (int row = 0; row < w->count(); ++row) {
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
  emit box->activated(index);
}

void dragDrop(Image& source, Image& target, double xTwips, double yTwips, bool shift) {
  QWidget* from = source.widget();
  const QPoint start = from->rect().center();
  const QPoint end = from->mapFromGlobal(target.widget()->mapToGlobal(pixels(xTwips, yTwips)));
  const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
  QTest::mousePress(from, Qt::LeftButton, keys, start);
  QTest::mouseMove(from, (start + end) / 2);
  QTest::mouseMove(from, end);
  QTest::mouseRelease(from, Qt::LeftButton, keys, end);
}

void dragDrop(Mark& source, Image& target, double xTwips, double yTwips, bool shift) {
  QWidget* from = source.layer().widget();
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
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    if (event.isAccepted() || w->isWindow()) break;
  }
}

void closeWindow(Form& form) { form.widget()->close(); }

void focusWindow(Form& form) {
  QWidget* w = form.widget();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
}

bool onScreen(const Control& control) { return control.widget()->isVisible(); }

bool onScreen(const Mark& mark) { return mark.visible() && onScreen(mark.layer()); }

const Mark* focusedMark(const MarkLayer& layer) {
  const int index = layer.focusedMark();
  return index >= 0 ? &layer[index] : nullptr;
}

bool captionFits(const Control& control, const QString& caption, int reservedPixels) {
  const QFontMetrics metrics(control.widget()->font());
  return metrics.horizontalAdvance(caption) + reservedPixels <= control.widget()->width();
}

void pressTab(Control& from) {
  from.setFocus();
  QTest::keyClick(from.widget(), Qt::Key_Tab);
}

void pressKey(int key, bool shift) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  QTest::keyClick(target, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace tktest
