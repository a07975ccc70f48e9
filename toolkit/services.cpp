// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/services.h"

#include "toolkit/control.h"
#include "toolkit/file_dialog_filter.h"
#include "toolkit/part_library.h"
#include "toolkit/print_with_dialog.h"

#include "toolkit/sound.h"
#include "toolkit/texto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace tk {

namespace {

// Set by endProgram and never reset. waitWhile and programEnding read it.
bool ending = false;

// "Texto (*.txt)|*.txt|" becomes "Texto (*.txt *.TXT)": the file system tells
// letter case apart, the files often come from systems that do not.
QString qtFilter(const QString& filter) {
  // Example: "Texto (*.txt)|*.txt|" splits into "Texto (*.txt)", "*.txt" and a trailing empty
  // part. Only the first pair is taken, because the loop needs both halves of a pair, so an
  // unpaired last label is dropped too.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    // The parenthesised pattern list at the end of the label is removed, because the rebuilt list
    // replaces it.
    label.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << p.trimmed();
      // The upper-case form is added only when it differs, so "*.txt" gives "*.txt *.TXT", while
      // "*" or "*.TXT" stay single.
      if (p.trimmed().toUpper() != p.trimmed()) patterns << p.trimmed().toUpper();
    }
    result << QStringLiteral("%1 (%2)").arg(label.trimmed(), patterns.join(QLatin1Char(' ')));
  }
  // Qt separates filters with ";;".
  return result.join(QStringLiteral(";;"));
}

void reportFilter(const FileDialogCall& call, const QString& chosen) {
  // The same Qt filter string is rebuilt to find the chosen one's position. When it is not found,
  // indexOf's -1 becomes 0, the first pair.
  if (call.chosenFilter)
    *call.chosenFilter = std::max(0, int(qtFilter(call.filter).split(QStringLiteral(";;")).indexOf(chosen)));
}

// Boxes and dialogs belong to the window the user is working in, or else to one
// the program shows, so that they stay in front of it.
QWidget* dialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // With no active window, the first visible, unminimised top-level window that is not a popup is
  // taken, in Qt's order. With none, the box has no parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup) return w;
  return nullptr;
}

