// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A worksheet of a picture: page 1 the picture with a numbered circle on each point
// and numbered lines to write the names on; page 2 the answer key, with each
// point's answer area outlined.

#include "comun/figura.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace comun {
class Lamina;
}

namespace hojas {

struct PuntoDeHoja {
  QString nombre;
  QPointF lugar;  // in the picture's pixels
  // Its answer area, in the picture's pixels; no parts for none.
  comun::Zona zona;
};

struct HojaDeImagen {
  QString titulo;
  QImage imagen;
  QList<PuntoDeHoja> puntos;
};

// The targets a worksheet asks for: every one but the links, in order.
QList<PuntoDeHoja> puntosDeHoja(const comun::Lamina& lamina);

inline constexpr double RadioDelCirculo = 3.2;  // mm
// A dense map's circles shrink so as to hide less of it, down to this.
inline constexpr double RadioMinimo = 2.2;  // mm

// The circles' radius in mm for points at these places on the page: the full one
// unless two points are closer than two of them.
double radioPara(const QList<QPointF>& centros);

struct EtiquetaColocada {
  QRectF caja;
  // Moved away from its circle: a line joins them.
  bool conLinea = false;
};

// A box for each name, in mm: beside its circle where there is room, else moved
// aside, so that none covers another name or any circle; all inside `area`, as
// far as it holds them.
QList<EtiquetaColocada> colocaEtiquetas(const QList<QPointF>& centros, double radio, const QList<QSizeF>& tamanos,
                                        const QRectF& area);

// Where both pages draw the picture, in mm from the page's corner: as large as the
// page allows above the lines for the names, centred.
QRectF lugarDeLaImagen(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos);
// True when the picture is drawn larger across the page than up it: a wide picture
// with few points to write.
bool vaApaisada(double anchoPagina, double altoPagina, QSize imagen, qsizetype puntos);
// Where a point of the picture falls on the page, in mm.
QPointF lugarEnLaPagina(const QRectF& lugarImagen, QSize imagen, QPointF punto);

void dibujaHojaDeImagen(QPagedPaintDevice& dispositivo, const HojaDeImagen& hoja);

}  // namespace hojas
