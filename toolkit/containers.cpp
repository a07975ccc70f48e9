// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/containers.h"

#include <QFrame>
#include <QWheelEvent>

namespace tk {

// ---------------------------------------------------------------- PictureBox

class PictureBoxWidget : public QFrame {
 public:
  explicit PictureBoxWidget(PictureBox* owner) : owner_(owner) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
  }

 protected:
  // With Ctrl held and onZoomWheel set, the wheel zooms. Deltas add up in units of 120, one notch,
  // and the remainder waits: two touchpad events of 60 make one step. The pointer is taken
  // relative to the content widget's position inside the frame.
  void wheelEvent(QWheelEvent* event) override {
    if ((event->modifiers() & Qt::ControlModifier) && owner_->onZoomWheel) {
      zoomPending_ += event->angleDelta().y();
      const int steps = zoomPending_ / 120;
      zoomPending_ -= steps * 120;
      const QPointF inside = event->position() - QPointF(owner_->contentWidget()->pos());
      if (steps != 0) owner_->onZoomWheel(steps, pixelsToTwips(inside.x()), pixelsToTwips(inside.y()));
      event->accept();
      return;
    }
    if (!owner_->onWheel) return;
    QPoint delta = event->angleDelta();
    // Shift turns a vertical wheel into horizontal scrolling, and a purely sideways delta is
    // horizontal on its own. With Shift, x is used if present, else y.
    const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || (delta.x() != 0 && delta.y() == 0);
    const int amount = horizontal ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y();
    pending_ += amount;
    const int steps = pending_ / 120;
    pending_ -= steps * 120;
    // Turning away gives a positive delta, while onWheel wants up or left as negative, hence the
    // sign flip.
    if (steps != 0) owner_->onWheel(-steps, horizontal);
    event->accept();
  }

 private:
  PictureBox* owner_;
  int pending_ = 0;
  int zoomPending_ = 0;
};

PictureBox::PictureBox(Container& parent, const QString& name)
    : box_(adopt(parent, name, new PictureBoxWidget(this))), content_(new QWidget(box_)) {
  content_->setObjectName(name + QStringLiteral(".content"));
  // Opaque, so that Qt can scroll it by shifting the window's store.
  content_->setAutoFillBackground(true);
  content_->show();
}

void PictureBox::setDescription(const QString& text) {
  description_ = text;
  updateAccessibleName();
}

// The content widget covers the frame's inside, so children are clipped within the border.
void PictureBox::geometryChanged() { content_->setGeometry(box_->contentsRect()); }

void PictureBox::moveTogether(const Control& guide, const std::function<void()>& moves) {
  const QPoint before = guide.widget()->pos();
  {
    // The outer value is restored afterwards, so nested calls keep working. While it is set,
    // setGeometry records twips but does not move the widgets.
    const QWidget* const outer = movingTogether;
    movingTogether = content_;
    moves();
    movingTogether = outer;
  }
  // The guide's widget has not moved yet, so its new pixel place minus its old position gives the
  // blit.
  const QPoint shift = guide.pixelGeometry().topLeft() - before;
  if (!shift.isNull()) content_->scroll(shift.x(), shift.y());
  // Every control is put where its twips say: those scrolled that should not have
  // moved go back, and those that moved by a pixel more or less are set right.
  for (QObject* child : content_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    Control* control = widget ? Control::of(widget) : nullptr;
    // The check skips plain widgets, which Control::of would resolve to an ancestor control.
    if (control && control->widget() == widget) control->applyGeometry();
  }
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container& parent, const QString& name) : frame_(adopt(parent, name, new QFrame)) {
  frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
}

QWidget* Frame::contentWidget() const { return frame_; }

}  // namespace tk
