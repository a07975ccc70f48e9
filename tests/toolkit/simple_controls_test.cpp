#include "toolkit_fixture.h"

#include <QWidget>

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
