// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QImage>
#include <functional>
#include <future>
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
  // The same for a picture shown a moment later: the file is read here and decoded on
  // another thread while the program goes on, and taken from there when first shown
  // or asked for. A file whose header reads but whose data fails leaves no picture.
  bool loadPictureInBackground(const QString& path);
  void setPicture(const QImage& picture);
  void setPicture(const Image& source);
  void clearPicture();
  const QImage& picture() const;
  bool hasPicture() const { return arriving_.valid() || !picture_.isNull(); }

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
  // Where rows [from, to) of a picture `width` pixels wide show at `scale`, in
  // pixels of the view, with a pixel's margin for the filtered edges.
  static QRect rowsArea(int from, int to, int width, double scale);

  // The control can be dragged with the mouse; the drop goes to the control under
  // the pointer.
  void setDragAutomatic(bool automatic);
  // Called from onMouseDown: the press goes on as a drag, as an automatic one does,
  // for a control that is dragged only sometimes (with a key held).
  void dragFromThisPress() { dragRequested_ = true; }

  // Reached by Tab (or only from the program, when false); a click never moves the
  // keyboard here, so that typing elsewhere goes on after a click on the picture.
  void setKeyboardReachable(bool byTab);
  // A control the user presses (a marker): a button to a screen reader, whose press
  // is a left click in its middle.
  void setPressable(bool pressable);
  bool pressable() const { return pressable_; }
  // Shown to a screen reader as the chosen one of its kind.
  void setSelected(bool selected);
  bool selected() const { return selected_; }
  // What a screen reader says: the name, and the longer text it reads on request.
  void setAccessibleText(const QString& name, const QString& description);
  // Runs onMouseDown as a left click in the control's middle.
  void press();

  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  // A key while the control has the focus (a Qt::Key and the shift mask of
  // onMouseDown); false lets it go on to the window, as Tab must.
  std::function<bool(int key, int shift)> onKeyDown;
  std::function<void()> onDblClick;
  std::function<void(Control& source, float x, float y)> onDragDrop;
  // The pointer moved, in twips, while the middle button was held down.
  std::function<void(double dx, double dy)> onMiddleDrag;

 protected:
  QString accessibleText() const override { return accessibleName_; }

 private:
  friend class ImageWidget;
  friend class ImageAccessible;
  bool pressable_ = false;
  bool selected_ = false;
  QString accessibleName_;
  void pictureChanged();
  void stopDecoding();
  void rowsDecoded();
  QSize pictureSize() const;
  // Takes the picture decoded in the background, once it is needed; the picture and
  // its rows change then, when the program reads them, hence mutable.
  void takeArrivingPicture() const;
  mutable QImage picture_;
  mutable std::future<QImage> arriving_;
  QSize arrivingSize_;
  QImage firstView_;
  // Rows of picture_ that are final; all of them unless a decoding is under way.
  mutable int rowsReady_ = 0;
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
