#include "toolkit/controls.h"
#include "toolkit/file_lists.h"
#include "toolkit/form.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace tk;

namespace {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setClientSize(9000, 6000);
    form.show();
  }
  tktest::FakeServices services;
  Form form{QStringLiteral("Form1")};
};

QImage solid(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

}  // namespace

TEST_F(ToolkitTest, TwipsBecomePixelsAtFifteenPerPixel) {
  struct Row {
    const char* name;
    double left, top, width, height;
    QRect pixels;
  };
  const Row rows[] = {
      {"exact", 105, 555, 1815, 255, QRect(7, 37, 121, 17)},
      {"edges rounded, not sizes", 1373, 2123, 300, 300, QRect(92, 142, 20, 20)},
      {"negative positions", -3660, -127, 300, 300, QRect(-244, -8, 20, 20)},
  };
  Label label(form, QStringLiteral("Label1"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label.setGeometry(row.left, row.top, row.width, row.height);
    EXPECT_EQ(label.widget()->geometry(), row.pixels);
    // The program reads back what it wrote, not the rounded pixels.
    EXPECT_EQ(label.left(), row.left);
    EXPECT_EQ(label.top(), row.top);
    EXPECT_EQ(label.width(), row.width);
  }
}

TEST_F(ToolkitTest, PictureBoxClipsChildrenAtNegativePositions) {
  PictureBox box(form, QStringLiteral("Picture1"));
  box.setGeometry(150, 150, 3000, 3000);
  Image image(box, QStringLiteral("Image1"));
  image.setPicture(solid(400, 400, Qt::red));
  image.move(-1500, -1500);
  EXPECT_EQ(image.width(), 400 * 15);
  EXPECT_EQ(image.widget()->pos(), QPoint(-100, -100));
  const QRect visible = image.widget()->visibleRegion().boundingRect();
  // Only the part inside the box's client area is drawn.
  EXPECT_EQ(visible.topLeft(), QPoint(100, 100));
  EXPECT_LE(visible.width(), box.widget()->width());
}

TEST_F(ToolkitTest, SettersRaiseTheirEventOnceAndOnlyOnChange) {
  TextBox text(form, QStringLiteral("Text1"));
  ListBox list(form, QStringLiteral("List1"));
  ScrollBar bar(form, QStringLiteral("HScroll1"), ScrollBar::Horizontal);
  CheckBox check(form, QStringLiteral("Check1"));
  int textChanges = 0, listClicks = 0, barChanges = 0, checkClicks = 0;
  text.onChange = [&] { ++textChanges; };
  list.onClick = [&] { ++listClicks; };
  bar.onChange = [&] { ++barChanges; };
  check.onClick = [&] { ++checkClicks; };
  list.addItem(QStringLiteral("Madrid"));
  list.addItem(QStringLiteral("Sevilla"));

  text.setText(QStringLiteral("a"));
  text.setText(QStringLiteral("a"));
  list.setListIndex(1);
  list.setListIndex(1);
  list.setListIndex(-1);
  list.setListIndex(-1);
  bar.setValue(40);
  bar.setValue(40);
  check.setValue(1);
  check.setValue(1);

  EXPECT_EQ(textChanges, 1);
  EXPECT_EQ(listClicks, 2);
  EXPECT_EQ(barChanges, 1);
  EXPECT_EQ(checkClicks, 1);
  EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(ToolkitTest, EventsRunNestedBeforeTheSetterReturns) {
  TextBox text(form, QStringLiteral("Text1"));
  ListBox list(form, QStringLiteral("List1"));
  list.addItem(QStringLiteral("Madrid"));
  QStringList trace;
  list.onClick = [&] { trace << QStringLiteral("click %1").arg(list.listIndex()); };
  text.onChange = [&] {
    trace << QStringLiteral("change ") + text.text();
    // A handler that sets its own control's value runs again, nested.
    if (text.text().contains(QLatin1Char('"'))) text.setText(text.text().replace(QLatin1Char('"'), QLatin1Char('\'')));
    if (text.text() == QLatin1String("Madrid")) list.setListIndex(0);
    trace << QStringLiteral("end ") + text.text();
  };
  text.setText(QStringLiteral("Madrid"));
  trace << QStringLiteral("after");
  text.setText(QStringLiteral("a\"b"));
  EXPECT_EQ(trace, QStringList({"change Madrid", "click 0", "end Madrid", "after", "change a\"b", "change a'b",
                                "end a'b", "end a'b"}));
}

TEST_F(ToolkitTest, ListRemovalKeepsOrDropsTheSelectionSilently) {
  ListBox list(form, QStringLiteral("List1"));
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  for (const char* name : {"a", "b", "c", "d"}) list.addItem(QString::fromLatin1(name));
  list.setListIndex(2);
  clicks = 0;
  list.removeItem(0);
  EXPECT_EQ(list.listIndex(), 1) << "the same item stays selected";
  EXPECT_EQ(list.list(1), "c");
  list.removeItem(1);
  EXPECT_EQ(list.listIndex(), -1) << "removing the selected item selects nothing";
  list.clear();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list.list(0), "") << "past the end reads as empty";
  EXPECT_EQ(list.list(-1), "");
}

TEST_F(ToolkitTest, SortedListOrdersAsASpanishReaderIgnoringCase) {
  ListBox list(form, QStringLiteral("List1"), ListBox::Sorted);
  for (const char* name : {"zeta", "alpha", "Oso", "ñu", "nube", "Álamo", "Zar"}) list.addItem(QString::fromUtf8(name));
  QStringList order;
  for (int i = 0; i < list.listCount(); ++i) order << list.list(i);
  EXPECT_EQ(order, QStringList({"Álamo", "alpha", "nube", "ñu", "Oso", "Zar", "zeta"}));
}

TEST_F(ToolkitTest, UserClicksReachTheSameEvents) {
  Button button(form, QStringLiteral("Command1"));
  button.setGeometry(0, 0, 1200, 400);
  ListBox list(form, QStringLiteral("List1"));
  list.setGeometry(0, 600, 2000, 1500);
  list.addItem(QStringLiteral("uno"));
  list.addItem(QStringLiteral("dos"));
  int clicks = 0, selections = 0, doubles = 0;
  button.onClick = [&] { ++clicks; };
  list.onClick = [&] { ++selections; };
  list.onDblClick = [&] { ++doubles; };
  tktest::click(button);
  button.click();
  tktest::clickItem(list, 1);
  tktest::doubleClickItem(list, 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.listIndex(), 0);
  EXPECT_EQ(selections, 2);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ToolkitTest, KeyPressGivesCharacterCodesAndCanSwallowThem) {
  TextBox single(form, QStringLiteral("Text1"));
  TextBox multi(form, QStringLiteral("Text2"), TextBox::MultiLine);
  QList<int> codes;
  single.onKeyPress = [&](int& key) { codes << key; };
  multi.onKeyPress = [&](int& key) {
    codes << key;
    if (key == 13) key = 0;
  };
  tktest::type(single, QStringLiteral("añ"));
  tktest::pressEnter(single);
  tktest::type(multi, QStringLiteral("x"));
  tktest::pressEnter(multi);
  tktest::pressEnter(multi, true);
  tktest::type(multi, QStringLiteral("y"));
  EXPECT_EQ(codes, QList<int>({'a', 0xF1, 13, 'x', 13, 10, 'y'}));
  EXPECT_EQ(single.text(), QString::fromUtf8("añ"));
  // Enter was swallowed; Ctrl+Enter broke the line, read back as CR LF.
  EXPECT_EQ(multi.text(), QStringLiteral("x\r\ny"));
}

TEST_F(ToolkitTest, MultiLineTextKeepsCrLfLineBreaks) {
  TextBox box(form, QStringLiteral("Text1"), TextBox::MultiLine);
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setText(QStringLiteral("uno\r\ndos\r\n"));
  box.setText(QStringLiteral("uno\r\ndos\r\n"));
  EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndos\r\n"));
  EXPECT_EQ(changes, 1);
}

TEST_F(ToolkitTest, ImageMouseDownReportsButtonAndTwips) {
  Image image(form, QStringLiteral("Image1"));
  image.setPicture(solid(200, 100, Qt::white));
  struct Call {
    int button;
    float x, y;
  };
  QList<Call> calls;
  int doubles = 0;
  image.onMouseDown = [&](int button, int, float x, float y) { calls.append({button, x, y}); };
  image.onDblClick = [&] { ++doubles; };
  tktest::mouseDown(image, LeftButton, 1500, 750);
  tktest::mouseDown(image, RightButton, 30, 45);
  tktest::doubleClick(image, 150, 150);
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[0].button, LeftButton);
  EXPECT_FLOAT_EQ(calls[0].x, 1500);
  EXPECT_FLOAT_EQ(calls[0].y, 750);
  EXPECT_EQ(calls[1].button, RightButton);
  EXPECT_FLOAT_EQ(calls[1].x, 30);
  // A double-click delivers one mouse-down first, then the double-click.
  EXPECT_EQ(calls[2].button, LeftButton);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ToolkitTest, DraggedImageDropsOnTheImageUnderThePointer) {
  PictureBox box(form, QStringLiteral("Picture1"));
  box.setGeometry(0, 0, 8000, 5000);
  Image picture(box, QStringLiteral("Image1"));
  picture.setPicture(solid(300, 200, Qt::white));
  picture.move(300, 300);
  Image marker(box, QStringLiteral("Image3"));
  marker.setPicture(solid(20, 20, Qt::green));
  marker.move(600, 600);
  marker.setDragAutomatic(true);
  int downs = 0;
  marker.onMouseDown = [&](int, int, float, float) { ++downs; };
  Control* source = nullptr;
  float dropX = -1, dropY = -1;
  picture.onDragDrop = [&](Control& from, float x, float y) {
    source = &from;
    dropX = x;
    dropY = y;
  };
  tktest::dragDrop(marker, picture, 1500, 1200);
  EXPECT_EQ(source, &marker);
  EXPECT_FLOAT_EQ(dropX, 1500);
  EXPECT_FLOAT_EQ(dropY, 1200);
  EXPECT_EQ(downs, 0) << "a drag is not a mouse-down";
  EXPECT_EQ(marker.left(), 600) << "the drop target decides where the marker goes";
}

