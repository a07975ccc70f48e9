#include "toolkit/start_up.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tk;

namespace {

bool write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

TEST(StartRequest, ReadsTheDesktopOptionAndOneFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString map = dir.filePath(QStringLiteral("mapa.jpg"));
  ASSERT_TRUE(write(map, "x"));
  ASSERT_TRUE(write(dir.filePath(QStringLiteral("-raro.gif")), "x"));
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
    SCOPED_TRACE(row.name);
    QString whyNot;
    const std::optional<StartRequest> request = readStartRequest(row.arguments, whyNot);
    ASSERT_EQ(request.has_value(), row.accepted) << whyNot.toStdString();
    if (request) {
      EXPECT_EQ(request->fromDesktop, row.fromDesktop);
      EXPECT_EQ(request->file, row.file.isEmpty() ? QString() : QDir::toNativeSeparators(dir.filePath(row.file)));
    } else {
      EXPECT_TRUE(whyNot.contains(row.reasonHas)) << whyNot.toStdString();
    }
  }
  QDir::setCurrent(previous);
}

// The user's documents folder is the one the desktop names in user-dirs.dirs.
class UserFolder : public ::testing::Test {
 protected:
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
    ASSERT_TRUE(write(samples + QStringLiteral("/Demo/Inicio.PTS"), "puntos"));
    // Installed files belong to root and are read-only.
    QFile(samples + QStringLiteral("/Demo/Inicio.PTS")).setPermissions(QFile::ReadOwner | QFile::ReadOther);
    folder = home.filePath(QStringLiteral("Documentos/Brisoll"));
  }
  void TearDown() override {
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
  void setDocuments(const QString& documents) {
    ASSERT_TRUE(write(home.filePath(QStringLiteral(".config/user-dirs.dirs")),
                      QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8()));
  }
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
  EXPECT_EQ(read(folder + QStringLiteral("/Demo/Inicio.gif")), "inicio");

  // Later starts leave alone what the user deleted or changed...
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/Mundo.jpg")));
  ASSERT_TRUE(write(folder + QStringLiteral("/Demo/Inicio.gif"), "cambiado"));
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

TEST_F(UserFolder, MissingSamplesStillGiveAFolderToWorkIn) {
  samples = home.filePath(QStringLiteral("no-instalado"));
  const std::optional<QString> made = prepare();
  ASSERT_TRUE(made);
  EXPECT_TRUE(QFileInfo(*made).isDir());
}

}  // namespace
