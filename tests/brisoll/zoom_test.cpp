// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/points_file.h"
#include "ventana_principal_fixture.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// Adds to the window fixture three helpers: opening a picture with its points file, a real
// Ctrl+wheel turn, and a check that every marker sits on its point. All of them act on the window
// that start() made, reached through form.
class ZoomTest : public VentanaPrincipalTest {
 protected:
  // A wide picture with a point, opened in a 1024 x 768 screen.
  VentanaPrincipal& abreMapa(int width = 1400, int height = 900) {
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), width, height);
    // Written before cargaImagen, so the picture opens with two points. The second name holds a
    // comma inside its quotes, its x has a fraction, and the lines end in CR LF.
    writeBytes(QStringLiteral("mapa.PTS"), "\"Madrid\",100,150\r\n\"Rio, Ebro\",1200.4,820\r\n");
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    return f;
  }

  // A real Ctrl+wheel turn over the viewport, at a place in twips of its inside.
  void ctrlWheel(int notches, double xTwips, double yTwips) {
    // The event goes to the viewer's widget, as a real wheel turn would, not to the picture
    // control.
    QWidget* box = form->visor.widget();
    // Twips become pixels at 15 to one, measured from where the content widget sits: 6000 twips
    // across is 400 pixels right of its corner.
    const QPointF pos = QPointF(form->visor.contentWidget()->pos()) + QPointF(xTwips / 15, yTwips / 15);
    // Each notch is 120 units of vertical angle delta, the usual step of one wheel click; a
    // negative count turns the wheel the other way.
    QWheelEvent event(pos, box->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the zoom has already changed when ctrlWheel returns.
    QApplication::sendEvent(box, &event);
  }

  // Every marker in use stands 127 twips up and left of its point on the picture.
  void expectMarkersOnTheirPoints() {
    VentanaPrincipal& f = *form;
    for (int i = 0; i < f.dibujo.cuantos(); ++i) {
      // A point's x in picture pixels becomes twips at 15 each, then scales with the zoom from the
      // picture's corner; the marker's left is 127 twips short of that.
      EXPECT_NEAR(f.marcadores[i].left() + 127, f.imagen.left() + f.dibujo.punto(i).x * 15 * f.vista.zoom, 0.01) << i;
      EXPECT_NEAR(f.marcadores[i].top() + 127, f.imagen.top() + f.dibujo.punto(i).y * 15 * f.vista.zoom, 0.01) << i;
      // Markers keep their size of 300 twips at any zoom.
      EXPECT_EQ(f.marcadores[i].width(), 300);
    }
  }
};

}  // namespace

TEST_F(ZoomTest, BackAtOneHundredPercentEverythingIsAsBefore) {
  VentanaPrincipal& f = abreMapa();
  EXPECT_EQ(f.zoom.rotuloZoom.caption(), QStringLiteral("100 %"));
  // Scrolling first makes the positions depend on the scroll step, so a changed step after the
  // zoom round trip would show.
  f.zoom.barraHorizontal.setValue(50);
  f.zoom.barraVertical.setValue(30);
  const double left = f.imagen.left(), top = f.imagen.top();
  const double markerLeft = f.marcadores[0].left(), markerTop = f.marcadores[0].top();
  // The step per bar unit is the spare width over 100, plus one: (21000 − 12780) / 100 + 1 = 83.2,
  // the formula paso uses below, with the picture 1400 × 15 = 21000 twips wide. So value 50 puts
  // the picture at −4160.
  EXPECT_NEAR(left, -50 * (static_cast<float>((21000 - 12780) / 100.0) + 1), 0.01);

  // Zooming in, fitting and going back to 100 % in turn must leave no trace, so the positions
  // below are compared exactly, not near.
  f.zoom.ampliaOReduce(4);
  f.zoom.ajustaALaVista();
  f.zoom.vuelveATamanoReal();
  EXPECT_EQ(f.vista.zoom, 1);
  EXPECT_EQ(f.imagen.width(), 21000);
  // Back at real size the picture starts again at its corner, with the bar at 0 and still enabled,
  // the picture being wider than the view.
  EXPECT_EQ(f.imagen.left(), 0);
  EXPECT_EQ(f.zoom.barraHorizontal.value(), 0);
  EXPECT_TRUE(f.zoom.barraHorizontal.enabled());
  f.zoom.barraHorizontal.setValue(50);
  f.zoom.barraVertical.setValue(30);
  EXPECT_EQ(f.imagen.left(), left);
  EXPECT_EQ(f.imagen.top(), top);
  EXPECT_EQ(f.marcadores[0].left(), markerLeft);
  EXPECT_EQ(f.marcadores[0].top(), markerTop);
  EXPECT_EQ(f.zoom.rotuloZoom.caption(), QStringLiteral("100 %"));
}

