// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mark_layer.h"

#include "toolkit/image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <QWidget>
#include <cmath>
#include <ranges>

namespace tk {

namespace {
// The keyboard's ring around a mark, as wide as around any other control.
constexpr int RingWidth = 4;

// Bits: Shift 1, Control 2, Alt 4. For example, Ctrl+Shift gives 3.
int shiftMask(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}
}  // namespace

// One widget draws all of its MarkLayer's areas and marks, and takes their mouse and key input.
// Clicks that miss every mark are handed on to the widget beneath. A mark is dragged by moving an
// outline window and dropping on an Image beneath the pointer.
class MarkLayerWidget : public QWidget {
 public:
  explicit MarkLayerWidget(MarkLayer* owner) : owner_(owner) {
    // The focus ring of other controls is drawn by a widget of its own; a mark's is
    // drawn here, between the marks below it and those above.
    setProperty("drawsOwnFocusRing", true);
    setFocusPolicy(Qt::NoFocus);
  }

  // Moves the focus on as Tab would.
  void moveFocusOn() { focusNextPrevChild(true); }

  // The reader hears of the mark after Qt has told it of the widget.
  void announceFocusLater() {
    // Queued behind the current events. The QPointer drops the call if the widget is deleted
    // meanwhile.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<MarkLayerWidget>(this)] {
          if (self) self->announceFocus();
        },
        Qt::QueuedConnection);
  }

  void announceFocus() {
    // The child number is the mark's index, as MarkLayerAccessible orders its children by index.
    const int mark = owner_->focusedMark();
    if (mark < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(mark);
    QAccessible::updateAccessibility(&event);
  }

 protected:
  // Areas are drawn first, then marks in order, so a later mark covers an earlier one. The focused
  // mark's ring is drawn right after its mark, so marks later in order can cover the ring.
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    paintAreas(p, event->rect());
    const double scale = interfaceScale();
    const int focused = owner_->focusedMark();
    for (const auto& mark : owner_->marks_) {
      if (!mark->visible_) continue;
      const QRect r = owner_->localRect(*mark);
      if (r.intersects(event->rect()) && !mark->picture_.isNull()) {
        // At scale 1 the picture is copied pixel for pixel. Otherwise it is scaled from the rect's
        // corner and clipped to the rect, smoothed only up to twice the size.
        if (scale == 1) {
          p.drawImage(r.topLeft(), mark->picture_);
        } else {
          p.save();
          p.setClipRect(r);
          p.setRenderHint(QPainter::SmoothPixmapTransform, scale <= 2);
          p.drawImage(QRectF(QPointF(r.topLeft()), QSizeF(mark->picture_.size()) * scale), mark->picture_);
          p.restore();
        }
      }
      if (mark->index_ == focused) {
        const QRect ring = r.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth);
        const int half = RingWidth / 2;
        p.save();
        // With RingWidth 4, the ring spreads 4 pixels outside the mark: the mark itself is clipped
        // out, the outer 2 pixels are black and the inner 2 white.
        p.setClipRegion(QRegion(ring) - QRegion(r));
        p.fillRect(ring, Qt::black);
        p.fillRect(ring.adjusted(half, half, -half, -half), Qt::white);
        p.restore();
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    // markAt works in the container's pixels, hence the map to the parent.
    const int index = owner_->markAt(mapToParent(pos));
    if (index < 0) {
      forward(event);
      return;
    }
    Mark& mark = (*owner_)[index];
    // A mark that drags by itself starts on the left button without calling onMouseDown.
    if (mark.dragAutomatic_ && event->button() == Qt::LeftButton) {
      startDrag(index, pos);
      return;
    }
    // Any button other than these three is dropped, not forwarded.
    if (!owner_->onMouseDown) return;
    int button = 0;
    switch (event->button()) {
      case Qt::LeftButton:
        button = LeftButton;
        break;
      case Qt::RightButton:
        button = RightButton;
        break;
      case Qt::MiddleButton:
        button = MiddleButton;
        break;
      default:
        return;
    }
    const QPoint inMark = pos - owner_->localRect(mark).topLeft();
    // onMouseDown gets the press point inside the mark, in twips. It may call dragFromThisPress,
    // which sets dragRequested_; a drag then starts only for the left button. The flag is cleared
    // before and after, so it counts for this press alone.
    owner_->dragRequested_ = false;
    owner_->onMouseDown(index, button, shiftMask(event->modifiers()), static_cast<float>(pixelsToTwips(inMark.x())),
                        static_cast<float>(pixelsToTwips(inMark.y())));
    if (owner_->dragRequested_ && button == LeftButton) startDrag(index, pos);
    owner_->dragRequested_ = false;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!outline_) {
      forward(event);
      return;
    }
    // The outline follows the pointer by its offset from the press point.
    const QPoint delta = event->position().toPoint() - pressPos_;
    outline_->move(dragStart_ + delta);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!outline_) {
      forward(event);
      return;
    }
    // The outline goes before the drop, or widgetBeneath could find the outline itself under the
    // pointer.
    delete outline_;
    outline_ = nullptr;
    drop(event->globalPosition().toPoint());
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const int index = owner_->markAt(mapToParent(event->position().toPoint()));
    if (index < 0) {
      forward(event);
      return;
    }
    if (owner_->onDblClick) owner_->onDblClick(index);
  }

  // Ignored, so the wheel reaches the parent.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

  void keyPressEvent(QKeyEvent* event) override {
    const int mark = owner_->focusedMark();
    // onKeyDown returns true when it used the key. Otherwise the base class handles it, which
    // leaves it to the parent.
    if (mark >= 0 && owner_->onKeyDown && owner_->onKeyDown(mark, event->key(), shiftMask(event->modifiers()))) return;
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    const int keyboard = owner_->keyboardMark_;
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Tab or Backtab always lands on the keyboard mark. Other focus keeps a mark chosen by
    // focusMark, falling back to the keyboard mark only when none is set. layOut is needed because
    // the ring widens the bounds and the mask.
    if ((byTab || owner_->focusedMark_ < 0) && keyboard >= 0) owner_->focusedMark_ = keyboard;
    owner_->layOut();
    update();
    announceFocusLater();
  }

  void focusOutEvent(QFocusEvent*) override {
    // Without focus, focusedMark() is -1, so layOut drops the ring from the shape.
    owner_->layOut();
    update();
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const int index = owner_->markAt(mapToParent(help->pos()));
      // A tooltip belongs to a mark. Passing its rect hides the tip once the pointer leaves that
      // mark. With no text, any tip shown is hidden and the event is left unhandled.
      const QString text = index >= 0 ? (*owner_)[index].toolTip_ : QString();
      if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else {
        QToolTip::showText(help->globalPos(), text, this, owner_->localRect((*owner_)[index]));
      }
      return true;
    }
    return QWidget::event(event);
  }

 private:
  // The areas are drawn once into a picture a little larger than the view, in
  // pixels of the zoomed picture beneath, and copied from it: a scroll of a few
  // steps copies instead of drawing thousands of corners again.
  void paintAreas(QPainter& p, const QRect& exposed) {
    if (owner_->areas_.empty()) return;
    const QTransform& t = owner_->areaTransform_;
    // From the cache's space (the zoomed picture) to this widget.
    const QPoint shift = QPoint(qRound(t.dx()), qRound(t.dy())) - owner_->origin();
    const QRect wanted = exposed.translated(-shift);
    if (!owner_->areaCacheValid_ || !owner_->areaCacheRect_.contains(wanted)) rebuildAreaCache(wanted);
    // The source rect is the exposed rect in cache pixels, counted from the cache's own top-left.
    p.drawImage(exposed.topLeft(), owner_->areaCache_, exposed.translated(-shift - owner_->areaCacheRect_.topLeft()));
  }

  // all is the bounds of every area in cache space.
  void rebuildAreaCache(const QRect& wanted) {
    const QTransform& t = owner_->areaTransform_;
    const QTransform scaleOnly(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    QRect all;
    for (const MarkLayer::Area& area : owner_->areas_)
      all |= owner_->areaRect(area).translated(-qRound(t.dx()), -qRound(t.dy()));
    // The view and a margin round it, no larger than the areas themselves.
    const QWidget* view = parentWidget();
    // A quarter of the view's longer side, or 256 pixels without a parent. A view of 800 by 600
    // gives 200, so the cache covers at most about 1200 by 1000 around the view.
    const int margin = view ? std::max(view->width(), view->height()) / 4 : 256;
    QRect cover = wanted.united(view ? QRect(wanted.topLeft(), view->size()) : wanted);
    cover = cover.adjusted(-margin, -margin, margin, margin) & all;
    cover |= wanted & all;
    // When no area meets wanted, the cache is wanted-sized and transparent, so the copy in
    // paintAreas still has a source.
    owner_->areaCacheRect_ = cover.isEmpty() ? wanted : cover;
    owner_->areaCache_ = QImage(owner_->areaCacheRect_.size(), QImage::Format_ARGB32_Premultiplied);
    owner_->areaCache_.fill(Qt::transparent);
    owner_->areaCacheValid_ = true;
    QPainter c(&owner_->areaCache_);
    c.setRenderHint(QPainter::Antialiasing);
    // Area paths are drawn through the scale alone, then shifted so that the cache's top-left is
    // pixel (0, 0).
    c.setTransform(scaleOnly *
                   QTransform::fromTranslate(-owner_->areaCacheRect_.left(), -owner_->areaCacheRect_.top()));
    // The cache rect is mapped back into path coordinates, so areas outside it, with 2 units of
    // slack, can be skipped.
    const QRectF inCache = scaleOnly.inverted().mapRect(QRectF(owner_->areaCacheRect_));
    for (const MarkLayer::Area& area : owner_->areas_) {
      if (!area.path.controlPointRect().intersects(inCache.adjusted(-2, -2, 2, 2))) continue;
      if (area.fill.alpha() > 0) c.fillPath(area.path, area.fill);
      if (area.outline.alpha() > 0) {
        // Cosmetic: as wide on screen at every zoom.
        QPen pen(area.outline, area.outlineWidth * interfaceScale());
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        if (area.dashed) pen.setStyle(Qt::DashLine);
        c.strokePath(area.path, pen);
      }
    }
  }

  // The dragged mark stays in place; a dotted outline follows the pointer.
  void startDrag(int index, const QPoint& pos) {
    // The outline is a child of the top window, so it can pass over other controls. dragStart_ is
    // in that window's coordinates.
    dragging_ = index;
    pressPos_ = pos;
    const QRect r = owner_->localRect((*owner_)[index]);
    dragStart_ = mapTo(window(), r.topLeft());
    outline_ = new DragOutline(window());
    outline_->setGeometry(QRect(dragStart_, r.size()));
    outline_->show();
    outline_->raise();
  }

  void drop(const QPoint& globalPos) {
    const int index = dragging_;
    dragging_ = -1;
    // Another mark under the pointer takes no drop, as no mark ever did.
    const int under = owner_->markAt(mapToParent(mapFromGlobal(globalPos)), index);
    if (under >= 0) return;
    QWidget* hit = widgetBeneath(globalPos);
    auto* target = dynamic_cast<Image*>(Control::of(hit));
    // Only a visible Image with an onDragDrop takes the drop, at the pointer's place in that
    // Image, in twips.
    if (!target || !target->onDragDrop || !target->widget()->isVisible()) return;
    const QPoint local = target->widget()->mapFromGlobal(globalPos);
    // dragged_ holds the dragged mark only while the handler runs, and -1 at all other times.
    owner_->dragged_ = index;
    target->onDragDrop(*owner_, static_cast<float>(pixelsToTwips(local.x())),
                       static_cast<float>(pixelsToTwips(local.y())));
    owner_->dragged_ = -1;
  }

  QWidget* widgetBeneath(const QPoint& globalPos) {
    QWidget* top = window();
    // Made transparent for a moment, so childAt looks through this widget. The result may be null.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* hit = top->childAt(top->mapFromGlobal(globalPos));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return hit;
  }

  // The ring around a mark takes no clicks: they go to what lies beneath it.
  void forward(QMouseEvent* event) {
    // The target is chosen on a press or double click and kept through moves and the release, so
    // one widget gets the whole sequence. It is dropped once the last button is up.
    const QPoint global = event->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
      forwardTo_ = widgetBeneath(global);
    if (!forwardTo_) {
      event->ignore();
      return;
    }
    QMouseEvent copy(event->type(), forwardTo_->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(forwardTo_, &copy);
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) forwardTo_ = nullptr;
  }

  class DragOutline : public QWidget {
   public:
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      // Inset by one on the right and bottom, so the dotted rect stays inside the widget.
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  };

  MarkLayer* owner_;
  // Not null exactly while a drag is running.
  QWidget* outline_ = nullptr;
  int dragging_ = -1;
  QPoint pressPos_;
  QPoint dragStart_;
  // A QPointer, so a target deleted mid-sequence becomes null, and the event is then ignored.
  QPointer<QWidget> forwardTo_;
};

