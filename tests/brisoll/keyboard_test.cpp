// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/navegacion.h"
#include "ventana_principal_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QWidget>
#include <cmath>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// Three points in the .PTS form, each a quoted name and x, y picture pixels ending in CR LF:
// Madrid (100, 150), Sevilla (300, 250) and Bilbao (120, 40).
const QByteArray TresPuntos = "\"Madrid\",100,150\r\n\"Sevilla\",300,250\r\n\"Bilbao\",120,40\r\n";

class KeyboardTest : public VentanaPrincipalTest {
 protected:
  // Writes a 400 × 300 picture with the three points and a text for Madrid alone under the same
  // base name. Loading the picture brings in both files, and focusing the window lets the key
  // presses reach it.
  VentanaPrincipal& startWithPoints() {
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
    writeBytes(QStringLiteral("mapa.PTS"), TresPuntos);
    writeBytes(QStringLiteral("mapa.DEF"), "\"Madrid\",\"La capital.\"\r\n");
    EXPECT_TRUE(f.cargaImagen(QStringLiteral("mapa.jpg")));
    tktest::focusWindow(f);
    return f;
  }
  static QAccessibleInterface* accessible(const tk::Control& control) {
    return QAccessible::queryAccessibleInterface(control.widget());
  }
  // A mark is a child of its layer to a screen reader.
  static QAccessibleInterface* accessible(const tk::Mark& mark) {
    return accessible(mark.layer())->child(mark.index());
  }
  static QString nameOf(const tk::Control& control) { return accessible(control)->text(QAccessible::Name); }
  static QString nameOf(const tk::Mark& mark) { return accessible(mark)->text(QAccessible::Name); }
  // Names the focus for failure messages: a focused marker first, then the focused control,
  // otherwise "nothing".
  static std::string focused(const VentanaPrincipal& f) {
    if (const tk::Mark* mark = tktest::focusedMark(f.marcadores)) return mark->name().toStdString();
    return f.focusedControl() ? f.focusedControl()->name().toStdString() : "nothing";
  }
};

// Arrows move to the nearest marker that way and stay put when there is none. Up from Madrid
// reaches Bilbao, which lies above it, and a second Up stays there. Down comes back to Madrid,
// nearer than Sevilla, and Right and Left move between Madrid and Sevilla.
TEST_F(KeyboardTest, TabReachesAMarkerAndArrowsWalkTheMarkers) {
  VentanaPrincipal& f = startWithPoints();
  tktest::pressTab(f.edicion.listaPuntos);
  EXPECT_EQ(tktest::focusedMark(f.marcadores), &f.marcadores[0]);
  const std::pair<int, const tk::Mark*> steps[] = {
      {Qt::Key_Up, &f.marcadores[2]},    {Qt::Key_Up, &f.marcadores[2]},   {Qt::Key_Down, &f.marcadores[0]},
      {Qt::Key_Right, &f.marcadores[1]}, {Qt::Key_Left, &f.marcadores[0]},
  };
  for (const auto& [key, expected] : steps) {
    tktest::pressKey(key);
    EXPECT_EQ(tktest::focusedMark(f.marcadores), expected) << expected->name().toStdString();
  }
  // Tab comes back to the marker the keyboard was last on, and goes on to the picture.
  tktest::pressKey(Qt::Key_Right);
  tktest::pressTab(f.edicion.listaPuntos);
  // Right from Madrid left the keyboard on Sevilla, marker 1, so Tab returns there.
  EXPECT_EQ(focused(f), "marcadores(1)");
  tktest::pressKey(Qt::Key_Tab);
  EXPECT_EQ(focused(f), "imagen");
  // A click on the picture leaves the keyboard where it was.
  f.edicion.cajaNombre.setFocus();
  tktest::mouseDown(f.imagen, tk::LeftButton, 150, 150);
  EXPECT_EQ(f.focusedControl(), &f.edicion.cajaNombre);
}

// Enter on a marker selects its point in the list, shows its name on the caption, and marks only
// that marker selected for a screen reader.
TEST_F(KeyboardTest, EnterSelectsAndTheOtherKeysActAsTheMouse) {
  VentanaPrincipal& f = startWithPoints();
  f.marcadores[0].setFocus();
  tktest::pressKey(Qt::Key_Return);
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 0);
  EXPECT_EQ(f.cartel.caption(), "Madrid");
  EXPECT_TRUE(accessible(f.marcadores[0])->state().selected);
  EXPECT_FALSE(accessible(f.marcadores[1])->state().selected);
  // Space reads the point's text, as a double click does.
  tktest::pressKey(Qt::Key_Space);
  EXPECT_TRUE(f.textos.visor().visible());
  EXPECT_EQ(f.textos.visor().cajaTexto.text(), "La capital.");
  // Closes the text viewer before the next key, so it is not left open behind the editor.
  f.textos.visor().alPulsarAceptar();
  // Shift+F10 opens the point's text editor, as a right click does; F10 alone does not.
  f.marcadores[1].setFocus();
  tktest::pressKey(Qt::Key_F10);
  EXPECT_FALSE(f.textos.editor().visible());
  tktest::pressKey(Qt::Key_F10, true);
  EXPECT_TRUE(f.textos.editor().visible());
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 1);
}

