/*
 * Tests the main window right after Form_Load, run in a temporary folder holding two pictures the
 * file list should offer and two files it should not. The fixture sets the fake screen size in
 * twips, at 15 per pixel, before it builds the form. Each start() replaces any earlier form, so a
 * loop can start one form per row. The checks cover the layout derived from the screen, the empty
 * editing state, the browsed folder, control placement, caption fit, names, tips and tab order,
 * and the exit question.
 */
#include "brisoll/shell/form1.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A folder with a few pictures and other files, current while the window starts.
class StartedForm : public ::testing::Test {
 protected:
  // Each file is created empty by opening it for writing, since only the names matter to the file
  // list. The current folder is saved and switched so the form starts in this folder.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"mapa.gif", "Rio.JPG", "notas.txt", "plano.jpeg"}) {
      QFile f(folder.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  // The form is destroyed while the temporary folder is still current, and only then is the
  // earlier current folder restored.
  void TearDown() override {
    form.reset();
    QDir::setCurrent(previous);
  }
  // The screen is set before the form is built so Form_Load can size the window from it; assigning
  // a new form destroys the one from any earlier call.
  Form1& start(QSizeF screenPixels = {1024, 768}) {
    services.screen = screenPixels * 15.0;
    form = std::make_unique<Form1>();
    form->Form_Load();
    return *form;
  }

  tktest::FakeServices services;
  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<Form1> form;
};

}  // namespace

// Each size is the screen in twips less a fixed margin, the same at both resolutions. 1024 × 15 =
// 15360 less 2580 gives 12780, and 19200 less 2580 gives 16620; heights lose 1545, so 11520
// becomes 9975. The scroll bars match the viewport's sides, while Image1 keeps one size.
TEST_F(StartedForm, ViewportIsLaidOutFromTheScreen) {
  struct Row {
    const char* name;
    QSizeF screen;
    double picture1Width, picture1Height, vscrollLeft, hscrollTop, bannerWidth;
  };
  const Row rows[] = {
      {"1024 x 768", {1024, 768}, 12780, 9975, 14955, 10440, 13035},
      {"1280 x 1024", {1280, 1024}, 16620, 13815, 18795, 14280, 16875},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form1& f = start(row.screen);
    EXPECT_EQ(f.width(), row.screen.width() * 15);
    EXPECT_EQ(f.height(), row.screen.height() * 15);
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    EXPECT_EQ(f.Picture1.width(), row.picture1Width);
    EXPECT_EQ(f.Picture1.height(), row.picture1Height);
    EXPECT_EQ(f.VScroll1.left(), row.vscrollLeft);
    EXPECT_EQ(f.VScroll1.height(), row.picture1Height);
    EXPECT_EQ(f.HScroll1.top(), row.hscrollTop);
    EXPECT_EQ(f.HScroll1.width(), row.picture1Width);
    EXPECT_EQ(f.Label5[0].width(), row.bannerWidth);
    EXPECT_EQ(f.Image1.width(), 9675);
    EXPECT_EQ(f.Image1.height(), 7305);
  }
}

