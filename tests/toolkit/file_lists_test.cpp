// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/file_lists.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

class FileListsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("Geo/Europa"));
    QDir(root.path()).mkpath(QStringLiteral("Arte"));
    for (const char* name : {"Geo/mapa.GIF", "Geo/rio.jpg", "Geo/notas.txt", "Geo/.oculto.gif", "Geo/Plano.Jpg"}) {
      QFile f(root.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  QTemporaryDir root;
};

}  // namespace

TEST_F(FileListsTest, FileListMatchesThePatternInAnyCaseAndHidesDotFiles) {
  FileList files(form, QStringLiteral("files"));
  files.setPattern(QStringLiteral("*.jpg;*.gif"));
  ASSERT_TRUE(files.setPath(root.filePath(QStringLiteral("Geo"))));
  QStringList names;
  for (int i = 0; i < files.listCount(); ++i) names << files.list(i);
  EXPECT_EQ(names, QStringList({"mapa.GIF", "Plano.Jpg", "rio.jpg"}));
  EXPECT_FALSE(files.setPath(root.filePath(QStringLiteral("nada"))));
  EXPECT_EQ(files.path(), normalFolder(root.filePath(QStringLiteral("Geo"))));
}

// The folder is read when the list is first shown or asked about: what it shows and
// what it answers are the files of the folder and pattern last set, in either order.
TEST_F(FileListsTest, AFileListShowsAndAnswersTheFilesOfItsLastFolderAndPattern) {
  Form window(QStringLiteral("hidden"));
  window.setClientSize(4000, 4000);
  FileList files(window, QStringLiteral("files"));
  files.setGeometry(0, 0, 3000, 3000);
  ASSERT_TRUE(files.setPath(root.filePath(QStringLiteral("Geo"))));
  files.setPattern(QStringLiteral("*.txt"));
  ASSERT_EQ(files.listCount(), 1);
  EXPECT_EQ(files.list(0), QStringLiteral("notas.txt"));
  files.setPattern(QStringLiteral("*.gif"));
  window.show();
  QCoreApplication::processEvents();
  const auto* shown = qobject_cast<const QListWidget*>(files.widget());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->count(), 1) << "the list on screen is the one of the last pattern";
  EXPECT_EQ(shown->item(0)->text(), QStringLiteral("mapa.GIF"));
  files.setPattern(QStringLiteral("*.jpg"));
  EXPECT_EQ(shown->count(), 2) << "a list on screen follows a new pattern at once";
}

TEST_F(FileListsTest, ClickingAFileChoosesItEvenWhenAlreadyChosen) {
  FileList files(form, QStringLiteral("files"));
  files.setGeometry(0, 0, 3000, 3000);
  files.setPattern(QStringLiteral("*.jpg;*.gif"));
  files.setPath(root.filePath(QStringLiteral("Geo")));
  QStringList chosen;
  files.onClick = [&] { chosen << files.fileName(); };
  tktest::clickFile(files, QStringLiteral("rio.jpg"));
  tktest::clickFile(files, QStringLiteral("rio.jpg"));
  tktest::clickFile(files, QStringLiteral("mapa.GIF"));
  EXPECT_EQ(chosen, QStringList({"rio.jpg", "rio.jpg", "mapa.GIF"}));
}

TEST_F(FileListsTest, FolderListOpensOnDoubleClickAndRaisesChangeOnlyOnChange) {
  DirList dirs(form, QStringLiteral("folders"));
  dirs.setGeometry(0, 0, 3000, 3000);
  QStringList changes;
  dirs.onChange = [&] { changes << QDir(dirs.path()).dirName(); };
  ASSERT_TRUE(dirs.setPath(root.filePath(QStringLiteral("Geo"))));
  EXPECT_TRUE(dirs.setPath(root.filePath(QStringLiteral("Geo/"))));
  tktest::openFolder(dirs, QStringLiteral("Europa"));
  EXPECT_FALSE(dirs.setPath(root.filePath(QStringLiteral("no-existe"))));
  EXPECT_EQ(changes, QStringList({"Geo", "Europa"}));
  EXPECT_EQ(dirs.path(), normalFolder(root.filePath(QStringLiteral("Geo/Europa"))));
}

TEST_F(FileListsTest, FolderChangeCanRestoreItselfNested) {
  DirList dirs(form, QStringLiteral("folders"));
  dirs.setPath(root.filePath(QStringLiteral("Geo")));
  const QString old = dirs.path();
  int runs = 0;
  dirs.onChange = [&] {
    ++runs;
    if (dirs.path() != old) dirs.setPath(old);
  };
  dirs.setPath(root.filePath(QStringLiteral("Arte")));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(dirs.path(), old);
}

