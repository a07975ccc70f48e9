// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/herramientas_de_zona.h"

#include "brisoll/puntos/varita.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "brisoll/zona_en_pantalla.h"

#include <cmath>
#include <numbers>

using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Floor, unlike a plain cast, sends a negative coordinate down to the pixel before it (-0.4 gives
// -1, not 0). Any click inside a pixel's square therefore names that pixel.
QPoint PixelDeClicEnZona(double xTwips, double yTwips, double zoom) {
  return {static_cast<int>(std::floor(PixelesDeImagen(xTwips, zoom))),
          static_cast<int>(std::floor(PixelesDeImagen(yTwips, zoom)))};
}

// The corners as a polygon can have them: a corner clicked twice in a row (a double
// click's second press) counts once, and so does a last corner back on the first.
QList<QPoint> EsquinasDeTrazo(const QList<QPoint>& trazo) {
  // Clicks (1,1) (5,1) (5,1) (5,6) (1,1) become (1,1) (5,1) (5,6) (1,1). The last repeats the
  // first and is dropped, which leaves three corners.
  QList<QPoint> esquinas;
  for (const QPoint p : trazo)
    if (esquinas.isEmpty() || esquinas.constLast() != p) esquinas.append(p);
  if (esquinas.size() > 1 && esquinas.constFirst() == esquinas.constLast()) esquinas.removeLast();
  return esquinas;
}

}  // namespace

// Example: from (0,0) to (10,-10) gives dx 10 and dy 10, so 45 degrees, sector 1, north-east.
QString DireccionEnPalabras(QPointF desde, QPointF hacia) {
  const double dx = hacia.x() - desde.x();
  // North is up, and the picture's y grows downwards.
  const double dy = desde.y() - hacia.y();
  // muestraDireccion shows nothing for this empty result.
  if (dx == 0 && dy == 0) return {};
  const double grados = std::atan2(dy, dx) * 180 / std::numbers::pi;
  // Eight sectors of 45 degrees, the first centred on the east.
  const int sector = static_cast<int>(std::lround((grados < 0 ? grados + 360 : grados) / 45)) % 8;
  // The order matches the sectors, counter-clockwise from east.
  const QString direcciones[] = {Texto::tr("Estaba al este"),  Texto::tr("Estaba al noreste"),
                                 Texto::tr("Estaba al norte"), Texto::tr("Estaba al noroeste"),
                                 Texto::tr("Estaba al oeste"), Texto::tr("Estaba al suroeste"),
                                 Texto::tr("Estaba al sur"),   Texto::tr("Estaba al sureste")};
  return direcciones[sector];
}

HerramientasDeZona::HerramientasDeZona(VentanaPrincipal& ventana)
    : botonDibujarZona(ventana, QStringLiteral("botonDibujarZona")),
      botonVarita(ventana, QStringLiteral("botonVarita")),
      botonQuitarZona(ventana, QStringLiteral("botonQuitarZona")),
      rotuloDireccion(ventana, QStringLiteral("rotuloDireccion")),
      ventana_(ventana) {
  // Each tool puts its instructions in the banner. deja later puts the point's name back.
  botonDibujarZona.onClick = [this] {
    empieza(Herramienta::Poligono,
            Texto::tr("Pulse las esquinas de la zona; Intro o doble clic para cerrarla, Esc para dejarla"));
  };
  botonVarita.onClick = [this] {
    empieza(Herramienta::Varita, Texto::tr("Pulse dentro de la región de la zona; Esc para dejarlo"));
  };
  // Any tool in progress is left before the area goes. actualizaBotones enables this button only
  // when the chosen index is a valid point with an area.
  botonQuitarZona.onClick = [this] {
    deja();
    ventana_.dibujo.quitaZona(ventana_.edicion.listaPuntos.listIndex());
  };
  // A double click always closes the polygon as a replacement, whatever Shift was. The duplicate
  // corner from its second press is dropped by EsquinasDeTrazo.
  ventana.imagen.onDblClick = [this] {
    if (herramienta == Herramienta::Poligono) cierraTrazo(false);
  };
  relojDireccion.setEnabled(false);
  // The timer turns itself off, so each muestraDireccion shows the label for one period only.
  relojDireccion.onTimer = [this] {
    relojDireccion.setEnabled(false);
    rotuloDireccion.hide();
  };
  rotuloDireccion.hide();
  // The label sits over the banner, so clicks pass through it.
  rotuloDireccion.setClickThrough(true);
  rotuloDireccion.setAlignment(tk::Alignment::Center);
  // The banner's look, in the red of a miss.
  rotuloDireccion.setFont({QStringLiteral("MS Sans Serif"), 13.5, true});
  rotuloDireccion.setBackColor(Qt::black);
  rotuloDireccion.setForeColor(QColor(0xff, 0x90, 0x90));
}

