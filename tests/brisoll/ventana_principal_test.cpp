// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

// A folder with a few pictures and other files, current while the window starts.
class StartedForm : public ::testing::Test {
 protected:
  // Writes four empty files so that the file list has picture and non-picture names to filter,
  // then makes the folder current before the window starts.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"mapa.gif", "Rio.JPG", "notas.txt", "plano.jpeg"}) {
      QFile f(folder.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // TearDown puts this directory back.
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  void TearDown() override {
    // Destroys the window while the test folder is still current, and only then restores the old
    // directory.
    form.reset();
    QDir::setCurrent(previous);
  }
  VentanaPrincipal& start(QSizeF screenPixels = {1024, 768}) {
    // Fakes a screen size in twips at 15 per pixel, so 1024 x 768 becomes 15360 x 11520.
    services.screen = screenPixels * 15.0;
    form = std::make_unique<VentanaPrincipal>();
    form->arranca();
    return *form;
  }

  tktest::FakeServices services;
  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<VentanaPrincipal> form;
};

}  // namespace

TEST_F(StartedForm, ViewportIsLaidOutFromTheScreen) {
  struct Row {
    const char* name;
    QSizeF screen;
    double picture1Width, picture1Height, vscrollLeft, hscrollTop, bannerWidth;
  };
  // Going from 1024 to 1280 pixels wide and from 768 to 1024 high adds 256 pixels, which is 3840
  // twips, in each direction. For example, 12780 + 3840 = 16620 and 10440 + 3840 = 14280, so every
  // width and position here moves by exactly that amount.
  const Row rows[] = {
      {"1024 x 768", {1024, 768}, 12780, 9975, 14955, 10440, 13035},
      {"1280 x 1024", {1280, 1024}, 16620, 13815, 18795, 14280, 16875},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = start(row.screen);
    // The window fills the faked screen, starting at its top-left corner.
    EXPECT_EQ(f.width(), row.screen.width() * 15);
    EXPECT_EQ(f.height(), row.screen.height() * 15);
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    EXPECT_EQ(f.visor.width(), row.picture1Width);
    EXPECT_EQ(f.visor.height(), row.picture1Height);
    EXPECT_EQ(f.zoom.barraVertical.left(), row.vscrollLeft);
    EXPECT_EQ(f.zoom.barraVertical.height(), row.picture1Height);
    EXPECT_EQ(f.zoom.barraHorizontal.top(), row.hscrollTop);
    EXPECT_EQ(f.zoom.barraHorizontal.width(), row.picture1Width);
    EXPECT_EQ(f.cartel.width(), row.bannerWidth);
    // The picture control stays the same size whatever the screen.
    EXPECT_EQ(f.imagen.width(), 9675);
    EXPECT_EQ(f.imagen.height(), 7305);
  }
}

TEST_F(StartedForm, StartsInEditingModeWithAnEmptyPointSet) {
  VentanaPrincipal& f = start();
  EXPECT_EQ(f.caption(), "Brisoll 2.0");
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.dibujo.cuantos(), 0);
  // The loop below checks all 50 markers and points because Capacidad is 50.
  EXPECT_EQ(comun::Lamina::Capacidad, 50);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "0");
  EXPECT_EQ(f.dibujo.imagenActual, "");
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_FALSE(f.examen.enCurso());
  EXPECT_TRUE(f.vista.mandosEdicionVisibles);
  EXPECT_TRUE(f.vista.mandosTestVisibles);
  // Test number 1 matches the owl at index 1 being the only one visible, which is checked at the
  // end.
  EXPECT_EQ(f.examen.buho(), 1);
  EXPECT_FALSE(f.zoom.barraHorizontal.enabled());
  EXPECT_FALSE(f.zoom.barraVertical.enabled());
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(f.marcadores[i].visible()) << i;
    EXPECT_FALSE(f.dibujo.punto(i).esEnlace()) << i;
  }
  // None of the test panel's controls or the three ball pictures is on screen while editing.
  for (tk::Control* hidden : std::initializer_list<tk::Control*>{
           &f.cifrasTest[0], &f.cifrasTest[1], &f.cifrasTest[2], &f.cifrasTest[3], &f.rotulosTest[0], &f.rotulosTest[1],
           &f.rotulosTest[2], &f.rotulosTest[3], &f.buho.marcoBuho, &f.botonReiniciarTest, &f.botonTerminarTest,
           &f.bolaAmarilla, &f.bolaRoja, &f.bolaAzul})
    EXPECT_FALSE(tktest::onScreen(*hidden)) << hidden->name().toStdString();
  EXPECT_FALSE(tktest::onScreen(f.marcaLugar));
  for (tk::Control* shown : std::initializer_list<tk::Control*>{
           &f.edicion.cajaNombre, &f.edicion.botonAnadir, &f.edicion.botonGrabarPuntos, &f.edicion.botonEliminar,
           &f.botonTest, &f.textos.botonZuvovidodara, &f.botonMandos, &f.botonSalir, &f.edicion.listaPuntos,
           &f.navegador.listaCarpetas, &f.navegador.listaUnidades, &f.navegador.listaArchivos, &f.cartel, &f.visor,
           &f.fondoDatos, &f.navegador.fondoArchivos})
    EXPECT_TRUE(tktest::onScreen(*shown)) << shown->name().toStdString();
  // The owl of the first test is the pleased one, waiting inside the hidden frame.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.buho.buhos[i].visible(), i == 1) << i;
}

