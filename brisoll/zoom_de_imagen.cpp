// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/zoom_de_imagen.h"

#include "brisoll/preferencias.h"
#include "brisoll/puntos/colocacion.h"
#include "brisoll/texto.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Runs the zoom and scroll controls of a picture view and keeps the picture, scroll bars, marks
// and place mark in step. Each zoom change writes the shared vista.zoom, rescales the image and
// places it through ColocaEje, which turns a wanted offset into one the 0–100 bars can express.
// Scrolling works the other way, from a bar's value to an offset, using the same float arithmetic.
// vista.colocandoImagen is raised while the code sets the bars itself, so their handlers do not
// move the picture again. colocaMandos reads the bars' places, so it comes after colocaBarras.
const QString ClaveAjustar = QStringLiteral("AjustarAlAbrir");
// Room left between a control brought into view and the viewport's edge.
constexpr double MargenVista = 60;

// One scroll unit moves the picture by a hundredth of its excess plus a twip; an
// arrow click moves about 50 pixels, a click in the trough most of a view.
void AjustaPasos(tk::ScrollBar& barra, double imagen, double vista) {
  const double unidad = std::max(1.0, (imagen - vista) / 100.0 + 1.0);
  // Example: a picture 12000 twips wide in a 6000-twip view gives unidad 61, corto ceil(750/61) =
  // 13 and grande int(5400/61) = 88. When the sizes are equal, unidad is 1 and both steps clamp to
  // 100.
  const int corto = std::clamp(static_cast<int>(std::ceil(750.0 / unidad)), 1, 100);
  const int grande = std::clamp(static_cast<int>(vista * 0.9 / unidad), corto, 100);
  barra.setSteps(corto, grande);
}

// Twips of the picture's move for each unit of its scroll bar, as the bar's own
// single-precision arithmetic has always counted it.
float PasoDeBarra(double imagen, double vista) { return static_cast<float>((imagen - vista) / 100.0) + 1; }

// Along one axis: a picture larger than the view starts at its edge, with its scroll
// bar on; a smaller one is centred in whole twips, with the bar off.
void EncajaEje(double imagen, double vista, tk::ScrollBar& barra, const std::function<void(double)>& coloca) {
  // Equal sizes take this branch, with the bar on.
  if (imagen >= vista) {
    coloca(0);
    barra.setEnabled(true);
    AjustaPasos(barra, imagen, vista);
    // Bar value 0 matches the edge placement just set.
    barra.setValue(0);
  } else {
    // Example: a 4000-twip picture in a 6000-twip view gets an offset of 1000.
    coloca(std::trunc((vista - imagen) / 2));
    barra.setEnabled(false);
  }
}
// Along one axis, the place nearest `deseado` that the scroll bar's arithmetic can
// reach, and the bar's value for it; a picture smaller than the view is centred.
void ColocaEje(double imagen, double vista, double deseado, tk::ScrollBar& barra,
               const std::function<void(double)>& coloca) {
  if (imagen < vista) {
    coloca(std::trunc((vista - imagen) / 2));
    barra.setEnabled(false);
    return;
  }
  // This is rounded through float exactly as PasoDeBarra does, so a bar value set here maps back
  // to this same offset when the bar reports it. A 12000-twip picture in a 6000-twip view gives
  // paso 61.
  const auto paso = static_cast<double>(static_cast<float>((imagen - vista) / 100.0)) + 1;
  // Offsets run from 0, with the edge at the view's edge, down to 100 steps of paso; for the
  // example that is -6100.
  const double left = std::clamp(deseado, -100 * paso, 0.0);
  coloca(left);
  barra.setEnabled(true);
  AjustaPasos(barra, imagen, vista);
  // Example: a wanted offset of -3000 gives lround(49.18) = 49, clamped into the bar's 0–100
  // range.
  barra.setValue(std::clamp(static_cast<int>(std::lround(-left / paso)), 0, 100));
}

// How far to scroll along one axis so that [desde, desde + tamano] is in view with
// a margin; 0 when it already is.
double DesplazamientoHastaVer(double desde, double tamano, double visible) {
  // Example: desde 20 gives a shift of 40, which puts it on the margin.
  if (desde < MargenVista) return MargenVista - desde;
  if (desde + tamano > visible - MargenVista)
    return std::min(visible - MargenVista - desde - tamano, MargenVista - desde);
  return 0.0;
}

}  // namespace

