// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include "toolkit/simple_controls.h"

#include "toolkit/containers.h"

#include "toolkit/widgets_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace tk {

namespace {
const char* const ControlProperty = "tkControl";

// Where the keyboard goes in a control made of several widgets.
QWidget* focusTarget(QWidget* widget) { return widget->focusProxy() ? widget->focusProxy() : widget; }
}  // namespace

namespace {
double scaleInForce = 1;
const char* const FontProperty = "tkFont";

// The font as the program asked for it, so that a new scale grows it from there.
void keepFont(QWidget* widget, const Font& font) {
  widget->setProperty(FontProperty, QVariantList{font.family, font.points, font.bold});
}
}  // namespace

// At the design's scale, the very arithmetic of before: layouts come out to the pixel.
int twipsToPixels(double twips) {
  if (scaleInForce == 1) return static_cast<int>(std::floor(twips / TwipsPerPixel + 0.5));
  return static_cast<int>(std::floor(twips / TwipsPerPixel * scaleInForce + 0.5));
}

double pixelsToTwips(double pixels) {
  if (scaleInForce == 1) return pixels * TwipsPerPixel;
  return pixels * TwipsPerPixel / scaleInForce;
}

double interfaceScale() { return scaleInForce; }

void setInterfaceScale(double scale) {
  if (!(scale > 0) || scale == scaleInForce) return;
  scaleInForce = scale;
  for (QWidget* widget : QApplication::allWidgets()) {
    const QVariantList font = widget->property(FontProperty).toList();
    if (font.size() == 3) widget->setFont(qtFont({font[0].toString(), font[1].toDouble(), font[2].toBool()}));
  }
  for (QWidget* widget : QApplication::allWidgets()) {
    if (Control* control = Control::of(widget); control != nullptr && control->widget() == widget)
      control->applyGeometry();
  }
  QApplication::setFont(qtFont(Font{}));
  relayoutForms();
}

QFont qtFont(const Font& font) {
  QFont f(fontFamily(font.family));
  f.setPointSizeF(font.points * scaleInForce);
  f.setBold(font.bold);
  return f;
}