// The row is right-aligned. Take derecha 5000: the widths plus gaps total 3690, and adding back
// the surplus gap gives a start of 1370. The buttons then span 1370-2720, 2780-3680 and 3740-5000.
void HerramientasDeZona::colocaBotones(double derecha, double arriba) {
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
  double izquierda = derecha;
  for (const Boton& b : botones) izquierda -= b.ancho + 60;
  izquierda += 60;
  for (const Boton& b : botones) {
    b.boton.setGeometry(izquierda, arriba, b.ancho, 330);
    b.boton.setCaption(b.rotulo);
    b.boton.setToolTip(b.ayuda);
    // The help doubles as the accessible description, so a screen reader hears what the tooltip
    // shows.
    b.boton.setAccessibleDescription(b.ayuda);
    izquierda += b.ancho + 60;
  }
}

// The chosen point's area is coloured apart. The polygon in progress is an open dashed line, since
// the closing side only exists once cierraTrazo runs.
void HerramientasDeZona::anadeAreasDeEdicion(std::vector<tk::MarkLayer::Area>& areas) const {
  const comun::Lamina& dibujo = ventana_.dibujo;
  const int elegido = ventana_.edicion.listaPuntos.listIndex();
  for (int i = 0; i < dibujo.cuantos(); ++i)
    if (const comun::Zona* zona = dibujo.punto(i).zona())
      areas.push_back(AreaDeZona(*zona, i == elegido ? ColorDeZona::Elegida : ColorDeZona::Normal));
  if (trazo.isEmpty()) return;
  tk::MarkLayer::Area linea;
  linea.path.moveTo(trazo[0]);
  for (qsizetype i = 1; i < trazo.size(); ++i) linea.path.lineTo(trazo[i]);
  // Each corner a small square, so that the first shows before there is a line.
  const double lado = 3 / std::max(1e-3, ventana_.vista.zoom);
  for (const QPoint p : trazo) linea.path.addRect(QRectF(p.x() - lado, p.y() - lado, 2 * lado, 2 * lado));
  linea.fill = Qt::transparent;
  linea.outline = QColor(0xc0, 0x00, 0x00);
  linea.dashed = true;
  areas.push_back(linea);
}

void HerramientasDeZona::actualizaBotones() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  const int elegido = ventana_.edicion.listaPuntos.listIndex();
  // The && order means dibujo.punto(elegido) is only reached for an index already checked to be in
  // range.
  const bool puedeTener = !ventana_.examen.enCurso() && ventana_.imagen.hasPicture() && elegido >= 0 &&
                          elegido < dibujo.cuantos() && !dibujo.punto(elegido).esEnlace();
  botonDibujarZona.setEnabled(puedeTener);
  botonVarita.setEnabled(puedeTener);
  botonQuitarZona.setEnabled(puedeTener && dibujo.punto(elegido).zona() != nullptr);
  if (!puedeTener && herramienta != Herramienta::Ninguna) deja();
}

// Focus goes to the picture because its key handler passes Enter and Esc to alTeclear.
void HerramientasDeZona::empieza(Herramienta cual, const QString& indicacion) {
  herramienta = cual;
  trazo.clear();
  ventana_.marcaLugar.hide();
  ventana_.cartel.setCaption(indicacion);
  ventana_.imagen.setFocus();
  ventana_.redibujaZonas();
}

