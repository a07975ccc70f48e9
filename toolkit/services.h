// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a form asks of the desktop: message boxes, file dialogs, sound, starting
// another program, the screen. Tests put scripted fakes in place of the real ones.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace tk {

enum class Buttons { Ok, OkCancel };
enum class Icon { None, Critical, Exclamation };
inline constexpr int ResultOk = 1;
inline constexpr int ResultCancel = 2;

struct MessageBoxCall {
  QString text;
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

struct FileDialogCall {
  // Alternating label and pattern, each ended by "|": "Texto (*.txt)|*.txt|".
  QString filter;
  QString folder;
  QString title;
  // When set, receives which filter the user chose: 0 for the first pair.
  int* chosenFilter = nullptr;
};

struct ChoiceCall {
  QString text;
  QString title;
  // One button each, in this order; the last one cancels.
  QStringList choices;
};

class Services {
 public:
  virtual ~Services() = default;
  // Returns ResultOk or ResultCancel.
  virtual int messageBox(const MessageBoxCall& call) = 0;
  // The chosen full path; nothing when the user cancels or the dialog fails.
  virtual std::optional<QString> openFileDialog(const FileDialogCall& call) = 0;
  virtual std::optional<QString> saveFileDialog(const FileDialogCall& call) = 0;
  // Any number of files at once; empty when the user cancels. A replacement that
  // knows only single files offers one.
  virtual QStringList openFilesDialog(const FileDialogCall& call) {
    const std::optional<QString> one = openFileDialog(call);
    return one ? QStringList{*one} : QStringList{};
  }
  // Plays a .wav and returns when it has ended; a missing or unplayable file, or
  // no sound device, returns at once.
  virtual void playSound(const QString& path) = 0;
  // Starts a program without a shell and without waiting for it, each argument
  // passed as it stands; when it cannot, false, with the reason in whyNot.
  virtual bool startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                            QString& whyNot) = 0;
  virtual QSizeF screenSizeTwips() = 0;
  // The part of the screen a window may cover: the screen less the desktop's panels.
  virtual QRectF availableAreaTwips() { return {QPointF(0, 0), screenSizeTwips()}; }
  // The index of the button pressed; the last one when the box is closed.
  virtual int choose(const ChoiceCall& call) = 0;
  // Lets the user pick a printer or a PDF file, then has `draw` paint the pages on
  // it; false when the user cancelled or nothing could be printed.
  virtual bool print(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) = 0;
  // Ends the program: every window closes and nothing further runs.
  virtual void endProgram() = 0;
  // Handles events until the condition no longer holds (or the program ends).
  virtual void waitWhile(const std::function<bool()>& condition) = 0;
};

Services& services();
// Installs replacements (tests); nullptr puts the real services back. Not owned.
void setServices(Services* replacement);

// A message box; an empty title is the program's name.
int MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None, const QString& title = {});

// True once endProgram() has run: loops that pump events stop.
bool programEnding();

}  // namespace tk
