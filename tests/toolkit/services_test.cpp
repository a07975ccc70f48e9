// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QCoreApplication>

using namespace tk;

TEST_F(ToolkitTest, MessageBoxGoesThroughTheScriptedServices) {
  services.messageBoxAnswers = {ResultCancel};
  EXPECT_EQ(MsgBox(QStringLiteral("¿Seguir?"), Buttons::OkCancel, Icon::None, QStringLiteral("Atención")),
            ResultCancel);
  EXPECT_EQ(MsgBox(QStringLiteral("Hecho")), ResultOk);
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_EQ(services.messageBoxes[0].title, "Atención");
  EXPECT_EQ(services.messageBoxes[0].buttons, Buttons::OkCancel);
  // Without a title the box shows the program's name.
  EXPECT_EQ(services.messageBoxes[1].title, QCoreApplication::applicationName());
  EXPECT_EQ(services.messageBoxes[1].icon, Icon::None);
}
