#pragma once

#include "toolkit/control.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace tk {

class Label : public Control {
 public:
  Label(Container& parent, const QString& name);
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setAlignment(Alignment alignment);
  void setBorder(bool single);

 protected:
  QString accessibleText() const override;

 private:
  QString caption_;
};

class Button : public Control {
 public:
  Button(Container& parent, const QString& name);
  QString caption() const;
  void setCaption(const QString& caption);
  // Runs the click as if the user had pressed the button.
  void click();
  std::function<void()> onClick;

 protected:
  QString accessibleText() const override;
};

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, const QString& name);
  QString caption() const;
  void setCaption(const QString& caption);
  int value() const;
  // Raises onClick after the change, as a user's click does.
  void setValue(int value);
  std::function<void()> onClick;
};

// A rectangle drawn behind other controls.
class Shape : public Control {
 public:
  Shape(Container& parent, const QString& name);
  void setFill(const QColor& color);
  void setBorder(const QColor& color, int widthPixels);
};

class TextBox : public Control {
 public:
  enum Kind { SingleLine, MultiLine };
  TextBox(Container& parent, const QString& name, Kind kind = SingleLine);

  // Line breaks read and write as CR LF, whatever the widget keeps.
  QString text() const;
  void setText(const QString& text);
  bool readOnly() const;
  void setReadOnly(bool readOnly);
  void setSelection(int start, int length);
  int cursorPosition() const;

  std::function<void()> onChange;
  // The character code of a key typed into the box (13 for Enter, 10 for
  // Ctrl+Enter); setting it to 0 swallows the key.
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onDblClick;

 private:
  friend class TextBoxFilter;
  Kind kind_;
};

class ListBox : public Control {
 public:
  enum Order { Unsorted, Sorted };
  ListBox(Container& parent, const QString& name, Order order = Unsorted);

  // A sorted list places items ignoring letter case, in the user's collation.
  void addItem(const QString& text);
  void removeItem(int index);
  void clear();
  // Reads "" past the last item.
  QString list(int index) const;
  void setList(int index, const QString& text);
  int listCount() const;
  int listIndex() const;
  // Raises onClick when the selected index changes; -1 selects nothing.
  void setListIndex(int index);

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;

 private:
  friend class ListBoxFilter;
  void silently(const std::function<void()>& change);
  Order order_;
  int index_ = -1;
};

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Decodes a GIF or JPEG file, however large, as long as the machine has the memory
// for it; a null image when it cannot.
QImage readPicture(const QString& path);

class Image : public Control {
 public:
  enum Sizing { NaturalSize, Stretch };
  Image(Container& parent, const QString& name, Sizing sizing = NaturalSize);

  // False, with nothing changed, when the file is not a readable picture.
  bool loadPicture(const QString& path);
  void setPicture(const QImage& picture);
  void setPicture(const Image& source);
  void clearPicture();
  const QImage& picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }

  // The control can be dragged with the mouse; the drop goes to the control under
  // the pointer.
  void setDragAutomatic(bool automatic);
  bool dragAutomatic() const { return dragAutomatic_; }

  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void()> onDblClick;
  std::function<void(Control& source, float x, float y)> onDragDrop;

 private:
  friend class ImageWidget;
  void fitToPicture();
  QImage picture_;
  Sizing sizing_;
  bool dragAutomatic_ = false;
};

// A bordered box that clips its children, which may stand at negative positions.
class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, const QString& name);
  QWidget* contentWidget() const override { return content_; }
  // Wheel turns over the box or its children: steps of 1 (negative = up or left).
  std::function<void(int steps, bool horizontal)> onWheel;

 protected:
  void geometryChanged() override;

 private:
  QWidget* content_;
};

class Frame : public Control, public Container {
 public:
  Frame(Container& parent, const QString& name);
  QWidget* contentWidget() const override;
};

class ScrollBar : public Control {
 public:
  enum Orientation { Horizontal, Vertical };
  ScrollBar(Container& parent, const QString& name, Orientation orientation);
  int min() const;
  int max() const;
  void setRange(int min, int max);
  int value() const;
  // Raises onChange when the value changes.
  void setValue(int value);
  void setSteps(int small, int large);
  int smallStep() const;
  std::function<void()> onChange;
};

class Timer {
 public:
  explicit Timer(int intervalMs = 0);
  ~Timer();
  void setInterval(int intervalMs);
  void setEnabled(bool enabled);
  bool enabled() const;
  std::function<void()> onTimer;

 private:
  std::unique_ptr<QTimer> timer_;
};

// Controls of one kind and role, indexed as the form names them: Label5[0]..Label5[4].
template <class T>
class ControlArray {
 public:
  template <class... Args>
  ControlArray(Container& parent, const QString& name, int count, Args&&... args) {
    for (int i = 0; i < count; ++i)
      items_.push_back(std::make_unique<T>(parent, QStringLiteral("%1(%2)").arg(name).arg(i), args...));
  }
  T& operator[](int index) { return *items_.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
  int size() const { return static_cast<int>(items_.size()); }
  // The index of the control in this array, or -1.
  int indexOf(const Control& control) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == &control) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace tk
