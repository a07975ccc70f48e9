// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/live_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tk {

namespace {

class LiveLabelWidget : public QWidget {
 public:
  LiveLabelWidget() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
};

QAccessibleInterface* liveLabelAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<LiveLabelWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Notification) : nullptr;
}

}  // namespace

LiveLabel::LiveLabel(Container& parent, const QString& name) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(liveLabelAccessible);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  adopt(parent, name, new LiveLabelWidget);
  // A pixel, not hidden: a hidden widget is out of the screen reader's reach.
  setGeometry(0, 0, TwipsPerPixel, TwipsPerPixel);
}

void LiveLabel::announce(const QString& text) {
  // An unchanged name raises no event; an empty one in between does.
  if (text == text_) {
    text_.clear();
    updateAccessibleName();
  }
  text_ = text;
  updateAccessibleName();
}

}  // namespace tk
