// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QList>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <cstdlib>

using namespace tk;

namespace {

// A picture in a box with three 20 x 20 marks over it: red at (600, 600) twips,
// green overlapping it by half, blue apart; a yellow place mark added above all.
class MarkLayerTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    box.setGeometry(0, 0, 8000, 5000);
    picture.setPicture(solid(400, 300, Qt::white));
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    const QPointF places[] = {{600, 600}, {750, 600}, {3000, 1500}};
    for (int i = 0; i < 3; ++i) {
      marks[i].setPicture(solid(20, 20, colours[i]));
      marks[i].move(places[i].x(), places[i].y());
    }
    place.setPicture(solid(20, 20, Qt::yellow));
    place.move(3000, 1650);
    marks.onMouseDown = [this](int mark, int button, int, float x, float y) { downs.append({mark, button, x, y}); };
    picture.onMouseDown = [this](int, int, float x, float y) { pictureDowns.append({-1, 0, x, y}); };
    QCoreApplication::processEvents();
  }

  // What the box shows at a place in twips.
  QColor shownAt(double x, double y) const {
    return box.contentWidget()->grab().toImage().pixelColor(twipsToPixels(x), twipsToPixels(y));
  }

  // A press through the window, at a place of the box in twips, as the pointer gives it.
  void pressAt(double x, double y) {
    QWidget* content = box.contentWidget();
    const QPoint at(twipsToPixels(x), twipsToPixels(y));
    QWidget* hit = content->childAt(at);
    ASSERT_NE(hit, nullptr);
    QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(content, at));
    QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(content, at));
  }

  struct Down {
    int mark, button;
    float x, y;
  };
  PictureBox box{form, QStringLiteral("box")};
  Image picture{box, QStringLiteral("picture")};
  MarkLayer marks{box, QStringLiteral("marks"), 3};
  Mark& place = marks.addMark(QStringLiteral("place"));
  QList<Down> downs;
  QList<Down> pictureDowns;
};

TEST_F(MarkLayerTest, EachMarkIsDrawnAndHitWhereItStandsTheLaterAbove) {
  struct Row {
    double x, y;
    int mark;  // -1: the picture beneath
    QColor shown;
  };
  const Row rows[] = {
      {610, 610, 0, Qt::red},         // the red mark alone
      {760, 610, 1, Qt::green},       // where red and green overlap, green is above
      {1000, 610, 1, Qt::green},      // green alone
      {3010, 1510, 2, Qt::blue},      // blue alone
      {3010, 1660, 3, Qt::yellow},    // the place mark, added last
      {2000, 2000, -1, Qt::white},    // between the marks, the picture
      {600 - 30, 600, -1, Qt::white}  // just left of the red mark
  };
  for (const Row& row : rows) {
    const std::string at = std::to_string(row.x) + "," + std::to_string(row.y);
    EXPECT_EQ(marks.markAt({twipsToPixels(row.x), twipsToPixels(row.y)}), row.mark) << at;
    EXPECT_EQ(shownAt(row.x, row.y), row.shown) << at;
    downs.clear();
    pictureDowns.clear();
    pressAt(row.x, row.y);
    if (row.mark < 0) {
      EXPECT_TRUE(downs.isEmpty()) << at;
      EXPECT_EQ(pictureDowns.size(), 1) << at;
    } else {
      ASSERT_EQ(downs.size(), 1) << at;
      EXPECT_EQ(downs[0].mark, row.mark) << at;
      // In twips of the mark pressed, as a control's own press would be.
      const Mark& m = marks[row.mark];
      EXPECT_NEAR(downs[0].x, row.x - m.left(), 15) << at;
      EXPECT_TRUE(pictureDowns.isEmpty()) << at;
    }
  }
  // Hidden, the green mark lets the red show and take the press, then the picture.
  marks[1].hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(shownAt(760, 610), QColor(Qt::red));
  EXPECT_EQ(shownAt(1000, 610), QColor(Qt::white));
  downs.clear();
  pressAt(760, 610);
  ASSERT_EQ(downs.size(), 1);
  EXPECT_EQ(downs[0].mark, 0);
  EXPECT_FALSE(tktest::onScreen(marks[1]));
}

