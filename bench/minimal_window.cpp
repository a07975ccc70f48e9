// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a Qt Widgets program that shows one window as large as the
// screen, with a caption and a button, and ends once it has been painted.

#include <unistd.h>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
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
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  auto* button = new QPushButton(QStringLiteral("OK"), &window);
  button->move(20, 20);
  window.resize(QGuiApplication::primaryScreen()->availableSize());
  new ExitWhenPainted(&window);
  QTimer::singleShot(20000, [] { _exit(2); });
  window.show();
  return app.exec();
}
