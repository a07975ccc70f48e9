// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace tk;

TEST_F(ToolkitTest, WindowSystemCloseAsksTheForm) {
  bool allow = false;
  int asked = 0;
  form.onCloseRequest = [&] {
    ++asked;
    return allow;
  };
  tktest::closeWindow(form);
  EXPECT_TRUE(form.visible());
  allow = true;
  tktest::closeWindow(form);
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(asked, 2);
}

// Work left for the first paint runs after it, in order, once; work asked for
// later runs at once, still queued.
TEST_F(ToolkitTest, WorkLeftForTheFirstPaintRunsAfterItOnce) {
  tk::Form ventana{QStringLiteral("otra")};
  QStringList ran;
  ventana.afterFirstPaint([&] { ran << QStringLiteral("first"); });
  ventana.afterFirstPaint([&] { ran << QStringLiteral("second"); });
  ventana.show();
  EXPECT_TRUE(ran.isEmpty()) << "nothing runs before the window is painted";
  for (QDeadlineTimer limit(5000); ran.size() < 2 && !limit.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

  ventana.widget()->repaint();
  ventana.afterFirstPaint([&] { ran << QStringLiteral("later"); });
  EXPECT_EQ(ran.size(), 2) << "queued even when the window is already painted";
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("later")}));
}
