#include "toolkit/application.h"

#include "toolkit/widgets_p.h"

#include <QApplication>
#include <QStyleFactory>

namespace tk {

void applyLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(qtFont(Font{}));
}

Application::Application(int& argc, char** argv, const QString& name) {
  QApplication::setApplicationName(name);
  QApplication::setDesktopFileName(name.toLower());
  app_ = std::make_unique<QApplication>(argc, argv);
  applyLook();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

}  // namespace tk