ZoomDeImagen::ZoomDeImagen(tk::Form& ventana, tk::PictureBox& visor, tk::Image& imagen, tk::MarkLayer& marcas,
                           tk::Mark& marcaLugar, puntos::Vista& vista)
    : barraHorizontal(ventana, QStringLiteral("barraHorizontal"), tk::ScrollBar::Horizontal),
      barraVertical(ventana, QStringLiteral("barraVertical"), tk::ScrollBar::Vertical),
      rotuloZoom(ventana, QStringLiteral("rotuloZoom")),
      casillaAjustar(ventana, QStringLiteral("casillaAjustar")),
      botonReducir(ventana, QStringLiteral("botonReducir")),
      botonAmpliar(ventana, QStringLiteral("botonAmpliar")),
      botonVerEntera(ventana, QStringLiteral("botonVerEntera")),
      botonTamanoReal(ventana, QStringLiteral("botonTamanoReal")),
      teclaAmpliar(ventana, QStringLiteral("Ctrl++")),
      teclaAmpliarSinMayusculas(ventana, QStringLiteral("Ctrl+=")),
      teclaReducir(ventana, QStringLiteral("Ctrl+-")),
      teclaTamanoReal(ventana, QStringLiteral("Ctrl+0")),
      teclaAjustar(ventana, QStringLiteral("Ctrl+9")),
      visor_(visor),
      imagen_(imagen),
      marcas_(marcas),
      marcaLugar_(marcaLugar),
      vista_(vista) {
  // 0–100 is the range that ColocaEje and PasoDeBarra assume, with 100 steps spanning the scroll.
  barraHorizontal.setRange(0, 100);
  barraVertical.setRange(0, 100);
}

void ZoomDeImagen::conecta() {
  teclaAmpliar.onActivated = [this] { ampliaOReduce(1); };
  teclaAmpliarSinMayusculas.onActivated = [this] { ampliaOReduce(1); };
  teclaReducir.onActivated = [this] { ampliaOReduce(-1); };
  teclaTamanoReal.onActivated = [this] { vuelveATamanoReal(); };
  teclaAjustar.onActivated = [this] { ajustaALaVista(); };
  // Ctrl+wheel zooms about the pointer; the plain wheel scrolls through alGirarRueda.
  visor_.onZoomWheel = [this](int pasos, double x, double y) { cambiaZoom(ZoomVecino(vista_.zoom, pasos), x, y); };
  visor_.onWheel = [this](int pasos, bool horizontal) { alGirarRueda(pasos, horizontal); };
  imagen_.onMiddleDrag = [this](double dx, double dy) { arrastraImagen(dx, dy); };
  // A bar change moves the picture unless it was made while colocandoImagen is raised.
  barraHorizontal.onChange = [this] { alMoverBarraHorizontal(); };
  barraVertical.onChange = [this] { alMoverBarraVertical(); };
  casillaAjustar.onClick = [this] { alPulsarCasillaAjustar(); };
  botonReducir.onClick = [this] { alPulsarBoton([this] { ampliaOReduce(-1); }); };
  botonAmpliar.onClick = [this] { alPulsarBoton([this] { ampliaOReduce(1); }); };
  botonVerEntera.onClick = [this] { alPulsarBoton([this] { ajustaALaVista(); }); };
  botonTamanoReal.onClick = [this] { alPulsarBoton([this] { vuelveATamanoReal(); }); };
}

void ZoomDeImagen::alPulsarBoton(const std::function<void()>& cambia) {
  cambia();
  // Typing goes on where it was after a zoom.
  devuelveFoco();
}

void ZoomDeImagen::colocaBarras() {
  // Each bar sits 15 twips outside the viewer's right or bottom edge and matches the viewer's
  // height or width.
  barraVertical.setHeight(visor_.height());
  barraVertical.setLeft(visor_.width() + visor_.left() + 15);
  barraHorizontal.setWidth(visor_.width());
  barraHorizontal.setTop(visor_.height() + visor_.top() + 15);
}

void ZoomDeImagen::colocaMandos() {
  const double debajo = barraHorizontal.top() + barraHorizontal.height() + 15;
  const double derecha = visor_.left() + visor_.width() + barraVertical.width() + 15;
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
  // The buttons run side by side with no gaps and end 90 twips left of the checkbox, taking 2220
  // twips in all.
  double izquierda = casillaAjustar.left() - 90;
  for (const Boton& b : botones) izquierda -= b.ancho;
  for (const Boton& b : botones) {
    b.boton.setGeometry(izquierda, debajo, b.ancho, 255);
    b.boton.setCaption(b.rotulo);
    b.boton.setToolTip(b.ayuda);
    b.boton.setTabStop(false);
    izquierda += b.ancho;
  }
  muestraZoom();
}

