// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/session_end.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

namespace tk {

namespace {

// A signal handler may only write to a descriptor: the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

std::function<void()>& keepWorkHandler() {
  static std::function<void()> handler;
  return handler;
}

[[noreturn]] void keepWorkAndEnd() {
  if (keepWorkHandler()) keepWorkHandler()();
  // No destructor, no window closing and no exit question may run now.
  ::_exit(0);
}

}  // namespace

void onSessionEnd(std::function<void()> keepWork) {
  keepWorkHandler() = std::move(keepWork);
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { keepWorkAndEnd(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
  }
  // Qt's own answer to a logout closes the windows, which would ask about unsaved work.
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { keepWorkAndEnd(); });
}

}  // namespace tk
