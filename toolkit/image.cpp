// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/jpeg_decoding.h"
#include "toolkit/picture_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace tk {

// Paints an Image's picture in its sizing mode and turns mouse and key input into the owner's
// callbacks. When the control is dragged, it moves a dotted outline and hands the drop to the
// Image under the pointer.
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(Image* owner) : owner_(owner) {}

  // A picture without transparency that covers the whole control hides what lies
  // beneath it, so Qt need not paint the viewport's background there first.
  void updateOpacity() {
    // Until a picture decoded in the background arrives, what it hides is unknown.
    const QImage& picture = owner_->arriving_.valid() ? QImage() : owner_->picture_;
    // For example, a 400 by 300 picture at scale 0.5 covers 200 by 150 pixels, and the widget is
    // opaque only if it fits inside that.
    const QSize shown = (QSizeF(picture.size()) * owner_->shownScale()).toSize();
    setAttribute(Qt::WA_OpaquePaintEvent, owner_->sizing_ == Image::NaturalSize && !picture.isNull() &&
                                              !picture.hasAlphaChannel() && QRect(QPoint(), shown).contains(rect()));
  }

 protected:
  // The widget may outgrow the picture, so opacity is worked out again on each resize.
  void resizeEvent(QResizeEvent*) override { updateOpacity(); }

  void paintEvent(QPaintEvent* event) override {
    // picture() first takes a picture decoded in the background, waiting on its future if it is
    // not ready yet.
    const QImage& picture = owner_->picture();
    if (picture.isNull()) return;
    QPainter p(this);
    // Stretch fills the widget with the whole picture, smoothed. Otherwise only the exposed part
    // is painted: pixel for pixel at scale 1, or scaled.
    if (owner_->sizing_ == Image::Stretch) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(rect(), picture);
    } else if (owner_->shownScale() == 1) {
      paintNatural(p, event->rect() & rect());
    } else {
      paintScaled(p, event->rect() & rect());
    }
  }

  // Only the part in view is scaled, straight from the picture in memory: filtered
  // when shrinking and up to twice the size, crisp pixels beyond.
  void paintScaled(QPainter& p, const QRect& area) {
    const QImage& picture = owner_->picture();
    const double scale = owner_->shownScale();
    // The exposed area is mapped back to picture pixels, grown by one each side for filtering, and
    // cut to the decoded rows. For example, area 100,100 200x200 at scale 2 gives source 49,49
    // 102x102.
    const QRectF source = QRectF(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale)
                              .adjusted(-1, -1, 1, 1)
                              .intersected(QRectF(0, 0, picture.width(), owner_->rowsReady_));
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::gray;
    const QRectF ready(0, 0, picture.width() * scale, owner_->rowsReady_ * scale);
    // Where the exposed area reaches past the decoded rows, it is filled with the background and
    // the first view is drawn scaled over it. Decoded rows are painted on top afterwards.
    if (!ready.contains(area)) {
      p.fillRect(area, background);
      // While the rest decodes, the first view stands in for it at this scale too.
      const QImage& first = owner_->firstView_;
      if (!first.isNull()) {
        p.save();
        p.setClipRect(area);
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale <= 2);
        p.drawImage(QRectF(0, 0, first.width() * scale, first.height() * scale), first);
        p.restore();
      }
    }
    // With no decoded rows in view, only the background and first view show.
    if (source.isEmpty()) return;
    // Whole source pixels, so that neighbouring strips painted apart meet exactly.
    const QRect whole = source.toAlignedRect() & QRect(0, 0, picture.width(), owner_->rowsReady_);
    p.setClipRect(area);
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale <= 2);
    // The scaled whole-pixel rectangle can reach beyond the area, and the clip set above keeps the
    // drawing inside it.
    p.drawImage(QRectF(QPointF(whole.topLeft()) * scale, QSizeF(whole.size()) * scale), picture, whole);
  }

  // A picture still being decoded shows its final rows, then its first view, and
  // the viewport's colour where nothing is decoded yet.
  void paintNatural(QPainter& p, const QRect& area) {
    const QImage& picture = owner_->picture();
    // At scale 1 widget pixels are picture pixels, so the decoded part is the area cut to
    // rowsReady_ rows.
    const QRect ready = area & QRect(0, 0, picture.width(), owner_->rowsReady_);
    if (!ready.isEmpty()) p.drawImage(ready.topLeft(), picture, ready);
    if (ready == area) return;
    const QRegion rest = QRegion(area) - ready;
    const QRect first = area & owner_->firstView_.rect();
    if (!first.isEmpty()) p.drawImage(first.topLeft(), owner_->firstView_, first);
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::gray;
    // What neither the decoded rows nor the first view cover gets the parent's window colour, or
    // grey without a parent.
    for (const QRect& r : rest - first) p.fillRect(r, background);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The global position is kept as the origin of middle-drag deltas, so a move of the widget
    // itself does not skew them.
    if (event->button() == Qt::MiddleButton) lastMiddle_ = event->globalPosition();
    // With automatic dragging, a left press starts the outline and onMouseDown is not called.
    if (owner_->dragAutomatic_ && event->button() == Qt::LeftButton) {
      startDrag(event->position().toPoint());
      return;
    }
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
    // The modifiers form a bit set, 1 for Shift, 2 for Ctrl and 4 for Alt. For example, Ctrl+Alt
    // gives 6.
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = event->position();
    // The handler asks for a drag by setting dragRequested_ during the call. Clearing the flag
    // before and after limits a request to this press, and only a left press starts the drag.
    owner_->dragRequested_ = false;
    owner_->onMouseDown(button, shift, static_cast<float>(pixelsToTwips(pos.x())),
                        static_cast<float>(pixelsToTwips(pos.y())));
    if (owner_->dragRequested_ && button == LeftButton) startDrag(pos.toPoint());
    owner_->dragRequested_ = false;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::MiddleButton) && owner_->onMiddleDrag) {
      const QPointF global = event->globalPosition();
      const QPointF delta = global - lastMiddle_;
      lastMiddle_ = global;
      // Deltas are reported in twips, and a move with no change is not reported.
      if (!delta.isNull()) owner_->onMiddleDrag(pixelsToTwips(delta.x()), pixelsToTwips(delta.y()));
      return;
    }
    if (!outline_) return;
    const QPoint delta = event->position().toPoint() - pressPos_;
    // The outline sits at the widget's place in the window, shifted by how far the pointer has
    // moved since the press.
    outline_->move(mapTo(window(), QPoint(0, 0)) + delta);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!outline_) return;
    // The outline goes before the drop so that childAt cannot find it under the pointer.
    delete outline_;
    outline_ = nullptr;
    drop(event->globalPosition().toPoint());
  }

  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (owner_->onDblClick) owner_->onDblClick();
  }

  // Ignored wheel events go to the parent widget.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

  void keyPressEvent(QKeyEvent* event) override {
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    // A key that onKeyDown reports as handled stops here. Others go to QWidget, which passes them
    // on.
    if (owner_->onKeyDown && owner_->onKeyDown(event->key(), shift)) return;
    QWidget::keyPressEvent(event);
  }

 private:
  // The dragged control stays in place; a dotted outline follows the pointer.
  void startDrag(const QPoint& pos) {
    pressPos_ = pos;
    // The outline is a child of the top-level window, so it can move over any control there.
    outline_ = new DragOutline(window());
    outline_->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
    outline_->show();
    outline_->raise();
  }

  void drop(const QPoint& globalPos) {
    QWidget* top = window();
    // This widget is made transparent for a moment, so childAt skips it and finds what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* hit = top->childAt(top->mapFromGlobal(globalPos));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* target = dynamic_cast<Image*>(Control::of(hit));
    // Only a visible Image with an onDragDrop handler takes the drop, given the dragged Image and
    // the point in its own twips.
    if (!target || !target->onDragDrop || !target->widget()->isVisible()) return;
    const QPoint local = target->widget()->mapFromGlobal(globalPos);
    target->onDragDrop(*owner_, static_cast<float>(pixelsToTwips(local.x())),
                       static_cast<float>(pixelsToTwips(local.y())));
  }

  class DragOutline : public QWidget {
   public:
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  };

  Image* owner_;
  QWidget* outline_ = nullptr;
  QPoint pressPos_;
  QPointF lastMiddle_;
};