TEST_F(ToolkitTest, ControlArraysAreNamedAndIndexedLikeTheForm) {
  ControlArray<Label> labels(form, QStringLiteral("Label5"), 5);
  EXPECT_EQ(labels.size(), 5);
  EXPECT_EQ(labels[3].name(), "Label5(3)");
  EXPECT_EQ(labels.indexOf(labels[4]), 4);
  EXPECT_EQ(form.widget()->findChild<QWidget*>(QStringLiteral("Label5(0)")), labels[0].widget());
}

// A window or container may go before its controls (a window made apart from them):
// the control then leaves alone the widget its container already deleted.
TEST_F(ToolkitTest, ControlsAndTheirContainersEndInAnyOrder) {
  enum Part { TheLabel, TheBox, TheWindow };
  struct Row {
    const char* name;
    Part order[3];
  };
  const Row rows[] = {
      {"controls first", {TheLabel, TheBox, TheWindow}},
      {"the window first", {TheWindow, TheBox, TheLabel}},
      {"the container first", {TheBox, TheLabel, TheWindow}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto window = std::make_unique<Form>(QStringLiteral("Form2"));
    auto box = std::make_unique<PictureBox>(*window, QStringLiteral("Picture1"));
    auto label = std::make_unique<Label>(*box, QStringLiteral("Label1"));
    int widgetsDeleted = 0;
    QObject::connect(label->widget(), &QObject::destroyed, [&] { ++widgetsDeleted; });
    for (const Part part : row.order) {
      switch (part) {
        case TheLabel: label.reset(); break;
        case TheBox: box.reset(); break;
        case TheWindow: window.reset(); break;
      }
      // A control whose widget has gone says so, rather than hold a dangling one.
      if (label) EXPECT_EQ(label->widget() == nullptr, widgetsDeleted == 1);
    }
    EXPECT_EQ(widgetsDeleted, 1);
  }
}

TEST_F(ToolkitTest, AccessibleNameIsTheCaptionOrElseTheTooltip) {
  Label label(form, QStringLiteral("Label4"));
  label.setToolTip(QStringLiteral("Número de puntos"));
  EXPECT_EQ(label.widget()->accessibleName(), "Número de puntos");
  label.setCaption(QStringLiteral("3"));
  EXPECT_EQ(label.widget()->accessibleName(), "3");
  Button button(form, QStringLiteral("Command8"));
  button.setToolTip(QStringLiteral("Salir del programa."));
  button.setCaption(QStringLiteral("X"));
  EXPECT_EQ(button.widget()->accessibleName(), "X");
}

TEST_F(ToolkitTest, MessageBoxGoesThroughTheScriptedServices) {
  services.messageBoxAnswers = {ResultCancel};
  EXPECT_EQ(MsgBox(QStringLiteral("¿Seguir?"), Buttons::OkCancel, Icon::None, QStringLiteral("Atención")),
            ResultCancel);
  EXPECT_EQ(MsgBox(QStringLiteral("Hecho")), ResultOk);
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_EQ(services.messageBoxes[0].title, "Atención");
  EXPECT_EQ(services.messageBoxes[0].buttons, Buttons::OkCancel);
  // Without a title the box shows the program's name.
  EXPECT_EQ(services.messageBoxes[1].title, QCoreApplication::applicationName());
  EXPECT_EQ(services.messageBoxes[1].icon, Icon::None);
}

TEST_F(ToolkitTest, WindowSystemCloseAsksTheForm) {
  bool allow = false;
  int asked = 0;
  form.onCloseRequest = [&] {
    ++asked;
    return allow;
  };
  tktest::closeWindow(form);
  EXPECT_TRUE(form.visible());
  allow = true;
  tktest::closeWindow(form);
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(asked, 2);
}

TEST_F(ToolkitTest, WheelOverAPictureBoxReportsSteps) {
  PictureBox box(form, QStringLiteral("Picture1"));
  box.setGeometry(0, 0, 3000, 3000);
  Image image(box, QStringLiteral("Image1"));
  image.setPicture(solid(100, 100, Qt::white));
  QList<QPair<int, bool>> turns;
  box.onWheel = [&](int steps, bool horizontal) { turns.append({steps, horizontal}); };
  tktest::wheel(image, 2);
  tktest::wheel(image, -1, true);
  EXPECT_EQ(turns, (QList<QPair<int, bool>>{{2, false}, {-1, true}}));
}

// ---------------------------------------------------------------- file lists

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

TEST_F(FileListsTest, FileListMatchesThePatternInAnyCaseAndHidesDotFiles) {
  FileList files(form, QStringLiteral("File1"));
  files.setPattern(QStringLiteral("*.jpg;*.gif"));
  ASSERT_TRUE(files.setPath(root.filePath(QStringLiteral("Geo"))));
  QStringList names;
  for (int i = 0; i < files.listCount(); ++i) names << files.list(i);
  EXPECT_EQ(names, QStringList({"mapa.GIF", "Plano.Jpg", "rio.jpg"}));
  EXPECT_FALSE(files.setPath(root.filePath(QStringLiteral("nada"))));
  EXPECT_EQ(files.path(), normalFolder(root.filePath(QStringLiteral("Geo"))));
}

TEST_F(FileListsTest, ClickingAFileChoosesItEvenWhenAlreadyChosen) {
  FileList files(form, QStringLiteral("File1"));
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
  DirList dirs(form, QStringLiteral("Dir1"));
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
  DirList dirs(form, QStringLiteral("Dir1"));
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
  DriveList drives(form, QStringLiteral("Drive1"));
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
    Form window(QStringLiteral("Form2"));
    window.setClientSize(6000, 6000);
    TextBox before(window, QStringLiteral("Text1"));
    before.setGeometry(0, 0, 1500, 300);
    ListBox names(window, QStringLiteral("List1"));
    names.setGeometry(0, 450, 2500, 1500);
    names.addItem(QStringLiteral("Cádiz"));
    names.addItem(QStringLiteral("Ebro"));
    FileList files(window, QStringLiteral("File1"));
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
