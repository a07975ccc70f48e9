// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls placed in twips inside a container, with the change events of classic
// desktop forms: a setter raises the control's event at once, nested, and only when
// the value really changes.

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tk {

inline constexpr double TwipsPerPixel = 15.0;

int twipsToPixels(double twips);
// The twips a distance in pixels on screen stands for, at the interface's scale.
double pixelsToTwips(double pixels);

// How much larger than drawn the user wants the whole interface: controls, fonts
// and pictures grow together, so every place in twips stays as it is. 1 is the
// design; the desktop's own scale factor comes on top of it, through Qt.
double interfaceScale();
// Puts every control and window where its twips say at the new scale, in its
// font grown alike. Windows that fit themselves to the screen do so on their own.
void setInterfaceScale(double scale);

struct Font {
  QString family = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
};

enum class Alignment { Left, Center, Right };

class Control;
class Label;

// Anything that holds controls: a window, a picture box, a frame.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* contentWidget() const = 0;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  QString name() const;

  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void move(double left, double top);
  void setGeometry(double left, double top, double width, double height);

  // The control's own visibility, whatever its container shows.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  bool enabled() const;
  void setEnabled(bool enabled);

  QString toolTip() const;
  void setToolTip(const QString& text);

  QString tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // The longer text a screen reader reads after the name, on request.
  void setAccessibleDescription(const QString& text);
  // A box or list without a caption of its own reads as the label that names it on
  // screen, and is told as labelled by it; its tip stays its description.
  void setNamedBy(Label& label);

  void setFont(const Font& font);
  void setBackColor(const QColor& color);
  void setForeColor(const QColor& color);

  void setFocus();
  bool hasFocus() const;
  // Keyboard focus by Tab, or never (a control out of the keyboard's reach).
  void setTabStop(bool reachable);
  // Clicks pass through to whatever lies beneath (a caption over other controls).
  void setClickThrough(bool through);
  // Drawn below the other controls of its container.
  void sendToBack();

  // The control the widget belongs to, or nullptr.
  static Control* of(const QWidget* widget);
  // Null once the widget has gone with its window or container.
  QWidget* widget() const;

 protected:
  Control() = default;
  // Places a new control's widget in its container under the control's name and
  // hands it back, so that the control keeps it with its own type. Every control
  // does this once, as it is made.
  template <class W>
  W* adopt(Container& parent, const QString& name, W* widget) {
    place(parent, name, widget);
    return widget;
  }
  virtual void geometryChanged();
  void updateAccessibleName();

 private:
  friend class PictureBox;
  friend class Label;
  friend void setInterfaceScale(double scale);
  // The widget's place in pixels: edges are rounded, not sizes, so that
  // neighbours meet without gaps.
  QRect pixelGeometry() const;
  // Puts the widget where the twips say.
  void applyGeometry();

 protected:
  virtual QString accessibleText() const;

 private:
  void place(Container& parent, const QString& name, QWidget* widget);
  // Guarded: a window or container that goes first deletes the widget with it.
  QPointer<QWidget> widget_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  QString tag_;
  const Label* namedBy_ = nullptr;
};

}  // namespace tk
