// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/start_up.h"

#include "toolkit/texto.h"
#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

namespace tk {

namespace {
const QString DesktopOption = QStringLiteral("--escritorio");
const QString HelpOption = QStringLiteral("--help");
const QString ShortHelpOption = QStringLiteral("-h");
const QString VersionOption = QStringLiteral("--version");
const QString FolderName = QStringLiteral("Brisoll");
// Shared by both programs: whichever the user starts first makes the folder.
const QString SamplesCopiedKey = QStringLiteral("carpetaPersonal/muestrasCopiadas");

QSettings sharedSettings() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }

// The language code of a locale name such as "es_ES.UTF-8" or "en@quot".
QByteArray languageCode(const QByteArray& locale) {
  qsizetype end = 0;
  while (end < locale.size() &&
         ((locale[end] >= 'a' && locale[end] <= 'z') || (locale[end] >= 'A' && locale[end] <= 'Z')))
    ++end;
  return locale.left(end).toLower();
}

// Lays the words out after `line` in lines of at most 79 columns, each new line indented
// to `indent`, and the first word too when `line` is shorter.
QString wrapped(QString line, const QString& words, qsizetype indent) {
  constexpr qsizetype LineWidth = 79;
  QString text;
  for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (line.size() > indent && line.size() + 1 + word.size() > LineWidth) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    if (line.size() < indent || line.isEmpty())
      line = line.leftJustified(indent, QLatin1Char(' ')) + word;
    else
      line += QLatin1Char(' ') + word;
  }
  return text + line + QLatin1Char('\n');
}

// "  NAME" and its description, which begins in the 18th column, or on the next line
// when the name reaches that far.
void appendOption(QString& text, const QString& name, const QString& description) {
  constexpr qsizetype Indent = 17;
  const QString line = QStringLiteral("  ") + name;
  if (line.size() >= Indent - 1) {
    text += line + QLatin1Char('\n');
    text += wrapped(QString(), description, Indent);
  } else {
    text += wrapped(line, description, Indent);
  }
}

// The command line is answered before the application object exists, and so before
// any catalogue is installed: its texts are looked up in the catalogue here.
QString inLanguage(const char* spanish, Language language) {
  const QString file = translations::catalogueFor(language);
  QTranslator catalogue;
  const QString translated =
      !file.isEmpty() && catalogue.load(file) ? catalogue.translate("toolkit", spanish) : QString();
  return translated.isEmpty() ? QString::fromUtf8(spanish) : translated;
}

QString helpText(const ProgramAbout& about, Language language) {
  const QString file = inLanguage(QT_TRANSLATE_NOOP("toolkit", "ARCHIVO"), language);
  const QString usage = inLanguage(QT_TRANSLATE_NOOP("toolkit", "Uso: "), language);
  QString text = usage + QStringLiteral("%1 [--escritorio] [--] [%2]\n").arg(about.command, file);
  text += QString(usage.size(), QLatin1Char(' ')) + QStringLiteral("%1 --help | --version\n").arg(about.command);
  text += wrapped(QString(), about.purpose.in(language), 0) + QLatin1Char('\n');
  appendOption(text, file, about.file.in(language));
  appendOption(text, DesktopOption,
               inLanguage(QT_TRANSLATE_NOOP("toolkit",
                                            "trabaja en la carpeta Brisoll de tus documentos, que la primera vez se "
                                            "crea con una copia de las muestras (como al abrirlo desde el menú)"),
                          language));
  for (const auto& [option, description] : about.scriptOptions)
    appendOption(text, option.in(language), description.in(language));
  appendOption(text, QStringLiteral("--"),
               inLanguage(QT_TRANSLATE_NOOP("toolkit", "lo que sigue es el nombre de un archivo, aunque empiece por -"),
                          language));
  appendOption(text, ShortHelpOption + QStringLiteral(", ") + HelpOption,
               inLanguage(QT_TRANSLATE_NOOP("toolkit", "muestra esta ayuda y termina"), language));
  appendOption(text, VersionOption, inLanguage(QT_TRANSLATE_NOOP("toolkit", "muestra la versión y termina"), language));
  text += inLanguage(QT_TRANSLATE_NOOP("toolkit", "\nManual: man %1\n"), language).arg(about.command);
  return text;
}
}  // namespace

Language languageFor(const QByteArray& languageList, const QByteArray& allCategories, const QByteArray& messages,
                     const QByteArray& lang) {
  const QByteArray locale = !allCategories.isEmpty() ? allCategories : !messages.isEmpty() ? messages : lang;
  // Like gettext, the C locale ignores LANGUAGE: nobody chose a language.
  if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX") return Language::Spanish;
  for (const QByteArray& wanted : languageList.split(':')) {
    const QByteArray code = languageCode(wanted);
    if (code == "es") return Language::Spanish;
    if (code == "en") return Language::English;
  }
  return languageCode(locale) == "en" ? Language::English : Language::Spanish;
}

