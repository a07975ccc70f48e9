// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Zooms and pans the main window's picture. Shortcuts, Ctrl+wheel, middle-button drag and four
// buttons all lead to cambiaZoom, vuelveATamanoReal, ajustaALaVista or arrastraImagen. Each of
// these changes the shared vista.zoom, rescales and places the picture, moves the marks and
// refreshes the zoom label. ClaveAjustar names the stored preference behind the "fit on open" box.
// A button press hands the focus back to the name box when that box is visible.
const QString ClaveAjustar = QStringLiteral("AjustarAlAbrir");

}  // namespace

void VentanaPrincipal::conectaZoom() {
  teclaAmpliar.onActivated = [this] { ampliaOReduce(1); };
  teclaAmpliarSinMayusculas.onActivated = [this] { ampliaOReduce(1); };
  teclaReducir.onActivated = [this] { ampliaOReduce(-1); };
  teclaTamanoReal.onActivated = [this] { vuelveATamanoReal(); };
  teclaAjustar.onActivated = [this] { ajustaALaVista(); };
  visor.onZoomWheel = [this](int pasos, double x, double y) { alGirarRuedaConControl(pasos, x, y); };
  imagen.onMiddleDrag = [this](double dx, double dy) { arrastraImagen(dx, dy); };
  casillaAjustar.onClick = [this] { alPulsarCasillaAjustar(); };
  botonReducir.onClick = [this] { alPulsarBotonZoom([this] { ampliaOReduce(-1); }); };
  botonAmpliar.onClick = [this] { alPulsarBotonZoom([this] { ampliaOReduce(1); }); };
  botonVerEntera.onClick = [this] { alPulsarBotonZoom([this] { ajustaALaVista(); }); };
  botonTamanoReal.onClick = [this] { alPulsarBotonZoom([this] { vuelveATamanoReal(); }); };
}

void VentanaPrincipal::alPulsarBotonZoom(const std::function<void()>& cambia) {
  cambia();
  // The name box keeps the focus, so that typing goes on after a zoom.
  if (edicion.cajaNombre.visible()) edicion.cajaNombre.setFocus();
}

void VentanaPrincipal::colocaMandosZoom() {
  // Controls sit 15 twips under the horizontal bar. derecha is the outer edge of the vertical bar
  // plus 15.
  const double debajo = barraHorizontal.top() + barraHorizontal.height() + 15;
  const double derecha = visor.left() + visor.width() + barraVertical.width() + 15;
  rotuloZoom.setGeometry(derecha - 900, debajo, 900, 255);
  rotuloZoom.setAlignment(tk::Alignment::Right);
  casillaAjustar.setGeometry(derecha - 900 - 1800, debajo, 1710, 255);
  casillaAjustar.setCaption(Texto::tr("Ajustar al abrir"));
  casillaAjustar.setToolTip(Texto::tr("Una imagen mayor que la vista se abre entera (Ctrl+9)"));
  casillaAjustar.setTabStop(false);
  casillaAjustar.setValue(preferencias().value(ClaveAjustar, false).toBool() ? 1 : 0);
  struct Boton {
    tk::Button& boton;
    double ancho;
    QString rotulo, ayuda;
  };
  const Boton botones[] = {
      {botonReducir, 330, QStringLiteral("−"), Texto::tr("Reducir la imagen (Ctrl+-)")},
      {botonAmpliar, 330, QStringLiteral("+"), Texto::tr("Ampliar la imagen (Ctrl++)")},
      {botonVerEntera, 780, Texto::tr("Entera"), Texto::tr("Ver la imagen entera (Ctrl+9)")},
      {botonTamanoReal, 780, QStringLiteral("100 %"), Texto::tr("La imagen a su tamaño real, 100 % (Ctrl+0)")},
  };
  // The buttons run side by side with no gaps and end 90 twips left of the checkbox, taking
  // 330+330+780+780 = 2220 twips.
  double izquierda = casillaAjustar.left() - 90;
  for (const Boton& b : botones) izquierda -= b.ancho;
  for (const Boton& b : botones) {
    b.boton.setGeometry(izquierda, debajo, b.ancho, 255);
    b.boton.setCaption(b.rotulo);
    b.boton.setToolTip(b.ayuda);
    b.boton.setTabStop(false);
    izquierda += b.ancho;
  }
  // In the strip under the zoom buttons, ending where they end.
  zonas.colocaBotones(rotuloZoom.left() + rotuloZoom.width(), botonReducir.top() + botonReducir.height() + 60);
  muestraZoom();
}

