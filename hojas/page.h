// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every printed page shares: measures in millimetres from the page's corner,
// the fonts, the margins, the heading and the page number.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace hojas {

inline constexpr double Margen = 15.0;  // mm on every side
// The heading's band at the top of the area inside the margins, in mm.
inline constexpr double AlturaEncabezado = 22.0;
// The band the page number takes at the bottom, in mm.
inline constexpr double AlturaPie = 8.0;

// A painter on a paged device whose origin is the page's corner, measured in mm.
class Pagina {
 public:
  explicit Pagina(QPagedPaintDevice& dispositivo);

  QPainter& pintor() { return pintor_; }
  double ancho() const { return ancho_; }
  double alto() const { return alto_; }
  // The area inside the margins.
  QRectF util() const { return {Margen, Margen, ancho_ - 2 * Margen, alto_ - 2 * Margen}; }

  double dispositivo(double mm) const { return mm * porMm_; }
  QPointF dispositivo(QPointF mm) const { return mm * porMm_; }
  QRectF dispositivo(const QRectF& mm) const {
    return {mm.x() * porMm_, mm.y() * porMm_, mm.width() * porMm_, mm.height() * porMm_};
  }

  // A sans-serif font every desktop has, so the PDF embeds the same one everywhere.
  static QFont letra(double puntos, bool negrita = false);

  // Text inside a box in mm; returns the height it took, in mm.
  double texto(const QRectF& caja, const QString& texto, const QFont& fuente, int alineacion = Qt::AlignLeft);
  double altoDeTexto(double ancho, const QString& texto, const QFont& fuente);
  void linea(QPointF desde, QPointF hasta, double grosor = 0.3);

  // The heading at the top of the page, in its band; returns where the content
  // starts, in mm.
  double encabezado(const QString& titulo, const QString& subtitulo);
  void pie();
  void nueva();

 private:
  QPagedPaintDevice& dispositivo_;
  QPainter pintor_;
  double porMm_;
  double ancho_;
  double alto_;
  int numero_ = 1;
};

}  // namespace hojas
