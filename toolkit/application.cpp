// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/focus_ring.h"
#include "toolkit/start_up.h"
#include "toolkit/widgets_p.h"
#include "translations/catalogues.h"

#include <QApplication>
#include <QStyleFactory>

namespace tk {

void applyLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(qtFont(Font{}));
  showFocusRings();
}

Application::Application(int& argc, char** argv, const QString& name) {
  QApplication::setApplicationName(name);
  QApplication::setDesktopFileName(name.toLower());
  app_ = std::make_unique<QApplication>(argc, argv);
  // The programs end only through their own exit paths: a message box closed while
  // no window was active must not end them and lose the user's work.
  QApplication::setQuitOnLastWindowClosed(false);
  applyLook();
  // The windows and Qt's own dialogs speak the language the command line speaks.
  translations::installTranslations(*app_, userLanguage());
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

}  // namespace tk
