#pragma once

#include "toolkit/control.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tk {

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
  QLabel* const label_;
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

 private:
  QCheckBox* const box_;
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

}  // namespace tk
