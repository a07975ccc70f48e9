// SPDX-License-Identifier: GPL-3.0-or-later
// Brisoll as its own main() starts it. With BRISOLL_BENCH_EXIT_WHEN_PAINTED set, it
// ends itself as soon as its main window has been painted, so that a benchmark can
// time start-up as a whole process; the program itself reads no environment.

#include "brisoll/ventana_principal.h"
#include "toolkit/application.h"
#include "toolkit/services.h"

#include <unistd.h>
#include <QEvent>
#include <QTimer>
#include <QWidget>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {
// Ends the process once the first paint of the window has been delivered: the
// queued call runs after the whole update, flush included.
class ExitWhenPainted : public QObject {
 public:
  explicit ExitWhenPainted(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !posted_) {
      posted_ = true;
      QMetaObject::invokeMethod(
          this, [] { _exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool posted_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Brisoll"));
  VentanaPrincipal form;
  if (qEnvironmentVariableIsSet("BRISOLL_BENCH_EXIT_WHEN_PAINTED")) {
    new ExitWhenPainted(form.widget());
    QTimer::singleShot(20000, [] { _exit(2); });
  }
  form.arranca();
  if (tk::programEnding()) return 0;
  return app.exec();
}