// A picture is a graphic to a screen reader, a marker a button it can press and
// select, with the place it takes on the screen.
class ImageAccessible : public QAccessibleWidget {
 public:
  ImageAccessible(QWidget* widget, Image* owner) : QAccessibleWidget(widget, QAccessible::Graphic), owner_(owner) {}

  QAccessible::Role role() const override { return owner_->pressable_ ? QAccessible::Button : QAccessible::Graphic; }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (owner_->pressable_) {
      s.selectable = true;
      s.selected = owner_->selected_;
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Only a pressable marker offers the press action, placed ahead of the widget's own actions.
    if (owner_->pressable_) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (owner_->pressable_ && action == pressAction())
      owner_->press();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  Image* owner_;
};

namespace {
// Answers only for an ImageWidget whose control is an Image. For anything else it returns nullptr
// and other factories are asked.
QAccessibleInterface* imageAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<ImageWidget*>(object);
  if (!widget) return nullptr;
  auto* owner = dynamic_cast<Image*>(Control::of(widget));
  return owner ? new ImageAccessible(widget, owner) : nullptr;
}
}  // namespace

// Tab focus only, so a click does not give the picture focus.
void Image::setKeyboardReachable(bool byTab) { view_->setFocusPolicy(byTab ? Qt::TabFocus : Qt::NoFocus); }

void Image::setPressable(bool pressable) { pressable_ = pressable; }

void Image::setSelected(bool selected) {
  // An unchanged state raises no event. A change tells screen readers that the selected state
  // changed.
  if (selected == selected_) return;
  selected_ = selected;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(view_, changed);
  QAccessible::updateAccessibility(&event);
}

void Image::setAccessibleText(const QString& name, const QString& description) {
  accessibleName_ = name;
  updateAccessibleName();
  setAccessibleDescription(description);
}

