// SPDX-License-Identifier: GPL-3.0-or-later
#include "hojas/picture_sheet.h"

#include "comun/lamina.h"
#include "hojas/page.h"
#include "hojas/texto.h"

#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace hojas {

namespace {

constexpr double AltoDeLinea = 8.5;  // mm: room to write a name by hand

// Up to 12 points take one column, up to 30 take two, and more take three. filasPara rounds up, so
// 13 points give 2 columns of 7 rows. altoDeLasLineas then gives 7 × 8.5 + 6 = 65.5 mm.
int columnasPara(qsizetype puntos) { return puntos <= 12 ? 1 : puntos <= 30 ? 2 : 3; }

qsizetype filasPara(qsizetype puntos) {
  const int columnas = columnasPara(puntos);
  return (puntos + columnas - 1) / columnas;
}

double altoDeLasLineas(qsizetype puntos) { return double(filasPara(puntos)) * AltoDeLinea + 6; }

// Room kept between a name and whatever it must not cover, in mm.
constexpr double Holgura = 0.4;
// Names beside their circle leave this gap to it, in mm.
constexpr double Separacion = 0.8;

// The number's size scales with the radius against the full radius, and two digits get a smaller
// size. At radius 2.2 the scale is 0.6875, so "7" is set at about 6.2 pt.
void circulo(Pagina& pagina, QPointF centro, double radio, int numero) {
  QPainter& p = pagina.pintor();
  p.setPen(QPen(Qt::black, pagina.dispositivo(0.45)));
  p.setBrush(Qt::white);
  p.drawEllipse(pagina.dispositivo(centro), pagina.dispositivo(radio), pagina.dispositivo(radio));
  const QRectF caja(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
  const double escala = radio / RadioDelCirculo;
  pagina.texto(caja, QString::number(numero), Pagina::letra((numero < 10 ? 9 : 7.5) * escala, true), Qt::AlignCenter);
}

QFont letraDeEtiqueta() { return Pagina::letra(7.5, true); }

// Measured without wrapping in device units and converted to mm. It adds 2 mm of width and 0.6 mm
// of height so the rounded box has room around the name.
QSizeF tamanoDeEtiqueta(Pagina& pagina, const QString& nombre) {
  QPainter& p = pagina.pintor();
  p.setFont(letraDeEtiqueta());
  const QRectF medida = p.boundingRect(QRectF(), Qt::AlignLeft, nombre);
  return {medida.width() / pagina.dispositivo(1.0) + 2, medida.height() / pagina.dispositivo(1.0) + 0.6};
}

// The point of the rectangle nearest to `punto`.
QPointF masCercano(const QRectF& caja, QPointF punto) {
  return {std::clamp(punto.x(), caja.left(), caja.right()), std::clamp(punto.y(), caja.top(), caja.bottom())};
}

double distancia(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The leader line runs from the circle's edge toward the box's nearest point, so it never crosses
// the number. It is drawn only when the box lies beyond the radius. The box is then painted nearly
// opaque white over the line and the picture, and the name goes on top.
void etiqueta(Pagina& pagina, QPointF centro, double radio, const QString& nombre, const EtiquetaColocada& lugar) {
  QPainter& p = pagina.pintor();
  if (lugar.conLinea) {
    const QPointF destino = masCercano(lugar.caja, centro);
    const double largo = distancia(destino, centro);
    if (largo > radio) pagina.linea(centro + (destino - centro) * (radio / largo), destino, 0.25);
  }
  p.setPen(QPen(QColor(90, 90, 90), pagina.dispositivo(0.2)));
  p.setBrush(QColor(255, 255, 255, 225));
  p.drawRoundedRect(pagina.dispositivo(lugar.caja), pagina.dispositivo(0.8), pagina.dispositivo(0.8));
  pagina.texto(lugar.caja, nombre, letraDeEtiqueta(), Qt::AlignCenter);
}

// The numbered lines from `arriba` down, in columns; with the names on the key.
void lineas(Pagina& pagina, const QList<PuntoDeHoja>& puntos, bool conNombres, double arriba) {
  const QRectF area = pagina.util();
  const int columnas = columnasPara(puntos.size());
  const qsizetype filas = filasPara(puntos.size());
  const double anchoColumna = area.width() / columnas;
  for (qsizetype i = 0; i < puntos.size(); ++i) {
    const qsizetype columna = i / filas;
    const double x = area.left() + double(columna) * anchoColumna;
    const double y = arriba + double(i % filas) * AltoDeLinea;
    pagina.texto(QRectF(x, y + 2, 9, 6), QStringLiteral("%1.").arg(i + 1), Pagina::letra(10, true), Qt::AlignRight);
    if (conNombres)
      pagina.texto(QRectF(x + 11, y + 2, anchoColumna - 14, 6), puntos[i].nombre, Pagina::letra(10));
    else
      pagina.linea({x + 11, y + AltoDeLinea - 1}, {x + anchoColumna - 4, y + AltoDeLinea - 1}, 0.25);
  }
}

// Each answer area's outline over the picture, under the circles and names, so
// that the key shows what counts as the place and not only its point.
void contornos(Pagina& hoja, const HojaDeImagen& datos, const QRectF& lugar) {
  // Without a picture there is nothing to outline, and the scale below divides by its width.
  if (datos.imagen.isNull()) return;
  QPainter& p = hoja.pintor();
  p.save();
  // The clip keeps any part of an area that runs past the picture off the page around it.
  p.setClipRect(hoja.dispositivo(lugar));
  p.setRenderHint(QPainter::Antialiasing);
  const double escala = hoja.dispositivo(lugar.width()) / datos.imagen.width();
  const QPointF esquina = hoja.dispositivo(lugar.topLeft());
  // Maps the picture's pixels to device units: scaled to the drawn width, then moved to the
  // picture's corner.
  const QTransform aLaPagina(escala, 0, 0, escala, esquina.x(), esquina.y());
  // Drawn twice, white under dark, so that it reads on dark and light colours alike.
  const QPen claro(QColor(255, 255, 255, 200), hoja.dispositivo(0.9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPen oscuro(QColor(20, 40, 140), hoja.dispositivo(0.4), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setBrush(Qt::NoBrush);
  for (const PuntoDeHoja& punto : datos.puntos) {
    for (const comun::Figura& parte : punto.zona.partes) {
      const QList<QPoint>& v = parte.puntos();
      QPainterPath camino;
      switch (parte.forma()) {
        case comun::Figura::Forma::Circulo:
          // The code takes v[0] as the centre and v[1].x() as the radius on both axes.
          camino.addEllipse(QPointF(v[0]), v[1].x(), v[1].x());
          break;
        case comun::Figura::Forma::Rectangulo:
          camino.addRect(QRectF(v[0], QSizeF(v[1].x(), v[1].y())));
          break;
        case comun::Figura::Forma::Poligono: {
          QPolygonF poligono;
          for (const QPoint q : v) poligono.append(q);
          camino.addPolygon(poligono);
          camino.closeSubpath();
          break;
        }
      }
      const QPainterPath enLaPagina = aLaPagina.map(camino);
      // White is drawn first and wider, so the dark line sits on a pale edge.
      for (const QPen& pluma : {claro, oscuro}) {
        p.setPen(pluma);
        p.drawPath(enLaPagina);
      }
    }
  }
  // Restoring drops the clip, pens and brush, so the circles drawn after are not clipped to the
  // picture.
  p.restore();
}

// The drawing order sets what covers what. Outlines come before circles so circles hide them, and
// labels come after circles so their boxes and lines stay visible.
void pagina(Pagina& hoja, const HojaDeImagen& datos, bool clave) {
  hoja.encabezado(clave ? Texto::tr("%1 — Soluciones").arg(datos.titulo) : datos.titulo,
                  clave ? Texto::tr("Los nombres de cada número.")
                        : Texto::tr("Nombre: ______________________________    Fecha: ______________"));
  // Both pages get the same rectangle, since it depends only on the page, the image size and the
  // point count.
  const QRectF lugar = lugarDeLaImagen(hoja.ancho(), hoja.alto(), datos.imagen.size(), datos.puntos.size());
  hoja.pintor().drawImage(hoja.dispositivo(lugar), datos.imagen);
  hoja.pintor().setPen(QPen(Qt::black, hoja.dispositivo(0.3)));
  hoja.pintor().setBrush(Qt::NoBrush);
  hoja.pintor().drawRect(hoja.dispositivo(lugar));
  QList<QPointF> centros;
  for (const PuntoDeHoja& punto : datos.puntos)
    centros.append(lugarEnLaPagina(lugar, datos.imagen.size(), punto.lugar));
  // One radius, from the closest pair of all the centres, serves every circle on the page.
  const double radio = radioPara(centros);
  if (clave) contornos(hoja, datos, lugar);
  for (qsizetype i = 0; i < centros.size(); ++i) circulo(hoja, centros[i], radio, int(i + 1));
  if (clave) {
    QList<QSizeF> tamanos;
    for (const PuntoDeHoja& punto : datos.puntos) tamanos.append(tamanoDeEtiqueta(hoja, punto.nombre));
    // Names may stand beside the picture too, but never over the lines below it.
    const QRectF area(hoja.util().left(), lugar.top(), hoja.util().width(), lugar.height());
    const QList<EtiquetaColocada> lugares = colocaEtiquetas(centros, radio, tamanos, area);
    for (qsizetype i = 0; i < centros.size(); ++i)
      etiqueta(hoja, centros[i], radio, datos.puntos[i].nombre, lugares[i]);
  }
  // The lines start 6 mm below the picture: the 6 mm that altoDeLasLineas adds.
  lineas(hoja, datos.puntos, clave, lugar.bottom() + 6);
}

}  // namespace

// A target without a zone gets an empty Zona, so contornos draws nothing for it.
QList<PuntoDeHoja> puntosDeHoja(const comun::Lamina& lamina) {
  QList<PuntoDeHoja> puntos;
  for (const comun::Objetivo& o : lamina.objetivos())
    if (!o.esEnlace()) puntos.append({o.nombre, QPointF(o.x, o.y), o.zona() ? *o.zona() : comun::Zona{}});
  return puntos;
}

// The content starts at 15 + 22 = 37 mm. On A4 portrait (210 × 297) with 13 points, the room is
// 180 mm wide and 297 − 15 − 8 − 65.5 − 37 = 171.5 mm high. A 1000 × 500 image scales by min(0.18,
// 0.343) = 0.18 to 180 × 90 mm. An empty image, or no room, gives a zero-sized rectangle at the
// content's corner.
QRectF lugarDeLaImagen(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos) {
  const double arriba = Margen + AlturaEncabezado;
  const double ancho = anchoPagina - 2 * Margen;
  const double alto = altoPagina - Margen - AlturaPie - altoDeLasLineas(puntos) - arriba;
  if (imagen.isEmpty() || alto <= 0) return {Margen, arriba, 0, 0};
  const double escala = std::min(ancho / imagen.width(), alto / imagen.height());
  const QSizeF tamano(imagen.width() * escala, imagen.height() * escala);
  return {Margen + (ancho - tamano.width()) / 2, arriba, tamano.width(), tamano.height()};
}

// Starting at 2R + Holgura = 6.8 mm, the result is the full 3.2 mm when no pair is closer. A
// closest pair 5 mm apart gives (5 − 0.4) / 2 = 2.3 mm. A pair 3 mm apart gives 1.3 mm, raised to
// 2.2 mm. Every pair is compared. No centre, or one, gives the full radius.
double radioPara(const QList<QPointF>& centros) {
  double menor = 2 * RadioDelCirculo + Holgura;
  for (qsizetype i = 0; i < centros.size(); ++i)
    for (qsizetype j = i + 1; j < centros.size(); ++j) menor = std::min(menor, distancia(centros[i], centros[j]));
  return std::clamp((menor - Holgura) / 2, RadioMinimo, RadioDelCirculo);
}

QList<EtiquetaColocada> colocaEtiquetas(const QList<QPointF>& centros, double radio, const QList<QSizeF>& tamanos,
                                        const QRectF& area) {
  QList<EtiquetaColocada> colocadas;
  QList<QRectF> ocupadas;
  // A box fits when it lies inside area and its padded form touches no box placed so far. It also
  // must not reach within one radius of any centre, its own included, which would cover a circle.
  auto cabe = [&](const QRectF& caja) {
    if (!area.contains(caja)) return false;
    const QRectF conHolgura = caja.adjusted(-Holgura, -Holgura, Holgura, Holgura);
    for (const QRectF& otra : ocupadas)
      if (conHolgura.intersects(otra)) return false;
    for (const QPointF& centro : centros)
      if (distancia(masCercano(conHolgura, centro), centro) < radio) return false;
    return true;
  };
  for (qsizetype i = 0; i < centros.size(); ++i) {
    const QPointF c = centros[i];
    const QSizeF t = tamanos[i];
    const double junto = radio + Separacion;
    // Right of the circle first, as a reader looks for it; then left, above, below.
    const QRectF alLado[] = {
        {c.x() + junto, c.y() - t.height() / 2, t.width(), t.height()},
        {c.x() - junto - t.width(), c.y() - t.height() / 2, t.width(), t.height()},
        {c.x() - t.width() / 2, c.y() - junto - t.height(), t.width(), t.height()},
        {c.x() - t.width() / 2, c.y() + junto, t.width(), t.height()},
    };
    // Labels are placed greedily in order, so earlier names get the better places. If nothing
    // fits, the first place beside the circle is used anyway, without a line.
    EtiquetaColocada colocada{alLado[0], false};
    bool hallada = false;
    for (const QRectF& caja : alLado) {
      if (cabe(caja)) {
        colocada = {caja, false};
        hallada = true;
        break;
      }
    }
    // Further out, ring after ring, the nearest free place at a leader line's length.
    const double mayor = std::hypot(area.width(), area.height());
    // Rings grow 1.5 mm at a time, from 2 mm past the beside-the-circle distance out to the area's
    // diagonal. Each ring has about one try per 1.5 mm of circumference, at least 16. At d = 10 mm
    // that gives 41 tries. They start to the right and turn toward below, since y grows downward.
    for (double d = junto + 2; !hallada && d < mayor; d += 1.5) {
      const int pasos = std::max(16, int(2 * std::numbers::pi * d / 1.5));
      for (int k = 0; k < pasos && !hallada; ++k) {
        const double angulo = 2 * std::numbers::pi * k / pasos;
        const QPointF punto = c + QPointF(std::cos(angulo), std::sin(angulo)) * d;
        // The box on the far side of the point, so that the line reaches its edge.
        const QRectF caja(std::cos(angulo) >= 0 ? punto.x() : punto.x() - t.width(), punto.y() - t.height() / 2,
                          t.width(), t.height());
        if (cabe(caja)) {
          colocada = {caja, true};
          hallada = true;
        }
      }
    }
    // Every label, placed or not, becomes an obstacle for the ones after it.
    ocupadas.append(colocada.caja);
    colocadas.append(colocada);
  }
  return colocadas;
}

// At x = 0 in a 1000-pixel image drawn 180 mm wide from 15 mm, the centre is 15 + 0.5 × 0.18 =
// 15.09 mm.
QPointF lugarEnLaPagina(const QRectF& lugarImagen, QSize imagen, QPointF punto) {
  // A point names a pixel; its middle is half a pixel in.
  return {lugarImagen.left() + (punto.x() + 0.5) * lugarImagen.width() / imagen.width(),
          lugarImagen.top() + (punto.y() + 0.5) * lugarImagen.height() / imagen.height()};
}

// Compares the picture's area with the short side across and with it up the page. A tie stays
// portrait.
bool vaApaisada(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos) {
  const QRectF vertical =
      lugarDeLaImagen(std::min(anchoPagina, altoPagina), std::max(anchoPagina, altoPagina), imagen, puntos);
  const QRectF apaisada =
      lugarDeLaImagen(std::max(anchoPagina, altoPagina), std::min(anchoPagina, altoPagina), imagen, puntos);
  return apaisada.width() * apaisada.height() > vertical.width() * vertical.height();
}

void dibujaHojaDeImagen(QPagedPaintDevice& dispositivo, const HojaDeImagen& hoja) {
  const QSizeF papel = dispositivo.pageLayout().fullRectPoints().size() * 25.4 / 72.0;
  // The orientation is set before Pagina is built, since Pagina reads the page size only in its
  // constructor.
  dispositivo.setPageOrientation(vaApaisada(papel.width(), papel.height(), hoja.imagen.size(), hoja.puntos.size())
                                     ? QPageLayout::Landscape
                                     : QPageLayout::Portrait);
  Pagina paginas(dispositivo);
  pagina(paginas, hoja, false);
  paginas.nueva();
  pagina(paginas, hoja, true);
  // nueva() numbered only the first page; the key page needs its own footer here.
  paginas.pie();
}

}  // namespace hojas
