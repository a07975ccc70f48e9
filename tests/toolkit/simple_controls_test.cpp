// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QWidget>
#include <functional>

using namespace tk;

TEST_F(ToolkitTest, AccessibleNameIsTheCaptionOrElseTheTooltip) {
  Label label(form, QStringLiteral("label"));
  label.setToolTip(QStringLiteral("Número de puntos"));
  EXPECT_EQ(label.widget()->accessibleName(), "Número de puntos");
  label.setCaption(QStringLiteral("3"));
  EXPECT_EQ(label.widget()->accessibleName(), "3");
  Button button(form, QStringLiteral("button"));
  button.setToolTip(QStringLiteral("Salir del programa."));
  button.setCaption(QStringLiteral("X"));
  EXPECT_EQ(button.widget()->accessibleName(), "X");
}

// A caption longer than its control, as a translation may be, is drawn smaller
// rather than cut; one that fits keeps the font the program chose, whichever of
// the caption, the width or the font changes last.
TEST_F(ToolkitTest, ACaptionTooWideForItsControlIsDrawnSmallerNotCut) {
  const Font negrita{QStringLiteral("MS Sans Serif"), 9.75, true};
  const double elegido = 9.75;
  const QString corto = QStringLiteral("Añadir");
  const QString largo = QStringLiteral("Grabar Archivo de Puntos");
  const auto cabe = [](const Control& c, const QString& texto, int margen) {
    return QFontMetrics(c.widget()->font()).horizontalAdvance(texto) + margen <= c.widget()->width();
  };
  Button button(form, QStringLiteral("button"));
  CheckBox box(form, QStringLiteral("box"));
  OptionButton option(form, QStringLiteral("option"));
  struct Row {
    Control& control;
    std::function<void(const QString&)> caption;
    int margin;
  };
  const Row rows[] = {
      {button, [&](const QString& t) { button.setCaption(t); }, 8},
      {box, [&](const QString& t) { box.setCaption(t); }, 22},
      {option, [&](const QString& t) { option.setCaption(t); }, 22},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control.name().toStdString());
    row.control.setFont(negrita);
    row.control.setGeometry(0, 0, 2100, 375);
    row.caption(corto);
    EXPECT_DOUBLE_EQ(row.control.widget()->font().pointSizeF(), elegido);
    row.caption(largo);
    EXPECT_LT(row.control.widget()->font().pointSizeF(), elegido);
    EXPECT_TRUE(cabe(row.control, largo, row.margin));
    EXPECT_TRUE(row.control.widget()->font().bold());
    // Room enough again: the chosen size comes back.
    row.control.setGeometry(0, 0, 6000, 375);
    EXPECT_DOUBLE_EQ(row.control.widget()->font().pointSizeF(), elegido);
    // A narrower control, then a new font: fitted again from the new font.
    row.control.setGeometry(0, 0, 2100, 375);
    row.control.setFont({QStringLiteral("MS Sans Serif"), 10.5, false});
    EXPECT_LT(row.control.widget()->font().pointSizeF(), 10.5);
    EXPECT_FALSE(row.control.widget()->font().bold());
    EXPECT_TRUE(cabe(row.control, largo, row.margin));
  }
}

// Two thirds of the chosen size at the least: a caption far too long is cut there.
TEST_F(ToolkitTest, ACaptionIsNeverShrunkBelowTwoThirdsOfItsFont) {
  Button button(form, QStringLiteral("button"));
  button.setFont({QStringLiteral("MS Sans Serif"), 12, false});
  button.setGeometry(0, 0, 300, 375);
  button.setCaption(QStringLiteral("Un rótulo demasiado largo para cualquier botón de este tamaño"));
  EXPECT_DOUBLE_EQ(button.widget()->font().pointSizeF(), 8);
}

// A window built off screen, or changed while hidden, shows every caption fitted: the
// last geometry, caption and font count, whatever order they came in.
TEST_F(ToolkitTest, AWindowBuiltOrChangedOffScreenShowsItsCaptionsFitted) {
  const QString largo = QStringLiteral("Grabar Archivo de Puntos");
  Form oculta(QStringLiteral("oculta"));
  oculta.setClientSize(9000, 6000);
  Button ancho(oculta, QStringLiteral("ancho"));
  Button estrecho(oculta, QStringLiteral("estrecho"));
  ancho.setCaption(largo);
  ancho.setGeometry(0, 0, 900, 375);
  ancho.setGeometry(0, 0, 6000, 375);
  estrecho.setGeometry(0, 0, 6000, 375);
  estrecho.setCaption(largo);
  estrecho.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  estrecho.setGeometry(0, 500, 2100, 375);
  const auto cabe = [&](const Button& b) {
    return QFontMetrics(b.widget()->font()).horizontalAdvance(largo) + 8 <= b.widget()->width();
  };

  oculta.show();
  EXPECT_DOUBLE_EQ(ancho.widget()->font().pointSizeF(), 8.25) << "room enough: the chosen size";
  EXPECT_LT(estrecho.widget()->font().pointSizeF(), 9.75);
  EXPECT_TRUE(estrecho.widget()->font().bold());
  EXPECT_TRUE(cabe(estrecho));

  oculta.hide();
  ancho.setGeometry(0, 0, 1500, 375);
  estrecho.setGeometry(0, 500, 6000, 375);
  oculta.show();
  EXPECT_LT(ancho.widget()->font().pointSizeF(), 8.25);
  EXPECT_TRUE(cabe(ancho));
  EXPECT_DOUBLE_EQ(estrecho.widget()->font().pointSizeF(), 9.75);
}
