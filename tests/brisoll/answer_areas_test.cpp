// SPDX-License-Identifier: GPL-3.0-or-later
// Answer areas in the window: drawn by clicks, taken from a region of one colour,
// removed, saved beside the picture, and judged in the blank-map test.

#include "test_mode_fixture.h"

#include <QPainter>

using namespace brisoll;
using namespace brisoll::examen;
using namespace comun;

namespace {

// The fixture for answer-area tests. Its helpers open the two-region picture, choose a point,
// click picture pixels, start a one-question test and read the counters.
class AnswerAreas : public TestMode {
 protected:
  // A picture of two flat regions on white, with a point in each and one outside.
  VentanaPrincipal& abreConRegiones() {
    VentanaPrincipal& f = start();
    f.reloj.setEnabled(false);
    // The red rectangle covers pixels 50–249 by 50–199 and the green one 300–499 by 50–199. Rojo
    // (150,125) lies in red, Verde (400,125) in green and Faro (150,350) on white.
    QImage dibujo(600, 420, QImage::Format_RGB32);
    dibujo.fill(Qt::white);
    QPainter p(&dibujo);
    p.fillRect(QRect(50, 50, 200, 150), QColor(220, 60, 60));
    p.fillRect(QRect(300, 50, 200, 150), QColor(60, 160, 60));
    p.end();
    // Quality 95 keeps the flat regions close to one colour for the wand. The wrapper is needed
    // because ASSERT_TRUE cannot be used in a function that returns a reference.
    ASSERT_TRUE_OR(dibujo.save(path(QStringLiteral("plano.jpg")), "JPG", 95));
    // The points file has the picture's base name, and cargaImagen loads it together with the
    // picture.
    writeBytes(QStringLiteral("plano.PTS"), comun::RegistroDePunto(QStringLiteral("Rojo"), 150, 125) +
                                                comun::RegistroDePunto(QStringLiteral("Verde"), 400, 125) +
                                                comun::RegistroDePunto(QStringLiteral("Faro"), 150, 350));
    f.cargaImagen(path(QStringLiteral("plano.jpg")));
    return f;
  }

  // Chooses point `i` in the list, as a click on its row does.
  void elige(int i) {
    tktest::clickItem(form->edicion.listaPuntos, i);
    ASSERT_EQ(form->edicion.listaPuntos.listIndex(), i);
  }

  void pulsaPixel(int boton, double x, double y) {
    // A picture pixel becomes a widget position through 15 units per pixel and the zoom: pixel 40
    // at zoom 1 gives 600.
    tktest::mouseDown(form->imagen, boton, x * 15 * form->vista.zoom, y * 15 * form->vista.zoom);
  }

  void comienza(ModoTest modo, const QString& solo) {
    // The mode's option is ticked before Test is pressed. preguntaSolo then narrows the test to
    // one name, so the point asked is known.
    form->modos.opcionesModo[static_cast<int>(modo)].setValue(true);
    tktest::click(form->botonTest);
    ASSERT_EQ(form->examen.modo(), modo);
    form->practica.preguntaSolo({solo});
    ASSERT_EQ(form->examen.nombrePreguntado(), solo);
  }

  // The three test counters, joined by spaces. The tests read them as asked, right and percentage,
  // as in "1 1 100".
  QString cifras() const {
    QStringList c;
    for (int i = 0; i < 3; ++i) c << form->cifrasTest[i].caption();
    return c.join(QLatin1Char(' '));
  }