TEST_F(StartedForm, BrowsesTheFolderItWasStartedIn) {
  VentanaPrincipal& f = start();
  // The window reports the folder as an absolute path with the platform's own separators.
  const QString started = QDir::toNativeSeparators(QDir(folder.path()).absolutePath());
  EXPECT_EQ(f.navegador.listaCarpetas.path(), started);
  EXPECT_EQ(f.navegador.listaArchivos.path(), started);
  EXPECT_EQ(f.navegador.carpetas.inicio, started);
  EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath());
  QStringList files;
  for (int i = 0; i < f.navegador.listaArchivos.listCount(); ++i) files << f.navegador.listaArchivos.list(i);
  // Only mapa.gif and Rio.JPG match the "*.jpg;*.gif" pattern. The match ignores case, so Rio.JPG
  // is listed, while plano.jpeg and notas.txt are left out.
  EXPECT_EQ(files, QStringList({"mapa.gif", "Rio.JPG"}));
}

TEST_F(StartedForm, TestPanelStandsInTheDataEntryColumn) {
  VentanaPrincipal& f = start();
  // Every number and label of the test panel starts at the same left edge, 105.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.cifrasTest[i].left(), 105) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(f.rotulosTest[i].left(), 105) << i;
  EXPECT_EQ(f.buho.marcoBuho.left(), 105);
  EXPECT_EQ(f.botonReiniciarTest.left(), 45);
  EXPECT_EQ(f.botonTerminarTest.left(), 45);
}

// The captions are the program's own words, each within its control's width.
TEST_F(StartedForm, EveryCaptionIsTheProgramsOwnAndFitsItsControl) {
  VentanaPrincipal& f = start();
  const std::pair<tk::Control*, const char*> captions[] = {
      {&f.edicion.botonAnadir, "Añadir"},
      {&f.edicion.botonGrabarPuntos, "Grabar Archivo .PTS"},
      {&f.edicion.botonEliminar, "Eliminar"},
      {&f.botonTest, "TEST"},
      {&f.botonReiniciarTest, "Reiniciar Test"},
      {&f.botonTerminarTest, "Terminar Test"},
      {&f.textos.botonZuvovidodara, "Zuvovidodara"},
      {&f.botonMandos, "Ocultar Mandos"},
      {&f.botonSalir, "X"},
      {&f.edicion.rotuloNombre, "Nombre del Punto:"},
      {&f.edicion.rotuloMemorizados, "Memorizados:"},
      {&f.rotulosTest[0], "Pregunta Nº"},
      {&f.rotulosTest[1], "Número de Aciertos"},
      {&f.rotulosTest[2], "Porcentaje Aciertos"},
      {&f.rotulosTest[3], "Segundos"},
      {&f.buho.casillaBuho, "Profesor Buho"},
  };
  for (const auto& [control, expected] : captions) {
    SCOPED_TRACE(control->name().toStdString());
    QString caption;
    // Each control is one of the three kinds, so exactly one cast supplies the caption.
    if (auto* label = dynamic_cast<tk::Label*>(control)) caption = label->caption();
    if (auto* button = dynamic_cast<tk::Button*>(control)) caption = button->caption();
    if (auto* box = dynamic_cast<tk::CheckBox*>(control)) caption = box->caption();
    EXPECT_EQ(caption, QString::fromUtf8(expected));
    const bool label = dynamic_cast<tk::Label*>(control) != nullptr;
    // The amount reserved beside the text is 22 for the check box, 0 for labels and 8 for buttons.
    const int reserved = control == &f.buho.casillaBuho ? 22 : label ? 0 : 8;
    EXPECT_TRUE(tktest::captionFits(*control, caption, reserved));
  }
  EXPECT_EQ(f.textos.editor().caption(), "Texto asociado al punto");
}

