#pragma once

#include "toolkit/control.h"

#include <QImage>
#include <functional>
#include <memory>

namespace tk {

class ImageWidget;
class JpegDecoding;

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

  // Shows the picture `decoding` fills, at once: `firstView` over its top left
  // corner first, then each row as it is done. `finished` runs here, on this
  // thread, with false when the data failed; the picture is then left as it was
  // and it is the caller's to replace it.
  void setPictureDecoding(std::unique_ptr<JpegDecoding> decoding, const QImage& firstView,
                          std::function<void(bool whole)> finished);
  bool decoding() const { return decoding_ != nullptr; }
  // Waits for the decoding under way, if any, and reports it; for a caller that
  // needs the whole picture now.
  void finishDecoding();
  ~Image() override;

  // Shown `scale` times its natural size (NaturalSize only); the picture itself
  // stays as it is in memory. Mouse positions stay in twips of the control.
  void setScale(double scale);
  double scale() const { return scale_; }
  // Screen pixels per picture pixel: the zoom, in an interface drawn larger or not.
  double shownScale() const { return scale_ * interfaceScale(); }

  // The control can be dragged with the mouse; the drop goes to the control under
  // the pointer.
  void setDragAutomatic(bool automatic);
  // Called from onMouseDown: the press goes on as a drag, as an automatic one does,
  // for a control that is dragged only sometimes (with a key held).
  void dragFromThisPress() { dragRequested_ = true; }

  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void()> onDblClick;
  std::function<void(Control& source, float x, float y)> onDragDrop;
  // The pointer moved, in twips, while the middle button was held down.
  std::function<void(double dx, double dy)> onMiddleDrag;

 private:
  friend class ImageWidget;
  void pictureChanged();
  void stopDecoding();
  void rowsDecoded();
  QImage picture_;
  QImage firstView_;
  // Rows of picture_ that are final; all of them unless a decoding is under way.
  int rowsReady_ = 0;
  std::unique_ptr<JpegDecoding> decoding_;
  std::function<void(bool)> finished_;
  Sizing sizing_;
  double scale_ = 1;
  bool dragAutomatic_ = false;
  bool dragRequested_ = false;
  // Made last: the widget paints and resizes from the members above.
  ImageWidget* const view_;
};

}  // namespace tk
