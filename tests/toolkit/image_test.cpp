// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QList>
#include <QTemporaryDir>

using namespace tk;

// The mouse helpers take positions in twips, and the handler must receive those same twips back,
// so the picture's pixel size never shows in the numbers.
TEST_F(ToolkitTest, ImageMouseDownReportsButtonAndTwips) {
  Image image(form, QStringLiteral("image"));
  image.setPicture(solid(200, 100, Qt::white));
  struct Call {
    int button;
    float x, y;
  };
  QList<Call> calls;
  int doubles = 0;
  // Only the button and the position are recorded; the second argument is ignored by this test.
  image.onMouseDown = [&](int button, int, float x, float y) { calls.append({button, x, y}); };
  image.onDblClick = [&] { ++doubles; };
  tktest::mouseDown(image, LeftButton, 1500, 750);
  tktest::mouseDown(image, RightButton, 30, 45);
  tktest::doubleClick(image, 150, 150);
  // ASSERT rather than EXPECT, so that calls[2] is never read when fewer than three mouse-downs
  // arrived.
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[0].button, LeftButton);
  EXPECT_FLOAT_EQ(calls[0].x, 1500);
  EXPECT_FLOAT_EQ(calls[0].y, 750);
  EXPECT_EQ(calls[1].button, RightButton);
  EXPECT_FLOAT_EQ(calls[1].x, 30);
  // A double-click delivers one mouse-down first, then the double-click.
  EXPECT_EQ(calls[2].button, LeftButton);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ToolkitTest, DraggedImageDropsOnTheImageUnderThePointer) {
  PictureBox box(form, QStringLiteral("box"));
  box.setGeometry(0, 0, 8000, 5000);
  Image picture(box, QStringLiteral("image"));
  picture.setPicture(solid(300, 200, Qt::white));
  picture.move(300, 300);
  Image marker(box, QStringLiteral("marker"));
  marker.setPicture(solid(20, 20, Qt::green));
  marker.move(600, 600);
  // With automatic dragging on, pressing the marker starts a drag instead of raising onMouseDown,
  // which the downs counter checks.
  marker.setDragAutomatic(true);
  int downs = 0;
  marker.onMouseDown = [&](int, int, float, float) { ++downs; };
  Control* source = nullptr;
  float dropX = -1, dropY = -1;
  picture.onDragDrop = [&](Control& from, float x, float y) {
    source = &from;
    dropX = x;
    dropY = y;
  };
  // The position given to the helper must come back unchanged to the target's onDragDrop, along
  // with the dragged control.
  tktest::dragDrop(marker, picture, 1500, 1200);
  EXPECT_EQ(source, &marker);
  EXPECT_FLOAT_EQ(dropX, 1500);
  EXPECT_FLOAT_EQ(dropY, 1200);
  EXPECT_EQ(downs, 0) << "a drag is not a mouse-down";
  // No handler moves the marker, so it stays at 600 twips; moving it is left to the drop target's
  // own code.
  EXPECT_EQ(marker.left(), 600) << "the drop target decides where the marker goes";
}

// A picture decoded in the background takes its room at once, and is the file's when
// painted or asked for; another picture set meanwhile wins, and a file that is no
// picture changes nothing.
TEST_F(ToolkitTest, APictureDecodedInTheBackgroundIsTheFilesWhenShownOrAskedFor) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString plano = folder.filePath(QStringLiteral("plano.png"));
  QImage dibujo = solid(30, 20, Qt::darkBlue);
  // The single red pixel tells the file's real content apart from a plain solid picture or an
  // unfilled buffer.
  dibujo.setPixel(3, 4, qRgb(255, 0, 0));
  ASSERT_TRUE(dibujo.save(plano));

  Image image(form, QStringLiteral("image"));
  ASSERT_TRUE(image.loadPictureInBackground(plano));
  EXPECT_TRUE(image.hasPicture());
  // The control already has the file's size while decoding may still be running.
  EXPECT_EQ(image.widget()->size(), QSize(30, 20));
  EXPECT_EQ(image.widget()->grab().toImage().pixel(3, 4), qRgb(255, 0, 0)) << "painted";
  EXPECT_EQ(image.picture().pixel(3, 4), qRgb(255, 0, 0));

  // A file that does not exist is refused, and the earlier 30x20 picture stays.
  EXPECT_FALSE(image.loadPictureInBackground(folder.filePath(QStringLiteral("nada.png"))));
  EXPECT_EQ(image.picture().size(), QSize(30, 20));

  ASSERT_TRUE(image.loadPictureInBackground(plano));
  // A picture set while a background load is pending must replace it for good, in both content and
  // control size.
  image.setPicture(solid(10, 10, Qt::green));
  EXPECT_EQ(image.picture().size(), QSize(10, 10));
  EXPECT_EQ(image.widget()->size(), QSize(10, 10));
}
