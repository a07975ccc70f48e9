// SPDX-License-Identifier: GPL-3.0-or-later
// The whole interface drawn larger: every place in twips kept, pixels, fonts and
// pictures grown together, clicks read back in twips; and the steps the keys take.

#include "toolkit/interface_scale.h"
#include "toolkit_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace tk;

namespace {

class InterfaceScale : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ASSERT_TRUE(settingsFolder.isValid());
    // The choice is saved in the user's settings: here, in a folder of the test's own.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, settingsFolder.path());
  }
  void TearDown() override { setInterfaceScale(1); }
  QTemporaryDir settingsFolder;
};

TEST_F(InterfaceScale, ControlsFontsPicturesAndClicksGrowTogetherAndComeBack) {
  Button button(form, QStringLiteral("button"));
  button.setGeometry(150, 300, 1500, 450);
  button.setFont({QStringLiteral("MS Sans Serif"), 10, true});
  Label label(form, QStringLiteral("label"));
  Image image(form, QStringLiteral("image"));
  image.setPicture(solid(40, 20, Qt::red));
  image.move(3000, 1500);
  QList<float> clicks;
  image.onMouseDown = [&](int, int, float x, float) { clicks.append(x); };

  struct Row {
    double scale;
    QRect button;
    double points;
    QSize client;
    QSize picture;
  };
  const Row rows[] = {
      {1, {10, 20, 100, 30}, 10, {600, 400}, {40, 20}},
      {1.5, {15, 30, 150, 45}, 15, {900, 600}, {60, 30}},
      {2, {20, 40, 200, 60}, 20, {1200, 800}, {80, 40}},
      // Back to the design: every pixel where it was.
      {1, {10, 20, 100, 30}, 10, {600, 400}, {40, 20}},
  };
  for (const Row& row : rows) {
    setInterfaceScale(row.scale);
    const std::string at = "at " + std::to_string(row.scale);
    EXPECT_EQ(button.widget()->geometry(), row.button) << at;
    EXPECT_DOUBLE_EQ(button.left(), 150) << at << ": the twips stay as the program set them";
    EXPECT_DOUBLE_EQ(button.widget()->font().pointSizeF(), row.points) << at;
    EXPECT_TRUE(button.widget()->font().bold()) << at;
    EXPECT_DOUBLE_EQ(label.widget()->font().pointSizeF(), 8.25 * row.scale) << at;
    EXPECT_EQ(form.widget()->size(), row.client) << at;
    EXPECT_DOUBLE_EQ(form.clientWidth(), 9000) << at;
    // The picture fills its grown control, not only its corner.
    EXPECT_EQ(image.widget()->size(), row.picture) << at;
    const QImage shown = image.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(row.picture.width() - 1, row.picture.height() - 1), QColor(Qt::red)) << at;
    // A click lands on the same twips of the picture whatever the scale.
    clicks.clear();
    QTest::mousePress(image.widget(), Qt::LeftButton, {}, QPoint(row.picture.width() / 2, 1));
    QTest::mouseRelease(image.widget(), Qt::LeftButton, {}, QPoint(row.picture.width() / 2, 1));
    ASSERT_EQ(clicks.size(), 1) << at;
    EXPECT_FLOAT_EQ(clicks[0], 300) << at;
  }
}

TEST_F(InterfaceScale, TheKeysStepWithinWhatTheScreenHolds) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSizeF screenTwips(screen.width() * TwipsPerPixel, screen.height() * TwipsPerPixel);
  struct Row {
    const char* name;
    double designFraction;  // of the screen
    double largest;
  };
  const Row rows[] = {
      {"a design as large as the screen stays as drawn", 1, 1},
      {"a design larger than the screen is never reduced", 1.5, 1},
      {"a design of 1/1.6 of the screen grows to 1.5", 1 / 1.6, 1.5},
      {"a design of a quarter of the screen grows at most to 3", 0.25, 3},
  };
  for (const Row& row : rows)
    EXPECT_DOUBLE_EQ(largestInterfaceScale(screenTwips * row.designFraction), row.largest) << row.name;

  struct Step {
    double from;
    int steps;
    double largest;
    double to;
  };
  const Step steps[] = {
      {1, 1, 3, 1.25},  {1.25, 1, 3, 1.5}, {3, 1, 3, 3},      {1, -1, 3, 1},
      {2, -1, 3, 1.75}, {1, 3, 1.5, 1.5},  {1.6, 1, 3, 1.75}, {1.5, 1, 0.5, 1},
  };
  for (const Step& s : steps) {
    setInterfaceScale(s.from);
    EXPECT_DOUBLE_EQ(steppedInterfaceScale(s.steps, s.largest), s.to) << s.from << " by " << s.steps;
  }
}

TEST_F(InterfaceScale, TheKeysChangeTheScaleAndTheNextStartKeepsIt) {
  const QSizeF small(1500, 1000);  // fits any screen three times over
  InterfaceScaleKeys keys(form, small);
  int changes = 0;
  keys.onChanged = [&] { ++changes; };
  keys.enlarge.onActivated();
  keys.enlargeWithoutPlus.onActivated();
  EXPECT_DOUBLE_EQ(interfaceScale(), 1.5);
  keys.reduce.onActivated();
  EXPECT_DOUBLE_EQ(interfaceScale(), 1.25);
  EXPECT_EQ(changes, 3);
  setInterfaceScale(1);
  useSavedInterfaceScale(small);
  EXPECT_DOUBLE_EQ(interfaceScale(), 1.25) << "the choice is kept for the next start";
  // A screen too small for the saved choice gets what fits.
  useSavedInterfaceScale(QSizeF(1e9, 1e9));
  EXPECT_DOUBLE_EQ(interfaceScale(), 1);
  keys.designSize.onActivated();
  EXPECT_DOUBLE_EQ(interfaceScale(), 1);
  useSavedInterfaceScale(small);
  EXPECT_DOUBLE_EQ(interfaceScale(), 1);
}

}  // namespace
