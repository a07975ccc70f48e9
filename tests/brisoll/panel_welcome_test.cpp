// SPDX-License-Identifier: GPL-3.0-or-later
#include "ventana_principal_fixture.h"

#include <QTest>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

struct Geometry {
  double pictureLeft, pictureWidth, hscrollLeft, hscrollWidth;
  bool operator==(const Geometry&) const = default;
};

Geometry viewport(const VentanaPrincipal& f) {
  return {f.visor.left(), f.visor.width(), f.zoom.barraHorizontal.left(), f.zoom.barraHorizontal.width()};
}

}  // namespace

// ---------------------------------------------------------------- control panel

TEST_F(VentanaPrincipalTest, HidingTheEditingPanelGivesItsRoomToThePicture) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("grande.jpg"), 1300, 900);
  writeBytes(QStringLiteral("grande.PTS"), "\"Madrid\",100,150\r\n");
  f.cargaImagen(QStringLiteral("grande.jpg"));
  const Geometry before = viewport(f);
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  tktest::mouseDown(f.imagen, tk::LeftButton, 3000, 3000);
  f.zoom.barraHorizontal.setValue(30);

  tktest::click(f.botonMandos);
  EXPECT_FALSE(f.vista.mandosEdicionVisibles);
  EXPECT_EQ(f.botonMandos.caption(), "Mostrar Mandos");
  EXPECT_FALSE(f.marcaLugar.visible());
  for (tk::Control* c : std::initializer_list<tk::Control*>{&f.edicion.cajaNombre, &f.edicion.listaPuntos,
                                                            &f.navegador.listaArchivos, &f.botonTest, &f.fondoDatos})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  // The viewport's left edge moves to the column's, its right edge stays.
  EXPECT_EQ(viewport(f), (Geometry{45, 12780 + 1815 + 300, 45, 12780 + 1815 + 300}));
  EXPECT_EQ(f.visor.left() + f.visor.width(), 45 + 14895);
  // The picture is laid out again: back at its corner, the marker with it.
  EXPECT_EQ(f.zoom.barraHorizontal.value(), 0);
  EXPECT_EQ(f.marcadores[0].left(), 1373);
  EXPECT_TRUE(f.marcadores[0].visible());

  tktest::click(f.botonMandos);
  EXPECT_TRUE(f.vista.mandosEdicionVisibles);
  EXPECT_EQ(f.botonMandos.caption(), "Ocultar Mandos");
  EXPECT_TRUE(f.edicion.cajaNombre.visible());
  EXPECT_TRUE(f.navegador.fondoArchivos.visible());
  EXPECT_EQ(viewport(f), before);
}

TEST_F(VentanaPrincipalTest, WithThePanelHiddenNoPlaceIsMarked) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 300, 200);
  f.cargaImagen(QStringLiteral("m.jpg"));
  f.edicion.cajaNombre.setText(QStringLiteral("Lago"));
  tktest::click(f.botonMandos);
  tktest::mouseDown(f.imagen, tk::LeftButton, 600, 600);
  EXPECT_FALSE(f.marcaLugar.visible());
  EXPECT_EQ(f.vista.clicX, 600);
}

// ---------------------------------------------------------------- welcome window

TEST_F(VentanaPrincipalTest, StartUpWaitsForTheWelcomeWindow) {
  bool mainShownWhileWaiting = false;
  services.whileWaiting = [&] { mainShownWhileWaiting = form->visible() && form->bienvenida.visible(); };
  VentanaPrincipal& f = start({1024, 768}, false);
  EXPECT_EQ(services.waits, 1);
  EXPECT_TRUE(mainShownWhileWaiting);
  EXPECT_TRUE(services.conditionHeldAfterWait) << "nobody dismissed it yet";
  EXPECT_EQ(f.bienvenida.abierta, 1);
  // Centred on the screen.
  EXPECT_EQ(f.bienvenida.left() + f.bienvenida.clientWidth() / 2, 1024 * 15 / 2);
}

