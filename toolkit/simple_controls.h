// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

class QCheckBox;
class QRadioButton;
class QLabel;
class QPushButton;

namespace tk {

class LineWidget;
class ShapeWidget;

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
  friend class Control;
  QLabel* const label_;
  QString caption_;
  // The box or list this label names, told when the caption changes.
  Control* names_ = nullptr;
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

 private:
  QPushButton* const button_;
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

 protected:
  QString accessibleText() const override;

 private:
  QCheckBox* const box_;
};

// One of a choice: the option buttons of one container exclude each other.
class OptionButton : public Control {
 public:
  OptionButton(Container& parent, const QString& name);
  QString caption() const;
  void setCaption(const QString& caption);
  bool value() const;
  // Raises onClick when it becomes the chosen one, as a user's click does.
  void setValue(bool value);
  std::function<void()> onClick;

 protected:
  QString accessibleText() const override;

 private:
  QRadioButton* const option_;
};

// A rectangle drawn behind other controls.
class Shape : public Control {
 public:
  Shape(Container& parent, const QString& name);
  void setFill(const QColor& color);
  void setBorder(const QColor& color, int widthPixels);

 private:
  ShapeWidget* const shape_;
};

// A thin straight line between two points of its container, which clicks pass through.
class Line : public Control {
 public:
  Line(Container& parent, const QString& name);
  // The ends, in twips of the container.
  void setEnds(double x1, double y1, double x2, double y2);
  void setColor(const QColor& color);

 private:
  LineWidget* const line_;
};

}  // namespace tk
