// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using namespace tk;

namespace {

// Creates the parent folders first, so nested paths such as the samples' Demo subfolder can be
// written in one call. It returns true only when the file opens and every byte is written. A
// failed mkpath is not reported here; it shows up as the open failing.
bool write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable or absent file comes back as the marker "(no file)" rather than an empty array. A
// failed EXPECT_EQ then shows why, and an empty file cannot be mistaken for a missing one.
QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

// The file "-raro.gif" begins with a dash. It exists only to show that a name after "--" is taken
// as a file and not as an option.
TEST(StartRequest, ReadsTheDesktopOptionAndOneFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString map = dir.filePath(QStringLiteral("mapa.jpg"));
  ASSERT_TRUE(write(map, "x"));
  ASSERT_TRUE(write(dir.filePath(QStringLiteral("-raro.gif")), "x"));
  // The working folder moves into the temporary one, so relative names such as "mapa.jpg" find the
  // files just written. It is put back after the loop.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());

  struct Row {
    const char* name;
    QStringList arguments;
    bool accepted;
    bool fromDesktop;
    QString file;       // relative to the folder, for an accepted start
    QString reasonHas;  // for a refused one
  };
  // An accepted file is expected back as an absolute native path. For example, the argument
  // "mapa.jpg" must come back as dir.filePath("mapa.jpg") with native separators, whether it was
  // given relative or absolute.
  const Row rows[] = {
      {"nothing: a plain start", {}, true, false, {}, {}},
      {"from the desktop menu, no file", {"--escritorio"}, true, true, {}, {}},
      {"from a file manager", {"--escritorio", map}, true, true, "mapa.jpg", {}},
      {"a relative name from a terminal", {"mapa.jpg"}, true, false, "mapa.jpg", {}},
      {"a name that looks like an option, after --", {"--", "-raro.gif"}, true, false, "-raro.gif", {}},
      {"a file that is not there", {"falta.jpg"}, false, false, {}, "falta.jpg"},
      {"a folder is not a file", {dir.path()}, false, false, {}, dir.path()},
      {"an unknown option", {"--zoom"}, false, false, {}, "--zoom"},
      {"two files", {"mapa.jpg", "mapa.jpg"}, false, false, {}, "un archivo"},
  };
  for (const Row& row : rows) {
    // Each failure message names the row it came from.
    SCOPED_TRACE(row.name);
    QString whyNot;
    const std::optional<StartRequest> request = readStartRequest(row.arguments, whyNot);
    // A mismatch stops the test here, printing the refusal reason, because the checks below depend
    // on which branch was taken.
    ASSERT_EQ(request.has_value(), row.accepted) << whyNot.toStdString();
    if (request) {
      EXPECT_EQ(request->fromDesktop, row.fromDesktop);
      // An empty file column means no file was expected, so the request must hold a null QString.
      EXPECT_EQ(request->file, row.file.isEmpty() ? QString() : QDir::toNativeSeparators(dir.filePath(row.file)));
    } else {
      // Refusals are checked only for a fragment: the offending argument, or "un archivo" when two
      // files are given.
      EXPECT_TRUE(whyNot.contains(row.reasonHas)) << whyNot.toStdString();
    }
  }
  QDir::setCurrent(previous);
}

// Each text pair holds Spanish first and English second, as the help rows below show by finding
// "Marca los puntos." in Spanish and "Mark the points." in English. The last member adds one extra
// option line, with its own description, to the help.
const ProgramAbout Program{
    QStringLiteral("brisoll"),
    QStringLiteral("Brisoll"),
    {QStringLiteral("Marca los puntos."), QStringLiteral("Mark the points.")},
    {QStringLiteral("el dibujo"), QStringLiteral("a picture")},
    {{{QStringLiteral("--exportar IMAGEN PAGINA.html"), QStringLiteral("--exportar PICTURE PAGE.html")},
      {QStringLiteral("la guarda como página"), QStringLiteral("saves it as a page")}}}};

// Exit status 0 goes with starting, help and version, and 2 with every refusal. Help wins even
// over an unknown option and a missing file. Version wins over a file.
TEST(CommandLine, AnswersHelpAndVersionAndRefusesInOneLine) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString map = dir.filePath(QStringLiteral("mapa.jpg"));
  ASSERT_TRUE(write(map, "x"));
  // Owner-write only means no read permission. This file feeds only the unreadable-file row, which
  // is added when the process is not root.
  const QString locked = dir.filePath(QStringLiteral("cerrado.jpg"));
  ASSERT_TRUE(write(locked, "x"));
  QFile(locked).setPermissions(QFile::WriteOwner);
  // The expected version line is the command name, the display name in brackets, then
  // programVersion(), ending in a newline.
  const QString version = QStringLiteral("brisoll (Brisoll) %1\n").arg(programVersion());

