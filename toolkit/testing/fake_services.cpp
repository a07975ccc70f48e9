// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/testing/fake_services.h"

#include <QPageSize>
#include <QPdfWriter>

namespace tktest {

using namespace tk;

using namespace tk;

// The object registers itself as the services for as long as it lives; the destructor clears the
// registration again with nullptr.
FakeServices::FakeServices() { setServices(this); }
FakeServices::~FakeServices() { setServices(nullptr); }

namespace {
// The next answer the test scripted, or else the one given when the queue is empty.
template <class Answer>
Answer nextAnswer(std::deque<Answer>& answers, Answer whenEmpty) {
  // An unscripted call gets the default answer, and the queue is left untouched.
  if (answers.empty()) return whenEmpty;
  Answer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
}  // namespace

int FakeServices::messageBox(const MessageBoxCall& call) {
  messageBoxes.append(call);
  // An unscripted message box answers ResultOk, and the call is still recorded.
  return nextAnswer(messageBoxAnswers, ResultOk);
}

// An empty queue or a nullopt entry cancels the dialog. A filter is taken from its queue only when
// a path is answered. For example, with answers {"a.txt", nullopt} and filters {2}, the first
// dialog returns a.txt with filter 2, and the second cancels and leaves the filters alone.
std::optional<QString> FakeServices::nextFileDialogAnswer(const FileDialogCall& call) {
  if (fileDialogAnswers.empty()) return std::nullopt;
  const bool chosen = fileDialogAnswers.front().has_value();
  const QString path = chosen ? *fileDialogAnswers.front() : QString();
  fileDialogAnswers.pop_front();
  if (!chosen) return std::nullopt;
  const int filter = nextAnswer(fileDialogFilters, 0);
  if (call.chosenFilter) *call.chosenFilter = filter;
  return path;
}

std::optional<QString> FakeServices::openFileDialog(const FileDialogCall& call) {
  openDialogs.append(call);
  return nextFileDialogAnswer(call);
}

std::optional<QString> FakeServices::saveFileDialog(const FileDialogCall& call) {
  saveDialogs.append(call);
  return nextFileDialogAnswer(call);
}

// Nothing loops here: whileWaiting runs once, and the test can then read whether the condition
// still held.
void FakeServices::waitWhile(const std::function<bool()>& condition) {
  ++waits;
  if (whileWaiting) whileWaiting();
  conditionHeldAfterWait = condition();
}

int FakeServices::choose(const ChoiceCall& call) {
  choices.append(call);
  // An unscripted choice picks the last entry; with no entries at all, that is -1.
  return nextAnswer(choiceAnswers, int(call.choices.size()) - 1);
}

bool FakeServices::print(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) {
  printed.append(title);
  // With no PDF path the print counts as cancelled, but its title is still recorded.
  if (printPdf.isEmpty()) return false;
  QPdfWriter pdf(printPdf);
  pdf.setTitle(title);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF());
  draw(pdf);
  return true;
}

void FakeServices::playSound(const QString& path) { soundsPlayed.append(path); }

bool FakeServices::startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                                QString& whyNot) {
  processesStarted.append({program, arguments, workingFolder});
  // whyNot is filled in only on a scripted failure.
  if (!processStarts) whyNot = QStringLiteral("%1: scripted to fail").arg(program);
  return processStarts;
}

}  // namespace tktest
