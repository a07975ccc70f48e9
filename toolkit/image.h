#pragma once

#include "toolkit/control.h"

#include <QImage>
#include <functional>

namespace tk {

class ImageWidget;

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

class Image : public Control {
 public:
  enum Sizing { NaturalSize, Stretch };
  Image(Container& parent, const QString& name, Sizing sizing = NaturalSize);

  // False, with nothing changed, when the file is not a readable picture.
  bool loadPicture(const QString& path);
  void setPicture(const QImage& picture);
  void setPicture(const Image& source);
  void clearPicture();
  const QImage& picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }

  // The control can be dragged with the mouse; the drop goes to the control under
  // the pointer.
  void setDragAutomatic(bool automatic);

  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void()> onDblClick;
  std::function<void(Control& source, float x, float y)> onDragDrop;

 private:
  friend class ImageWidget;
  void pictureChanged();
  QImage picture_;
  Sizing sizing_;
  bool dragAutomatic_ = false;
  // Made last: the widget paints and resizes from the members above.
  ImageWidget* const view_;
};

}  // namespace tk