  struct Row {
    const char* name;
    QStringList arguments;
    Language language;
    bool starts;
    int exitStatus;
    QStringList outputHas;  // empty: nothing on standard output
    QString errorIs;        // the whole refusal, one line
  };
  std::vector<Row> rows = {
      {"a plain start prints nothing", {map}, Language::Spanish, true, 0, {}, {}},
      {"help in Spanish",
       {"--help"},
       Language::Spanish,
       false,
       0,
       {"Uso: brisoll [--escritorio] [--] [ARCHIVO]", "Marca los puntos.", "  ARCHIVO        el dibujo", "--escritorio",
        "muestra la versión y termina", "man brisoll", "--exportar IMAGEN PAGINA.html\n                 la guarda"},
       {}},
      {"help in English",
       {"--help"},
       Language::English,
       false,
       0,
       {"Usage: brisoll [--escritorio] [--] [FILE]", "Mark the points.", "  FILE           a picture",
        "show the version and exit", "--exportar PICTURE PAGE.html\n                 saves it"},
       {}},
      {"-h is the help too", {"-h"}, Language::Spanish, false, 0, {"Uso: brisoll"}, {}},
      {"the help wins over what cannot be done",
       {"--zoom", "falta.jpg", "--help"},
       Language::Spanish,
       false,
       0,
       {"Uso: brisoll"},
       {}},
      {"--version", {"--version"}, Language::English, false, 0, {version}, {}},
      {"--version with a file", {map, "--version"}, Language::Spanish, false, 0, {version}, {}},
      {"after --, --help is a file name",
       {"--", "--help"},
       Language::Spanish,
       false,
       2,
       {},
       "brisoll: no se encuentra el archivo --help\n"},
      {"an unknown option", {"--zoom"}, Language::Spanish, false, 2, {}, "brisoll: opción desconocida: --zoom\n"},
      {"an unknown option, in English",
       {"--zoom"},
       Language::English,
       false,
       2,
       {},
       "brisoll: unknown option: --zoom\n"},
      {"a file that is not there",
       {"falta.jpg"},
       Language::Spanish,
       false,
       2,
       {},
       "brisoll: no se encuentra el archivo falta.jpg\n"},
      {"a file that is not there, in English",
       {"falta.jpg"},
       Language::English,
       false,
       2,
       {},
       "brisoll: cannot find the file falta.jpg\n"},
      {"a folder", {"/tmp"}, Language::Spanish, false, 2, {}, "brisoll: /tmp es una carpeta, no un archivo\n"},
      {"a device",
       {"/dev/zero"},
       Language::Spanish,
       false,
       2,
       {},
       "brisoll: /dev/zero no es un archivo corriente (es un dispositivo, una tubería o un conector)\n"},
      {"a device, in English",
       {"/dev/null"},
       Language::English,
       false,
       2,
       {},
       "brisoll: /dev/null is not a regular file (it is a device, a pipe or a socket)\n"},
      {"two files, in English",
       {map, map},
       Language::English,
       false,
       2,
       {},
       QStringLiteral("brisoll: only one file can be opened: %1\n").arg(map)},
  };
  // Root reads every file: the refusal of an unreadable one shows only to a user.
  if (geteuid() != 0)
    rows.push_back({"a file that cannot be read",
                    {locked},
                    Language::Spanish,
                    false,
                    2,
                    {},
                    QStringLiteral("brisoll: no se puede leer el archivo %1\n").arg(locked)});