class DesktopServices : public Services {
 public:
  int messageBox(const MessageBoxCall& call) override {
    QMessageBox box(dialogParent());
    QString text = call.text;
    // "\r\n" is replaced before a lone "\r", so a Windows line end gives one newline, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setWindowTitle(call.title);
    switch (call.icon) {
      case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
      case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
      case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (call.buttons == Buttons::OkCancel) {
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
    }
    // An Ok button is present in both layouts. A Cancel button exists only with OkCancel, hence
    // the check.
    box.button(QMessageBox::Ok)->setText(Texto::tr("Aceptar"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(Texto::tr("Cancelar"));
    // Any answer but Ok is returned as ResultCancel.
    return box.exec() == QMessageBox::Ok ? ResultOk : ResultCancel;
  }

  std::optional<QString> openFileDialog(const FileDialogCall& call) override {
    const QStringList paths = openDialog(call, QFileDialog::ExistingFile);
    if (paths.isEmpty()) return std::nullopt;
    return paths.first();
  }

  QStringList openFilesDialog(const FileDialogCall& call) override {
    return openDialog(call, QFileDialog::ExistingFiles);
  }

  // The dialog starts in `call.folder`, or on the file it names.
  static QStringList openDialog(const FileDialogCall& call, QFileDialog::FileMode mode) {
    QFileDialog dialog(dialogParent(), call.title, call.folder, qtFilter(call.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    listNamesWithoutExtension(dialog);
    // A cancel, or an accept with nothing selected, gives an empty list, which openFileDialog
    // turns into nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    reportFilter(call, dialog.selectedNameFilter());
    QStringList native;
    for (const QString& path : dialog.selectedFiles()) native << QDir::toNativeSeparators(path);
    return native;
  }

  std::optional<QString> saveFileDialog(const FileDialogCall& call) override {
    QFileDialog dialog(dialogParent(), call.title, call.folder, qtFilter(call.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The file is replaced as the user asked, without a second question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    reportFilter(call, dialog.selectedNameFilter());
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
  }

  void playSound(const QString& path) override {
    // Reading the header of a named pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile()) return;
    // A negative length means the file cannot be played, and no thread starts.
    const double seconds = wavSeconds(path);
    if (seconds < 0) return;
    // The sound plays on its own thread; meanwhile windows repaint but take no
    // input, and the wait is bounded whatever the sound server does.
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The thread holds its own copy of the path and a share of the flag, so it may outlive this
    // call when the wait below gives up.
    std::thread([path, done] {
      playWavToEnd(path);
      *done = true;
    }).detach();
    QElapsedTimer clock;
    clock.start();
    // Example: a 2.5 s sound waits at most 2500 ms plus SoundWaitBeyondMs.
    const qint64 limit = static_cast<qint64>(seconds * 1000) + SoundWaitBeyondMs;
    while (!*done && clock.elapsed() < limit) {
      // Each round handles events for at most 10 ms, then sleeps 2 ms so the loop does not spin.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      QThread::msleep(2);
    }
  }

  bool startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                    QString& whyNot) override {
    // QFileInfo does not search PATH, so a bare program name counts only if such a file is in the
    // current folder.
    if (!QFileInfo(program).isFile()) {
      whyNot = Texto::tr("no existe %1").arg(program);
      return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    if (process.startDetached()) return true;
    whyNot = QStringLiteral("%1: %2").arg(program, process.errorString());
    return false;
  }

  QSizeF screenSizeTwips() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 screen is assumed.
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return {pixelsToTwips(g.width()), pixelsToTwips(g.height())};
  }

  QRectF availableAreaTwips() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The base version gives the whole screen from screenSizeTwips.
    if (screen == nullptr) return Services::availableAreaTwips();
    const QRect g = screen->availableGeometry();
    return {pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()), pixelsToTwips(g.height())};
  }

  int choose(const ChoiceCall& call) override {
    QMessageBox box(dialogParent());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    QList<QAbstractButton*> buttons;
    // Every button accepts except the last, which rejects.
    for (qsizetype i = 0; i < call.choices.size(); ++i)
      buttons << box.addButton(call.choices[i],
                               i + 1 == call.choices.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // A close that clicked none of the buttons returns the last index: 2 for three choices. An
    // empty list of choices returns -1.
    return chosen < 0 ? int(call.choices.size()) - 1 : int(chosen);
  }

  bool print(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) override {
    // The printing library is loaded only now. When it or its function cannot be found, the result
    // is false.
    const auto print =
        reinterpret_cast<PrintWithDialog>(partFunction(QStringLiteral("toolkit_printing"), PrintWithDialogName));
    return print && print(title, draw, dialogParent());
  }

  void waitWhile(const std::function<bool()>& condition) override {
    while (condition() && !ending) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  void endProgram() override {
    // The flag is set first, so that waitWhile and other event loops stop on their next check.
    ending = true;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // This only asks the main event loop to return with 0, once control gets back to it.
    QCoreApplication::exit(0);
  }
};

Services* current = nullptr;

}  // namespace

Services& services() {
  // Built on first use and kept for the whole run.
  static DesktopServices desktop;
  // An installed replacement takes precedence over the desktop services.
  return current ? *current : desktop;
}

// The caller owns the replacement and must keep it alive until it is replaced, or reset with
// nullptr.
void setServices(Services* replacement) { current = replacement; }

int MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
  // An empty title becomes the application's name.
  MessageBoxCall call{text, title.isEmpty() ? QCoreApplication::applicationName() : title, buttons, icon};
  return services().messageBox(call);
}

bool programEnding() { return ending; }

}  // namespace tk
