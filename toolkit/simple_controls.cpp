// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/simple_controls.h"

#include "toolkit/widgets_p.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace tk {

// ---------------------------------------------------------------- Label

Label::Label(Container& parent, const QString& name) : label_(adopt(parent, name, new QLabel)) {
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  label_->setText(caption);
  updateAccessibleName();
  if (names_ != nullptr) names_->updateAccessibleName();
  fitCaption(label_);
}

void Label::setAlignment(Alignment alignment) {
  Qt::Alignment a = Qt::AlignTop;
  switch (alignment) {
    case Alignment::Left:
      a |= Qt::AlignLeft;
      break;
    case Alignment::Center:
      a |= Qt::AlignHCenter;
      break;
    case Alignment::Right:
      a |= Qt::AlignRight;
      break;
  }
  label_->setAlignment(a);
}

void Label::setBorder(bool single) {
  label_->setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  label_->setLineWidth(1);
}

QString Label::accessibleText() const { return caption_; }

// ---------------------------------------------------------------- Button

namespace {
// Enter presses the button that has the focus, as Space does: desktop users expect
// it in every window, and Qt gives it only to buttons inside dialogs.
class PushButtonWidget : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};
}  // namespace

Button::Button(Container& parent, const QString& name) : button_(adopt(parent, name, new PushButtonWidget)) {
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { click(); });
}

QString Button::caption() const { return button_->text(); }

void Button::setCaption(const QString& caption) {
  button_->setText(caption);
  updateAccessibleName();
  fitCaption(button_);
}

void Button::click() {
  if (onClick) onClick();
}

QString Button::accessibleText() const { return caption(); }

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& parent, const QString& name) : box_(adopt(parent, name, new QCheckBox)) {
  QObject::connect(box_, &QCheckBox::toggled, box_, [this] {
    if (onClick) onClick();
  });
}

QString CheckBox::caption() const { return box_->text(); }

void CheckBox::setCaption(const QString& caption) {
  box_->setText(caption);
  updateAccessibleName();
  fitCaption(box_);
}

QString CheckBox::accessibleText() const { return caption(); }

int CheckBox::value() const { return box_->isChecked() ? 1 : 0; }

void CheckBox::setValue(int value) { box_->setChecked(value != 0); }

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container& parent, const QString& name) : option_(adopt(parent, name, new QRadioButton)) {
  QObject::connect(option_, &QRadioButton::toggled, option_, [this](bool elegido) {
    if (elegido && onClick) onClick();
  });
}

QString OptionButton::caption() const { return option_->text(); }

void OptionButton::setCaption(const QString& caption) {
  option_->setText(caption);
  updateAccessibleName();
  fitCaption(option_);
}

QString OptionButton::accessibleText() const { return caption(); }

bool OptionButton::value() const { return option_->isChecked(); }

void OptionButton::setValue(bool value) { option_->setChecked(value); }

// ---------------------------------------------------------------- Shape

class ShapeWidget : public QWidget {
 public:
  QColor fill = Qt::transparent;
  QColor border = Qt::black;
  int borderWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), fill);
    if (borderWidth > 0) {
      const int w = borderWidth;
      p.fillRect(0, 0, width(), w, border);
      p.fillRect(0, height() - w, width(), w, border);
      p.fillRect(0, 0, w, height(), border);
      p.fillRect(width() - w, 0, w, height(), border);
    }
  }
};

Shape::Shape(Container& parent, const QString& name) : shape_(adopt(parent, name, new ShapeWidget)) {
  shape_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor& color) {
  shape_->fill = color;
  shape_->update();
}

void Shape::setBorder(const QColor& color, int widthPixels) {
  shape_->border = color;
  shape_->borderWidth = widthPixels;
  shape_->update();
}

// ---------------------------------------------------------------- Line

class LineWidget : public QWidget {
 public:
  QColor color = Qt::red;
  QPointF from, to;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 2));
    p.drawLine(from, to);
  }
};

Line::Line(Container& parent, const QString& name) : line_(adopt(parent, name, new LineWidget)) {
  line_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(double x1, double y1, double x2, double y2) {
  // A margin of a few pixels round the line, so that its pen is never cut.
  constexpr double Margen = 3 * TwipsPerPixel;
  const double left = std::min(x1, x2) - Margen;
  const double top = std::min(y1, y2) - Margen;
  setGeometry(left, top, std::abs(x2 - x1) + 2 * Margen, std::abs(y2 - y1) + 2 * Margen);
  const double pixelsPerTwip = interfaceScale() / TwipsPerPixel;
  line_->from = QPointF((x1 - left) * pixelsPerTwip, (y1 - top) * pixelsPerTwip);
  line_->to = QPointF((x2 - left) * pixelsPerTwip, (y2 - top) * pixelsPerTwip);
  line_->update();
}

void Line::setColor(const QColor& color) {
  line_->color = color;
  line_->update();
}

}  // namespace tk
