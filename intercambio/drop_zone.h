// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop zone of a Moodle "drag and drop markers" question: where a marker counts
// as placed right, in whole pixels of the question's picture. Its text form is
// Moodle's own ("circle" "x,y;r", "rectangle" "x,y;w,h", "polygon" "x1,y1;x2,y2;..."),
// the form the answer areas beside a picture take too.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>

namespace intercambio {

class ZonaDeMoodle {
 public:
  enum class Forma { Circulo, Rectangulo, Poligono };

  static ZonaDeMoodle circulo(QPoint centro, int radio);
  static ZonaDeMoodle rectangulo(QRect rectangulo);
  static ZonaDeMoodle poligono(const QList<QPoint>& vertices);

  // Moodle's rules: whole numbers of at least 0 only, spaces allowed around them,
  // a polygon of at least three corners with no corner repeated next to itself
  // (a last corner that closes it on the first is dropped). Nothing when the text
  // breaks them; `porQue` then says how, for the user.
  static std::optional<ZonaDeMoodle> lee(const QString& forma, const QString& coordenadas, QString* porQue = nullptr);

  Forma forma() const { return forma_; }
  QString nombreDeForma() const;  // "circle", "rectangle", "polygon"
  QString coordenadas() const;

  // An edge counts as inside, as in Moodle; a polygon by its winding number.
  bool contiene(QPointF punto) const;
  // A place inside the zone for its point: a circle's centre, a rectangle's middle,
  // a polygon's centroid, or, for a shape that does not hold it, another place inside.
  QPointF centro() const;
  // The pixels the zone spans, its right and bottom edges included.
  QRect limites() const;
  // Whether all of it lies on a picture of this size, as Moodle's form asks.
  bool dentroDe(int ancho, int alto) const;

  ZonaDeMoodle escalada(double factor) const;
  bool operator==(const ZonaDeMoodle&) const = default;

 private:
  Forma forma_ = Forma::Circulo;
  // A circle: its centre and {radius, 0}; a rectangle: its top left corner and
  // {width, height}; a polygon: its corners.
  QList<QPoint> puntos_;
};

}  // namespace intercambio