// An empty set has UltimoPunto -1, and all 50 marker slots start hidden with the tag "0".
TEST_F(StartedForm, StartsInEditingModeWithAnEmptyPointSet) {
  Form1& f = start();
  EXPECT_EQ(f.caption(), "Brisoll 2.0");
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.UltimoPunto, -1);
  EXPECT_EQ(f.MaxPuntos, 50);
  EXPECT_EQ(f.Label4.caption(), "0");
  EXPECT_EQ(f.GraficoActual, "");
  EXPECT_EQ(f.Cambios, 0);
  EXPECT_EQ(f.ModoTest, 0);
  EXPECT_EQ(f.MandosNormal, 1);
  EXPECT_EQ(f.MandosTest, 1);
  EXPECT_EQ(f.BuhoActual, 1);
  EXPECT_FALSE(f.HScroll1.enabled());
  EXPECT_FALSE(f.VScroll1.enabled());
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(f.PPuntos[i].visible()) << i;
    EXPECT_EQ(f.PPuntos[i].tag(), "0") << i;
  }
  for (tk::Control* hidden : std::initializer_list<tk::Control*>{
           &f.Label5[1], &f.Label5[2], &f.Label5[3], &f.Label5[4], &f.Label2[0], &f.Label2[1], &f.Label2[2],
           &f.Label2[3], &f.Frame1, &f.Command5[0], &f.Command5[1], &f.Pamarillo, &f.Projo, &f.Pazul, &f.Image3})
    EXPECT_FALSE(tktest::onScreen(*hidden)) << hidden->name().toStdString();
  for (tk::Control* shown : std::initializer_list<tk::Control*>{
           &f.Text1, &f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command6, &f.Command7, &f.Command8,
           &f.List1, &f.Dir1, &f.Drive1, &f.File1, &f.Label5[0], &f.Picture1, &f.Shape2, &f.Shape3})
    EXPECT_TRUE(tktest::onScreen(*shown)) << shown->name().toStdString();
  // The owl of the first test is the pleased one, waiting inside the hidden frame.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Image2[i].visible(), i == 1) << i;
}

// The pattern "*.jpg;*.gif" matches Rio.JPG whatever the case, but not plano.jpeg or notas.txt.
TEST_F(StartedForm, BrowsesTheFolderItWasStartedIn) {
  Form1& f = start();
  const QString started = QDir::toNativeSeparators(QDir(folder.path()).absolutePath());
  EXPECT_EQ(f.Dir1.path(), started);
  EXPECT_EQ(f.File1.path(), started);
  EXPECT_EQ(f.CarpetaInicio, started);
  EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath());
  QStringList files;
  for (int i = 0; i < f.File1.listCount(); ++i) files << f.File1.list(i);
  EXPECT_EQ(files, QStringList({"mapa.gif", "Rio.JPG"}));
}

TEST_F(StartedForm, TestPanelStandsInTheDataEntryColumn) {
  Form1& f = start();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.Label5[i].left(), 105) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(f.Label2[i].left(), 105) << i;
  EXPECT_EQ(f.Frame1.left(), 105);
  EXPECT_EQ(f.Command5[0].left(), 45);
  EXPECT_EQ(f.Command5[1].left(), 45);
}

TEST_F(StartedForm, EveryCaptionFitsItsControl) {
  Form1& f = start();
  const std::pair<tk::Control*, QString> captions[] = {
      {&f.Command1, f.Command1.caption()},     {&f.Command2, f.Command2.caption()},
      {&f.Command3, f.Command3.caption()},     {&f.Command4, f.Command4.caption()},
      {&f.Command5[0], f.Command5[0].caption()}, {&f.Command5[1], f.Command5[1].caption()},
      {&f.Command6, f.Command6.caption()},     {&f.Command7, f.Command7.caption()},
      {&f.Command8, f.Command8.caption()},     {&f.Label1, f.Label1.caption()},
      {&f.Label3, f.Label3.caption()},         {&f.Label2[0], f.Label2[0].caption()},
      {&f.Label2[1], f.Label2[1].caption()},   {&f.Label2[2], f.Label2[2].caption()},
      {&f.Label2[3], f.Label2[3].caption()},   {&f.Check1, f.Check1.caption()},
  };
  for (const auto& [control, caption] : captions) {
    EXPECT_FALSE(caption.isEmpty()) << control->name().toStdString();
    const bool label = dynamic_cast<tk::Label*>(control) != nullptr;
    // Check1 gets a reserve of 22 and the other non-label controls 8, while labels must fit with
    // no reserve.
    const int reserved = control == &f.Check1 ? 22 : label ? 0 : 8;
    EXPECT_TRUE(tktest::captionFits(*control, caption, reserved)) << control->name().toStdString();
  }
}

