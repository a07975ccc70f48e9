#include "toolkit/testing/fake_services.h"

namespace tktest {

using namespace tk;

FakeServices::FakeServices() { setServices(this); }
FakeServices::~FakeServices() { setServices(nullptr); }

int FakeServices::messageBox(const MessageBoxCall& call) {
  messageBoxes.append(call);
  if (messageBoxAnswers.empty()) return ResultOk;
  const int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeServices::openFileDialog(const FileDialogCall& call) {
  openDialogs.append(call);
  if (fileDialogAnswers.empty()) return std::nullopt;
  auto answer = fileDialogAnswers.front();
  fileDialogAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeServices::saveFileDialog(const FileDialogCall& call) {
  saveDialogs.append(call);
  if (fileDialogAnswers.empty()) return std::nullopt;
  auto answer = fileDialogAnswers.front();
  fileDialogAnswers.pop_front();
  return answer;
}

void FakeServices::waitWhile(const std::function<bool()>& condition) {
  ++waits;
  if (whileWaiting) whileWaiting();
  conditionHeldAfterWait = condition();
}

void FakeServices::playSound(const QString& path) { soundsPlayed.append(path); }

bool FakeServices::startProcess(const QString& program, const QString& workingFolder, QString& whyNot) {
  processesStarted.append({program, workingFolder});
  if (!processStarts) whyNot = QStringLiteral("%1: scripted to fail").arg(program);
  return processStarts;
}

}  // namespace tktest