  // GoogleTest's ASSERT returns nothing, and these helpers return the window.
  static void ASSERT_TRUE_OR(bool ok) { ASSERT_TRUE(ok); }
};

TEST_F(AnswerAreas, APolygonIsDrawnByClicksMendedByARightClickAndSavedWithThePoints) {
  VentanaPrincipal& f = abreConRegiones();
  EXPECT_TRUE(tktest::onScreen(f.zonas.botonDibujarZona));
  // The draw button is on screen but stays disabled until a point is chosen.
  EXPECT_FALSE(f.zonas.botonDibujarZona.enabled()) << "no point chosen yet";
  elige(0);
  EXPECT_TRUE(f.zonas.botonDibujarZona.enabled());
  EXPECT_TRUE(f.zonas.botonVarita.enabled());
  EXPECT_FALSE(f.zonas.botonQuitarZona.enabled()) << "the point has no area to remove";

  tktest::click(f.zonas.botonDibujarZona);
  // Three corners; the right click then takes away the last one, (555,380).
  pulsaPixel(tk::LeftButton, 40, 40);
  pulsaPixel(tk::LeftButton, 260, 40);
  pulsaPixel(tk::LeftButton, 555, 380);
  pulsaPixel(tk::RightButton, 0, 0);
  EXPECT_EQ(f.zonas.trazo.size(), 2) << "a right click takes the last corner away";
  // With false, cierraTrazo tries to close the trace and returns false, because two corners
  // enclose nothing.
  EXPECT_FALSE(f.zonas.cierraTrazo(false)) << "two corners enclose nothing";
  pulsaPixel(tk::LeftButton, 260, 210);
  pulsaPixel(tk::LeftButton, 40, 210);
  EXPECT_FALSE(f.dibujo.hayCambios) << "nothing is the point's until the polygon is closed";
  // The double click lands on the last corner, (40,210), and the polygon is stored with four
  // corners, so it adds none.
  tktest::doubleClick(f.imagen, 40 * 15 * f.vista.zoom, 210 * 15 * f.vista.zoom);

  ASSERT_NE(f.dibujo.punto(0).zona(), nullptr);
  // Corners are stored as x,y pairs joined by semicolons, in clicking order.
  EXPECT_EQ(f.dibujo.punto(0).zona()->partes[0].coordenadas(), QStringLiteral("40,40;260,40;260,210;40,210"));
  EXPECT_TRUE(f.dibujo.hayCambios);
  EXPECT_TRUE(f.zonas.botonQuitarZona.enabled());
  EXPECT_EQ(f.marcadores.areas().size(), 1U) << "the area shows on the layer of marks";
  // Closing a polygon puts the tool back to none, so the next click does not start another trace.
  EXPECT_EQ(f.zonas.herramienta, HerramientasDeZona::Herramienta::Ninguna);

  // Escape gives a polygon up; the area stays as it was.
  tktest::click(f.zonas.botonDibujarZona);
  // One corner is started and then dropped with Escape; the area closed before keeps its single
  // part.
  pulsaPixel(tk::LeftButton, 1, 1);
  EXPECT_TRUE(f.teclado.alTeclearEnImagen(Qt::Key_Escape, 0));
  EXPECT_TRUE(f.zonas.trazo.isEmpty());
  EXPECT_EQ(f.dibujo.punto(0).zona()->partes.size(), 1U);

  // Saving writes the areas beside the picture: the quoted name, the shape and the corners, ending
  // with CRLF.
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_EQ(readBytes(QStringLiteral("plano.ZON")), "\"Rojo\",polygon,40,40;260,40;260,210;40,210\r\n");

  // Removing the area is undone and then redone, so it is gone again when saving, and saving then
  // deletes the .ZON file.
  tktest::click(f.zonas.botonQuitarZona);
  EXPECT_EQ(f.dibujo.punto(0).zona(), nullptr);
  EXPECT_TRUE(f.marcadores.areas().empty());
  f.edicion.alPulsarDeshacer();
  EXPECT_NE(f.dibujo.punto(0).zona(), nullptr) << "undo brings the area back";
  f.edicion.alPulsarRehacer();
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("plano.ZON")))) << "no area left, no file";
}

TEST_F(AnswerAreas, TheWandTakesAFlatRegionAndShiftAddsAnotherPart) {
  VentanaPrincipal& f = abreConRegiones();
  elige(1);
  tktest::click(f.zonas.botonVarita);
  // A click inside the green region takes that region as Verde's area.
  pulsaPixel(tk::LeftButton, 320, 180);
  const Zona* zona = f.dibujo.punto(1).zona();
  ASSERT_NE(zona, nullptr);
  ASSERT_EQ(zona->partes.size(), 1U);
  const QRect caja = zona->partes[0].limites();
  // Each edge may be 2 pixels off the drawn rectangle, which allows for JPEG blur and for the
  // right edge at 499 or 500.
  EXPECT_LE(std::abs(caja.left() - 300), 2) << caja.left();
  EXPECT_LE(std::abs(caja.right() - 500), 2) << caja.right();
  EXPECT_LE(std::abs(caja.top() - 50), 2) << caja.top();
  EXPECT_LE(std::abs(caja.bottom() - 200), 2) << caja.bottom();
  EXPECT_TRUE(zona->contiene({400, 125}));
  EXPECT_FALSE(zona->contiene({150, 125})) << "the red region is another";

  tktest::click(f.zonas.botonVarita);
  // Called directly so that a modifier can be passed. The message reads the 1 as Shift, which adds
  // the red region as a second part rather than replacing the first.
  f.alPulsarImagen(tk::LeftButton, 1, 100 * 15 * float(f.vista.zoom), 100 * 15 * float(f.vista.zoom));
  ASSERT_EQ(f.dibujo.punto(1).zona()->partes.size(), 2U) << "Shift adds the red region as a second part";
}