TEST_F(StartedForm, ControlsCarryTheirNamesTipsAndTabOrder) {
  Form1& f = start();
  // A control-array element is found by an object name with its index in parentheses.
  EXPECT_EQ(f.widget()->findChild<QWidget*>(QStringLiteral("PPuntos(49)")), f.PPuntos[49].widget());
  EXPECT_EQ(f.Text1.toolTip(), "Nombre del punto de la imagen que se quiere memorizar.");
  EXPECT_EQ(f.Command8.toolTip(), "Salir del programa.");
  EXPECT_EQ(f.Image3.toolTip(), "Ubicación de próximo punto a añadir");
  EXPECT_EQ(f.Image2[4].toolTip(), "Me matas");
  EXPECT_EQ(f.File1.pattern(), "*.jpg;*.gif");
  EXPECT_EQ(f.Check1.value(), 1);
  EXPECT_EQ(f.Label5[0].caption(), " ");
  // Focus must be in the window before Tab presses move it from control to control.
  tktest::focusWindow(f);
  const std::pair<tk::Control*, tk::Control*> tabs[] = {
      {&f.Text1, &f.Command1}, {&f.Command1, &f.Command2}, {&f.Command3, &f.Dir1}, {&f.Command8, &f.List1}};
  for (const auto& [from, to] : tabs) {
    tktest::pressTab(*from);
    EXPECT_EQ(f.focusedControl(), to) << from->name().toStdString();
  }
}

// ---------------------------------------------------------------- exit

TEST_F(StartedForm, ExitAsksOnlyWithUnsavedChanges) {
  struct Row {
    const char* name;
    bool byWindowSystem;
    int16_t cambios;
    std::deque<int> answers;
    int boxes;
    bool ends;
  };
  // "X" means the Command8 button, and "close box" means the window system closing the form. The
  // answer queued for each row is used by the single box that row expects.
  const Row rows[] = {
      {"X, nothing to save", false, 0, {}, 0, true},
      {"X, unsaved, OK", false, 1, {tk::ResultOk}, 1, true},
      {"X, unsaved, Cancel", false, 1, {tk::ResultCancel}, 1, false},
      {"close box, nothing to save", true, 0, {}, 0, true},
      {"close box, unsaved, OK", true, 1, {tk::ResultOk}, 1, true},
      {"close box, unsaved, Cancel", true, 1, {tk::ResultCancel}, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form1& f = start();
    services.messageBoxes.clear();
    services.endProgramCalls = 0;
    services.messageBoxAnswers = row.answers;
    // A point in the list with UltimoPunto 0 gives the exit something that could be lost.
    f.List1.addItem(QStringLiteral("Madrid"));
    f.UltimoPunto = 0;
    f.Cambios = row.cambios;
    if (row.byWindowSystem)
      tktest::closeWindow(f);
    else
      tktest::click(f.Command8);
    ASSERT_EQ(services.messageBoxes.size(), row.boxes);
    if (row.boxes) {
      const tk::MessageBoxCall& box = services.messageBoxes.first();
      EXPECT_EQ(box.text, "Hay cambios sin salvar ¿Salir de todos modos?");
      EXPECT_EQ(box.title, "Atención");
      EXPECT_EQ(box.buttons, tk::Buttons::OkCancel);
      EXPECT_EQ(box.icon, tk::Icon::None);
    }
    EXPECT_EQ(services.endProgramCalls, row.ends ? 1 : 0);
    // The form ends up hidden only when the close box closes it and the exit goes ahead; the
    // button leaves it visible even while the program end is requested.
    EXPECT_EQ(f.visible(), !row.ends || !row.byWindowSystem);
    // Cancel keeps the points and the guard.
    EXPECT_EQ(f.List1.list(0), "Madrid");
    EXPECT_EQ(f.Cambios, row.cambios);
  }
}

// Leaving through Command8 hides the second form as well as ending the program.
TEST_F(StartedForm, ExitHidesTheTextViewer) {
  Form1& f = start();
  f.form2.show();
  tktest::click(f.Command8);
  EXPECT_FALSE(f.form2.visible());
  EXPECT_EQ(services.endProgramCalls, 1);
}
