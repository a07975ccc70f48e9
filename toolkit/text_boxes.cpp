// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_boxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tk {

// ---------------------------------------------------------------- TextInput

class TypingFilter : public QObject {
 public:
  // The filter keeps the box so that it can call the box's handlers and insert text into it.
  explicit TypingFilter(TextInput* box, QObject* parent) : QObject(parent), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // With a handler, the double click is used up here and the widget never selects a word;
      // without one, it passes on.
      if (box_->onDblClick) {
        box_->onDblClick();
        return true;
      }
      return false;
    }
    if (event->type() == QEvent::FocusOut) {
      // A context menu of the box's own is no leaving it.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && box_->onLostFocus) box_->onLostFocus();
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    int code = 0;
    // Enter gives 13 and Ctrl+Enter 10; Backspace gives 8 and Escape 27. A printable key gives its
    // first character's code. Any other key gives 0 and passes to the widget untouched.
    if (enter)
      code = (key->modifiers() & Qt::ControlModifier) ? 10 : 13;
    else if (key->key() == Qt::Key_Backspace)
      code = 8;
    else if (key->key() == Qt::Key_Escape)
      code = 27;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
      code = key->text().at(0).unicode();
    if (code == 0) return false;
    const int typed = code;
    // The handler may change code. Setting it to 0 eats the key, and any other value types that
    // character in place of the key.
    if (box_->onKeyPress) box_->onKeyPress(code);
    if (code == 0) return true;
    // In a box that breaks lines on Enter, the break is inserted here, so the widget never sees
    // the Enter or its modifiers.
    if (enter && box_->breaksLineOnEnter()) {
      // One plain line break, whatever modifier came with Enter.
      box_->insert(QStringLiteral("\n"));
      return true;
    }
    // For example, a handler that turns 'a' (97) into 'A' (65) gets 'A' inserted, and the original
    // key is eaten.
    if (code != typed) {
      box_->insert(QString(QChar(static_cast<char16_t>(code))));
      return true;
    }
    // An unchanged code lets the widget handle the key in its usual way.
    return false;
  }

 private:
  TextInput* box_;
};

TextInput::~TextInput() { delete typingFilter_; }

// The filter is parented to the editor. It is also installed on the surface when that is a
// separate widget, since a plain text edit's mouse events, double clicks among them, arrive at its
// viewport.
void TextInput::listenTo(QWidget* editor, QWidget* surface) {
  auto* filter = new TypingFilter(this, editor);
  typingFilter_ = filter;
  editor->installEventFilter(filter);
  if (surface != editor) surface->installEventFilter(filter);
}

// Both QLineEdit and QPlainTextEdit have a readOnly property, so one getter and setter serve every
// box.
bool TextInput::readOnly() const { return widget()->property("readOnly").toBool(); }
void TextInput::setReadOnly(bool readOnly) { widget()->setProperty("readOnly", readOnly); }

void TextInput::raiseChange() {
  if (onChange) onChange();
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Container& parent, const QString& name) : edit_(adopt(parent, name, new QLineEdit)) {
  listenTo(edit_, edit_);
  // textChanged also fires when the program sets the text, so onChange is raised for those changes
  // too.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { raiseChange(); });
}

QString TextBox::text() const { return edit_->text(); }
void TextBox::setText(const QString& text) { edit_->setText(text); }
void TextBox::setSelection(int start, int length) { edit_->setSelection(start, length); }
int TextBox::cursorPosition() const { return edit_->cursorPosition(); }
void TextBox::insert(const QString& text) { edit_->insert(text); }

// ---------------------------------------------------------------- TextArea

namespace {
// This is the longest run of characters without a space; for example, "ab  cde" gives 3.
qsizetype longestWord(const QString& text) {
  qsizetype longest = 0, run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

QString toWidgetText(QString text) {
  // CRLF is replaced before lone CRs, otherwise each CRLF would become two breaks. For example,
  // "a\r\nb\rc" becomes "a\nb\nc".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
}  // namespace

TextArea::TextArea(Container& parent, const QString& name) : edit_(adopt(parent, name, new QPlainTextEdit)) {
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves focus onward instead of inserting a tab character.
  edit_->setTabChangesFocus(true);
  // The viewport is where the mouse events arrive, so double clicks reach the filter through it.
  listenTo(edit_, edit_->viewport());
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { raiseChange(); });
}

QString TextArea::text() const {
  QString text = edit_->toPlainText();
  // Line breaks are read back as CRLF, so setText("a\r\nb") gives "a\r\nb" again, while a lone CR
  // returns as CRLF.
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

void TextArea::setText(const QString& text) {
  const QString wanted = toWidgetText(text);
  // The widget reports every text set as a change, even the same one.
  if (edit_->toPlainText() == wanted) return;
  // Qt wraps a long run without spaces in time that grows with the square of its
  // length (a line of a megabyte: most of a minute); such a text wraps anywhere.
  edit_->setWordWrapMode(longestWord(wanted) > 4096 ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A text set by the program is read from its beginning.
  edit_->setPlainText(wanted);
  // Without this, the caret would be left wherever setPlainText places it.
  edit_->moveCursor(QTextCursor::Start);
}

void TextArea::setSelection(int start, int length) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(start);
  // The anchor stays at start and the cursor moves to the end, so the span between them is
  // selected.
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

int TextArea::cursorPosition() const { return edit_->textCursor().position(); }
void TextArea::insert(const QString& text) { edit_->insertPlainText(text); }
// A read-only area lets Enter pass through to the widget instead of inserting a line break.
bool TextArea::breaksLineOnEnter() const { return !readOnly(); }

bool TextInput::replaceEvery(QChar from, QChar to) {
  const QString current = text();
  // When the character is absent, the text is not touched and no change is raised.
  if (!current.contains(from)) return false;
  const int caret = cursorPosition();
  setText(QString(current).replace(from, to));
  // Swapping one character for another keeps the length, so the old caret index still points to
  // the same place. For example, "a-b" with the caret at 2 becomes "a+b" with the caret at 2.
  setSelection(caret, 0);
  return true;
}

}  // namespace tk