TEST_F(AnswerAreas, TheBlankMapJudgesByTheAreaAndShowsWhereItLay) {
  // Each rectangle gives corner and size, so Rojo's 50,50;200,150 covers the red region. Lines end
  // in LF alone here and are still read.
  writeBytes(QStringLiteral("plano.ZON"), "\"Rojo\",rectangle,50,50;200,150\n\"Verde\",rectangle,300,50;200,150\n");
  VentanaPrincipal& f = abreConRegiones();
  ASSERT_NE(f.dibujo.punto(0).zona(), nullptr);

  // Right, far from the point but inside its area: the area shows blue, no ball.
  comienza(ModoTest::MapaMudo, QStringLiteral("Rojo"));
  // (60,190) is inside the red area but far from Rojo's point at (150,125), so only the area makes
  // the answer right.
  pulsaPixel(tk::LeftButton, 60, 190);
  EXPECT_EQ(cifras(), "1 1 100");
  ASSERT_EQ(f.marcadores.areas().size(), 1U);
  // A right answer outlines the area in blue and shows no marker ball and no direction label.
  EXPECT_EQ(f.marcadores.areas()[0].outline, QColor(0x00, 0x30, 0xc0));
  EXPECT_FALSE(tktest::onScreen(f.marcadores[0]));
  EXPECT_FALSE(tktest::onScreen(f.zonas.rotuloDireccion));
  tktest::click(f.botonTerminarTest);

  // Wrong, in the other area: red, a line to its edge and the way in words.
  comienza(ModoTest::MapaMudo, QStringLiteral("Rojo"));
  // (450,100) lies in the green area, so the answer is wrong. The red area lies west of the click,
  // and the label says so.
  pulsaPixel(tk::LeftButton, 450, 100);
  EXPECT_EQ(cifras(), "1 0 0");
  ASSERT_EQ(f.marcadores.areas().size(), 1U);
  EXPECT_EQ(f.marcadores.areas()[0].outline, QColor(0xc0, 0x00, 0x00));
  EXPECT_TRUE(tktest::onScreen(f.lineaFallo));
  EXPECT_TRUE(tktest::onScreen(f.zonas.rotuloDireccion));
  EXPECT_EQ(f.zonas.rotuloDireccion.caption(), QStringLiteral("Estaba al oeste"));
  tktest::click(f.botonTerminarTest);
  EXPECT_FALSE(f.marcadores.areas().empty()) << "back in editing, every area shows again";

  // Near the edge, outside it and within the tolerance: right.
  comienza(ModoTest::MapaMudo, QStringLiteral("Rojo"));
  // (150,230) is 30 pixels below the red area's bottom at 200, outside it but within the
  // tolerance.
  pulsaPixel(tk::LeftButton, 150, 230);
  EXPECT_EQ(cifras(), "1 1 100");
  tktest::click(f.botonTerminarTest);

  // Typing the name: the asked area is outlined instead of its ball.
  comienza(ModoTest::EscribirNombre, QStringLiteral("Verde"));
  // When the name is typed, the asked point's marker hides and its area is outlined with a fully
  // transparent fill.
  EXPECT_FALSE(tktest::onScreen(f.marcadores[1]));
  ASSERT_EQ(f.marcadores.areas().size(), 1U);
  EXPECT_EQ(f.marcadores.areas()[0].fill.alpha(), 0);
}

TEST_F(AnswerAreas, ABadLineOfTheAreasFileIsToldOnceAndTheOthersAreUsed) {
  writeBytes(QStringLiteral("plano.ZON"),
             "\"Rojo\",rectangle,50,50;200,150\n\"Nadie\",circle,1,1;1\n\"Verde\",elipse,1,1;1\n");
  const qsizetype antes = services.messageBoxes.size();
  VentanaPrincipal& f = abreConRegiones();
  ASSERT_EQ(services.messageBoxes.size(), antes + 1);
  EXPECT_TRUE(services.messageBoxes.last().text.contains(QStringLiteral("plano.ZON")));
  EXPECT_TRUE(services.messageBoxes.last().text.contains(QStringLiteral("la 2:")));
  EXPECT_NE(f.dibujo.punto(0).zona(), nullptr);
}

// Y grows downward, so a negative y is north. (10,-3) leans a little north but still reads east,
// so each of the eight words covers a sector around its own axis.
TEST_F(AnswerAreas, TheDirectionIsOneOfEightWithNorthUp) {
  VentanaPrincipal& f = abreConRegiones();
  const struct {
    QPointF hacia;
    const char* texto;
  } filas[] = {
      {{0, -10}, "Estaba al norte"},   {{10, -10}, "Estaba al noreste"},   {{10, 0}, "Estaba al este"},
      {{10, 10}, "Estaba al sureste"}, {{0, 10}, "Estaba al sur"},         {{-10, 10}, "Estaba al suroeste"},
      {{-10, 0}, "Estaba al oeste"},   {{-10, -10}, "Estaba al noroeste"}, {{10, -3}, "Estaba al este"},
  };
  for (const auto& fila : filas) {
    // The label gives the direction of the second point as seen from the first, here always
    // (100,100).
    f.zonas.muestraDireccion({100, 100}, QPointF(100, 100) + fila.hacia);
    EXPECT_EQ(f.zonas.rotuloDireccion.caption(), QString::fromUtf8(fila.texto));
  }
}

}  // namespace
