// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QList>
#include <QPair>
#include <QWidget>

using namespace tk;

TEST_F(ToolkitTest, PictureBoxClipsChildrenAtNegativePositions) {
  PictureBox box(form, QStringLiteral("box"));
  box.setGeometry(150, 150, 3000, 3000);
  Image image(box, QStringLiteral("image"));
  image.setPicture(solid(400, 400, Qt::red));
  image.move(-1500, -1500);
  EXPECT_EQ(image.width(), 400 * 15);
  EXPECT_EQ(image.widget()->pos(), QPoint(-100, -100));
  const QRect visible = image.widget()->visibleRegion().boundingRect();
  // Only the part inside the box's client area is drawn.
  EXPECT_EQ(visible.topLeft(), QPoint(100, 100));
  EXPECT_LE(visible.width(), box.widget()->width());
}

TEST_F(ToolkitTest, WheelOverAPictureBoxReportsSteps) {
  PictureBox box(form, QStringLiteral("box"));
  box.setGeometry(0, 0, 3000, 3000);
  Image image(box, QStringLiteral("image"));
  image.setPicture(solid(100, 100, Qt::white));
  QList<QPair<int, bool>> turns;
  box.onWheel = [&](int steps, bool horizontal) { turns.append({steps, horizontal}); };
  tktest::wheel(image, 2);
  tktest::wheel(image, -1, true);
  EXPECT_EQ(turns, (QList<QPair<int, bool>>{{2, false}, {-1, true}}));
}
