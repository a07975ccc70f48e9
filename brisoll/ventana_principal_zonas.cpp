// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/varita.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "brisoll/zona_en_pantalla.h"

#include <QGuiApplication>
#include <cmath>
#include <numbers>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

constexpr int TeclaRetorno = Qt::Key_Return;
constexpr int TeclaIntro = Qt::Key_Enter;
constexpr int TeclaEscape = Qt::Key_Escape;

// Floors rather than truncates, so a converted value of -0.4 becomes pixel -1 and not 0, and
// clicks just outside the top or left edge stay outside.
QPoint PixelDeClic(double xTwips, double yTwips, double zoom) {
  return {static_cast<int>(std::floor(PixelesDeImagen(xTwips, zoom))),
          static_cast<int>(std::floor(PixelesDeImagen(yTwips, zoom)))};
}

}  // namespace

void VentanaPrincipal::conectaZonas() {
  botonDibujarZona.onClick = [this] { alPulsarDibujarZona(); };
  botonVarita.onClick = [this] { alPulsarVarita(); };
  botonQuitarZona.onClick = [this] { alPulsarQuitarZona(); };
  // A double click closes the polygon with anadir false, so it replaces the point's zone.
  imagen.onDblClick = [this] {
    if (herramientaDeZona == HerramientaDeZona::Poligono) cierraTrazoDeZona(false);
  };
  relojDireccion.setEnabled(false);
  // One-shot: when it fires, the timer switches itself off and hides the direction banner.
  relojDireccion.onTimer = [this] {
    relojDireccion.setEnabled(false);
    rotuloDireccion.hide();
  };
  rotuloDireccion.hide();
  // The banner lies over the caption, and clicks pass through it to what is beneath.
  rotuloDireccion.setClickThrough(true);
  rotuloDireccion.setAlignment(tk::Alignment::Center);
  // The banner's look, in the red of a miss.
  rotuloDireccion.setFont({QStringLiteral("MS Sans Serif"), 13.5, true});
  rotuloDireccion.setBackColor(Qt::black);
  rotuloDireccion.setForeColor(QColor(0xff, 0x90, 0x90));
}

void VentanaPrincipal::colocaBotonesZona() {
  // In the strip under the zoom buttons, ending where they end.
  const double debajo = zoom.botonReducir.top() + zoom.botonReducir.height() + 60;
  struct Boton {
    tk::Button& boton;
    double ancho;
    QString rotulo, ayuda;
  };
  const Boton botones[] = {
      {botonDibujarZona, 1350, Texto::tr("Dibujar Zona"),
       Texto::tr("Dibuja la zona del punto elegido pulsando sus esquinas en la imagen: Intro o doble clic la "
                 "cierra, Esc la deja, el botón derecho quita la última esquina. Con Mayús se añade como otra parte.")},
      {botonVarita, 900, Texto::tr("Varita"),
       Texto::tr("Toma como zona del punto elegido la región de un color que se pulse en la imagen. Con Mayús se "
                 "añade como otra parte.")},
      {botonQuitarZona, 1260, Texto::tr("Quitar Zona"), Texto::tr("Quita la zona del punto elegido.")},
  };
  double derecha = zoom.rotuloZoom.left() + zoom.rotuloZoom.width();
  // Each width plus a 60-twip gap is taken from the right edge, and the last gap is given back, so
  // the row ends exactly at derecha: 1350+60+900+60+1260 = 3630 twips to its left.
  double izquierda = derecha;
  for (const Boton& b : botones) izquierda -= b.ancho + 60;
  izquierda += 60;
  for (const Boton& b : botones) {
    b.boton.setGeometry(izquierda, debajo, b.ancho, 330);
    b.boton.setCaption(b.rotulo);
    b.boton.setToolTip(b.ayuda);
    b.boton.setAccessibleDescription(b.ayuda);
    izquierda += b.ancho + 60;
  }
}

QTransform VentanaPrincipal::transformacionDeZonas() const {
  // Picture pixels to screen pixels. The scale is the zoom times the screen pixels in one picture
  // pixel, measured over a thousand of them and divided back to keep the fraction. The offset is
  // the picture's place, converted to screen pixels.
  const double pixeles = vista.zoom * tk::twipsToPixels(tk::TwipsPerPixel * 1000) / 1000.0;
  return {pixeles,
          0,
          0,
          pixeles,
          static_cast<double>(tk::twipsToPixels(imagen.left())),
          static_cast<double>(tk::twipsToPixels(imagen.top()))};
}

