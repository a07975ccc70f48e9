// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QWidget;

namespace tk {

class FormWidget;

// A top-level window. It is created hidden; positions and sizes are twips.
class Form : public Container {
 public:
  enum Border { FixedSingle, Sizable, NoBorder, FixedDialog };

  explicit Form(const QString& name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form() override;

  QWidget* contentWidget() const override;
  QString name() const;

  QString caption() const;
  void setCaption(const QString& caption);
  void setBorder(Border border, bool minButton = false, bool maxButton = false);
  void setBackColor(const QColor& color);
  // The window's icon from pictures of several sizes. Pictures, not a drawing: the
  // SVG engine would be loaded at start for it alone.
  void setIcon(const QStringList& resources);

  // The client area.
  void setClientSize(double widthTwips, double heightTwips);
  double clientWidth() const;
  double clientHeight() const;
  // The window as a whole, as the program last sized it (a fixed window keeps that
  // size; a sizable one may differ after the user resizes it: read the client size).
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void move(double leftTwips, double topTwips);
  void resize(double widthTwips, double heightTwips);
  void centre();
  // The window, frame included, over the area (twips of the screen): the client area
  // takes what the window system's frame leaves, as far as the frame is known yet.
  void fitInto(const QRectF& area);
  // Whether the window and its frame lie inside the area.
  bool liesWithin(const QRectF& area) const;
  // Keyboard focus moves through these controls in this order with Tab.
  void setTabOrder(std::initializer_list<const Control*> controls);
  // The control that has the keyboard focus in this window, or nullptr.
  Control* focusedControl() const;

  bool visible() const;
  void show();
  void hide();
  void activate();
  // While shown, the program's other windows take no input.
  void setModal(bool modal);
  bool minimizedOrMaximized() const;
  void showNormal();

  // Called when the window system asks to close the window (close box, Alt+F4).
  // Return false to keep the window open.
  std::function<bool()> onCloseRequest;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void()> onResize;
  // Files and folders dropped on the window, by path; the window takes drops from
  // the moment this is set.
  void acceptDroppedFiles(std::function<void(const QStringList& paths)> handler);

  QWidget* widget() const;
  // Runs `work` once the window has first been painted, or at once (queued) when it
  // has been: for what can wait until the user sees the window.
  void afterFirstPaint(std::function<void()> work);

 private:
  FormWidget* widget_;
};

}  // namespace tk