void ZoomDeImagen::alPulsarCasillaAjustar() {
  // Stores whether the box is ticked; colocaMandos and ajustaAlAbrir read it back.
  preferencias().setValue(ClaveAjustar, casillaAjustar.value() == 1);
  devuelveFoco();
}

void ZoomDeImagen::muestraZoom() {
  const QString texto = QStringLiteral("%1 %").arg(std::lround(vista_.zoom * 100));
  rotuloZoom.setCaption(texto);
  visor_.setDescription(Texto::tr("Imagen al %1").arg(texto));
}

void ZoomDeImagen::cambiaZoom(double nuevo, double xVista, double yVista) {
  nuevo = std::clamp(nuevo, ZoomMinimo, ZoomMaximo);
  // At a zoom limit the clamped value equals the current zoom, so nothing changes, not even the
  // label.
  if (!imagen_.hasPicture() || nuevo == vista_.zoom) return;
  // Keeps the picture point under (xVista, yVista) fixed. For example, with left -300, zoom 1 and
  // xVista 500, x is 800; at zoom 2 the wanted left is 500 - 1600 = -1100, which ColocaEje then
  // limits.
  const double x = (xVista - imagen_.left()) / vista_.zoom;
  const double y = (yVista - imagen_.top()) / vista_.zoom;
  vista_.zoom = nuevo;
  imagen_.setScale(vista_.zoom);
  colocaImagenEnVista(xVista - x * vista_.zoom, yVista - y * vista_.zoom);
  // Marks and the place mark are repositioned in one batch.
  marcas_.moveTogether([this] {
    colocaMarcas();
    colocaMarcaLugar();
  });
  muestraZoom();
}

void ZoomDeImagen::colocaMarcaLugar() {
  marcaLugar_.move(imagen_.left() + vista_.clicX * vista_.zoom - marcaLugar_.width() / 2,
                   imagen_.top() + vista_.clicY * vista_.zoom - marcaLugar_.height() / 2);
}

void ZoomDeImagen::ampliaOReduce(int pasos) {
  const QPointF centro = centroDeVista();
  cambiaZoom(ZoomVecino(vista_.zoom, pasos), centro.x(), centro.y());
}

void ZoomDeImagen::vuelveATamanoReal() {
  if (!imagen_.hasPicture()) return;
  vista_.zoom = 1;
  imagen_.setScale(1);
  // recolocaImagen puts the picture back at its edge or centre, so the scroll place is not kept,
  // unlike in cambiaZoom.
  recolocaImagen();
  colocaMarcaLugar();
  muestraZoom();
}

void ZoomDeImagen::ajustaALaVista() {
  if (!imagen_.hasPicture()) return;
  const QSize tamano = imagen_.picture().size();
  // The picture's pixel size, times 15, is compared with the view's size to choose the zoom.
  vista_.zoom = ZoomQueAjusta(tamano.width() * 15.0, tamano.height() * 15.0, visor_.width(), visor_.height());
  imagen_.setScale(vista_.zoom);
  recolocaImagen();
  colocaMarcaLugar();
  muestraZoom();
}

void ZoomDeImagen::ajustaAlAbrir() {
  // Fits only when the box is ticked and the picture overflows the view in width or height; a
  // smaller picture keeps its zoom.
  if (casillaAjustar.value() == 1 && (imagen_.width() > visor_.width() || imagen_.height() > visor_.height()))
    ajustaALaVista();
}

void ZoomDeImagen::arrastraImagen(double dx, double dy) {
  // dx and dy are captured by reference; desplazaImagen runs the lambda before this call returns.
  desplazaImagen([&] { colocaImagenEnVista(imagen_.left() + dx, imagen_.top() + dy); });
}

void ZoomDeImagen::encajaImagen() {
  EncajaEje(imagen_.width(), visor_.width(), barraHorizontal, [this](double left) { imagen_.setLeft(left); });
  EncajaEje(imagen_.height(), visor_.height(), barraVertical, [this](double top) { imagen_.setTop(top); });
}

