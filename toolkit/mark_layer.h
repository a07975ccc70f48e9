// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pictures laid over a larger one (the balls on a map), drawn by one control:
// each mark is placed in twips of the container as a control would be, is pressed,
// double-clicked, dragged and reached by the keyboard on its own, and is a button of
// its own to a screen reader. Beneath the marks, shapes of the larger picture (the
// answer areas on a map) are drawn translucent, at any zoom; clicks pass through them.

#include "toolkit/control.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class Image;
class MarkLayer;
class MarkLayerWidget;

class Mark {
 public:
  int index() const { return index_; }
  // "marcadores(7)", as the control it stands for would be called.
  QString name() const { return name_; }

  double left() const { return left_; }
  double top() const { return top_; }
  // As large as its picture, in twips.
  double width() const;
  double height() const;
  void move(double left, double top);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  void setPicture(const QImage& picture);
  void setPicture(const Image& source);
  const QImage& picture() const { return picture_; }

  // Shown to a screen reader as the chosen one of its kind.
  void setSelected(bool selected);
  bool selected() const { return selected_; }
  void setAccessibleText(const QString& name, const QString& description);
  QString accessibleName() const { return accessibleName_; }
  QString accessibleDescription() const { return accessibleDescription_; }
  void setToolTip(const QString& text) { toolTip_ = text; }
  QString toolTip() const { return toolTip_; }

  // The keyboard to this mark.
  void setFocus();
  bool hasFocus() const;
  // Runs the layer's onMouseDown as a left click in the mark's middle.
  void press();
  // Called from onMouseDown: the press goes on as a drag, the drop going to the
  // picture under the pointer.
  void dragFromThisPress();
  // Dragged by every left press (the mark of the next place), not only when asked.
  void setDragAutomatic(bool automatic) { dragAutomatic_ = automatic; }

  // Where it shows, in pixels of the container, whether shown or not.
  QRect pixelRect() const;
  MarkLayer& layer() const { return *layer_; }

 private:
  friend class MarkLayer;
  friend class MarkLayerWidget;
  Mark(MarkLayer* layer, int index, QString name) : layer_(layer), index_(index), name_(std::move(name)) {}
  MarkLayer* layer_;
  int index_;
  QString name_;
  double left_ = 0, top_ = 0;
  bool visible_ = true;
  bool selected_ = false;
  bool dragAutomatic_ = false;
  QImage picture_;
  QString accessibleName_;
  QString accessibleDescription_;
  QString toolTip_;
};

class MarkLayer : public Control {
 public:
  // `count` marks named "name(0)" and on, drawn in that order, later ones above.
  MarkLayer(Container& parent, const QString& name, int count);
  ~MarkLayer() override;

  Mark& operator[](int index) { return *marks_.at(static_cast<size_t>(index)); }
  const Mark& operator[](int index) const { return *marks_.at(static_cast<size_t>(index)); }
  int size() const { return static_cast<int>(marks_.size()); }
  // One more mark, drawn above every other.
  Mark& addMark(const QString& name);

  // Marks moved together (with a scroll) take their new places at once, at the end:
  // the layer is not drawn in between.
  void moveTogether(const std::function<void()>& moves);
  // The control the marks stand on (the picture), which outlives the layer: each
  // mark's pixel is counted from the ground's, so that marks scrolled with it move
  // exactly as far, never a pixel more or less, and the step paints only the strip
  // it brings into view.
  void standOn(const Control& ground);

  // The one mark Tab stops at; the arrow keys go to the others from the program.
  // -1: Tab passes the layer by.
  void setKeyboardMark(int index);
  int keyboardMark() const { return keyboardMark_; }
  // The mark with the keyboard focus, or -1 when the layer has none.
  int focusedMark() const;
  // The topmost mark on show at a point of the container, in pixels, or -1.
  int markAt(const QPoint& containerPixel, int except = -1) const;
  // The mark being dropped, while a target's onDragDrop runs; -1 otherwise.
  int draggedMark() const { return dragged_; }

  // A shape drawn beneath the marks, in pixels of the picture the layer lies over.
  struct Area {
    QPainterPath path;
    // Transparent for none.
    QColor fill;
    QColor outline;
    // Screen pixels, whatever the zoom; a dashed outline for a shape still drawn.
    double outlineWidth = 2;
    bool dashed = false;
  };
  void setAreas(std::vector<Area> areas);
  const std::vector<Area>& areas() const { return areas_; }
  // From pixels of that picture to pixels of the container: its place and zoom. Set
  // with the marks' moves inside moveTogether, a scroll draws nothing again.
  void setAreaTransform(const QTransform& transform);
  const QTransform& areaTransform() const { return areaTransform_; }

  std::function<void(int mark, int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int mark)> onDblClick;
  // A key while a mark has the focus (a Qt::Key and the shift mask of onMouseDown);
  // false lets it go on to the window, as Tab must.
  std::function<bool(int mark, int key, int shift)> onKeyDown;

 private:
  friend class Mark;
  friend class MarkLayerWidget;
  friend class MarkLayerAccessible;
  friend class MarkAccessible;
  // The layer's place and shape follow its marks: the least rectangle holding those
  // on show (and the focus ring), masked to them.
  void layOut();
  // A mark moved, shown, hidden or drawn anew; `placeOrShape` when the layer's
  // shape may follow.
  void markChanged(const Mark& mark, bool placeOrShape);
  // The screen reader's handle on each mark, made when first asked for.
  unsigned childId(int index) const;
  void focusMark(int index);
  QRect focusRingRect() const;
  // The mark's place inside the layer's widget.
  QRect localRect(const Mark& mark) const;
  // A place in twips of the container, in its pixels, counted from the ground's.
  QPoint pixelPlace(double left, double top) const;
  QPoint origin() const;
  // Where an area shows, in pixels of the container.
  QRect areaRect(const Area& area) const;
  std::vector<std::unique_ptr<Mark>> marks_;
  std::vector<Area> areas_;
  QTransform areaTransform_;
  // The areas as last drawn, and where that lies in pixels of the zoomed picture.
  QImage areaCache_;
  QRect areaCacheRect_;
  bool areaCacheValid_ = false;
  const Control* ground_ = nullptr;
  int keyboardMark_ = -1;
  int focusedMark_ = -1;
  int dragged_ = -1;
  bool dragRequested_ = false;
  int batching_ = 0;
  bool pendingUpdate_ = false;
  QRect shownBounds_;
  QRegion shape_;
  mutable std::vector<unsigned> childIds_;
  // Made last: the widget paints from the members above.
  MarkLayerWidget* const view_;
};

}  // namespace tk
