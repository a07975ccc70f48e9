#include "toolkit_fixture.h"

#include "toolkit/fitting_font.h"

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

// A caption longer in another language takes a smaller letter, the largest that
// fits its control, and only when it needs one.
TEST_F(ToolkitTest, AFittingFontShrinksOnlyACaptionThatDoesNotFit) {
  const Font letra{QStringLiteral("MS Sans Serif"), 9.75};
  const QString texto = QStringLiteral("Abrir Archivo");
  const auto ancho = [this](const Font& f, const QString& t) {
    Label label(form, QStringLiteral("medida"));
    label.setFont(f);
    return QFontMetrics(label.widget()->font()).horizontalAdvance(t) * TwipsPerPixel;
  };
  const double necesario = ancho(letra, texto);

  EXPECT_EQ(fittingFont(letra, texto, necesario).points, letra.points);
  EXPECT_EQ(fittingFont(letra, QStringLiteral("Add\nDelete"), necesario).points, letra.points);

  const Font menor = fittingFont(letra, texto, necesario * 0.8);
  EXPECT_LT(menor.points, letra.points);
  EXPECT_LE(ancho(menor, texto), necesario * 0.8);
  EXPECT_GT(ancho({menor.family, menor.points + 0.25}, texto), necesario * 0.8);
  EXPECT_EQ(menor.family, letra.family);

  EXPECT_EQ(fittingFont(letra, texto, 15, 7).points, 7);
}