// The name is typed first. M on the picture shows a cross at the middle of the 400 × 300 picture.
// Shift+Right, Right and Up end at (211, 149), so a shifted step is 10 pixels and a plain one is
// 1. Enter places the mark and returns focus to the name box. There, Enter adds Toledo as the
// fourth point, and Space on the save button appends it to mapa.PTS.
TEST_F(KeyboardTest, APointMarkedNamedAddedAndSavedByKeyboard) {
  VentanaPrincipal& f = startWithPoints();
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Toledo"));
  f.imagen.setFocus();
  tktest::pressKey(Qt::Key_M);
  ASSERT_TRUE(f.teclado.cruz.visible());
  // From the middle of the view: the picture is centred in it, so its middle.
  EXPECT_EQ(f.vista.cruzX, 200);
  EXPECT_EQ(f.vista.cruzY, 150);
  tktest::pressKey(Qt::Key_Right, true);
  tktest::pressKey(Qt::Key_Right);
  tktest::pressKey(Qt::Key_Up);
  tktest::pressKey(Qt::Key_Return);
  EXPECT_FALSE(f.teclado.cruz.visible());
  EXPECT_TRUE(f.marcaLugar.visible());
  EXPECT_EQ(f.focusedControl(), &f.edicion.cajaNombre);
  tktest::pressEnter(f.edicion.cajaNombre);
  ASSERT_EQ(f.dibujo.cuantos(), 4);
  EXPECT_EQ(f.dibujo.punto(3).nombre, "Toledo");
  EXPECT_EQ(f.dibujo.punto(3).x, 211);
  EXPECT_EQ(f.dibujo.punto(3).y, 149);
  EXPECT_EQ(nameOf(f.marcadores[3]), "Toledo");
  f.edicion.botonGrabarPuntos.setFocus();
  tktest::pressKey(Qt::Key_Space);
  EXPECT_TRUE(readBytes(QStringLiteral("mapa.PTS")).endsWith("\"Toledo\",211,149\r\n"));
  // The cross stops at the picture's edges, and Escape takes it away.
  f.imagen.setFocus();
  tktest::pressKey(Qt::Key_M);
  // Thirty shifted steps of 10 would carry the cross past the left edge from the middle, yet it
  // stops at column 0.
  for (int i = 0; i < 30; ++i) tktest::pressKey(Qt::Key_Left, true);
  EXPECT_EQ(f.vista.cruzX, 0);
  tktest::pressKey(Qt::Key_Escape);
  EXPECT_FALSE(f.teclado.cruz.visible());
}

// The cross marks a pixel of the picture: wherever a zoom or a scroll puts the
// picture, the cross is drawn on that pixel, where Enter will mark.
TEST_F(KeyboardTest, TheCrossStaysOnItsPixelThroughZoomAndScroll) {
  VentanaPrincipal& f = startWithPoints();
  f.imagen.setFocus();
  tktest::pressKey(Qt::Key_M);
  ASSERT_TRUE(f.teclado.cruz.visible());
  // The centre of the drawn cross, in the window's twips.
  const auto centreOfCross = [&f] {
    return QPointF(f.teclado.cruz.left() + f.teclado.cruz.width() / 2,
                   f.teclado.cruz.top() + f.teclado.cruz.height() / 2);
  };
  const auto onItsPixel = [&f, &centreOfCross](const char* after) {
    // A picture pixel spans TwipsPerPixel times the zoom in twips. The cross's pixel thus lies at
    // the picture's corner plus its pixel coordinate times that span, and one screen pixel of
    // slack absorbs rounding.
    const double scale = tk::TwipsPerPixel * f.vista.zoom;
    const QPointF expected(f.imagen.left() + f.vista.cruzX * scale, f.imagen.top() + f.vista.cruzY * scale);
    EXPECT_NEAR(centreOfCross().x(), expected.x(), tk::TwipsPerPixel) << after;
    EXPECT_NEAR(centreOfCross().y(), expected.y(), tk::TwipsPerPixel) << after;
  };
  // Away from the middle of the view, which a zoom by the keys keeps in place.
  for (int i = 0; i < 5; ++i) {
    tktest::pressKey(Qt::Key_Left, true);
    tktest::pressKey(Qt::Key_Up, true);
  }
  onItsPixel("shown");
  const QPointF before = centreOfCross();
  // With the cross off the view's middle, a zoom past 2 moves the picture under it, so a cross
  // that stayed put would fail the next check.
  f.zoom.ampliaOReduce(8);
  ASSERT_GT(f.vista.zoom, 2);
  onItsPixel("a zoom");
  EXPECT_NE(centreOfCross(), before) << "the zoom moved the picture under the cross";
  ASSERT_TRUE(f.zoom.barraHorizontal.enabled());
  const double left = f.imagen.left();
  // Moving the horizontal bar shifts the picture, and the cross must shift with it.
  f.zoom.barraHorizontal.setValue(f.zoom.barraHorizontal.value() + 10);
  ASSERT_NE(f.imagen.left(), left);
  onItsPixel("a scroll");
  f.zoom.vuelveATamanoReal();
  onItsPixel("back to the picture as it is");
}