TEST_F(StartedForm, ControlsCarryTheirNamesTipsAndTabOrder) {
  VentanaPrincipal& f = start();
  // The marker array's widget is found by the name "marcadores", and each element is named with
  // its index in brackets.
  EXPECT_EQ(f.widget()->findChild<QWidget*>(QStringLiteral("marcadores")), f.marcadores.widget());
  EXPECT_EQ(f.marcadores[49].name(), "marcadores(49)");
  EXPECT_EQ(f.edicion.cajaNombre.toolTip(), "Nombre del punto de la imagen que se quiere memorizar.");
  EXPECT_EQ(f.edicion.cajaNombre.widget()->accessibleName(), "Nombre del Punto:");
  EXPECT_EQ(f.botonSalir.toolTip(), "Salir del programa.");
  EXPECT_EQ(f.marcaLugar.toolTip(), "Ubicación de próximo punto a añadir");
  EXPECT_EQ(f.buho.buhos[4].toolTip(), "Me matas");
  // This pattern is what leaves plano.jpeg and notas.txt out of the file list in the browsing
  // test.
  EXPECT_EQ(f.navegador.listaArchivos.pattern(), "*.jpg;*.gif");
  EXPECT_EQ(f.buho.casillaBuho.value(), 1);
  EXPECT_EQ(f.cartel.caption(), " ");
  tktest::focusWindow(f);
  // Each pair says which control gets focus after Tab from the first. From botonEliminar focus
  // goes to listaCarpetas, and from botonSalir it wraps back to listaPuntos.
  const std::pair<tk::Control*, tk::Control*> tabs[] = {{&f.edicion.cajaNombre, &f.edicion.botonAnadir},
                                                        {&f.edicion.botonAnadir, &f.edicion.botonGrabarPuntos},
                                                        {&f.edicion.botonEliminar, &f.navegador.listaCarpetas},
                                                        {&f.botonSalir, &f.edicion.listaPuntos}};
  for (const auto& [from, to] : tabs) {
    tktest::pressTab(*from);
    EXPECT_EQ(f.focusedControl(), to) << from->name().toStdString();
  }
}

// ---------------------------------------------------------------- exit

TEST_F(StartedForm, ExitAsksOnlyWithUnsavedChanges) {
  // Each row chooses between the X button and the window system's close box, whether there are
  // unsaved changes, the scripted answers, how many boxes are expected and whether the program
  // ends.
  struct Row {
    const char* name;
    bool byWindowSystem;
    int16_t cambios;
    std::deque<int> answers;
    int boxes;
    bool ends;
  };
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
    VentanaPrincipal& f = start();
    // The fake services are shared by every row, so the boxes, end calls and answers are reset
    // after each new start.
    services.messageBoxes.clear();
    services.endProgramCalls = 0;
    services.messageBoxAnswers = row.answers;
    // Puts one point in both the list and the drawing so that a Cancel can be shown to keep it.
    f.edicion.listaPuntos.addItem(QStringLiteral("Madrid"));
    f.dibujo.anade({QStringLiteral("Madrid"), 0, 0});
    // A nonzero value marks unsaved changes, and only then is the question asked.
    f.dibujo.hayCambios = row.cambios;
    if (row.byWindowSystem)
      tktest::closeWindow(f);
    else
      tktest::click(f.botonSalir);
    ASSERT_EQ(services.messageBoxes.size(), row.boxes);
    if (row.boxes) {
      const tk::MessageBoxCall& box = services.messageBoxes.first();
      EXPECT_EQ(box.text, "Hay cambios sin salvar ¿Salir de todos modos?");
      EXPECT_EQ(box.title, "Atención");
      EXPECT_EQ(box.buttons, tk::Buttons::OkCancel);
      EXPECT_EQ(box.icon, tk::Icon::None);
    }
    EXPECT_EQ(services.endProgramCalls, row.ends ? 1 : 0);
    // The X button ends the program without hiding the window. The close box hides it only when
    // the program ends, and a Cancel leaves it shown.
    EXPECT_EQ(f.visible(), !row.ends || !row.byWindowSystem);
    // Cancel keeps the points and the guard.
    EXPECT_EQ(f.edicion.listaPuntos.list(0), "Madrid");
    // No answer changes the unsaved-changes mark, so a Cancel leaves the guard for the next exit.
    EXPECT_EQ(f.dibujo.hayCambios, row.cambios);
  }
}

TEST_F(StartedForm, ExitHidesTheTextViewer) {
  VentanaPrincipal& f = start();
  // Shows the viewer directly so the test can check that the X button closes it as well as ending
  // the program.
  f.textos.visor().show();
  tktest::click(f.botonSalir);
  EXPECT_FALSE(f.textos.visor().visible());
  EXPECT_EQ(services.endProgramCalls, 1);
}
