// SPDX-License-Identifier: GPL-3.0-or-later
#include "hojas/page.h"

#include "hojas/texto.h"

#include <QPagedPaintDevice>

namespace hojas {

// porMm_ is device units per millimetre (logical DPI over 25.4 mm an inch). The page size comes in
// points, 72 an inch, and is turned into mm: an A4 width of about 595.3 pt gives 210 mm.
Pagina::Pagina(QPagedPaintDevice& dispositivo)
    : dispositivo_(dispositivo),
      pintor_(&dispositivo),
      porMm_(dispositivo.logicalDpiX() / 25.4),
      ancho_(dispositivo.pageLayout().fullRectPoints().width() * 25.4 / 72.0),
      alto_(dispositivo.pageLayout().fullRectPoints().height() * 25.4 / 72.0) {
  pintor_.setRenderHint(QPainter::Antialiasing);
  pintor_.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont Pagina::letra(double puntos, bool negrita) {
  QFont fuente(QStringLiteral("DejaVu Sans"));
  fuente.setStyleHint(QFont::SansSerif);
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  return fuente;
}

// Measures wrapped text in a box of the given width and a height of 1e9 device units, so the box
// never cuts the text, and converts the height back to mm. It leaves the font set on the painter.
double Pagina::altoDeTexto(double ancho, const QString& texto, const QFont& fuente) {
  pintor_.setFont(fuente);
  const QRectF medido =
      pintor_.boundingRect(QRectF(0, 0, dispositivo(ancho), 1e9), Qt::AlignLeft | Qt::TextWordWrap, texto);
  return medido.height() / porMm_;
}

double Pagina::texto(const QRectF& caja, const QString& texto, const QFont& fuente, int alineacion) {
  pintor_.setFont(fuente);
  pintor_.setPen(Qt::black);
  QRectF ocupado;
  pintor_.drawText(dispositivo(caja), alineacion | Qt::TextWordWrap, texto, &ocupado);
  return ocupado.height() / porMm_;
}

void Pagina::linea(QPointF desde, QPointF hasta, double grosor) {
  pintor_.setPen(QPen(Qt::black, dispositivo(grosor)));
  pintor_.drawLine(dispositivo(desde), dispositivo(hasta));
}

// The title takes 10 mm and the subtitle 7 mm below it. The rule lies 3 mm above the end of the 22
// mm band. With the 15 mm margin the rule is at 34 mm and the content starts at 37 mm.
double Pagina::encabezado(const QString& titulo, const QString& subtitulo) {
  const QRectF area = util();
  texto(QRectF(area.left(), area.top(), area.width(), 10), titulo, letra(16, true));
  texto(QRectF(area.left(), area.top() + 10, area.width(), 7), subtitulo, letra(10));
  const double y = area.top() + AlturaEncabezado - 3;
  linea({area.left(), y}, {area.right(), y}, 0.5);
  return area.top() + AlturaEncabezado;
}

void Pagina::pie() {
  const QRectF area = util();
  texto(QRectF(area.left(), area.bottom() - AlturaPie + 3, area.width(), 5), Texto::tr("Página %1").arg(numero_),
        letra(8), Qt::AlignHCenter);
}

// The footer goes on before newPage, so the number belongs to the page being left. The last page
// gets its number only when the caller calls pie() itself.
void Pagina::nueva() {
  pie();
  dispositivo_.newPage();
  ++numero_;
}

}  // namespace hojas
