#include "../form1_fixture.h"

namespace {

struct Geometry {
  double pictureLeft, pictureWidth, hscrollLeft, hscrollWidth;
  bool operator==(const Geometry&) const = default;
};

Geometry viewport(const Form1& f) {
  return {f.Picture1.left(), f.Picture1.width(), f.HScroll1.left(), f.HScroll1.width()};
}

}  // namespace

// ---------------------------------------------------------------- control panel

TEST_F(Form1Test, HidingTheEditingPanelGivesItsRoomToThePicture) {
  Form1& f = start();
  writeJpeg(QStringLiteral("grande.jpg"), 1300, 900);
  writeBytes(QStringLiteral("grande.PTS"), "\"Madrid\",100,150\r\n");
  f.CargaGrafico(QStringLiteral("grande.jpg"));
  const Geometry before = viewport(f);
  tktest::type(f.Text1, QStringLiteral("Lago"));
  tktest::mouseDown(f.Image1, tk::LeftButton, 3000, 3000);
  f.HScroll1.setValue(30);

  tktest::click(f.Command7);
  EXPECT_EQ(f.MandosNormal, 0);
  EXPECT_EQ(f.Command7.caption(), "Mostrar Mandos");
  EXPECT_FALSE(f.Image3.visible());
  for (tk::Control* c : std::initializer_list<tk::Control*>{&f.Text1, &f.List1, &f.File1, &f.Command4, &f.Shape2})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  // The viewport's left edge moves to the column's, its right edge stays.
  EXPECT_EQ(viewport(f), (Geometry{45, 12780 + 1815 + 300, 45, 12780 + 1815 + 300}));
  EXPECT_EQ(f.Picture1.left() + f.Picture1.width(), 45 + 14895);
  // The picture is laid out again: back at its corner, the marker with it.
  EXPECT_EQ(f.HScroll1.value(), 0);
  EXPECT_EQ(f.PPuntos[0].left(), 1373);
  EXPECT_TRUE(f.PPuntos[0].visible());

  tktest::click(f.Command7);
  EXPECT_EQ(f.MandosNormal, 1);
  EXPECT_EQ(f.Command7.caption(), "Ocultar Mandos");
  EXPECT_TRUE(f.Text1.visible());
  EXPECT_TRUE(f.Shape3.visible());
  EXPECT_EQ(viewport(f), before);
}

TEST_F(Form1Test, WithThePanelHiddenNoPlaceIsMarked) {
  Form1& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 300, 200);
  f.CargaGrafico(QStringLiteral("m.jpg"));
  f.Text1.setText(QStringLiteral("Lago"));
  tktest::click(f.Command7);
  tktest::mouseDown(f.Image1, tk::LeftButton, 600, 600);
  EXPECT_FALSE(f.Image3.visible());
  EXPECT_EQ(f.PosX, 600);
}

// ---------------------------------------------------------------- welcome window

TEST_F(Form1Test, StartUpWaitsForTheWelcomeWindow) {
  bool mainShownWhileWaiting = false;
  services.whileWaiting = [&] { mainShownWhileWaiting = form->visible() && form->form3.visible(); };
  Form1& f = start({1024, 768}, false);
  EXPECT_EQ(services.waits, 1);
  EXPECT_TRUE(mainShownWhileWaiting);
  EXPECT_TRUE(services.conditionHeldAfterWait) << "nobody dismissed it yet";
  EXPECT_EQ(f.form3.Existe, 1);
  // Centred on the screen.
  EXPECT_EQ(f.form3.left() + f.form3.clientWidth() / 2, 1024 * 15 / 2);
}

TEST_F(Form1Test, AceptarLeavesTheMainWindowAsItWas) {
  Form1& f = start({1024, 768}, false);
  const QString folderBefore = f.Dir1.path();
  tktest::click(f.form3.Command1);
  EXPECT_EQ(f.form3.Existe, 0);
  EXPECT_FALSE(f.form3.visible());
  EXPECT_EQ(f.Dir1.path(), folderBefore);
  EXPECT_EQ(f.GraficoActual, "");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(Form1Test, InformacionOpensTheDemonstration) {
  QDir(folder.path()).mkpath(QStringLiteral("Demo"));
  writeGif(QStringLiteral("Demo/Inicio.gif"));
  writeBytes(QStringLiteral("Demo/Inicio.PTS"), "\"Madrid\",100,150\r\n\"*Europa.gif\",20,20\r\n");
  Form1& f = start({1024, 768}, false);
  tktest::click(f.form3.Command3);
  const QString demo = QDir::toNativeSeparators(path(QStringLiteral("Demo")));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(f.File1.path(), demo);
  EXPECT_EQ(f.Dir1.path(), demo);
  EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("Demo")));
  EXPECT_EQ(f.GraficoActual, demo + QStringLiteral("/Inicio.gif"));
  EXPECT_EQ(f.Label4.caption(), "2");
  EXPECT_EQ(f.form3.Existe, 0);
  EXPECT_FALSE(f.form3.visible());
}

TEST_F(Form1Test, InformacionWithoutDemoLooksInTheStartFolder) {
  struct Row {
    const char* name;
    bool pictureHere;
    QStringList messages;
  };
  const Row rows[] = {
      {"picture in the start folder", true, {"No se encuentra el archivo de inicio"}},
      {"no picture anywhere", false, {"No se encuentra el archivo de inicio", "Error cargando archivo"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QFile::remove(path(QStringLiteral("Inicio.gif")));
    if (row.pictureHere) writeGif(QStringLiteral("Inicio.gif"));
    Form1& f = start({1024, 768}, false);
    services.messageBoxes.clear();
    tktest::click(f.form3.Command3);
    QStringList messages;
    for (const tk::MessageBoxCall& box : services.messageBoxes) messages << box.text;
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(services.messageBoxes.first().title, "Error");
    EXPECT_EQ(f.File1.path(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(f.Image1.hasPicture(), row.pictureHere);
    EXPECT_FALSE(f.form3.visible());
    EXPECT_EQ(f.form3.Existe, 0);
  }
}

TEST_F(Form1Test, ClosingTheWelcomeWindowByTheWindowSystemEndsTheWait) {
  Form1& f = start({1024, 768}, false);
  tktest::closeWindow(f.form3);
  EXPECT_EQ(f.form3.Existe, 0);
  EXPECT_FALSE(f.form3.visible());
}
