#include "hojas/picture_sheet.h"

#include "hojas/page.h"

#include <QPagedPaintDevice>
#include <cmath>

namespace hojas {

namespace {

constexpr double AltoDeLinea = 8.5;  // mm: room to write a name by hand

int columnasPara(qsizetype puntos) { return puntos <= 12 ? 1 : puntos <= 30 ? 2 : 3; }

qsizetype filasPara(qsizetype puntos) {
  const int columnas = columnasPara(puntos);
  return (puntos + columnas - 1) / columnas;
}

double altoDeLasLineas(qsizetype puntos) { return double(filasPara(puntos)) * AltoDeLinea + 6; }

void circulo(Pagina& pagina, QPointF centro, int numero) {
  QPainter& p = pagina.pintor();
  p.setPen(QPen(Qt::black, pagina.dispositivo(0.45)));
  p.setBrush(Qt::white);
  p.drawEllipse(pagina.dispositivo(centro), pagina.dispositivo(RadioDelCirculo), pagina.dispositivo(RadioDelCirculo));
  const QRectF caja(centro.x() - RadioDelCirculo, centro.y() - RadioDelCirculo, 2 * RadioDelCirculo,
                    2 * RadioDelCirculo);
  pagina.texto(caja, QString::number(numero), Pagina::letra(numero < 10 ? 9 : 7.5, true), Qt::AlignCenter);
}

void etiqueta(Pagina& pagina, QPointF centro, const QString& nombre) {
  QPainter& p = pagina.pintor();
  const QFont fuente = Pagina::letra(7.5, true);
  p.setFont(fuente);
  const QRectF medida = p.boundingRect(QRectF(), Qt::AlignLeft, nombre);
  const double ancho = medida.width() / pagina.dispositivo(1.0) + 2;
  const double alto = medida.height() / pagina.dispositivo(1.0) + 0.6;
  const QRectF caja(centro.x() + RadioDelCirculo + 0.8, centro.y() - alto / 2, ancho, alto);
  p.setPen(QPen(QColor(90, 90, 90), pagina.dispositivo(0.2)));
  p.setBrush(QColor(255, 255, 255, 225));
  p.drawRoundedRect(pagina.dispositivo(caja), pagina.dispositivo(0.8), pagina.dispositivo(0.8));
  pagina.texto(caja, nombre, fuente, Qt::AlignCenter);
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

void pagina(Pagina& hoja, const HojaDeImagen& datos, bool clave) {
  hoja.encabezado(clave ? datos.titulo + QStringLiteral(" — Soluciones") : datos.titulo,
                  clave ? QStringLiteral("Los nombres de cada número.")
                        : QStringLiteral("Nombre: ______________________________    Fecha: ______________"));
  const QRectF lugar = lugarDeLaImagen(hoja.ancho(), hoja.alto(), datos.imagen.size(), datos.puntos.size());
  hoja.pintor().drawImage(hoja.dispositivo(lugar), datos.imagen);
  hoja.pintor().setPen(QPen(Qt::black, hoja.dispositivo(0.3)));
  hoja.pintor().setBrush(Qt::NoBrush);
  hoja.pintor().drawRect(hoja.dispositivo(lugar));
  for (qsizetype i = 0; i < datos.puntos.size(); ++i) {
    const QPointF centro = lugarEnLaPagina(lugar, datos.imagen.size(), datos.puntos[i].lugar);
    circulo(hoja, centro, int(i + 1));
    if (clave) etiqueta(hoja, centro, datos.puntos[i].nombre);
  }
  lineas(hoja, datos.puntos, clave, lugar.bottom() + 6);
}

}  // namespace

QRectF lugarDeLaImagen(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos) {
  const double arriba = Margen + AlturaEncabezado;
  const double ancho = anchoPagina - 2 * Margen;
  const double alto = altoPagina - Margen - AlturaPie - altoDeLasLineas(puntos) - arriba;
  if (imagen.isEmpty() || alto <= 0) return {Margen, arriba, 0, 0};
  const double escala = std::min(ancho / imagen.width(), alto / imagen.height());
  const QSizeF tamano(imagen.width() * escala, imagen.height() * escala);
  return {Margen + (ancho - tamano.width()) / 2, arriba, tamano.width(), tamano.height()};
}

QPointF lugarEnLaPagina(const QRectF& lugarImagen, QSize imagen, QPointF punto) {
  // A point names a pixel; its middle is half a pixel in.
  return {lugarImagen.left() + (punto.x() + 0.5) * lugarImagen.width() / imagen.width(),
          lugarImagen.top() + (punto.y() + 0.5) * lugarImagen.height() / imagen.height()};
}

void dibujaHojaDeImagen(QPagedPaintDevice& dispositivo, const HojaDeImagen& hoja) {
  Pagina paginas(dispositivo);
  pagina(paginas, hoja, false);
  paginas.nueva();
  pagina(paginas, hoja, true);
  paginas.pie();
}

}  // namespace hojas
