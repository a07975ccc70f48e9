#pragma once

// A worksheet of a picture: page 1 the picture with a numbered circle on each point
// and numbered lines to write the names on; page 2 the answer key.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace hojas {

struct PuntoDeHoja {
  QString nombre;
  QPointF lugar;  // in the picture's pixels
};

struct HojaDeImagen {
  QString titulo;
  QImage imagen;
  QList<PuntoDeHoja> puntos;
};

inline constexpr double RadioDelCirculo = 3.2;  // mm

// Where both pages draw the picture, in mm from the page's corner: as large as the
// page allows above the lines for the names, centred.
QRectF lugarDeLaImagen(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos);
// Where a point of the picture falls on the page, in mm.
QPointF lugarEnLaPagina(const QRectF& lugarImagen, QSize imagen, QPointF punto);

void dibujaHojaDeImagen(QPagedPaintDevice& dispositivo, const HojaDeImagen& hoja);

}  // namespace hojas