TEST_F(ZoomTest, AClickStoresThePicturePixelAtEveryZoom) {
  struct Row {
    double zoom;
    int pixelX, pixelY;  // on screen, from the picture's corner
    float puntoX;
    int32_t puntoY;
  };
  // At zoom 2 a screen pixel is half a picture pixel: 247 / 2 gives x = 123.5, kept as a float. y
  // comes out whole: 155 / 2 = 77.5 gives 78, while 153 / 2 = 76.5 gives 76. At zoom 0.5, 62 and
  // 39 double to 124 and 78.
  const Row rows[] = {{0.5, 62, 39, 124, 78},
                      {2, 246, 155, 123, 78},
                      {2, 247, 155, 123.5f, 78},
                      {2, 247, 153, 123.5f, 76},
                      {1, 123, 78, 123, 78}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.zoom);
    // Each row opens a fresh window on a 400 × 300 picture, so a point added by an earlier row is
    // gone.
    VentanaPrincipal& f = abreMapa(400, 300);
    f.zoom.cambiaZoom(row.zoom, 0, 0);
    ASSERT_EQ(f.vista.zoom, row.zoom);
    tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
    // The click is given in twips inside the picture control, 15 per screen pixel.
    tktest::mouseDown(f.imagen, tk::LeftButton, row.pixelX * 15.0, row.pixelY * 15.0);
    ASSERT_TRUE(f.marcaLugar.visible());
    EXPECT_NEAR(f.marcaLugar.left() + 150, f.imagen.left() + row.pixelX * 15.0, 0.01) << "on the click";
    tktest::click(f.edicion.botonAnadir);
    // Two points came from the file, so the new one is index 2.
    ASSERT_EQ(f.dibujo.cuantos(), 3);
    EXPECT_FLOAT_EQ(f.dibujo.punto(2).x, row.puntoX);
    EXPECT_EQ(f.dibujo.punto(2).y, row.puntoY);
    // imagenActual is set to the opened picture's full path before saving. The saved mapa.PTS must
    // then end with the new record as RegistroDePunto formats it.
    f.dibujo.imagenActual = path(QStringLiteral("mapa.jpg"));
    tktest::click(f.edicion.botonGrabarPuntos);
    EXPECT_TRUE(readBytes(QStringLiteral("mapa.PTS"))
                    .endsWith(RegistroDePunto(QStringLiteral("Lago"), row.puntoX, row.puntoY)));
    // The points file is put back so the next row opens with the same two points.
    writeBytes(QStringLiteral("mapa.PTS"), "\"Madrid\",100,150\r\n\"Rio, Ebro\",1200.4,820\r\n");
  }
}

