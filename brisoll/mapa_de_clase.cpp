// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/mapa_de_clase.h"

#include "brisoll/texto.h"
#include "toolkit/services.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace brisoll {

QColor colorDeTasa(int tasa) {
  if (tasa < 0) return {0x9e, 0x9e, 0x9e};
  // Green at none, yellow at half, red at all: the hue falls from 120 to 0.
  return QColor::fromHsv(static_cast<int>(std::lround(120.0 * (100 - std::clamp(tasa, 0, 100)) / 100)), 230, 220);
}

QImage pintaMapaDeClase(const QImage& foto, const QList<PuntoDeMapa>& puntos, QSize tamano) {
  QImage lienzo(tamano, QImage::Format_RGB32);
  lienzo.fill(Qt::white);
  if (foto.isNull() || tamano.isEmpty()) return lienzo;
  QPainter pintor(&lienzo);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  const double escala = std::min(double(tamano.width()) / foto.width(), double(tamano.height()) / foto.height());
  const QSizeF dibujo(foto.width() * escala, foto.height() * escala);
  const QPointF origen((tamano.width() - dibujo.width()) / 2, (tamano.height() - dibujo.height()) / 2);
  pintor.drawImage(QRectF(origen, dibujo), foto);
  // The picture paler, so that the points stand out on any map.
  pintor.fillRect(QRectF(origen, dibujo), QColor(255, 255, 255, 90));

  QFont letra = pintor.font();
  letra.setPixelSize(std::clamp(tamano.height() / 70, 10, 16));
  letra.setBold(true);
  pintor.setFont(letra);
  const QFontMetrics medidas(letra);
  const double radio = std::clamp(tamano.height() / 90.0, 6.0, 14.0);
  // The worst drawn last, on top of any neighbour.
  QList<PuntoDeMapa> enOrden = puntos;
  std::stable_sort(enOrden.begin(), enOrden.end(), [](const auto& a, const auto& b) { return a.tasa < b.tasa; });
  for (const PuntoDeMapa& p : enOrden) {
    const QPointF centro = origen + p.sitio * escala;
    pintor.setPen(QPen(Qt::black, 1.5));
    pintor.setBrush(colorDeTasa(p.tasa));
    pintor.drawEllipse(centro, radio, radio);
    const QString texto = p.tasa < 0 ? p.nombre : Texto::tr("%1 %2 %").arg(p.nombre, QString::number(p.tasa));
    const QPointF base(centro.x() + radio + 3, centro.y() + medidas.ascent() / 2.0 - 1);
    QPainterPath camino;
    camino.addText(base, letra, texto);
    // A white halo keeps the name readable over any colour of the map.
    pintor.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(camino);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    pintor.drawPath(camino);
  }

  // The legend: what each colour means, with the numbers, never the colour alone.
  const QList<std::pair<int, QString>> claves = {{0, Texto::tr("0 % de fallos")},
                                                 {50, Texto::tr("50 %")},
                                                 {100, Texto::tr("100 % de fallos")},
                                                 {-1, Texto::tr("no preguntado")}};
  int ancho = 0;
  for (const auto& [tasa, texto] : claves) ancho = std::max(ancho, medidas.horizontalAdvance(texto));
  const double fila = medidas.height() + 6;
  const auto filas = static_cast<double>(claves.size() + 1);
  const QRectF caja(10, tamano.height() - 10 - fila * filas - 8, ancho + radio * 2 + 30, fila * filas + 8);
  pintor.setPen(QPen(Qt::black, 1));
  pintor.setBrush(QColor(255, 255, 255, 235));
  pintor.drawRoundedRect(caja, 6, 6);
  pintor.setPen(Qt::black);
  pintor.drawText(QPointF(caja.left() + 10, caja.top() + 4 + medidas.ascent()), Texto::tr("Fallos de la clase"));
  double y = caja.top() + 4 + fila;
  for (const auto& [tasa, texto] : claves) {
    pintor.setPen(QPen(Qt::black, 1.5));
    pintor.setBrush(colorDeTasa(tasa));
    pintor.drawEllipse(QPointF(caja.left() + 10 + radio, y + fila / 2), radio, radio);
    pintor.setPen(Qt::black);
    pintor.drawText(QPointF(caja.left() + 20 + radio * 2, y + fila / 2 + medidas.ascent() / 2.0 - 1), texto);
    y += fila;
  }
  return lienzo;
}

VentanaMapaDeClase::VentanaMapaDeClase() : tk::Form(QStringLiteral("VentanaMapaDeClase")) {
  setCaption(Texto::tr("Ver en la imagen"));
  setBorder(Sizable, /*minButton=*/true, /*maxButton=*/true);
  setClientSize(12000, 9000);
  lienzo.setGeometry(0, 0, 12000, 9000);
  onResize = [this] {
    lienzo.setGeometry(0, 0, clientWidth(), clientHeight());
    if (visible()) pinta();
  };
}

void VentanaMapaDeClase::muestra(const QString& imagen, const QList<PuntoDeMapa>& puntos) {
  if (imagen != imagen_ || foto_.isNull()) {
    QImageReader lector(imagen);
    foto_ = lector.read();
    imagen_ = imagen;
  }
  puntos_ = puntos;
  setCaption(Texto::tr("Fallos de la clase en %1").arg(QFileInfo(imagen).fileName()));
  QStringList leidos;
  for (const PuntoDeMapa& p : puntos)
    leidos << (p.tasa < 0 ? Texto::tr("%1: no preguntado").arg(p.nombre)
                          : Texto::tr("%1: %2 % de fallos").arg(p.nombre, QString::number(p.tasa)));
  lienzo.setAccessibleText(Texto::tr("Fallos de la clase en la imagen"), leidos.join(QStringLiteral("; ")));
  if (!visible()) {
    const QRectF area = tk::services().availableAreaTwips();
    if (!liesWithin(area)) fitInto(area);
    centre();
  }
  show();
  activate();
  pinta();
}

void VentanaMapaDeClase::pinta() {
  const QSize tamano(tk::twipsToPixels(clientWidth()), tk::twipsToPixels(clientHeight()));
  lienzo.setPicture(pintaMapaDeClase(foto_, puntos_, tamano));
}

}  // namespace brisoll