// Outside a test, a marker reads as a focusable button named after its point, with the point's
// text as description. During a test, names and texts would give the answer away, so markers
// become "Punto n" with only a rough position in the picture.
TEST_F(KeyboardTest, AScreenReaderHearsMarkersButNeverTheAnswer) {
  VentanaPrincipal& f = startWithPoints();
  QAccessibleInterface* marcador = accessible(f.marcadores[0]);
  EXPECT_EQ(marcador->role(), QAccessible::Button);
  EXPECT_EQ(marcador->text(QAccessible::Name), "Madrid");
  EXPECT_EQ(marcador->text(QAccessible::Description), "La capital.");
  EXPECT_FALSE(marcador->rect().isEmpty());
  EXPECT_TRUE(marcador->state().focusable);
  EXPECT_EQ(accessible(f.imagen)->role(), QAccessible::Graphic);

  tktest::click(f.botonTest);
  ASSERT_TRUE(f.examen.enCurso());
  const QStringList nombres = {"Madrid", "Sevilla", "Bilbao"};
  const QString lugares[] = {"a la izquierda", "abajo a la derecha", "arriba a la izquierda"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nameOf(f.marcadores[i]), QStringLiteral("Punto %1").arg(i + 1));
    EXPECT_EQ(accessible(f.marcadores[i])->text(QAccessible::Description), lugares[i]);
  }
  // The notice object announces each question by number and by the name asked.
  const QString primera = nameOf(f.teclado.avisoLector);
  EXPECT_EQ(primera, "Pregunta 1: " + f.examen.nombrePreguntado());
  EXPECT_EQ(accessible(f.teclado.avisoLector)->role(), QAccessible::Notification);
  // Answered through the reader's press action: right, then wrong, then right.
  for (int pregunta = 1; pregunta <= 3; ++pregunta) {
    const int q = f.examen.preguntaActual();
    // Only the second question presses a different marker, the next one round, which makes it the
    // single miss.
    const int pulsado = pregunta == 2 ? (q + 1) % 3 : q;
    auto* accion = accessible(f.marcadores[pulsado])->actionInterface();
    ASSERT_NE(accion, nullptr);
    ASSERT_TRUE(accion->actionNames().contains(QAccessibleActionInterface::pressAction()));
    accion->doAction(QAccessibleActionInterface::pressAction());
    const QString dicho = nameOf(f.teclado.avisoLector);
    // Each notice starts with the verdict and then, while questions remain, announces the next
    // question.
    EXPECT_TRUE(dicho.startsWith(pregunta == 2 ? "Fallo." : "Acierto.")) << dicho.toStdString();
    if (pregunta < 3) {
      EXPECT_TRUE(dicho.endsWith("Pregunta " + QString::number(pregunta + 1) + ": " + f.examen.nombrePreguntado()));
    }
  }
  // Of the three figures, the first counts questions, the second hits and the third the
  // percentage; here two of three are hits.
  EXPECT_EQ(f.cifrasTest[1].caption(), "2");
  const QString fin = "Fin del test. 2 aciertos de 3, " + f.cifrasTest[2].caption() + " por ciento.";
  EXPECT_TRUE(nameOf(f.teclado.avisoLector).endsWith(fin)) << nameOf(f.teclado.avisoLector).toStdString();
  // Ending the test gives the markers back their point names.
  tktest::click(f.botonTerminarTest);
  EXPECT_EQ(nameOf(f.marcadores[0]), "Madrid");
}

TEST_F(KeyboardTest, AWholeTestByEnterOnTheMarkers) {
  VentanaPrincipal& f = startWithPoints();
  tktest::click(f.botonTest);
  for (int i = 0; i < 3; ++i) {
    // enfocaMarcador puts the keyboard on the marker asked, so each Enter is a right answer: 3
    // questions, 3 hits, 100 percent.
    f.teclado.enfocaMarcador(f.examen.preguntaActual());
    tktest::pressKey(Qt::Key_Enter);
  }
  EXPECT_TRUE(f.examen.terminado());
  EXPECT_EQ(f.cifrasTest[0].caption(), "3");
  EXPECT_EQ(f.cifrasTest[1].caption(), "3");
  EXPECT_EQ(f.cifrasTest[2].caption(), "100");
}

// The description of the second mode option, the blank map, warns a reader that it needs a
// pointer, and the first option's does not.
TEST_F(KeyboardTest, TheBlankMapTellsAReaderItNeedsAPointer) {
  VentanaPrincipal& f = start();
  EXPECT_TRUE(accessible(f.modos.opcionesModo[1])->text(QAccessible::Description).contains("apuntador"));
  EXPECT_FALSE(accessible(f.modos.opcionesModo[0])->text(QAccessible::Description).contains("apuntador"));
}

}  // namespace