// Each mark, to a screen reader: a button it can press, focus and select, with
// its name and its place on the screen.
class MarkAccessible : public QAccessibleInterface {
 public:
  // Stands for the mark at index in the layer. It is created and registered with Qt by
  // MarkLayer::childId.
  MarkAccessible(MarkLayerWidget* view, MarkLayer* layer, int index) : view_(view), layer_(layer), index_(index) {}

  // Invalid once the view is gone, or once the index lies past the layer's last mark.
  bool isValid() const override { return view_ && index_ < layer_->size(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Button; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const Mark& mark = (*layer_)[index_];
    switch (t) {
      case QAccessible::Name:
        return mark.accessibleName();
      case QAccessible::Description:
        return mark.accessibleDescription();
      case QAccessible::Help:
        return mark.toolTip();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = layer_->localRect((*layer_)[index_]);
    // The mark's rect in the view, mapped to the screen.
    return {view_->mapToGlobal(local.topLeft()), local.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const Mark& mark = (*layer_)[index_];
    // A mark hidden, or in a hidden view, reads as both invisible and offscreen.
    const bool shown = mark.visible() && view_->isVisible();
    s.invisible = !shown;
    s.offscreen = !shown;
    s.focusable = true;
    s.focused = layer_->focusedMark() == index_;
    s.selectable = true;
    s.selected = mark.selected();
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Only the action interface is offered; every other type gets null.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(&actions_) : nullptr;
  }

 private:
  class Actions : public QAccessibleActionInterface {
   public:
    explicit Actions(MarkAccessible* owner) : owner_(owner) {}
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Press acts as a left click at the mark's middle, by way of Mark::press. Set focus acts
    // through Mark::setFocus.
    void doAction(const QString& action) override {
      if (!owner_->isValid()) return;
      Mark& mark = (*owner_->layer_)[owner_->index_];
      if (action == pressAction())
        mark.press();
      else if (action == setFocusAction())
        mark.setFocus();
    }

   private:
    MarkAccessible* owner_;
  };

  QPointer<MarkLayerWidget> view_;
  MarkLayer* layer_;
  int index_;
  Actions actions_{this};
};

// The layer itself is a group holding its marks.
class MarkLayerAccessible : public QAccessibleWidget {
 public:
  MarkLayerAccessible(MarkLayerWidget* widget, MarkLayer* owner)
      : QAccessibleWidget(widget, QAccessible::Grouping), owner_(owner) {}

  // One child per mark, whose ids childId creates on first request.
  int childCount() const override { return owner_->size(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= owner_->size()) return nullptr;
    return QAccessible::accessibleInterface(owner_->childId(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A linear search over every mark's registered interface.
    for (int i = 0; i < owner_->size(); ++i)
      if (QAccessible::accessibleInterface(owner_->childId(i)) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // childAt comes in screen coordinates; markAt wants the container's pixels.
    const QPoint inParent = widget()->mapToParent(widget()->mapFromGlobal(QPoint(x, y)));
    const int index = owner_->markAt(inParent);
    return index >= 0 ? child(index) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int index = owner_->focusedMark();
    return index >= 0 ? child(index) : nullptr;
  }

 private:
  MarkLayer* owner_;
};

namespace {
QAccessibleInterface* markLayerAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<MarkLayerWidget*>(object);
  // Null for any other object, leaving it to other factories.
  if (!widget) return nullptr;
  auto* owner = dynamic_cast<MarkLayer*>(Control::of(widget));
  return owner ? new MarkLayerAccessible(widget, owner) : nullptr;
}

void tellReader(QWidget* widget, int child, QAccessible::Event what) {
  // Without an active screen reader nothing is built or sent.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, what);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}
}  // namespace

// ---------------------------------------------------------------- Mark

double Mark::width() const { return picture_.width() * TwipsPerPixel; }
// Picture pixels times TwipsPerPixel.
double Mark::height() const { return picture_.height() * TwipsPerPixel; }

QRect Mark::pixelRect() const {
  const QPoint from = layer_->pixelPlace(left_, top_);
  // QRect's second corner is inclusive, hence the minus one. For example, corners (10, 10) and
  // (42, 26) give pixels 10 to 41 by 10 to 25: a size of 32 by 16.
  return {from, layer_->pixelPlace(left_ + width(), top_ + height()) - QPoint(1, 1)};
}

void Mark::move(double left, double top) {
  // An unchanged place changes nothing and repaints nothing.
  if (left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  layer_->markChanged(*this, true);
}

void Mark::setVisible(bool visible) {
  if (visible == visible_) return;
  // Checked before the change, since focusedMark() reports -1 for a hidden mark.
  const bool hadFocus = !visible && hasFocus();
  visible_ = visible;
  layer_->markChanged(*this, true);
  tellReader(layer_->view_, index_, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  // As a control hidden with the focus hands it on.
  if (hadFocus) layer_->view_->moveFocusOn();
}

void Mark::setPicture(const QImage& picture) {
  // Painting is fastest from the raster engine's own formats.
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied ||
      picture.isNull())
    picture_ = picture;
  else if (picture.hasAlphaChannel())
    picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  else
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
  layer_->markChanged(*this, true);
}

void Mark::setPicture(const Image& source) {
  // Equal cache keys mean the same unaltered image, so nothing is redrawn. Only a change of size
  // needs a new layout.
  if (source.picture().cacheKey() == picture_.cacheKey()) return;
  const bool sameSize = source.picture().size() == picture_.size();
  picture_ = source.picture();
  layer_->markChanged(*this, !sameSize);
}

void Mark::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  // The reader hears only that the selected state of this child changed.
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(layer_->view_, changed);
  event.setChild(index_);
  QAccessible::updateAccessibility(&event);
}

void Mark::setAccessibleText(const QString& name, const QString& description) {
  // Name and description each raise their own event, and only when they change.
  if (name != accessibleName_) {
    accessibleName_ = name;
    tellReader(layer_->view_, index_, QAccessible::NameChanged);
  }
  if (description != accessibleDescription_) {
    accessibleDescription_ = description;
    tellReader(layer_->view_, index_, QAccessible::DescriptionChanged);
  }
}

void Mark::setFocus() { layer_->focusMark(index_); }

bool Mark::hasFocus() const { return layer_->focusedMark() == index_; }

void Mark::press() {
  if (!layer_->onMouseDown) return;
  // A left click at the middle of the mark, in twips, with no modifiers.
  layer_->onMouseDown(index_, LeftButton, 0, static_cast<float>(width() / 2), static_cast<float>(height() / 2));
}

// Honoured only by the mouse press whose onMouseDown calls this. That press clears the flag before
// and after the call.
void Mark::dragFromThisPress() { layer_->dragRequested_ = true; }

// ---------------------------------------------------------------- MarkLayer

MarkLayer::MarkLayer(Container& parent, const QString& name, int count)
    : view_(adopt(parent, name, new MarkLayerWidget(this))) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(markLayerAccessible);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  // Each mark is named after the layer with its index, as in name(0).
  for (int i = 0; i < count; ++i)
    marks_.push_back(std::unique_ptr<Mark>(new Mark(this, i, QStringLiteral("%1(%2)").arg(name).arg(i))));
  layOut();
}

MarkLayer::~MarkLayer() {
  // Each interface childId registered is released with the layer.
  for (const unsigned id : childIds_) QAccessible::deleteAccessibleInterface(id);
}

Mark& MarkLayer::addMark(const QString& name) {
  // The new mark's index is the count before it was added.
  marks_.push_back(std::unique_ptr<Mark>(new Mark(this, size(), name)));
  layOut();
  return *marks_.back();
}

unsigned MarkLayer::childId(int index) const {
  // Ids are made in order up to index, so entry i always stands for mark i.
  while (static_cast<int>(childIds_.size()) <= index) {
    const int next = static_cast<int>(childIds_.size());
#ifndef __clang_analyzer__
    // The analyzer takes the interface handed to Qt for a leak; Qt owns it and deletes it.
    childIds_.push_back(
        QAccessible::registerAccessibleInterface(new MarkAccessible(view_, const_cast<MarkLayer*>(this), next)));
#else
    childIds_.push_back(static_cast<unsigned>(next));
#endif
  }
  return childIds_[static_cast<size_t>(index)];
}

void MarkLayer::moveTogether(const std::function<void()>& moves) {
  // Calls may nest: only the outermost end lays out, and repaints what waited.
  ++batching_;
  moves();
  --batching_;
  if (batching_ == 0) {
    layOut();
    if (pendingUpdate_) view_->update();
    pendingUpdate_ = false;
  }
}

void MarkLayer::setKeyboardMark(int index) {
  keyboardMark_ = index;
  // Laid out again for the focus policy, which depends on this mark being shown.
  layOut();
}

int MarkLayer::focusedMark() const {
  // -1 while the view lacks focus, or when the mark is out of range or hidden.
  if (!view_->hasFocus() || focusedMark_ < 0 || focusedMark_ >= size()) return -1;
  return marks_[static_cast<size_t>(focusedMark_)]->visible_ ? focusedMark_ : -1;
}

// except names one mark to pass over, such as the one being dragged.
int MarkLayer::markAt(const QPoint& containerPixel, int except) const {
  // The topmost first: the last mark drawn is the one on top.
  for (size_t i = marks_.size(); i-- > 0;) {
    const Mark& mark = *marks_[i];
    if (mark.visible_ && mark.index_ != except && mark.pixelRect().contains(containerPixel)) return mark.index_;
  }
  return -1;
}

void MarkLayer::focusMark(int index) {
  const int before = focusedMark();
  focusedMark_ = index;
  // With focus already here, only the ring is moved, and the reader is told if the focused mark
  // changed. Otherwise the view takes focus, and focusInEvent keeps this mark unless Tab brought
  // it.
  if (view_->hasFocus()) {
    layOut();
    view_->update();
    if (before != focusedMark()) view_->announceFocus();
  } else {
    view_->setFocus();
  }
}

void MarkLayer::standOn(const Control& ground) {
  // Marks are placed from then on relative to this control.
  ground_ = &ground;
  layOut();
}

QPoint MarkLayer::pixelPlace(double left, double top) const {
  if (!ground_) return {twipsToPixels(left), twipsToPixels(top)};
  const QPoint ground(twipsToPixels(ground_->left()), twipsToPixels(ground_->top()));
  // The offset from the ground is rounded on its own and added to the ground's pixel corner, so a
  // mark keeps the same pixel distance from its ground however both are rounded.
  return ground + QPoint(twipsToPixels(left - ground_->left()), twipsToPixels(top - ground_->top()));
}

// The top-left of the bounds from the last layout, in container pixels; all local rects are
// counted from it.
QPoint MarkLayer::origin() const { return shownBounds_.topLeft(); }

void MarkLayer::setAreas(std::vector<Area> areas) {
  areas_ = std::move(areas);
  // The cache must be redrawn. In a batch the repaint waits for its end.
  areaCacheValid_ = false;
  if (batching_ > 0) {
    pendingUpdate_ = true;
    return;
  }
  layOut();
  view_->update();
}

void MarkLayer::setAreaTransform(const QTransform& transform) {
  if (transform == areaTransform_) return;
  // A scroll moves the areas with the pixels beneath them; a zoom draws them anew.
  const bool sameScale = transform.m11() == areaTransform_.m11() && transform.m22() == areaTransform_.m22() &&
                         transform.m12() == areaTransform_.m12() && transform.m21() == areaTransform_.m21();
  areaTransform_ = transform;
  if (!sameScale) areaCacheValid_ = false;
  // With no areas the transform is stored for later, and nothing is redrawn.
  if (areas_.empty()) return;
  if (batching_ > 0) {
    if (!sameScale) pendingUpdate_ = true;
    return;
  }
  layOut();
  view_->update();
}

QRect MarkLayer::areaRect(const Area& area) const {
  // Grows the rect by the outline's width in pixels plus one. For example, width 2 at scale 1.5
  // gives ceil(3) + 1 = 4.
  const int margin = static_cast<int>(std::ceil(area.outlineWidth * interfaceScale())) + 1;
  return areaTransform_.mapRect(area.path.controlPointRect())
      .toAlignedRect()
      .adjusted(-margin, -margin, margin, margin);
}

QRect MarkLayer::localRect(const Mark& mark) const { return mark.pixelRect().translated(-origin()); }

void MarkLayer::markChanged(const Mark& mark, bool placeOrShape) {
  // Moved together, the marks were shifted with the pixels beneath them: only a
  // new look, or a new shape found at the end, is drawn again.
  if (batching_ > 0) {
    // In a batch, only a new look is remembered for a repaint at the end.
    if (!placeOrShape) pendingUpdate_ = true;
    return;
  }
  if (placeOrShape) layOut();
  // Repaints the mark with room for its ring.
  view_->update(localRect(mark).adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth));
}

// The widget covers the union of every area, every visible mark and the focused ring. Its mask is
// their union, so clicks between them reach what lies beneath. Inside a batch it waits for the
// end.
void MarkLayer::layOut() {
  if (batching_ > 0) return;
  QRect bounds;
  QRegion shape;
  for (const Area& area : areas_) {
    const QRect r = areaRect(area);
    bounds |= r;
    shape += r;
  }
  for (const auto& mark : marks_) {
    if (!mark->visible_) continue;
    const QRect r = mark->pixelRect();
    bounds |= r;
    shape += r;
  }
  const int focused = focusedMark();
  if (focused >= 0) {
    const QRect ring =
        marks_[static_cast<size_t>(focused)]->pixelRect().adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth);
    bounds |= ring;
    shape += ring;
  }
  const QRegion local = shape.translated(-bounds.topLeft());
  // Qt exposes what a masked widget leaves by its new mask at its old place: a
  // mark hidden or moved apart from the others is uncovered here instead.
  QRegion uncovered;
  if (local != shape_) {
    // The old shape, placed at the old bounds before shownBounds_ takes the new ones.
    uncovered = shape_.translated(shownBounds_.topLeft());
    shape_ = local;
    // An empty region would clear the mask and leave the whole widget covering its parent; one
    // pixel stands in for nothing.
    view_->setMask(local.isEmpty() ? QRegion(0, 0, 1, 1) : local);
    view_->update();
  }
  shownBounds_ = bounds.isEmpty() ? QRect() : bounds;
  if (!uncovered.isEmpty() && view_->parentWidget()) {
    QWidget* parent = view_->parentWidget();
    parent->update(uncovered);
    // The picture beneath paints only what it is told of itself.
    for (QObject* child : parent->children()) {
      auto* sibling = qobject_cast<QWidget*>(child);
      if (!sibling || sibling == view_ || sibling->isHidden() || !uncovered.intersects(sibling->geometry())) continue;
      // Each sibling is told of the part it lies under, in its own coordinates.
      sibling->update(uncovered.translated(-sibling->pos()) & sibling->rect());
    }
  }
  // Tab reaches the layer only while its mark for the keyboard is on show.
  const bool reachable = keyboardMark_ >= 0 && keyboardMark_ < size() && marks_[keyboardMark_]->visible_;
  view_->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
  if (bounds.isEmpty()) {
    // With nothing to show, the control shrinks to nothing.
    Control::setGeometry(0, 0, 0, 0);
    return;
  }
  // The base class's geometry, in twips from the pixel bounds.
  Control::setGeometry(pixelsToTwips(bounds.x()), pixelsToTwips(bounds.y()), pixelsToTwips(bounds.width()),
                       pixelsToTwips(bounds.height()));
}

}  // namespace tk