TEST_F(ZoomTest, ZoomingKeepsThePointUnderThePointerAndTheMarkersOnTheirPoints) {
  VentanaPrincipal& f = abreMapa();
  // Scrolling first makes the picture's left non-zero, so the kept point depends on it.
  f.zoom.barraHorizontal.setValue(20);
  const double x = 6000, y = 4000;
  // The picture spot under (6000, 4000) in unzoomed twips: the distance from the picture's corner
  // divided by the zoom.
  const double enImagenX = (x - f.imagen.left()) / f.vista.zoom, enImagenY = (y - f.imagen.top()) / f.vista.zoom;
  // Four notches double the zoom, so each notch multiplies it by the fourth root of 2, about 1.19.
  ctrlWheel(4, x, y);
  EXPECT_DOUBLE_EQ(f.vista.zoom, 2);
  // 21000 twips at zoom 2.
  EXPECT_EQ(f.imagen.width(), 42000);
  EXPECT_NEAR((x - f.imagen.left()) / f.vista.zoom, enImagenX, 0.01);
  EXPECT_NEAR((y - f.imagen.top()) / f.vista.zoom, enImagenY, 0.01);
  expectMarkersOnTheirPoints();
  EXPECT_EQ(f.zoom.rotuloZoom.caption(), QStringLiteral("200 %"));
  EXPECT_EQ(f.visor.widget()->accessibleName(), QStringLiteral("Imagen al 200 %"));
  // The scroll bar says where the picture is; moving it scrolls the larger picture.
  const float paso = static_cast<float>((f.imagen.width() - f.visor.width()) / 100.0) + 1;
  // Within half a unit, because the bar holds a whole value.
  EXPECT_NEAR(f.zoom.barraHorizontal.value(), -f.imagen.left() / paso, 0.5);
  f.zoom.barraHorizontal.setValue(100);
  EXPECT_NEAR(f.imagen.left(), -100 * paso, 0.01);
  expectMarkersOnTheirPoints();

  // Twelve notches back from 2 are three halvings: 2 / 8 = 0.25, a picture 5250 twips wide.
  ctrlWheel(-12, x, y);
  EXPECT_DOUBLE_EQ(f.vista.zoom, 0.25);
  EXPECT_FALSE(f.zoom.barraHorizontal.enabled()) << "a picture smaller than the view is centred";
  // Centring gives half the spare space, with any fraction dropped.
  EXPECT_EQ(f.imagen.left(), std::trunc((f.visor.width() - f.imagen.width()) / 2));
  expectMarkersOnTheirPoints();
  // Twenty more notches would go far below 0.125, where the zoom stops. Forty notches up from
  // there would pass 8, where it stops at the top.
  ctrlWheel(-20, x, y);
  EXPECT_DOUBLE_EQ(f.vista.zoom, 0.125);
  ctrlWheel(40, x, y);
  EXPECT_DOUBLE_EQ(f.vista.zoom, 8);
  // Even at 8 × a marker stays 300 twips wide.
  EXPECT_EQ(f.marcadores[1].width(), 300);
}

TEST_F(ZoomTest, FittingShowsTheWholePictureAndOneHundredPercentTheDescribedView) {
  // 2400 × 1400 pixels are 36000 × 21000 twips, larger than the view both ways, so fitting must
  // shrink the picture; here it shrinks to 35 %.
  VentanaPrincipal& f = abreMapa(2400, 1400);
  f.zoom.ajustaALaVista();
  EXPECT_LE(f.imagen.width(), f.visor.width());
  EXPECT_LE(f.imagen.height(), f.visor.height());
  EXPECT_FALSE(f.zoom.barraHorizontal.enabled());
  EXPECT_FALSE(f.zoom.barraVertical.enabled());
  // Each marker's point, its left plus 127, falls inside the view and is shown.
  for (int i = 0; i < f.dibujo.cuantos(); ++i) {
    EXPECT_GE(f.marcadores[i].left() + 127, 0);
    EXPECT_LE(f.marcadores[i].left() + 127, f.visor.width());
    EXPECT_TRUE(f.marcadores[i].visible());
  }
  expectMarkersOnTheirPoints();
  EXPECT_EQ(f.zoom.rotuloZoom.caption(), QStringLiteral("35 %"));
  f.zoom.vuelveATamanoReal();
  EXPECT_EQ(f.imagen.left(), 0);
  EXPECT_EQ(f.imagen.top(), 0);
  EXPECT_TRUE(f.zoom.barraHorizontal.enabled());
  // Point 0 is at (100, 150) pixels, so at real size its marker stands at 1500 − 127 = 1373 and
  // 2250 − 127 = 2123.
  EXPECT_EQ(f.marcadores[0].left(), 1373);
  EXPECT_EQ(f.marcadores[0].top(), 2123);
}

