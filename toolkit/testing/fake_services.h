// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scripted stand-ins for the desktop: every call is recorded, every answer comes
// from a queue the test fills (an empty queue answers OK, cancels dialogs).

#include "toolkit/services.h"
#include "toolkit/testing/printers.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace tktest {

struct ProcessCall {
  QString program;
  QStringList arguments;
  QString workingFolder;
};

class FakeServices : public tk::Services {
 public:
  FakeServices();
  ~FakeServices() override;

  int messageBox(const tk::MessageBoxCall& call) override;
  std::optional<QString> openFileDialog(const tk::FileDialogCall& call) override;
  std::optional<QString> saveFileDialog(const tk::FileDialogCall& call) override;
  void playSound(const QString& path) override;
  bool startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                    QString& whyNot) override;
  QSizeF screenSizeTwips() override { return screen; }
  QRectF availableAreaTwips() override { return available.isEmpty() ? Services::availableAreaTwips() : available; }
  int choose(const tk::ChoiceCall& call) override;
  // Prints into printPdf, a real PDF file; cancels when it is empty.
  bool print(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) override;
  void endProgram() override { ++endProgramCalls; }
  // Runs whileWaiting, as a user acting during the wait would, then returns.
  void waitWhile(const std::function<bool()>& condition) override;

  std::deque<int> messageBoxAnswers;
  std::deque<std::optional<QString>> fileDialogAnswers;
  // The filter each answered dialog reports as chosen; the first when empty.
  std::deque<int> fileDialogFilters;
  bool processStarts = true;
  QSizeF screen{1024 * 15.0, 768 * 15.0};
  // Empty: the whole screen, as on a desktop with no panel.
  QRectF available;
  std::deque<int> choiceAnswers;
  QString printPdf;

  QList<tk::MessageBoxCall> messageBoxes;
  QList<tk::FileDialogCall> openDialogs;
  QList<tk::FileDialogCall> saveDialogs;
  QStringList soundsPlayed;
  QList<tk::ChoiceCall> choices;
  QStringList printed;
  QList<ProcessCall> processesStarted;
  int endProgramCalls = 0;
  std::function<void()> whileWaiting;
  int waits = 0;
  bool conditionHeldAfterWait = false;

 private:
  std::optional<QString> nextFileDialogAnswer(const tk::FileDialogCall& call);
};

}  // namespace tktest