void VentanaPrincipal::alPulsarCasillaAjustar() {
  // Stores whether the box is ticked; colocaMandosZoom reads the value back.
  preferencias().setValue(ClaveAjustar, casillaAjustar.value() == 1);
  if (edicion.cajaNombre.visible()) edicion.cajaNombre.setFocus();
}

void VentanaPrincipal::muestraZoom() {
  // The zoom is shown as a rounded percentage, so zoom 1.254 shows as "125 %".
  const QString texto = QStringLiteral("%1 %").arg(std::lround(vista.zoom * 100));
  rotuloZoom.setCaption(texto);
  visor.setDescription(Texto::tr("Imagen al %1").arg(texto));
}

void VentanaPrincipal::cambiaZoom(double nuevo, double xVista, double yVista) {
  // The zoom is clamped first, so at a limit a further step equals the current zoom and the call
  // returns with no change.
  nuevo = std::clamp(nuevo, ZoomMinimo, ZoomMaximo);
  if (!imagen.hasPicture() || nuevo == vista.zoom) return;
  // The picture point under (xVista, yVista) stays there. For example, with left -300, zoom 1 and
  // xVista 500, x is 800; at zoom 2 the new left is 500 - 1600 = -1100, before placement limits
  // it.
  const double x = (xVista - imagen.left()) / vista.zoom;
  const double y = (yVista - imagen.top()) / vista.zoom;
  vista.zoom = nuevo;
  imagen.setScale(vista.zoom);
  colocaImagenEnVista(xVista - x * vista.zoom, yVista - y * vista.zoom);
  // All markers and the place mark are repositioned in one batch.
  marcadores.moveTogether([this] {
    for (int i = 0; i < dibujo.cuantos(); ++i) colocaMarcador(i);
    colocaMarcaLugar();
  });
  muestraZoom();
}

// The place mark stays on its place of the picture.
void VentanaPrincipal::colocaMarcaLugar() {
  marcaLugar.move(imagen.left() + vista.clicX * vista.zoom - marcaLugar.width() / 2,
                  imagen.top() + vista.clicY * vista.zoom - marcaLugar.height() / 2);
}

void VentanaPrincipal::ampliaOReduce(int pasos) {
  // Buttons and keys zoom about the middle of the view; the wheel zooms about the pointer.
  cambiaZoom(ZoomVecino(vista.zoom, pasos), visor.width() / 2, visor.height() / 2);
}

void VentanaPrincipal::alGirarRuedaConControl(int pasos, double x, double y) {
  cambiaZoom(ZoomVecino(vista.zoom, pasos), x, y);
}

void VentanaPrincipal::vuelveATamanoReal() {
  if (!imagen.hasPicture()) return;
  vista.zoom = 1;
  imagen.setScale(1);
  recolocaImagen();
  colocaMarcaLugar();
  muestraZoom();
}

void VentanaPrincipal::ajustaALaVista() {
  if (!imagen.hasPicture()) return;
  const QSize tamano = imagen.picture().size();
  // The picture's pixel size, times 15, is compared with the view's size to choose the zoom.
  vista.zoom = ZoomQueAjusta(tamano.width() * 15.0, tamano.height() * 15.0, visor.width(), visor.height());
  imagen.setScale(vista.zoom);
  recolocaImagen();
  colocaMarcaLugar();
  muestraZoom();
}

void VentanaPrincipal::arrastraImagen(double dx, double dy) {
  desplazaImagen([&] { colocaImagenEnVista(imagen.left() + dx, imagen.top() + dy); });
}

}  // namespace brisoll
