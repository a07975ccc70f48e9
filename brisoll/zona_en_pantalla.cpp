// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/zona_en_pantalla.h"

#include <QPolygonF>

namespace brisoll {

// Turns an answer zone into drawable form. CaminoDeZona gathers every part of the zone into one
// path filled by the winding rule, so overlapping parts fill as one region instead of cancelling
// each other. AreaDeZona wraps that path with the fill and outline chosen by a ColorDeZona.
QPainterPath CaminoDeZona(const comun::Zona& zona) {
  QPainterPath camino;
  camino.setFillRule(Qt::WindingFill);
  for (const comun::Figura& parte : zona.partes) {
    const QList<QPoint>& p = parte.puntos();
    switch (parte.forma()) {
      case comun::Figura::Forma::Circulo:
        // A circle part keeps its centre in its first point and its radius in the second point's
        // x; the second point's y is not read.
        camino.addEllipse(QPointF(p[0]), p[1].x(), p[1].x());
        break;
      case comun::Figura::Forma::Rectangulo:
        // A rectangle part is its top-left corner plus a second point that holds the width and
        // height, not the opposite corner.
        camino.addRect(QRectF(p[0], QSizeF(p[1].x(), p[1].y())));
        break;
      case comun::Figura::Forma::Poligono: {
        QPolygonF poligono;
        poligono.reserve(p.size());
        for (const QPoint v : p) poligono.append(v);
        camino.addPolygon(poligono);
        // The polygon's outline is closed back to its first corner.
        camino.closeSubpath();
        break;
      }
    }
  }
  return camino;
}

tk::MarkLayer::Area AreaDeZona(const comun::Zona& zona, ColorDeZona color) {
  tk::MarkLayer::Area area;
  area.path = CaminoDeZona(zona);
  // Translucent enough that the map's own borders and names show through.
  switch (color) {
    case ColorDeZona::Normal:
      // Every area of a map at once: faint, so that the map still reads as itself.
      area.fill = QColor(0xff, 0xd0, 0x00, 28);
      area.outline = QColor(0xa0, 0x78, 0x00, 140);
      area.outlineWidth = 1;
      break;
    case ColorDeZona::Elegida:
      area.fill = QColor(0xe0, 0x00, 0x00, 60);
      area.outline = QColor(0xc0, 0x00, 0x00);
      break;
    case ColorDeZona::Acierto:
      area.fill = QColor(0x00, 0x30, 0xc0, 110);
      area.outline = QColor(0x00, 0x30, 0xc0);
      break;
    case ColorDeZona::Fallo:
      area.fill = QColor(0xc0, 0x00, 0x00, 80);
      area.outline = QColor(0xc0, 0x00, 0x00);
      break;
    case ColorDeZona::Preguntada:
      // Only the outline marks the asked zone, and the picture underneath is left unshaded.
      area.fill = Qt::transparent;
      area.outline = QColor(0xe0, 0x60, 0x00);
      area.outlineWidth = 3;
      break;
  }
  return area;
}

}  // namespace brisoll