void ZoomDeImagen::colocaImagenEnVista(double left, double top) {
  // Raised so the bar values that ColocaEje sets are ignored by alMoverBarraHorizontal and
  // alMoverBarraVertical.
  vista_.colocandoImagen = true;
  ColocaEje(imagen_.width(), visor_.width(), left, barraHorizontal, [this](double l) { imagen_.setLeft(l); });
  ColocaEje(imagen_.height(), visor_.height(), top, barraVertical, [this](double t) { imagen_.setTop(t); });
  vista_.colocandoImagen = false;
}

void ZoomDeImagen::recolocaImagen() {
  // Resets the picture to its edge or centre; the marks then follow and are redrawn.
  encajaImagen();
  marcas_.moveTogether([this] { colocaMarcas(); });
  redibujaMarcas();
}

void ZoomDeImagen::alMoverBarraHorizontal() {
  // Ignores changes made by colocaImagenEnVista, which has already placed the picture.
  if (vista_.colocandoImagen) return;
  const float paso = PasoDeBarra(imagen_.width(), visor_.width());
  // The float arithmetic mirrors ColocaEje: value 49 with paso 61 sets the left to -2989.
  desplazaImagen([&] { imagen_.setLeft(-(static_cast<float>(barraHorizontal.value()) * paso)); });
}

void ZoomDeImagen::alMoverBarraVertical() {
  if (vista_.colocandoImagen) return;
  const float paso = PasoDeBarra(imagen_.height(), visor_.height());
  desplazaImagen([&] { imagen_.setTop(-(static_cast<float>(barraVertical.value()) * paso)); });
}

void ZoomDeImagen::desplazaImagen(const std::function<void()>& mueveImagen) {
  marcaLugar_.hide();
  // The picture and marks move inside one moveTogether, and then the focus is handed back.
  visor_.moveTogether(imagen_, [&] {
    mueveImagen();
    marcas_.moveTogether([this] { colocaMarcas(); });
  });
  devuelveFoco();
}

void ZoomDeImagen::alGirarRueda(int pasos, bool horizontal) {
  tk::ScrollBar& barra = horizontal ? barraHorizontal : barraVertical;
  // A disabled bar means the picture fits along that axis, so the wheel does nothing there.
  if (!barra.enabled()) return;
  // Moves by pasos small steps, kept within min and max. Moving the picture is left to the bar's
  // change handler set in conecta.
  barra.setValue(std::clamp(barra.value() + pasos * barra.smallStep(), barra.min(), barra.max()));
}

void ZoomDeImagen::llevaAVista(double left, double top, double width, double height) {
  const double dx = DesplazamientoHastaVer(left, width, visor_.width());
  const double dy = DesplazamientoHastaVer(top, height, visor_.height());
  // When the area is already in view with its margins, nothing scrolls and the place mark stays
  // visible.
  if (dx == 0 && dy == 0) return;
  const double antesLeft = imagen_.left();
  const double antesTop = imagen_.top();
  // As the scroll bars move it, but the focus stays on what was brought into view.
  marcaLugar_.hide();
  visor_.moveTogether(imagen_, [&] {
    // The shifts are added to the current offsets, and ColocaEje then limits them.
    colocaImagenEnVista(antesLeft + dx, antesTop + dy);
    marcas_.moveTogether([this] { colocaMarcas(); });
  });
}

// Twips on screen per picture pixel at the current zoom.
double ZoomDeImagen::twipsPorPixel() const { return tk::TwipsPerPixel * vista_.zoom; }

QPointF ZoomDeImagen::enVista(QPointF pixel) const {
  const double escala = twipsPorPixel();
  // Converts a picture pixel to view twips by scaling it and then offsetting by the picture's
  // place; pixelEnVista is its inverse.
  return {imagen_.left() + pixel.x() * escala, imagen_.top() + pixel.y() * escala};
}

QPointF ZoomDeImagen::pixelEnVista(QPointF twipsDeVista) const {
  const double escala = twipsPorPixel();
  return {(twipsDeVista.x() - imagen_.left()) / escala, (twipsDeVista.y() - imagen_.top()) / escala};
}

// Uses the same scale with no offset, giving twips within the picture itself.
QPointF ZoomDeImagen::enImagen(QPointF pixel) const { return pixel * twipsPorPixel(); }

QPointF ZoomDeImagen::centroDeVista() const { return {visor_.width() / 2, visor_.height() / 2}; }

}  // namespace brisoll