void VentanaPrincipal::redibujaZonas() {
  std::vector<tk::MarkLayer::Area> zonas;
  const int elegido = listaPuntos.listIndex();
  // During an exam the exam form alone decides which zones show, and the drawing trace is never
  // drawn.
  if (examen.enCurso()) {
    if (formaEnVentana_) formaEnVentana_->zonasVisibles(zonas);
  } else {
    // Outside an exam every point that has a zone shows it, and the selected point uses its own
    // colour.
    for (int i = 0; i < dibujo.cuantos(); ++i)
      if (const comun::Zona* zona = dibujo.punto(i).zona())
        zonas.push_back(AreaDeZona(*zona, i == elegido ? ColorDeZona::Elegida : ColorDeZona::Normal));
    if (!trazoDeZona.isEmpty()) {
      tk::MarkLayer::Area trazo;
      trazo.path.moveTo(trazoDeZona[0]);
      for (qsizetype i = 1; i < trazoDeZona.size(); ++i) trazo.path.lineTo(trazoDeZona[i]);
      // Each corner a small square, so that the first shows before there is a line.
      const double lado = 3 / std::max(1e-3, vista.zoom);
      for (const QPoint p : trazoDeZona) trazo.path.addRect(QRectF(p.x() - lado, p.y() - lado, 2 * lado, 2 * lado));
      trazo.fill = Qt::transparent;
      trazo.outline = QColor(0xc0, 0x00, 0x00);
      trazo.dashed = true;
      zonas.push_back(trazo);
    }
  }
  marcadores.setAreaTransform(transformacionDeZonas());
  marcadores.setAreas(std::move(zonas));

  // A zone can be edited only outside an exam, with a picture open and a valid point selected that
  // is not a link.
  const bool puedeTener = !examen.enCurso() && imagen.hasPicture() && elegido >= 0 && elegido < dibujo.cuantos() &&
                          !dibujo.punto(elegido).esEnlace();
  botonDibujarZona.setEnabled(puedeTener);
  botonVarita.setEnabled(puedeTener);
  botonQuitarZona.setEnabled(puedeTener && dibujo.punto(elegido).zona() != nullptr);
  // This does not loop: dejaHerramientaDeZona calls redibujaZonas only after setting the tool to
  // Ninguna, so that second pass skips this line.
  if (!puedeTener && herramientaDeZona != HerramientaDeZona::Ninguna) dejaHerramientaDeZona();
}

void VentanaPrincipal::alPulsarDibujarZona() {
  herramientaDeZona = HerramientaDeZona::Poligono;
  // Any trace left from earlier is discarded, so a new polygon starts with no corners.
  trazoDeZona.clear();
  marcaLugar.hide();
  cartel.setCaption(Texto::tr("Pulse las esquinas de la zona; Intro o doble clic para cerrarla, Esc para dejarla"));
  imagen.setFocus();
  redibujaZonas();
}

void VentanaPrincipal::alPulsarVarita() {
  herramientaDeZona = HerramientaDeZona::Varita;
  trazoDeZona.clear();
  marcaLugar.hide();
  cartel.setCaption(Texto::tr("Pulse dentro de la región de la zona; Esc para dejarlo"));
  imagen.setFocus();
  redibujaZonas();
}

void VentanaPrincipal::alPulsarQuitarZona() {
  // Dropping the tool first clears any trace. The button is enabled only while the selected point
  // has a zone.
  dejaHerramientaDeZona();
  dibujo.quitaZona(listaPuntos.listIndex());
}

void VentanaPrincipal::dejaHerramientaDeZona() {
  const bool habia = herramientaDeZona != HerramientaDeZona::Ninguna;
  herramientaDeZona = HerramientaDeZona::Ninguna;
  trazoDeZona.clear();
  // With no tool active, the caption is left alone and there is no redraw. This is what lets
  // redibujaZonas call here without recursing.
  if (!habia) return;
  const int elegido = listaPuntos.listIndex();
  // Outside an exam the caption goes back to the selected point's name, or is left blank when
  // nothing is selected.
  if (!examen.enCurso()) cartel.setCaption(elegido >= 0 ? dibujo.punto(elegido).nombre : QString());
  redibujaZonas();
}

bool VentanaPrincipal::cierraTrazoDeZona(bool anadir) {
  const int elegido = listaPuntos.listIndex();
  // With too few corners or no selection nothing is stored: the tool stays on and the trace is
  // kept for more clicks.
  if (trazoDeZona.size() < 3 || elegido < 0) return false;
  // A corner clicked twice in a row (a double click's second press) counts once.
  QList<QPoint> esquinas;
  for (const QPoint p : trazoDeZona)
    if (esquinas.isEmpty() || esquinas.constLast() != p) esquinas.append(p);
  // A last corner equal to the first is dropped, so clicks A, B, C, C, A become A, B, C.
  if (esquinas.size() > 1 && esquinas.constFirst() == esquinas.constLast()) esquinas.removeLast();
  // Merging can leave too few corners: A, B, A becomes A, B, so again nothing changes.
  if (esquinas.size() < 3) return false;
  comun::Zona zona;
  // With anadir, the new polygon joins the zone's existing parts; otherwise it replaces the whole
  // zone.
  if (anadir && dibujo.punto(elegido).zona() != nullptr) zona = *dibujo.punto(elegido).zona();
  zona.partes.push_back(comun::Figura::poligono(esquinas));
  // The tool and trace are cleared before the zone is stored and redrawn, so the dashed trace goes
  // away with it.
  herramientaDeZona = HerramientaDeZona::Ninguna;
  trazoDeZona.clear();
  cartel.setCaption(dibujo.punto(elegido).nombre);
  dibujo.ponZona(elegido, zona);
  redibujaZonas();
  return true;
}