namespace {

// The windows were drawn for Spanish: a label is fitted only while another language's
// catalogue speaks, so that what Spanish shows, a long name cut in the banner included,
// stays as it was.
bool interfaceTranslated() {
  static const char* const probe = QT_TRANSLATE_NOOP("toolkit", "Aceptar");
  return QCoreApplication::translate("toolkit", probe) != QLatin1String(probe);
}

// The largest size, down to two thirds of the chosen one, in which `fits` holds.
// Smaller than two thirds is no longer read comfortably.
QFont shrunkUntil(QFont font, double smallest, const std::function<bool(const QFont&)>& fits) {
  while (font.pointSizeF() - 0.25 >= smallest && !fits(font)) font.setPointSizeF(font.pointSizeF() - 0.25);
  return font;
}

QFont shrunkUntil(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  return shrunkUntil(font, font.pointSizeF() * 2 / 3, fits);
}

// The same as shrunkUntil(font, width <= room), measuring fewer sizes: a caption's
// width follows its size, and hinting moves it by a few per cent, so a size whose
// proportional width is over an eighth beyond the room is passed unmeasured.
QFont shrunkToWidth(QFont font, const std::function<int(const QFont&)>& widthAt, int room) {
  const double chosen = font.pointSizeF();
  const double smallest = chosen * 2 / 3;
  const int atChosen = widthAt(font);
  if (atChosen <= room) return font;
  const double largestLikely = chosen * room * 1.125 / atChosen;
  double size = chosen - 0.25;
  while (size - 0.25 >= smallest && size > largestLikely) size -= 0.25;
  if (size < smallest) return font;
  font.setPointSizeF(size);
  return shrunkUntil(font, smallest, [&](const QFont& f) { return widthAt(f) <= room; });
}

int widestLine(const QStringList& lines, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

void fitLabel(QLabel* label, const QFont& chosen) {
  const QRect room = label->contentsRect();
  const QString text = label->text();
  const QStringList lines = text.split(QLatin1Char('\n'));
  const auto widest = [&lines](const QFont& f) { return widestLine(lines, f); };
  const auto fitsWrapped = [&](const QFont& f) {
    const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  const QFont font = text.isEmpty() || room.isEmpty() || !interfaceTranslated() ? chosen
                     : label->wordWrap()                                        ? shrunkUntil(chosen, fitsWrapped)
                                         : shrunkToWidth(chosen, widest, room.width());
  if (label->font() != font) label->setFont(font);
}

// An editable box's hint, in the room its edit field leaves inside the frame. The
// typed text takes the same size, which it has room for when the hint fits.
void fitHint(QComboBox* box, const QFont& chosen) {
  QLineEdit* edit = box->lineEdit();
  if (edit == nullptr || edit->placeholderText().isEmpty() || !interfaceTranslated()) return;
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = true;
  const int room =
      box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 8;
  const QString hint = edit->placeholderText();
  const QFont font = shrunkToWidth(
      chosen, [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(hint); }, room);
  if (edit->font() != font) edit->setFont(font);
}

void fitCaptionNow(QWidget* widget);

// A window's controls take their geometry, caption and font one call at a time while
// it is built, and a fit after each would measure sizes that are never shown, some of
// them in windows never opened: a window off screen fits its captions once, when shown.
class FitWhenShown : public QObject {
 public:
  static void defer(QWidget* widget) {
    QWidget* window = widget->window();
    auto* watcher = static_cast<FitWhenShown*>(window->property(WatcherProperty).value<QObject*>());
    if (watcher == nullptr) {
      watcher = new FitWhenShown(window);
      window->setProperty(WatcherProperty, QVariant::fromValue(static_cast<QObject*>(watcher)));
    }
    if (!watcher->pending_.contains(widget)) watcher->pending_.append(widget);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show)
      for (const QPointer<QWidget>& widget : std::exchange(pending_, {}))
        if (widget) fitCaptionNow(widget);
    return false;
  }

 private:
  static constexpr const char* WatcherProperty = "tkFitWhenShown";
  explicit FitWhenShown(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  QList<QPointer<QWidget>> pending_;
};

}  // namespace

void fitCaption(QWidget* widget) {
  if (widget->window()->isVisible())
    fitCaptionNow(widget);
  else
    FitWhenShown::defer(widget);
}

namespace {

void fitCaptionNow(QWidget* widget) {
  const QVariantList kept = widget->property(FontProperty).toList();
  if (kept.size() != 3) return;
  QFont font = qtFont({kept[0].toString(), kept[1].toDouble(), kept[2].toBool()});
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    fitLabel(label, font);
    return;
  }
  if (auto* box = qobject_cast<QComboBox*>(widget)) {
    fitHint(box, font);
    return;
  }
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  if (button == nullptr) return;
  // The room Qt's style takes beside the text: the frame, or the box or circle.
  const bool indicator = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
  const int room = widget->width() - (indicator ? 22 : 8);
  const QStringList lines = QString(button->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
  const auto widest = [&lines](const QFont& f) { return widestLine(lines, f); };
  if (room > 0) font = shrunkToWidth(font, widest, room);
  if (widget->font() != font) widget->setFont(font);
}

}  // namespace

QString fontFamily(const QString& classicName) {
  // Metric-compatible faces, so captions fit the sizes the forms were drawn for.
  if (classicName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (classicName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

void Control::place(Container& parent, const QString& name, QWidget* widget) {
  widget_ = widget;
  widget->setParent(parent.contentWidget());
  widget->setObjectName(name);
  widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  widget->setFont(qtFont(Font{}));
  keepFont(widget, Font{});
  widget->show();
}

Control::~Control() {
  if (!widget_) return;
  widget_->setProperty(ControlProperty, QVariant());
  delete widget_.data();
}

QWidget* Control::widget() const { return widget_.data(); }

Control* Control::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant v = w->property(ControlProperty);
    if (v.isValid()) return static_cast<Control*>(v.value<void*>());
    if (w->isWindow()) break;
  }
  return nullptr;
}

QString Control::name() const { return widget_->objectName(); }

void Control::setLeft(double twips) { setGeometry(twips, top_, width_, height_); }
void Control::setTop(double twips) { setGeometry(left_, twips, width_, height_); }
void Control::setWidth(double twips) { setGeometry(left_, top_, twips, height_); }
void Control::setHeight(double twips) { setGeometry(left_, top_, width_, twips); }
void Control::move(double left, double top) { setGeometry(left, top, width_, height_); }

void Control::setGeometry(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0.0, width);
  height_ = std::max(0.0, height);
  // A box moving its contents together places them when all have moved.
  if (widget_->parentWidget() && widget_->parentWidget() == PictureBox::movingTogether) return;
  applyGeometry();
}

QRect Control::pixelGeometry() const {
  const int x = twipsToPixels(left_);
  const int y = twipsToPixels(top_);
  return {x, y, twipsToPixels(left_ + width_) - x, twipsToPixels(top_ + height_) - y};
}

void Control::applyGeometry() {
  widget_->setGeometry(pixelGeometry());
  fitCaption(widget_);
  geometryChanged();
}

void Control::geometryChanged() {}

void Control::setVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

bool Control::enabled() const { return widget_->isEnabled(); }
void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

QString Control::toolTip() const { return widget_->toolTip(); }
void Control::setToolTip(const QString& text) {
  widget_->setToolTip(text);
  updateAccessibleName();
}

void Control::setAccessibleDescription(const QString& text) {
  if (widget_->accessibleDescription() != text) widget_->setAccessibleDescription(text);
}

void Control::setFont(const Font& font) {
  widget_->setFont(qtFont(font));
  keepFont(widget_, font);
  fitCaption(widget_);
}

void Control::setBackColor(const QColor& color) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Button, color);
  p.setColor(QPalette::Base, color);
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

void Control::setForeColor(const QColor& color) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  p.setColor(QPalette::Text, color);
  widget_->setPalette(p);
}

void Control::setFocus() {
  QWidget* target = focusTarget(widget_);
  if (target->window()->isVisible()) target->window()->activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const { return focusTarget(widget_)->hasFocus(); }

void Control::setClickThrough(bool through) { widget_->setAttribute(Qt::WA_TransparentForMouseEvents, through); }

void Control::setTabStop(bool reachable) {
  QWidget* target = focusTarget(widget_);
  if (!target->property("tkFocusPolicy").isValid())
    target->setProperty("tkFocusPolicy", static_cast<int>(target->focusPolicy()));
  target->setFocusPolicy(reachable ? static_cast<Qt::FocusPolicy>(target->property("tkFocusPolicy").toInt())
                                   : Qt::NoFocus);
}

void Control::sendToBack() { widget_->lower(); }

QString Control::accessibleText() const { return {}; }

// A screen reader names a control by its caption, or by its tooltip where it has none.
void Control::setNamedBy(Label& label) {
  namedBy_ = &label;
  label.names_ = this;
  if (auto* caption = qobject_cast<QLabel*>(label.widget())) caption->setBuddy(widget_);
  updateAccessibleName();
}

void Control::updateAccessibleName() {
  QString text = namedBy_ != nullptr ? namedBy_->caption().remove(QLatin1Char('&')).trimmed() : accessibleText();
  if (text.trimmed().isEmpty()) text = widget_->toolTip();
  widget_->setAccessibleName(text);
}

}  // namespace tk
