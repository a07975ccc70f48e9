#include "toolkit/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setApplicationName(QStringLiteral("Brisoll"));
  QApplication app(argc, argv);
  tk::applyLook();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
