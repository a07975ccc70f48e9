#pragma once

// How a program was asked to start: from a terminal in a folder, or from its desktop
// entry, with or without a file to open.

#include <QString>
#include <QStringList>
#include <optional>

namespace tk {

struct StartRequest {
  // Started from the desktop menu or a file manager: work in the user's own folder.
  bool fromDesktop = false;
  // The file to open once the program is up, absolute; empty for none.
  QString file;
};

// Reads the arguments after the program's name: "--escritorio" and at most one file,
// which must exist. Nothing, with a one-line reason in Spanish, for anything else.
std::optional<StartRequest> readStartRequest(const QStringList& arguments, QString& whyNot);

// The folder a program started from the desktop works in: "Brisoll" in the user's
// documents folder. On the first such start it gets a copy of the installed samples,
// so that the demonstration is found; a file already there is never replaced.
// Nothing, with the reason, when the folder cannot be made.
std::optional<QString> prepareUserFolder(const QString& installedSamples, QString& whyNot);

// Copies every file and folder of `from` that `to` lacks; keeps what `to` holds.
bool copyMissing(const QString& from, const QString& to, QString& whyNot);

// Where the package puts the samples, found from the running program's folder.
QString installedSamplesFolder();

// Reads the program's arguments and, for a start from the desktop, moves into the
// user's folder (staying where it is, with the reason on standard error, when that
// folder cannot be made). Nothing, with the reason on standard error, when the
// arguments ask for what cannot be done: the program then ends with status 2.
std::optional<StartRequest> prepareStart();

}  // namespace tk
