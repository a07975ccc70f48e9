// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace tk {

// What a one-line and a many-line text box share: their text, and the events of
// typing into them.
class TextInput : public Control {
 public:
  virtual QString text() const = 0;
  // Raises onChange when the text changes.
  virtual void setText(const QString& text) = 0;
  // Both Qt editors have a readOnly property, with no common base that declares it.
  bool readOnly() const;
  void setReadOnly(bool readOnly);
  virtual void setSelection(int start, int length) = 0;
  virtual int cursorPosition() const = 0;
  // Replaces every `from` by `to`, with the caret left where the user was typing;
  // the new text raises onChange, nested. False, with nothing changed, when the
  // text holds no `from`.
  bool replaceEvery(QChar from, QChar to);

  std::function<void()> onChange;
  // The character code of a key typed into the box (13 for Enter, 10 for
  // Ctrl+Enter); setting it to 0 swallows the key.
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onDblClick;
  // The keyboard has left the box, for another control or another window.
  std::function<void()> onLostFocus;

  // The box's events end with it: the editor it owns loses the focus while it is
  // destroyed, and that must not reach a window half gone.
  ~TextInput() override;

 protected:
  TextInput() = default;
  // Sends the editor's keys, and the double-clicks on its surface (where the mouse
  // lands), to the events.
  void listenTo(QWidget* editor, QWidget* surface);
  void raiseChange();
  // Types text at the caret, in place of the key the user pressed.
  virtual void insert(const QString& text) = 0;
  // Whether Enter breaks the line, whatever the key-press handler made of it.
  virtual bool breaksLineOnEnter() const = 0;

 private:
  friend class TypingFilter;
  QObject* typingFilter_ = nullptr;
};

class TextBox final : public TextInput {
 public:
  TextBox(Container& parent, const QString& name);

  QString text() const override;
  void setText(const QString& text) override;
  void setSelection(int start, int length) override;
  int cursorPosition() const override;

 private:
  void insert(const QString& text) override;
  bool breaksLineOnEnter() const override { return false; }
  QLineEdit* const edit_;
};

// Many lines, wrapped at the box's width, with a vertical scroll bar.
class TextArea final : public TextInput {
 public:
  TextArea(Container& parent, const QString& name);

  // Line breaks read and write as CR LF, whatever the widget keeps.
  QString text() const override;
  void setText(const QString& text) override;
  void setSelection(int start, int length) override;
  int cursorPosition() const override;

 private:
  void insert(const QString& text) override;
  bool breaksLineOnEnter() const override;
  QPlainTextEdit* const edit_;
};

}  // namespace tk