TEST_F(VentanaPrincipalTest, AceptarLeavesTheMainWindowAsItWas) {
  VentanaPrincipal& f = start({1024, 768}, false);
  const QString folderBefore = f.navegador.listaCarpetas.path();
  tktest::click(f.bienvenida.botonAceptar);
  EXPECT_EQ(f.bienvenida.abierta, 0);
  EXPECT_FALSE(f.bienvenida.visible());
  EXPECT_EQ(f.navegador.listaCarpetas.path(), folderBefore);
  EXPECT_EQ(f.dibujo.imagenActual, "");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(VentanaPrincipalTest, EnterAcceptsTheWelcomeWindowUnlessInformacionHasTheFocus) {
  QDir(folder.path()).mkpath(QStringLiteral("Demo"));
  writeGif(QStringLiteral("Demo/Inicio.gif"));
  struct Row {
    const char* what;
    Qt::Key key;
    bool focusOnInformacion;
    bool demoOpened;
  };
  const Row rows[] = {
      {"Enter", Qt::Key_Return, false, false},
      {"Enter on the keypad", Qt::Key_Enter, false, false},
      {"Enter on Información", Qt::Key_Return, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    VentanaPrincipal& f = start({1024, 768}, false);
    tktest::focusWindow(f.bienvenida);
    if (row.focusOnInformacion) f.bienvenida.botonInformacion.setFocus();
    QTest::keyClick(f.bienvenida.widget(), row.key);
    EXPECT_EQ(f.bienvenida.abierta, 0);
    EXPECT_FALSE(f.bienvenida.visible());
    EXPECT_EQ(!f.dibujo.imagenActual.isEmpty(), row.demoOpened);
  }
}

TEST_F(VentanaPrincipalTest, InformacionOpensTheDemonstration) {
  QDir(folder.path()).mkpath(QStringLiteral("Demo"));
  writeGif(QStringLiteral("Demo/Inicio.gif"));
  writeBytes(QStringLiteral("Demo/Inicio.PTS"), "\"Madrid\",100,150\r\n\"*Europa.gif\",20,20\r\n");
  VentanaPrincipal& f = start({1024, 768}, false);
  tktest::click(f.bienvenida.botonInformacion);
  const QString demo = QDir::toNativeSeparators(path(QStringLiteral("Demo")));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(f.navegador.listaArchivos.path(), demo);
  EXPECT_EQ(f.navegador.listaCarpetas.path(), demo);
  EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("Demo")));
  EXPECT_EQ(f.dibujo.imagenActual, demo + QStringLiteral("/Inicio.gif"));
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "2");
  EXPECT_EQ(f.bienvenida.abierta, 0);
  EXPECT_FALSE(f.bienvenida.visible());
}

TEST_F(VentanaPrincipalTest, InformacionWithoutDemoLooksInTheStartFolder) {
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
    VentanaPrincipal& f = start({1024, 768}, false);
    services.messageBoxes.clear();
    tktest::click(f.bienvenida.botonInformacion);
    QStringList messages;
    for (const tk::MessageBoxCall& box : services.messageBoxes) messages << box.text;
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(services.messageBoxes.first().title, "Error");
    EXPECT_EQ(f.navegador.listaArchivos.path(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(f.imagen.hasPicture(), row.pictureHere);
    EXPECT_FALSE(f.bienvenida.visible());
    EXPECT_EQ(f.bienvenida.abierta, 0);
  }
}

TEST_F(VentanaPrincipalTest, ClosingTheWelcomeWindowByTheWindowSystemEndsTheWait) {
  VentanaPrincipal& f = start({1024, 768}, false);
  tktest::closeWindow(f.bienvenida);
  EXPECT_EQ(f.bienvenida.abierta, 0);
  EXPECT_FALSE(f.bienvenida.visible());
}