// The tool and the corners are always cleared. Only when a tool was active is the banner restored
// and the picture redrawn. During a test the banner is left alone.
void HerramientasDeZona::deja() {
  const bool habia = herramienta != Herramienta::Ninguna;
  herramienta = Herramienta::Ninguna;
  trazo.clear();
  if (!habia) return;
  const int elegido = ventana_.edicion.listaPuntos.listIndex();
  if (!ventana_.examen.enCurso())
    ventana_.cartel.setCaption(elegido >= 0 ? ventana_.dibujo.punto(elegido).nombre : QString());
  ventana_.redibujaZonas();
}

// The chosen index must be a valid point. Without anadir, or with no area yet, the area becomes
// this single part. Otherwise the part is appended to a copy of the old parts.
void HerramientasDeZona::ponParte(bool anadir, const comun::Figura& parte) {
  comun::Lamina& dibujo = ventana_.dibujo;
  const int elegido = ventana_.edicion.listaPuntos.listIndex();
  comun::Zona zona;
  if (anadir && dibujo.punto(elegido).zona() != nullptr) zona = *dibujo.punto(elegido).zona();
  zona.partes.push_back(parte);
  herramienta = Herramienta::Ninguna;
  trazo.clear();
  ventana_.cartel.setCaption(dibujo.punto(elegido).nombre);
  dibujo.ponZona(elegido, zona);
  ventana_.redibujaZonas();
}

bool HerramientasDeZona::cierraTrazo(bool anadir) {
  // Three raw clicks can still fail after deduplication, for example two corners plus a double
  // click's repeat. The corners are then kept so more can be clicked.
  if (trazo.size() < 3 || ventana_.edicion.listaPuntos.listIndex() < 0) return false;
  const QList<QPoint> esquinas = EsquinasDeTrazo(trazo);
  if (esquinas.size() < 3) return false;
  ponParte(anadir, comun::Figura::poligono(esquinas));
  return true;
}

bool HerramientasDeZona::alPulsarImagen(int boton, int mayusculas, float x, float y) {
  // Returning false lets the window handle the click as usual.
  if (herramienta == Herramienta::Ninguna || ventana_.examen.enCurso()) return false;
  const QPoint pixel = PixelDeClicEnZona(x, y, ventana_.vista.zoom);
  ventana_.imagen.setFocus();
  if (herramienta == Herramienta::Poligono) {
    if (boton == tk::RightButton) {
      if (!trazo.isEmpty()) trazo.removeLast();
    } else if (boton == tk::LeftButton) {
      trazo.append(pixel);
      // The Shift of the latest corner is what Enter uses to decide between adding and replacing.
      trazoConMayusculas = (mayusculas & 1) != 0;
    }
    ventana_.redibujaZonas();
    return true;
  }
  // Other buttons do nothing but are still consumed while a tool is active. If the wand finds no
  // region, the tool stays on.
  if (boton != tk::LeftButton) return true;
  if (const std::optional<comun::Figura> region = ZonaConVarita(ventana_.imagen.picture(), pixel))
    ponParte((mayusculas & 1) != 0, *region);
  return true;
}

bool HerramientasDeZona::alTeclear(int tecla) {
  if (herramienta == Herramienta::Ninguna) return false;
  if (tecla == Qt::Key_Escape) {
    deja();
    return true;
  }
  if (herramienta == Herramienta::Poligono && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
    // Enter is consumed even when too few corners let nothing close.
    cierraTrazo(trazoConMayusculas);
    return true;
  }
  return false;
}

void HerramientasDeZona::muestraDireccion(QPointF desde, QPointF hacia) {
  const QString direccion = DireccionEnPalabras(desde, hacia);
  if (direccion.isEmpty()) return;
  const tk::Label& cartel = ventana_.cartel;
  rotuloDireccion.setCaption(direccion);
  // The label covers the banner exactly, with the same position and size.
  rotuloDireccion.setGeometry(cartel.left(), cartel.top(), cartel.width(), cartel.height());
  rotuloDireccion.show();
  relojDireccion.setEnabled(false);
  relojDireccion.setEnabled(true);
}

}  // namespace brisoll