TEST_F(ZoomTest, TheMiddleButtonDragsThePicture) {
  VentanaPrincipal& f = abreMapa();
  QWidget* w = f.imagen.widget();
  // Press, move with the middle button held, and release, in pixels of the picture's widget: a
  // drag of 100 left and 50 up.
  QTest::mousePress(w, Qt::MiddleButton, {}, QPoint(400, 300));
  QMouseEvent move(QEvent::MouseMove, QPointF(300, 250), w->mapToGlobal(QPointF(300, 250)), Qt::NoButton,
                   Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  QTest::mouseRelease(w, Qt::MiddleButton, {}, QPoint(300, 250));
  // 100 and 50 pixels are 1500 and 750 twips, so the picture follows the pointer by that much.
  EXPECT_EQ(f.imagen.left(), -1500);
  EXPECT_EQ(f.imagen.top(), -750);
  const float paso = static_cast<float>((f.imagen.width() - f.visor.width()) / 100.0) + 1;
  // The horizontal bar follows the drag, rounded to the nearest whole unit of paso.
  EXPECT_EQ(f.zoom.barraHorizontal.value(), std::lround(1500 / paso));
  expectMarkersOnTheirPoints();
  // It goes no further than the scroll bars go.
  f.imagen.onMiddleDrag(100000, 100000);
  EXPECT_EQ(f.imagen.left(), 0);
  EXPECT_EQ(f.zoom.barraHorizontal.value(), 0);
}

TEST_F(ZoomTest, FitOnOpeningIsRememberedAndOnlyFitsWhatIsTooLarge) {
  VentanaPrincipal& f = abreMapa(2400, 1400);
  // With the setting off, a picture larger than the view still opens at 100 %.
  EXPECT_EQ(f.vista.zoom, 1);
  EXPECT_EQ(f.zoom.casillaAjustar.value(), 0) << "off until the user asks";
  // The check box stores its state at once under AjustarAlAbrir in the Brisoll settings.
  tktest::click(f.zoom.casillaAjustar);
  EXPECT_EQ(QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")).value(QStringLiteral("AjustarAlAbrir")),
            true);

  // A second window reads the stored setting when it starts.
  VentanaPrincipal& g = start();
  EXPECT_EQ(g.zoom.casillaAjustar.value(), 1) << "remembered between runs";
  writeJpeg(QStringLiteral("grande.jpg"), 2400, 1400);
  g.cargaImagen(QStringLiteral("grande.jpg"));
  EXPECT_LT(g.vista.zoom, 1);
  EXPECT_LE(g.imagen.width(), g.visor.width());
  writeJpeg(QStringLiteral("pequeno.jpg"), 300, 200);
  g.cargaImagen(QStringLiteral("pequeno.jpg"));
  EXPECT_EQ(g.vista.zoom, 1) << "a picture that fits opens as it is";
  // 300 pixels at 100 % are 4500 twips; fitting on opening never enlarges a picture.
  EXPECT_EQ(g.imagen.width(), 4500);
  // Unticking stores false again.
  tktest::click(g.zoom.casillaAjustar);
  EXPECT_EQ(QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")).value(QStringLiteral("AjustarAlAbrir")),
            false);
}

TEST_F(ZoomTest, AZoomedTestJudgesTheMarkerUnderTheClick) {
  VentanaPrincipal& f = abreMapa();
  f.reloj.setEnabled(false);
  // At half size each point moves on screen, so the helper below finds markers where a student
  // would point, not where they sit unzoomed.
  f.zoom.cambiaZoom(0.5, 0, 0);
  tktest::click(f.botonTest);
  // The marker the student reaches by pointing at the asked point on screen.
  auto marcadorEn = [&](int punto) {
    // The asked point in twips from the picture's corner at the current zoom, turned into pixels
    // of the content widget.
    const QPoint enVista(tk::twipsToPixels(f.imagen.left() + f.dibujo.punto(punto).x * 15 * f.vista.zoom),
                         tk::twipsToPixels(f.imagen.top() + f.dibujo.punto(punto).y * 15 * f.vista.zoom));
    QWidget* hit = f.visor.contentWidget()->childAt(enVista);
    // Only a hit on the markers widget counts; markAt then gives the index of the marker under
    // that pixel, and anything else gives −1.
    return hit == f.marcadores.widget() ? f.marcadores.markAt(enVista) : -1;
  };
  const int primero = f.examen.preguntaActual();
  ASSERT_EQ(marcadorEn(primero), primero);
  // Pressing at 150, 150 twips, the middle of a 300-twip marker, answers with that marker.
  tktest::mouseDown(f.marcadores[marcadorEn(primero)], tk::LeftButton, 150, 150);
  EXPECT_EQ(f.examen.puntuacion.aciertos, 1);
  const int segundo = f.examen.preguntaActual();
  ASSERT_NE(segundo, primero);
  // The first marker is pressed again while the second point is asked.
  tktest::mouseDown(f.marcadores[marcadorEn(primero)], tk::LeftButton, 150, 150);
  EXPECT_EQ(f.examen.puntuacion.aciertos, 1) << "another marker is a wrong answer";
  EXPECT_EQ(colourOf(f.marcadores[segundo]), QStringLiteral("red"));
}

TEST_F(ZoomTest, OnBigScreensAFittedMapFillsTheViewportBesideTheSameLeftColumn) {
  // A full HD screen and a larger one; start() builds the window for the size given.
  const QSizeF screens[] = {{1920, 1080}, {2560, 1440}};
  for (const QSizeF& screen : screens) {
    SCOPED_TRACE(screen.width());
    VentanaPrincipal& f = start(screen);
    writeJpeg(QStringLiteral("espana.jpg"), 800, 600);
    f.cargaImagen(QStringLiteral("espana.jpg"));
    // 800 × 600 fits these views, so it opens at 100 %; fitting then enlarges it.
    EXPECT_EQ(f.vista.zoom, 1) << "a picture that fits opens as it is";
    f.zoom.ajustaALaVista();
    EXPECT_GT(f.vista.zoom, 1);
    // Within 15 twips, one pixel, of the view's height.
    EXPECT_NEAR(f.imagen.height(), f.visor.height(), 15) << "fills the viewport's height";
    EXPECT_LE(f.imagen.width(), f.visor.width());
    // The left column stays 1935 twips wide on both screens, and the view starts 225 twips after
    // it, at 2160.
    EXPECT_EQ(f.navegador.listaCarpetas.width(), 1935);
    EXPECT_EQ(f.visor.left(), 2160);
    // For the smaller screen: 1920 × 15 − 1935 − 645 = 26220 twips.
    EXPECT_EQ(f.visor.width(), screen.width() * 15 - 1935 - 645);
  }
}

namespace {

TEST_F(ZoomTest, TheZoomButtonsDoWhatTheirKeysDo) {
  VentanaPrincipal& f = abreMapa(2400, 1400);
  struct Row {
    tk::Button* button;
    const char* key;
    const char* zoomAfter;
  };
  // The rows run in order on one window. One step in gives 119 %; a step out returns to 100 % and
  // another gives 84 %, the same ratio each way. Real size and fit follow.
  const Row rows[] = {
      {&f.zoom.botonAmpliar, "(Ctrl++)", "119 %"},  {&f.zoom.botonReducir, "(Ctrl+-)", "100 %"},
      {&f.zoom.botonReducir, "(Ctrl+-)", "84 %"},   {&f.zoom.botonTamanoReal, "(Ctrl+0)", "100 %"},
      {&f.zoom.botonVerEntera, "(Ctrl+9)", "35 %"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    // Each tooltip ends with its keyboard shortcut.
    EXPECT_TRUE(row.button->toolTip().endsWith(QString::fromUtf8(row.key)));
    EXPECT_TRUE(tktest::captionFits(*row.button, row.button->caption()));
    tktest::click(*row.button);
    EXPECT_EQ(f.zoom.rotuloZoom.caption(), QString::fromUtf8(row.zoomAfter));
    expectMarkersOnTheirPoints();
    // Clicking a zoom button leaves keyboard focus in the name box.
    EXPECT_TRUE(f.edicion.cajaNombre.widget()->hasFocus()) << "typing goes on in the name box";
  }
}

TEST_F(ZoomTest, TheZoomButtonsSitUnderTheViewportBesideTheFigureOverNothingElse) {
  // The smallest screen and a large one; the buttons must be on screen in both.
  for (const QSizeF screen : {QSizeF(1024, 768), QSizeF(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    VentanaPrincipal& f = start(screen);
    const tk::Control* buttons[] = {&f.zoom.botonReducir, &f.zoom.botonAmpliar, &f.zoom.botonVerEntera,
                                    &f.zoom.botonTamanoReal};
    // right starts at the view's left, so the first button may not stand left of the view.
    double right = f.visor.left();
    for (const tk::Control* b : buttons) {
      EXPECT_TRUE(tktest::onScreen(*b));
      EXPECT_GE(b->left(), right) << "in order, none over another";
      // Each button lies below the horizontal scroll bar and above the window's bottom edge.
      EXPECT_GE(b->top(), f.zoom.barraHorizontal.top() + f.zoom.barraHorizontal.height());
      EXPECT_LE(b->top() + b->height(), f.height());
      right = b->left() + b->width();
    }
    // After the last button comes the fit check box, then the zoom label.
    EXPECT_LE(right, f.zoom.casillaAjustar.left());
    EXPECT_LE(f.zoom.casillaAjustar.left() + f.zoom.casillaAjustar.width(), f.zoom.rotuloZoom.left());
  }
}

}  // namespace