  // The working folder changes only after the rows are built, because every row path is already
  // absolute or meant to be resolved relative to it.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLineAnswer answer = answerCommandLine(row.arguments, Program, row.language);
    EXPECT_EQ(answer.start.has_value(), row.starts);
    EXPECT_EQ(answer.exitStatus, row.exitStatus);
    // The refusal is compared whole, so it must be a single line ending in one newline and
    // prefixed by "brisoll: ".
    EXPECT_EQ(answer.error, row.errorIs);
    // The output emptiness must agree with the row. A row listing no parts, such as a plain start
    // or any refusal, demands that nothing at all is printed.
    EXPECT_EQ(answer.output.isEmpty(), row.outputHas.isEmpty()) << answer.output.toStdString();
    // The help rows also pin the column layout. Descriptions start at column 17: "  ARCHIVO" is 9
    // characters plus 8 spaces. A too-long option wraps onto a new line indented by 17 spaces.
    for (const QString& part : row.outputHas) EXPECT_TRUE(answer.output.contains(part)) << answer.output.toStdString();
  }
  QDir::setCurrent(previous);
}

// Purposes of 160 and 150 characters and file texts of 135 and 125 characters cannot fit one line.
// Each piece ends in a space, so a wrap that keeps it would leave a trailing space.
TEST(CommandLine, HelpFitsATerminalInBothLanguages) {
  // A long purpose and a long file text must wrap, never run past 79 columns.
  const ProgramAbout wordy{
      QStringLiteral("definiciones"),
      QStringLiteral("Zuvovidodara"),
      {QString(QStringLiteral("palabra ")).repeated(20), QString(QStringLiteral("word ")).repeated(30)},
      {QString(QStringLiteral("glosario ")).repeated(15), QString(QStringLiteral("file ")).repeated(25)}};
  for (const Language language : {Language::Spanish, Language::English}) {
    const QStringList lines = answerCommandLine({QStringLiteral("--help")}, wordy, language).output.split('\n');
    // More than 10 lines proves real help text was produced, so the per-line checks below are not
    // passing on an empty answer.
    ASSERT_GT(lines.size(), 10);
    for (const QString& line : lines) {
      EXPECT_LE(line.size(), 79) << line.toStdString();
      EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << line.toStdString();
    }
  }
}

// The arguments are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order. LC_ALL beats
// LC_MESSAGES, which beats LANG. A LANGUAGE list gives its first spoken language, but it is
// ignored under C or POSIX. A list with none spoken, such as "fr:de" with en_US, falls back to the
// locale. "eng_XX" is not English, so the code must be exactly "en".
TEST(CommandLine, SpeaksTheUsersLanguageSpanishByDefault) {
  struct Row {
    const char* name;
    const char* languageList;
    const char* allCategories;
    const char* messages;
    const char* lang;
    Language expected;
  };
  const Row rows[] = {
      {"nothing set", "", "", "", "", Language::Spanish},
      {"an English desktop", "", "", "", "en_GB.UTF-8", Language::English},
      {"a Spanish desktop", "", "", "", "es_ES.UTF-8", Language::Spanish},
      {"a language we do not speak", "", "", "", "fr_FR.UTF-8", Language::Spanish},
      {"LC_ALL wins over LANG", "", "en_US.UTF-8", "", "es_ES.UTF-8", Language::English},
      {"LC_MESSAGES wins over LANG", "", "", "es_MX.UTF-8", "en_US.UTF-8", Language::Spanish},
      {"LANGUAGE's first language we speak", "fr:en:es", "", "", "de_DE.UTF-8", Language::English},
      {"LANGUAGE over the locale", "es", "", "", "en_US.UTF-8", Language::Spanish},
      {"LANGUAGE with no language we speak", "fr:de", "", "", "en_US.UTF-8", Language::English},
      {"the C locale ignores LANGUAGE", "en", "C.UTF-8", "", "", Language::Spanish},
      {"POSIX ignores LANGUAGE", "en", "", "", "POSIX", Language::Spanish},
      {"a bare language code", "", "", "", "en", Language::English},
      {"a modifier", "", "", "", "en_US@euro", Language::English},
      {"a language that only begins with en", "", "", "", "eng_XX", Language::Spanish},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(languageFor(row.languageList, row.allCategories, row.messages, row.lang), row.expected);
  }
}

