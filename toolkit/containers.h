// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

class QFrame;

namespace tk {

class PictureBoxWidget;

// A bordered box that clips its children, which may stand at negative positions.
class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, const QString& name);
  QWidget* contentWidget() const override { return content_; }
  // Wheel turns over the box or its children: steps of 1 (negative = up or left).
  std::function<void(int steps, bool horizontal)> onWheel;
  // Wheel turns with Ctrl held: steps of 1 (positive = away from the user), and
  // where the pointer stands in twips of the box's inside.
  std::function<void(int steps, double x, double y)> onZoomWheel;
  // What a screen reader says the box is.
  void setDescription(const QString& text);

  // Runs `moves`, which move controls of the box, and shows them moved as one:
  // what was on screen is shifted by `guide`'s move (a blit of the window's store)
  // and only what comes into view is painted; controls that moved otherwise are
  // put right after.
  void moveTogether(const Control& guide, const std::function<void()>& moves);
  // The box whose controls are being moved together, if any.
  static inline const QWidget* movingTogether = nullptr;

 protected:
  void geometryChanged() override;
  QString accessibleText() const override { return description_; }

 private:
  PictureBoxWidget* const box_;
  QWidget* const content_;
  QString description_;
};

class Frame : public Control, public Container {
 public:
  Frame(Container& parent, const QString& name);
  QWidget* contentWidget() const override;

 private:
  QFrame* const frame_;
};

}  // namespace tk
