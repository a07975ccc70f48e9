// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/testing/catalogue.h"

#include <QFontMetrics>
#include <QWidget>
#include <memory>

using namespace tk;

TEST_F(ToolkitTest, TwipsBecomePixelsAtFifteenPerPixel) {
  struct Row {
    const char* name;
    double left, top, width, height;
    QRect pixels;
  };
  const Row rows[] = {
      {"exact", 105, 555, 1815, 255, QRect(7, 37, 121, 17)},
      {"edges rounded, not sizes", 1373, 2123, 300, 300, QRect(92, 142, 20, 20)},
      {"negative positions", -3660, -127, 300, 300, QRect(-244, -8, 20, 20)},
  };
  Label label(form, QStringLiteral("label"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label.setGeometry(row.left, row.top, row.width, row.height);
    EXPECT_EQ(label.widget()->geometry(), row.pixels);
    // The program reads back what it wrote, not the rounded pixels.
    EXPECT_EQ(label.left(), row.left);
    EXPECT_EQ(label.top(), row.top);
    EXPECT_EQ(label.width(), row.width);
  }
}

TEST_F(ToolkitTest, ControlArraysAreNamedAndIndexedLikeTheForm) {
  ControlArray<Label> labels(form, QStringLiteral("labels"), 5);
  EXPECT_EQ(labels.size(), 5);
  EXPECT_EQ(labels[3].name(), "labels(3)");
  EXPECT_EQ(labels.indexOf(labels[4]), 4);
  EXPECT_EQ(form.widget()->findChild<QWidget*>(QStringLiteral("labels(0)")), labels[0].widget());
}

// A window or container may go before its controls (a window made apart from them):
// the control then leaves alone the widget its container already deleted.
TEST_F(ToolkitTest, ControlsAndTheirContainersEndInAnyOrder) {
  enum Part { TheLabel, TheBox, TheWindow };
  struct Row {
    const char* name;
    Part order[3];
  };
  const Row rows[] = {
      {"controls first", {TheLabel, TheBox, TheWindow}},
      {"the window first", {TheWindow, TheBox, TheLabel}},
      {"the container first", {TheBox, TheLabel, TheWindow}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto window = std::make_unique<Form>(QStringLiteral("otherWindow"));
    auto box = std::make_unique<PictureBox>(*window, QStringLiteral("box"));
    auto label = std::make_unique<Label>(*box, QStringLiteral("label"));
    int widgetsDeleted = 0;
    QObject::connect(label->widget(), &QObject::destroyed, [&] { ++widgetsDeleted; });
    for (const Part part : row.order) {
      switch (part) {
        case TheLabel:
          label.reset();
          break;
        case TheBox:
          box.reset();
          break;
        case TheWindow:
          window.reset();
          break;
      }
      // A control whose widget has gone says so, rather than hold a dangling one.
      if (label) {
        EXPECT_EQ(label->widget() == nullptr, widgetsDeleted == 1);
      }
    }
    EXPECT_EQ(widgetsDeleted, 1);
  }
}

// In another language a label's caption too long for it takes a smaller letter, the
// largest that fits, and only when it needs one; Spanish keeps the windows' own sizes.
TEST_F(ToolkitTest, ALabelTooSmallForItsTranslatedCaptionTakesASmallerLetter) {
  const Font letra{QStringLiteral("MS Sans Serif"), 9.75};
  const QString texto = QStringLiteral("Memorised points:");
  Label label(form, QStringLiteral("rotulo"));
  label.setFont(letra);
  const QFont elegida = label.widget()->font();
  const int necesario = QFontMetrics(elegida).horizontalAdvance(texto);
  const auto pon = [&](int anchoPixeles, const QString& caption) {
    label.setGeometry(0, 0, anchoPixeles * TwipsPerPixel, QFontMetrics(elegida).height() * TwipsPerPixel);
    label.setCaption(caption);
    return label.widget()->font().pointSizeF();
  };

  EXPECT_EQ(pon(necesario * 8 / 10, texto), elegida.pointSizeF()) << "Spanish: the label is left as drawn";
  {
    const tktest::Catalogue ingles(translations::Language::English);
    ASSERT_TRUE(ingles.loaded());
    EXPECT_EQ(pon(necesario + 4, texto), elegida.pointSizeF());
    const double menor = pon(necesario * 8 / 10, texto);
    EXPECT_LT(menor, elegida.pointSizeF());
    EXPECT_GE(menor, elegida.pointSizeF() * 2 / 3);
    QFont medida = elegida;
    medida.setPointSizeF(menor);
    EXPECT_LE(QFontMetrics(medida).horizontalAdvance(texto), necesario * 8 / 10);
    EXPECT_EQ(pon(necesario + 4, QStringLiteral("OK")), elegida.pointSizeF()) << "a caption that fits again";
  }
}