void Image::press() {
  if (!onMouseDown) return;
  // Acts as a left click with no modifiers at the control's centre, in twips.
  onMouseDown(LeftButton, 0, static_cast<float>(width() / 2), static_cast<float>(height() / 2));
}

Image::Image(Container& parent, const QString& name, Sizing sizing)
    : sizing_(sizing), view_(adopt(parent, name, new ImageWidget(this))) {
  // The factory is installed once per program, by the first Image made.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(imageAccessible);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

Image::~Image() { stopDecoding(); }

void Image::setPictureDecoding(std::unique_ptr<JpegDecoding> decoding, const QImage& firstView,
                               std::function<void(bool whole)> finished) {
  // Any earlier decoding or background load is dropped first.
  stopDecoding();
  decoding_ = std::move(decoding);
  finished_ = std::move(finished);
  picture_ = decoding_->picture();
  firstView_ = firstView;
  // With rowsReady_ at 0, painting shows only the first view and background until rows are
  // reported.
  rowsReady_ = 0;
  pictureChanged();
  const JpegDecoding* current = decoding_.get();
  // The callback captures the decoding it was made for, so a notice for a replaced decoding is
  // ignored.
  decoding_->notify(view_, [this, current] {
    if (decoding_.get() == current) rowsDecoded();
  });
}

void Image::rowsDecoded() {
  const int before = rowsReady_;
  // max keeps the count of ready rows from going down.
  rowsReady_ = std::max(rowsReady_, decoding_->rowsDone());
  // The new rows where they show, at the scale in force.
  if (rowsReady_ > before) view_->update(rowsArea(before, rowsReady_, picture_.width(), shownScale()));
  if (decoding_->ended()) finishDecoding();
}

QRect Image::rowsArea(int from, int to, int width, double scale) {
  // For example, rows 100 to 150 of a 400-wide picture at scale 0.5 give -1,49 202x27: y 50,
  // height 25, width 200, grown by a pixel each side for filtered edges.
  return QRectF(0, from * scale, width * scale, (to - from) * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Image::finishDecoding() {
  if (!decoding_) return;
  decoding_->wait();
  const bool whole = decoding_->whole();
  // The callback is moved out and the decoding reset before it runs, so the callback may start a
  // new decoding.
  const auto finished = std::move(finished_);
  decoding_.reset();
  firstView_ = QImage();
  // An incomplete decode leaves rowsReady_ at 0, and with the first view cleared only the
  // background is painted.
  rowsReady_ = whole ? picture_.height() : 0;
  view_->update();
  finished(whole);
}

void Image::stopDecoding() {
  // A picture still arriving is waited for and dropped.
  arriving_ = {};
  if (!decoding_) return;
  decoding_.reset();
  // A stopped decoding drops its callback without calling it.
  finished_ = nullptr;
  firstView_ = QImage();
}

namespace {
// Painting is fastest from the raster engine's own formats.
QImage inPaintingFormat(const QImage& picture) {
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied ||
      picture.isNull())
    return picture;
  if (picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return picture.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

bool Image::loadPicture(const QString& path) {
  // Decodes on this thread. A file that does not read leaves the current picture unchanged.
  const QImage image = readPicture(path);
  if (image.isNull()) return false;
  setPicture(image);
  return true;
}

bool Image::loadPictureInBackground(const QString& path) {
  std::optional<PictureFile> file = readPictureFile(path);
  if (!file) return false;
  stopDecoding();
  picture_ = QImage();
  // The stored size lets pictureChanged size the control before the pixels exist.
  arrivingSize_ = file->size;
  arriving_ =
      std::async(std::launch::async, [file = std::move(*file)] { return inPaintingFormat(decodePicture(file)); });
  pictureChanged();
  return true;
}

const QImage& Image::picture() const {
  takeArrivingPicture();
  return picture_;
}

void Image::takeArrivingPicture() const {
  if (!arriving_.valid()) return;
  picture_ = arriving_.get();
  // A background picture arrives whole, so all its rows count as ready.
  rowsReady_ = picture_.height();
  view_->updateOpacity();
}

QSize Image::pictureSize() const { return arriving_.valid() ? arrivingSize_ : picture_.size(); }

void Image::setPicture(const QImage& picture) {
  stopDecoding();
  picture_ = inPaintingFormat(picture);
  pictureChanged();
}

void Image::setPicture(const Image& source) {
  stopDecoding();
  // Reading the source's picture may first wait for its background load.
  picture_ = source.picture();
  pictureChanged();
}

void Image::clearPicture() {
  stopDecoding();
  picture_ = QImage();
  pictureChanged();
}

void Image::setDragAutomatic(bool automatic) { dragAutomatic_ = automatic; }

void Image::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  pictureChanged();
}

void Image::pictureChanged() {
  // Without a decoding, every row counts as ready.
  if (!decoding_) rowsReady_ = picture_.height();
  const QSize size = pictureSize();
  if (sizing_ == NaturalSize && !size.isEmpty())
    setGeometry(left(), top(), size.width() * TwipsPerPixel * scale_, size.height() * TwipsPerPixel * scale_);
  view_->updateOpacity();
  view_->update();
}

}  // namespace tk