bool VentanaPrincipal::alPulsarImagenConHerramienta(int boton, int mayusculas, float x, float y) {
  // Returning false hands the click back to the caller's normal handling; true means the tool used
  // it.
  if (herramientaDeZona == HerramientaDeZona::Ninguna || examen.enCurso()) return false;
  const int elegido = listaPuntos.listIndex();
  const QPoint pixel = PixelDeClic(x, y, vista.zoom);
  imagen.setFocus();
  if (herramientaDeZona == HerramientaDeZona::Poligono) {
    // The right button takes back the last corner and does nothing when the trace is empty.
    if (boton == tk::RightButton) {
      if (!trazoDeZona.isEmpty()) trazoDeZona.removeLast();
    } else if (boton == tk::LeftButton) {
      trazoDeZona.append(pixel);
      // Bit 1 of mayusculas on the latest corner click decides whether Enter later adds the
      // polygon or replaces the zone.
      trazoConMayusculas = (mayusculas & 1) != 0;
    }
    redibujaZonas();
    return true;
  }
  // The wand takes only left clicks; any other click is swallowed while the tool stays on.
  if (boton != tk::LeftButton) return true;
  const std::optional<comun::Figura> region = ZonaConVarita(imagen.picture(), pixel);
  // When no region is found at that pixel, the tool stays on for another try.
  if (!region) return true;
  comun::Zona zona;
  // With Shift held, the region is added as another part of the existing zone.
  if ((mayusculas & 1) != 0 && dibujo.punto(elegido).zona() != nullptr) zona = *dibujo.punto(elegido).zona();
  zona.partes.push_back(*region);
  herramientaDeZona = HerramientaDeZona::Ninguna;
  cartel.setCaption(dibujo.punto(elegido).nombre);
  dibujo.ponZona(elegido, zona);
  redibujaZonas();
  return true;
}

bool VentanaPrincipal::alTeclearConHerramienta(int tecla) {
  // A key passes through unhandled when no tool is on, and also for any key other than Esc, Return
  // or Enter.
  if (herramientaDeZona == HerramientaDeZona::Ninguna) return false;
  if (tecla == TeclaEscape) {
    dejaHerramientaDeZona();
    return true;
  }
  if (herramientaDeZona == HerramientaDeZona::Poligono && (tecla == TeclaRetorno || tecla == TeclaIntro)) {
    // Returns true even when closing fails, so the key is used up.
    cierraTrazoDeZona(trazoConMayusculas);
    return true;
  }
  return false;
}

void VentanaPrincipal::muestraDireccion(QPointF desde, QPointF hacia) {
  const double dx = hacia.x() - desde.x();
  // North is up, and the picture's y grows downwards.
  const double dy = desde.y() - hacia.y();
  // When both points are the same there is no direction, so no banner is shown.
  if (dx == 0 && dy == 0) return;
  const double grados = std::atan2(dy, dx) * 180 / std::numbers::pi;
  // Eight sectors of 45 degrees, the first centred on the east.
  const int sector = static_cast<int>(std::lround((grados < 0 ? grados + 360 : grados) / 45)) % 8;
  const QString direcciones[] = {Texto::tr("Estaba al este"),  Texto::tr("Estaba al noreste"),
                                 Texto::tr("Estaba al norte"), Texto::tr("Estaba al noroeste"),
                                 Texto::tr("Estaba al oeste"), Texto::tr("Estaba al suroeste"),
                                 Texto::tr("Estaba al sur"),   Texto::tr("Estaba al sureste")};
  rotuloDireccion.setCaption(direcciones[sector]);
  // The banner covers the caption exactly.
  rotuloDireccion.setGeometry(cartel.left(), cartel.top(), cartel.width(), cartel.height());
  rotuloDireccion.show();
  // The timer goes off before it goes on, so its wait begins from this call even if a banner is
  // already showing.
  relojDireccion.setEnabled(false);
  relojDireccion.setEnabled(true);
}

}  // namespace brisoll