// Records where a widget is painted again.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(MarkLayerTest, APictureIsPaintedAgainWhereAMarkWentAway) {
  auto* picturePaints = new PaintedRegion(picture.widget());
  // Where a mark stood, in pixels of the picture's widget.
  const auto stood = [&](const Mark& mark) { return QRegion(mark.pixelRect().translated(-picture.widget()->pos())); };
  QCoreApplication::processEvents();
  // Hidden, the red and green marks leave the layer's shape starting at the blue one.
  const QRegion redAndGreen = stood(marks[0]) + stood(marks[1]);
  picturePaints->painted = QRegion();
  marks[0].hide();
  marks[1].hide();
  QCoreApplication::processEvents();
  EXPECT_TRUE((redAndGreen - picturePaints->painted).isEmpty()) << "the picture shows again where they were";
  // Moved apart from the place mark, the blue mark leaves its place to the picture.
  const QRegion blue = stood(marks[2]);
  picturePaints->painted = QRegion();
  marks[2].move(300, 300);
  QCoreApplication::processEvents();
  EXPECT_TRUE((blue - picturePaints->painted).isEmpty());
}

TEST_F(MarkLayerTest, MarksMovedTogetherWithAScrollStayOnTheirPlaces) {
  // As a scroll bar moves a picture: the box shifts its contents and the marks follow.
  box.moveTogether(picture, [&] {
    picture.move(picture.left() - 300, picture.top() - 150);
    marks.moveTogether([&] {
      for (int i = 0; i < marks.size(); ++i) marks[i].move(marks[i].left() - 300, marks[i].top() - 150);
    });
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(shownAt(310, 460), QColor(Qt::red));
  EXPECT_EQ(shownAt(2710, 1360), QColor(Qt::blue));
  EXPECT_EQ(shownAt(2710, 1510), QColor(Qt::yellow));
  EXPECT_EQ(marks.widget()->pos(), QPoint(twipsToPixels(marks.left()), twipsToPixels(marks.top())));
  for (int i = 0; i < marks.size(); ++i) EXPECT_TRUE(marks.widget()->geometry().contains(marks[i].pixelRect())) << i;
}

// A scroll step is rarely a whole number of pixels, and a mark's offset on the picture
// neither: marks standing on the picture move with it pixel for pixel, so that the
// step paints only the strip it brings into view, not the picture under every mark.
TEST_F(MarkLayerTest, MarksStandingOnThePictureScrollWithItPixelForPixel) {
  marks.standOn(picture);
  const auto onPicture = [&] {
    QList<QPoint> offsets;
    const QPoint ground(twipsToPixels(picture.left()), twipsToPixels(picture.top()));
    for (int i = 0; i < marks.size(); ++i) offsets << marks[i].pixelRect().topLeft() - ground;
    return offsets;
  };
  // Places a picture's pixel and a half apart, as a mark 127 twips off its point is.
  for (int i = 0; i < marks.size(); ++i) marks[i].move(marks[i].left() - 127, marks[i].top() - 127);
  QCoreApplication::processEvents();
  const QList<QPoint> before = onPicture();
  auto* picturePaints = new PaintedRegion(picture.widget());
  for (const double step : {-739.0, -739.0, 739.0, -913.0}) {
    SCOPED_TRACE(step);
    picturePaints->painted = QRegion();
    box.moveTogether(picture, [&] {
      picture.move(picture.left(), picture.top() + step);
      marks.moveTogether([&] {
        for (int i = 0; i < marks.size(); ++i) marks[i].move(marks[i].left(), marks[i].top() + step);
      });
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(onPicture(), before);
    EXPECT_EQ(marks.widget()->pos(), QPoint(twipsToPixels(marks.left()), twipsToPixels(marks.top())));
    // Only the strip the step brought into view, as tall as the step.
    const int strip = std::abs(twipsToPixels(picture.top()) - twipsToPixels(picture.top() - step));
    EXPECT_LE(picturePaints->painted.boundingRect().height(), strip + 1);
  }
}

TEST_F(MarkLayerTest, ADraggedMarkDropsOnThePictureNotOnAnotherMark) {
  Control* source = nullptr;
  int dropped = -2;
  float dropX = -1;
  picture.onDragDrop = [&](Control& from, float x, float) {
    source = &from;
    dropped = marks.draggedMark();
    dropX = x;
  };
  // The place mark is dragged by any press; a point's mark only when its press asks.
  place.setDragAutomatic(true);
  tktest::dragDrop(place, picture, 1500, 1200);
  EXPECT_EQ(source, &marks);
  EXPECT_EQ(dropped, place.index());
  EXPECT_FLOAT_EQ(dropX, 1500);
  EXPECT_TRUE(downs.isEmpty()) << "a drag is not a mouse-down";
  EXPECT_EQ(marks.draggedMark(), -1);

  source = nullptr;
  tktest::dragDrop(marks[2], picture, 1500, 1200);
  EXPECT_EQ(source, nullptr) << "a plain press is not a drag";
  marks.onMouseDown = [&](int mark, int, int shift, float, float) {
    if (shift & 1) marks[mark].dragFromThisPress();
  };
  tktest::dragDrop(marks[2], picture, 1500, 1200, true);
  EXPECT_EQ(dropped, 2);
  // Onto the red mark: nothing takes the drop.
  source = nullptr;
  tktest::dragDrop(marks[2], picture, 600 - picture.left() + 150, 600 - picture.top() + 150, true);
  EXPECT_EQ(source, nullptr);
}

TEST_F(MarkLayerTest, EachMarkIsAButtonOfItsOwnToAScreenReader) {
  marks[0].setAccessibleText(QStringLiteral("Madrid"), QStringLiteral("La capital."));
  marks[2].hide();
  QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(marks.widget());
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->childCount(), 4);
  QAccessibleInterface* madrid = layer->child(0);
  ASSERT_NE(madrid, nullptr);
  EXPECT_EQ(madrid->role(), QAccessible::Button);
  EXPECT_EQ(madrid->text(QAccessible::Name), "Madrid");
  EXPECT_EQ(madrid->text(QAccessible::Description), "La capital.");
  EXPECT_EQ(madrid->parent(), layer);
  EXPECT_EQ(layer->indexOfChild(madrid), 0);
  const QRect onScreen = madrid->rect();
  EXPECT_EQ(onScreen.size(), QSize(20, 20));
  EXPECT_EQ(onScreen.topLeft(), box.contentWidget()->mapToGlobal(marks[0].pixelRect().topLeft()));
  EXPECT_EQ(layer->childAt(onScreen.center().x(), onScreen.center().y()), madrid);
  EXPECT_FALSE(madrid->state().invisible);
  EXPECT_TRUE(layer->child(2)->state().invisible);
  marks[0].setSelected(true);
  EXPECT_TRUE(madrid->state().selected);
  EXPECT_FALSE(layer->child(1)->state().selected);
  // The reader's press is a left click in the middle of the mark.
  auto* action = madrid->actionInterface();
  ASSERT_NE(action, nullptr);
  action->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(downs.size(), 1);
  EXPECT_EQ(downs[0].mark, 0);
  EXPECT_EQ(downs[0].button, LeftButton);
  EXPECT_FLOAT_EQ(downs[0].x, 150);
}

TEST_F(MarkLayerTest, TheKeyboardReachesOneMarkAndItsRingIsDrawnAroundIt) {
  tktest::focusWindow(form);
  QList<std::pair<int, int>> keys;
  marks.onKeyDown = [&](int mark, int key, int) {
    keys.append({mark, key});
    return key != Qt::Key_Tab;
  };
  marks.setKeyboardMark(2);
  marks[2].setFocus();
  ASSERT_EQ(marks.focusedMark(), 2);
  tktest::pressKey(Qt::Key_Left);
  ASSERT_EQ(keys.size(), 1);
  EXPECT_EQ(keys[0], std::make_pair(2, static_cast<int>(Qt::Key_Left)));
  QCoreApplication::processEvents();
  // Dark outside, light inside, around the mark; the mark itself as it is.
  EXPECT_EQ(shownAt(3000 - 45, 1510), QColor(Qt::black));
  EXPECT_EQ(shownAt(3000 - 15, 1510), QColor(Qt::white));
  EXPECT_EQ(shownAt(3010, 1510), QColor(Qt::blue));
  // The ring takes no clicks: they go to the picture under it.
  downs.clear();
  pictureDowns.clear();
  pressAt(3000 - 45, 1510);
  EXPECT_TRUE(downs.isEmpty());
  EXPECT_EQ(pictureDowns.size(), 1);
  // Another mark focused from the program takes the ring; hidden, the layer has none.
  marks[0].setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(marks.focusedMark(), 0);
  EXPECT_EQ(shownAt(3000 - 45, 1510), QColor(Qt::white));
  marks.setKeyboardMark(1);
  marks[1].hide();
  EXPECT_EQ(marks.widget()->focusPolicy(), Qt::NoFocus) << "Tab passes a layer whose mark is hidden";
}

}  // namespace
