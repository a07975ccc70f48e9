// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/common.h"

#include "toolkit/application.h"
#include "toolkit/part_library.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <vector>

// Declared here so that runProgram can copy the current environment into the child's.
extern char** environ;

namespace bench {

namespace {
QString dataFolder;
bool smokeRun = false;

// The console table as usual, remembering whether any case reported an error.
class FailureNoticingReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured table only when stdout is a terminal, plain text when piped to a file.
  FailureNoticingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  bool anyFailed = false;

  // Any case that called SkipWithError arrives with error_occurred set, and the flag makes run()
  // return 1 even though the table still prints normally.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.error_occurred) anyFailed = true;
    ConsoleReporter::ReportRuns(runs);
  }
};

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The offscreen platform cannot raise or activate windows and says so each time.
  if (message.contains(QLatin1String("This plugin does not support"))) return;
  // Every other message goes to Qt's default output unchanged.
  qt_message_output(type, context, message);
}
}  // namespace

int run(int argc, char** argv) {
  std::vector<char*> rest;
  // Starting at 0 keeps argv[0] in rest, because QApplication and Google Benchmark both expect the
  // program name first. "--data=" and "--smoke" are taken out so neither of them rejects them.
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0)
      dataFolder = QString::fromLocal8Bit(argv[i] + 7);
    else if (std::strcmp(argv[i], "--smoke") == 0)
      smokeRun = true;
    else
      rest.push_back(argv[i]);
  }
  // The count leaves out the null pushed next, which the argv conventions require as terminator.
  int restCount = static_cast<int>(rest.size());
  rest.push_back(nullptr);

  qInstallMessageHandler(quietHandler);
  // The recent glossaries, the chosen way of asking and the like go to a test folder,
  // not to the user's own settings.
  QStandardPaths::setTestModeEnabled(true);
  // Must happen before the QApplication below is built, and a platform the caller chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setApplicationName(QStringLiteral("Brisoll"));
  // QApplication takes restCount by reference and may remove its own options, so Initialize sees
  // only what remains.
  QApplication app(restCount, rest.data());
  tk::setPartFolder(QStringLiteral(BRISOLL_PARTS_BUILD_DIR));
  tk::applyLook();

  benchmark::Initialize(&restCount, rest.data());
  // Any argument still left is unknown to both, and the program exits with 1 before running
  // anything.
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
  FailureNoticingReporter reporter;
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (ran == 0) std::fprintf(stderr, "no case matched\n");
  if (reporter.anyFailed) std::fprintf(stderr, "a case could not run (its error is in the table)\n");
  // Exit 1 when the filter matched no case or any case reported an error, otherwise 0.
  return ran == 0 || reporter.anyFailed ? 1 : 0;
}

bool smoke() { return smokeRun; }

QString data(const QString& name) { return QDir(dataFolder).filePath(name); }

int runProgram(const QStringList& arguments, const QStringList& extraEnvironment) {
  std::vector<QByteArray> argBytes;
  for (const QString& a : arguments) argBytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  argv.reserve(argBytes.size() + 1);
  for (QByteArray& a : argBytes) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<QByteArray> envBytes;
  for (char** e = environ; *e; ++e) envBytes.emplace_back(*e);
  for (const QString& e : extraEnvironment) envBytes.push_back(e.toLocal8Bit());
  std::vector<char*> env;
  env.reserve(envBytes.size() + 1);
  for (QByteArray& e : envBytes) env.push_back(e.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the child's stdout goes to /dev/null; stderr is still inherited.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp searches PATH for arguments[0], and a nonzero result means the child never
  // started.
  const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child killed by a signal did not exit normally and also yields -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