// The user's documents folder is the one the desktop names in user-dirs.dirs.
class UserFolder : public ::testing::Test {
 protected:
  // HOME and XDG_CONFIG_HOME are saved and then pointed into the temporary home, so both the
  // user-dirs file and the documents folder live there. The Brisoll settings are cleared so each
  // test starts from an empty store.
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome = qgetenv("HOME");
    oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    setDocuments(QStringLiteral("$HOME/Documentos"));
    QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")).clear();
    samples = home.filePath(QStringLiteral("instalado/muestras"));
    ASSERT_TRUE(write(samples + QStringLiteral("/Mundo.jpg"), "mundo"));
    ASSERT_TRUE(write(samples + QStringLiteral("/Demo/Inicio.gif"), "inicio"));
    // The installed samples have one top-level picture and a Demo subfolder with two files. The
    // .PTS file is then made read-only, to check that the user's copy becomes writable.
    ASSERT_TRUE(write(samples + QStringLiteral("/Demo/Inicio.PTS"), "puntos"));
    // Installed files belong to root and are read-only.
    QFile(samples + QStringLiteral("/Demo/Inicio.PTS")).setPermissions(QFile::ReadOwner | QFile::ReadOther);
    // This is the folder expected to be prepared: Brisoll inside the Documentos folder that
    // user-dirs.dirs names.
    folder = home.filePath(QStringLiteral("Documentos/Brisoll"));
  }
  void TearDown() override {
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
  // "$HOME" is written literally into XDG_DOCUMENTS_DIR, as the desktop's own file does. The code
  // under test must expand it.
  void setDocuments(const QString& documents) {
    ASSERT_TRUE(write(home.filePath(QStringLiteral(".config/user-dirs.dirs")),
                      QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8()));
  }
  // The current samples path is passed on each call, so a test can point it elsewhere first. On
  // refusal, whyNot receives the reason.
  std::optional<QString> prepare() { return prepareUserFolder(samples, whyNot); }

  QTemporaryDir home;
  QByteArray oldHome, oldConfig;
  QString samples, folder, whyNot;
};

TEST_F(UserFolder, FirstStartCopiesTheSamplesIntoTheDocumentsFolder) {
  const std::optional<QString> made = prepare();
  ASSERT_TRUE(made) << whyNot.toStdString();
  EXPECT_EQ(*made, QDir::toNativeSeparators(folder));
  EXPECT_EQ(read(folder + QStringLiteral("/Mundo.jpg")), "mundo");
  EXPECT_EQ(read(folder + QStringLiteral("/Demo/Inicio.gif")), "inicio");
  // The user's copy of a read-only installed file can be saved over.
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Demo/Inicio.PTS")).permissions() & QFile::WriteOwner);
}

TEST_F(UserFolder, NeverReplacesWhatIsThere) {
  // A folder the user already had, with points of their own for a sample's name.
  ASSERT_TRUE(write(folder + QStringLiteral("/Demo/Inicio.PTS"), "mis puntos"));
  ASSERT_TRUE(prepare());
  EXPECT_EQ(read(folder + QStringLiteral("/Demo/Inicio.PTS")), "mis puntos");
  // A sample missing from an existing folder is still copied on the first start.
  EXPECT_EQ(read(folder + QStringLiteral("/Demo/Inicio.gif")), "inicio");

  // Later starts leave alone what the user deleted or changed...
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/Mundo.jpg")));
  ASSERT_TRUE(write(folder + QStringLiteral("/Demo/Inicio.gif"), "cambiado"));
  // Unlike the first start, this later one does not bring back the deleted Mundo.jpg and does not
  // overwrite the changed Inicio.gif.
  ASSERT_TRUE(prepare());
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Mundo.jpg")));
  EXPECT_EQ(read(folder + QStringLiteral("/Demo/Inicio.gif")), "cambiado");

  // ...but a folder deleted as a whole is made again.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(prepare());
  EXPECT_EQ(read(folder + QStringLiteral("/Mundo.jpg")), "mundo");
}

TEST_F(UserFolder, AFolderThatCannotBeMadeIsRefusedWithItsReason) {
  // A plain file where the documents folder should be: not even root can make it.
  ASSERT_TRUE(write(home.filePath(QStringLiteral("bloqueo")), "x"));
  setDocuments(QStringLiteral("$HOME/bloqueo/Documentos"));
  EXPECT_FALSE(prepare());
  EXPECT_TRUE(whyNot.contains(QStringLiteral("bloqueo"))) << whyNot.toStdString();
}

// The samples path points at a folder that does not exist. Preparing must still succeed and return
// an existing directory.
TEST_F(UserFolder, MissingSamplesStillGiveAFolderToWorkIn) {
  samples = home.filePath(QStringLiteral("no-instalado"));
  const std::optional<QString> made = prepare();
  ASSERT_TRUE(made);
  EXPECT_TRUE(QFileInfo(*made).isDir());
}

}  // namespace
