// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"
#include "toolkit/part_library.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise or activate windows and says so each time.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("This plugin does not support"))) return;
  if (defaultHandler) defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  defaultHandler = qInstallMessageHandler(quietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setApplicationName(QStringLiteral("Brisoll"));
  // No test writes its history to the user's data folder, and each test process
  // keeps one of its own, so that tests run side by side never share one.
  const QTemporaryDir datos;
  if (qEnvironmentVariableIsEmpty("BRISOLL_HISTORIAL"))
    qputenv("BRISOLL_HISTORIAL", datos.filePath(QStringLiteral("historial.sqlite")).toUtf8());
  // Nor does it read the user's settings: a pupil or a language chosen in the
  // programs by hand must not change what a test sees.
  qputenv("XDG_CONFIG_HOME", datos.filePath(QStringLiteral("config")).toUtf8());
  QApplication app(argc, argv);
  tk::setPartFolder(QStringLiteral(BRISOLL_PARTS_BUILD_DIR));
  tk::applyLook();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