Language userLanguage() {
  return languageFor(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

QString programVersion() { return QStringLiteral(BRISOLL_VERSION); }

std::optional<StartRequest> readStartRequest(const QStringList& arguments, QString& whyNot, Language language) {
  StartRequest request;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    if (!optionsEnded && argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && argument == DesktopOption) {
      request.fromDesktop = true;
    } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit", "opción desconocida: %1"), language).arg(argument);
      return std::nullopt;
    } else if (!request.file.isEmpty()) {
      whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit", "sólo se puede abrir un archivo: %1"), language).arg(argument);
      return std::nullopt;
    } else {
      const QFileInfo info(argument);
      if (!info.exists()) {
        whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit", "no se encuentra el archivo %1"), language).arg(argument);
        return std::nullopt;
      }
      if (info.isDir()) {
        whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit", "%1 es una carpeta, no un archivo"), language).arg(argument);
        return std::nullopt;
      }
      if (!info.isFile()) {
        whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit",
                                              "%1 no es un archivo corriente (es un dispositivo, una "
                                              "tubería o un conector)"),
                            language)
                     .arg(argument);
        return std::nullopt;
      }
      if (!info.isReadable()) {
        whyNot = inLanguage(QT_TRANSLATE_NOOP("toolkit", "no se puede leer el archivo %1"), language).arg(argument);
        return std::nullopt;
      }
      request.file = QDir::toNativeSeparators(info.absoluteFilePath());
    }
  }
  return request;
}

CommandLineAnswer answerCommandLine(const QStringList& arguments, const ProgramAbout& about, Language language) {
  CommandLineAnswer answer;
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("--")) break;
    if (argument == HelpOption || argument == ShortHelpOption) {
      answer.output = helpText(about, language);
      return answer;
    }
    if (argument == VersionOption) {
      answer.output = QStringLiteral("%1 (%2) %3\n").arg(about.command, about.name, programVersion());
      return answer;
    }
  }
  QString whyNot;
  answer.start = readStartRequest(arguments, whyNot, language);
  if (!answer.start) {
    answer.exitStatus = 2;
    answer.error = QStringLiteral("%1: %2\n").arg(about.command, whyNot);
  }
  return answer;
}

std::optional<StartRequest> readCommandLine(int argc, char** argv, const ProgramAbout& about, int& exitStatus) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLineAnswer answer = answerCommandLine(arguments, about, userLanguage());
  std::fputs(answer.output.toLocal8Bit().constData(), stdout);
  std::fputs(answer.error.toLocal8Bit().constData(), stderr);
  exitStatus = answer.exitStatus;
  return answer.start;
}

bool copyMissing(const QString& from, const QString& to, QString& whyNot) {
  if (!QDir().mkpath(to)) {
    whyNot = Texto::tr("no se puede crear %1").arg(to);
    return false;
  }
  const QFileInfoList entries =
      QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() && !entry.isSymLink()) {
      if (!copyMissing(entry.absoluteFilePath(), target, whyNot)) return false;
    } else if (entry.isFile() && !QFileInfo::exists(target)) {
      if (!QFile::copy(entry.absoluteFilePath(), target)) {
        whyNot = Texto::tr("no se puede copiar %1 en %2").arg(entry.absoluteFilePath(), to);
        return false;
      }
      // The installed copy is read-only; the user's copy is the user's to change.
      QFile(target).setPermissions(QFile::permissions(target) | QFile::WriteOwner);
    }
  }
  return true;
}

std::optional<QString> prepareUserFolder(const QString& installedSamples, QString& whyNot) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) {
    whyNot = Texto::tr("el escritorio no indica una carpeta de documentos");
    return std::nullopt;
  }
  const QString folder = QDir(documents).filePath(FolderName);
  const bool isNew = !QFileInfo(folder).isDir();
  if (!QDir().mkpath(folder)) {
    whyNot = Texto::tr("no se puede crear %1").arg(folder);
    return std::nullopt;
  }
  QSettings settings = sharedSettings();
  if (isNew || !settings.value(SamplesCopiedKey).toBool()) {
    QString copyFailed;
    if (QFileInfo(installedSamples).isDir() && copyMissing(installedSamples, folder, copyFailed))
      settings.setValue(SamplesCopiedKey, true);
    else if (!copyFailed.isEmpty())
      // The folder is still the user's to work in, only without the samples.
      qWarning().noquote() << QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), copyFailed);
  }
  return QDir::toNativeSeparators(folder);
}

QString installedSamplesFolder() {
  return QDir::cleanPath(
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(BRISOLL_SAMPLES_FROM_BIN)));
}

void prepareStart(const StartRequest& request) {
  if (!request.fromDesktop) return;
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  QString whyNot;
  const std::optional<QString> folder = prepareUserFolder(installedSamplesFolder(), whyNot);
  if (!folder || !QDir::setCurrent(*folder))
    qWarning().noquote() << Texto::tr("%1: %2; se trabaja en %3")
                                .arg(program, folder ? Texto::tr("no se puede entrar en %1").arg(*folder) : whyNot,
                                     QDir::toNativeSeparators(QDir::currentPath()));
}

}  // namespace tk
