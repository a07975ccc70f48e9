// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One shape on a picture, in whole picture pixels: a part of an answer area, or a
// drop zone of a Moodle "drag and drop markers" question. Its text form is Moodle's
// own ("circle" "x,y;r", "rectangle" "x,y;w,h", "polygon" "x1,y1;x2,y2;..."), the
// form of the areas file beside a picture too.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <limits>
#include <optional>
#include <vector>

namespace comun {

class Figura {
 public:
  enum class Forma { Circulo, Rectangulo, Poligono };

  static Figura circulo(QPoint centro, int radio);
  static Figura rectangulo(QRect rectangulo);
  static Figura poligono(const QList<QPoint>& vertices);

  // Moodle's rules: whole numbers of at least 0 only, spaces allowed around them,
  // a polygon of at least three corners with no corner repeated next to itself
  // (a last corner that closes it on the first is dropped). Nothing when the text
  // breaks them; `porQue` then says how, for the user.
  static std::optional<Figura> lee(const QString& forma, const QString& coordenadas, QString* porQue = nullptr);

  Forma forma() const { return forma_; }
  QString nombreDeForma() const;  // "circle", "rectangle", "polygon"
  QString coordenadas() const;
  // A circle's centre and {radius, 0}; a rectangle's top left corner and {width,
  // height}; a polygon's corners.
  const QList<QPoint>& puntos() const { return puntos_; }

  // An edge counts as inside, as in Moodle; a polygon by the non-zero winding rule.
  bool contiene(QPointF punto) const;
  // From `punto` to the nearest point of the outline, inside or out.
  double distanciaAlBorde(QPointF punto) const;
  // From `punto` to the shape: 0 inside or on its edge.
  double distancia(QPointF punto) const { return contiene(punto) ? 0 : distanciaAlBorde(punto); }
  // A place inside the zone for its point: a circle's centre, a rectangle's middle,
  // a polygon's centroid, or, for a shape that does not hold it, another place inside.
  QPointF centro() const;
  // The pixels the zone spans, its right and bottom edges included.
  QRect limites() const { return caja_; }
  // Whether all of it lies on a picture of this size, as Moodle's form asks.
  bool dentroDe(int ancho, int alto) const;

  Figura escalada(double factor) const;
  bool operator==(const Figura& otra) const { return forma_ == otra.forma_ && puntos_ == otra.puntos_; }

 private:
  void calculaLimites();
  Forma forma_ = Forma::Circulo;
  QList<QPoint> puntos_;
  // Kept, so that a click far from a large polygon skips its corners.
  QRect caja_;
};

// An answer area: one or more shapes, such as a country and its islands.
struct Zona {
  std::vector<Figura> partes;
  bool contiene(QPointF punto) const;
  // From `punto` to the nearest edge of any part, inside or out. Parts whose box
  // lies beyond `cota` are skipped: an answer beyond `cota` is only a bound.
  double distanciaAlBorde(QPointF punto, double cota = std::numeric_limits<double>::infinity()) const;
  // 0 inside any part.
  double distancia(QPointF punto) const { return contiene(punto) ? 0 : distanciaAlBorde(punto); }
  QRect limites() const;
  bool operator==(const Zona&) const = default;
};

}  // namespace comun
