// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a program was asked to start: from a terminal in a folder, or from its desktop
// entry, with or without a file to open.

#include "translations/language.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

struct StartRequest {
  // Started from the desktop menu or a file manager: work in the user's own folder.
  bool fromDesktop = false;
  // The file to open once the program is up, absolute; empty for none.
  QString file;
};

// The language of what a program writes on its command line: Spanish, the programs' own,
// unless the user's locale asks for English.
using Language = translations::Language;

// Chooses the language from the locale variables as gettext reads them: the list in
// LANGUAGE first, unless the locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX,
// then the locale's own language.
Language languageFor(const QByteArray& languageList, const QByteArray& allCategories, const QByteArray& messages,
                     const QByteArray& lang);
// The same, from this process's environment.
Language userLanguage();

// A text in each language of the command line.
struct Texts {
  QString spanish;
  QString english;
  const QString& in(Language language) const { return language == Language::English ? english : spanish; }
};

// What --help and --version say of a program.
struct ProgramAbout {
  QString command;  // the executable's name, "brisoll"
  QString name;     // the name on its window, "Brisoll"
  Texts purpose;    // one sentence: what the program is for
  Texts file;       // what the file named on the command line is
  // Options of this program alone, for scripts: "--option ARGUMENTS" (the arguments'
  // names in each language) and what it does.
  std::vector<std::pair<Texts, Texts>> scriptOptions = {};
};

// The version both programs print, the project's own.
QString programVersion();

// Reads the arguments after the program's name: "--escritorio" and at most one file,
// which must exist and be readable. Nothing, with a one-line reason, for anything else.
std::optional<StartRequest> readStartRequest(const QStringList& arguments, QString& whyNot,
                                             Language language = Language::Spanish);

// What a command line asks: a start, or an end with the given status after the help or
// the version on standard output, or a one-line refusal on standard error.
struct CommandLineAnswer {
  std::optional<StartRequest> start;
  int exitStatus = 0;
  QString output;
  QString error;
};
// "--help" (or "-h") and "--version" anywhere before "--" are answered, whatever else is there.
CommandLineAnswer answerCommandLine(const QStringList& arguments, const ProgramAbout& about, Language language);

// Reads the program's own command line before its application object exists, so that
// the help, the version and a refusal need no display. Nothing when the program is to
// end at once, with the status it ends with.
std::optional<StartRequest> readCommandLine(int argc, char** argv, const ProgramAbout& about, int& exitStatus);

// The folder a program started from the desktop works in: "Brisoll" in the user's
// documents folder. On the first such start it gets a copy of the installed samples,
// so that the demonstration is found; a file already there is never replaced.
// Nothing, with the reason, when the folder cannot be made.
std::optional<QString> prepareUserFolder(const QString& installedSamples, QString& whyNot);

// Copies every file and folder of `from` that `to` lacks; keeps what `to` holds.
bool copyMissing(const QString& from, const QString& to, QString& whyNot);

// Where the package puts the samples, found from the running program's folder.
QString installedSamplesFolder();

// For a start from the desktop, moves into the user's folder (staying where it is, with
// the reason on standard error, when that folder cannot be made). Needs the program's
// application object.
void prepareStart(const StartRequest& request);

}  // namespace tk
