// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace tk {

namespace {

constexpr int RingWidth = 4;

// Drawn as a sibling of the focused widget, so that it is clipped by the same
// container (a marker half out of the viewport shows half its ring).
class RingWidget : public QWidget {
 public:
  RingWidget() {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const QRect inner = rect().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    setMask(QRegion(rect()) - QRegion(inner));
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int half = RingWidth / 2;
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(half, half, -half, -half), Qt::white);
  }
};

class FocusRing : public QObject {
 public:
  explicit FocusRing(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_) {
      switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
          place();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  void follow(QWidget* widget) {
    // A widget that fills a control's place for it (a chart's drawing) is ringed as
    // the control: a ring inside the place would be cut off by its edges.
    if (widget)
      if (auto* around = qobject_cast<QWidget*>(widget->property("focusRingAround").value<QObject*>())) widget = around;
    if (target_) target_->removeEventFilter(this);
    target_ = widget;
    if (target_) target_->installEventFilter(this);
    place();
  }

  void place() {
    QWidget* parent = target_ ? target_->parentWidget() : nullptr;
    // A control that draws the ring itself (around one of its marks) gets none.
    if (!parent || target_->isWindow() || !target_->isVisible() || target_->property("drawsOwnFocusRing").toBool()) {
      if (ring_) ring_->hide();
      return;
    }
    if (!ring_) ring_ = new RingWidget;
    if (ring_->parentWidget() != parent) ring_->setParent(parent);
    ring_->setGeometry(target_->geometry().adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth));
    ring_->show();
    stackJustAbove(parent);
  }

  // Just above the focused widget, not above all: a picture's ring stays under its
  // markers, which a masked widget over them would keep from painting.
  void stackJustAbove(QWidget* parent) {
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(target_) + 1; i < siblings.size(); ++i) {
      auto* above = qobject_cast<QWidget*>(siblings[i]);
      if (above && above != ring_ && !above->isWindow()) {
        ring_->stackUnder(above);
        return;
      }
    }
    ring_->raise();
  }

  QPointer<QWidget> target_;
  // Owned by the widget it is placed in, so that it goes with its window.
  QPointer<RingWidget> ring_;
};

}  // namespace

void showFocusRings() {
  static QPointer<FocusRing> ring;
  if (!ring) ring = new FocusRing(qApp);
}

}  // namespace tk