TEST_F(FileListsTest, DriveListShowsTheRootVolumeAndSelectsByPath) {
  DriveList drives(form, QStringLiteral("drives"));
  const QList<Volume> volumes = mountedVolumes();
  ASSERT_FALSE(volumes.isEmpty());
  EXPECT_EQ(volumes.first().root, "/");
  int changes = 0;
  drives.onChange = [&] { ++changes; };
  drives.setDrive(root.path());
  EXPECT_EQ(drives.driveRoot(), volumeRoot(root.path()));
  drives.setDrive(drives.driveRoot());
  EXPECT_LE(changes, 1);
  EXPECT_TRUE(volumeReady(QStringLiteral("/")));
  EXPECT_FALSE(volumeReady(root.filePath(QStringLiteral("gone"))));
}

// Qt makes a list's first row current when a list with none takes the focus; that
// must not reach the program as the user's choice, however the focus arrives.
TEST_F(FileListsTest, FocusArrivingAtAListChoosesNothing) {
  enum Arrival { ByTab, ByHidingTheFocusedControl, ByWindowActivation };
  struct Row {
    const char* name;
    Arrival arrival;
  };
  const Row rows[] = {
      {"Tab from the control before it", ByTab},
      {"the focused control hidden", ByHidingTheFocusedControl},
      {"the window activated again", ByWindowActivation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form window(QStringLiteral("otherWindow"));
    window.setClientSize(6000, 6000);
    TextBox before(window, QStringLiteral("text"));
    before.setGeometry(0, 0, 1500, 300);
    ListBox names(window, QStringLiteral("list"));
    names.setGeometry(0, 450, 2500, 1500);
    names.addItem(QStringLiteral("Cádiz"));
    names.addItem(QStringLiteral("Ebro"));
    FileList files(window, QStringLiteral("files"));
    files.setGeometry(3000, 450, 2500, 1500);
    files.setPattern(QStringLiteral("*.jpg;*.gif"));
    ASSERT_TRUE(files.setPath(root.filePath(QStringLiteral("Geo"))));
    window.setTabOrder({&before, &names, &files});
    int raised = 0;
    names.onClick = [&] { ++raised; };
    files.onClick = [&] { ++raised; };
    window.show();
    tktest::focusWindow(window);

    Control* const previous[] = {&before, &names};
    Control* const lists[] = {&names, &files};
    for (int i = 0; i < 2; ++i) {
      Control* list = lists[i];
      switch (row.arrival) {
        case ByTab:
          tktest::pressTab(*previous[i]);
          break;
        case ByHidingTheFocusedControl:
          // The focus passes to the next control in the tab order that can take it.
          previous[i]->show();
          previous[i]->setFocus();
          previous[i]->hide();
          previous[i]->show();
          break;
        case ByWindowActivation:
          list->setFocus();
          tktest::focusWindow(form);
          tktest::focusWindow(window);
          break;
      }
      QCoreApplication::processEvents();
      ASSERT_TRUE(list->hasFocus());
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(names.listIndex(), -1);
    EXPECT_EQ(files.listIndex(), -1);
    EXPECT_EQ(files.fileName(), QString());

    // The user's own keys and clicks still choose.
    names.setFocus();
    QTest::keyClick(names.widget(), Qt::Key_Down);
    EXPECT_EQ(names.listIndex(), 0);
    tktest::clickFile(files, QStringLiteral("rio.jpg"));
    EXPECT_EQ(raised, 2);
  }
}

// Start-up shows a folder list: its icons must not load every image plugin installed,
// and must still be the style's own pictures.
TEST_F(FileListsTest, FolderAndDriveIconsAreTheStylesOwnAndLoadNoImagePlugin) {
  if (imagePluginLoaded()) GTEST_SKIP() << "an image plugin was loaded before the test (run it alone, as CTest does)";
  DriveList drives(form, QStringLiteral("drives"));
  DirList dirs(form, QStringLiteral("folders"));
  ASSERT_TRUE(dirs.setPath(root.filePath(QStringLiteral("Geo"))));
  const QIcon shown[] = {folderIcon(true), folderIcon(false), driveIcon()};
  EXPECT_FALSE(imagePluginLoaded());

  const QStyle::StandardPixmap style[] = {QStyle::SP_DirOpenIcon, QStyle::SP_DirClosedIcon, QStyle::SP_DriveHDIcon};
  for (int i = 0; i < 3; ++i) {
    const QImage ours = shown[i].pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage theirs =
        QApplication::style()->standardIcon(style[i]).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(ours.isNull()) << i;
    EXPECT_EQ(ours, theirs) << i;
  }
}
