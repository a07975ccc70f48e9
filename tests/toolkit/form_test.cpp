// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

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

// Files dropped from a file manager reach the window by path, once the drop has
// ended; a window that asked for none takes none.
TEST_F(ToolkitTest, AWindowTakesFilesDroppedOnItWhenItAsks) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/clase/ana.json")), QUrl(QStringLiteral("https://x.org/a"))});
  const auto drop = [&] {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.widget(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.widget(), &event);
    QCoreApplication::processEvents();
    return enter.isAccepted();
  };
  EXPECT_FALSE(form.widget()->acceptDrops());
  QStringList dropped;
  form.acceptDroppedFiles([&](const QStringList& paths) { dropped = paths; });
  EXPECT_TRUE(form.widget()->acceptDrops());
  EXPECT_TRUE(drop());
  EXPECT_EQ(dropped, QStringList{QStringLiteral("/tmp/clase/ana.json")});
}

// The window's icon is set while the first window opens: its PNG pictures must be
// read without loading every image plugin installed.
TEST_F(ToolkitTest, TheWindowIconTakesEverySizeWithoutLoadingAnImagePlugin) {
  auto pluginLoaded = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
  };
  if (pluginLoaded()) GTEST_SKIP() << "an image plugin was loaded before the test (run it alone, as CTest does)";
  // Pictures that Qt itself holds: writing new ones would load the plugins.
  const QStringList files = {QStringLiteral(":/qt-project.org/styles/commonstyle/images/diropen-16.png"),
                             QStringLiteral(":/qt-project.org/styles/commonstyle/images/diropen-32.png"),
                             QStringLiteral(":/missing-48.png")};
  form.setIcon(files);
  EXPECT_FALSE(pluginLoaded());
  EXPECT_EQ(form.widget()->windowIcon().availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
}
