// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/figura.h"

#include "comun/texto.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace comun {

namespace {

// Far beyond any picture, and short enough that no sum of two overflows.
constexpr qsizetype CifrasMaximas = 7;

std::optional<int> entero(const QString& texto) {
  if (texto.isEmpty() || texto.size() > CifrasMaximas) return std::nullopt;
  for (const QChar c : texto)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return texto.toInt();
}

// "x,y" as two whole numbers.
std::optional<QPoint> par(const QString& texto) {
  const QStringList partes = texto.split(QLatin1Char(','));
  if (partes.size() != 2) return std::nullopt;
  const std::optional<int> x = entero(partes[0]);
  const std::optional<int> y = entero(partes[1]);
  if (!x || !y) return std::nullopt;
  return QPoint(*x, *y);
}

int redondea(double valor) { return static_cast<int>(std::lround(valor)); }

// > 0 when `p` is left of the line from `a` to `b`, 0 on it.
double aLaIzquierda(QPointF a, QPointF b, QPointF p) {
  return (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
}

}  // namespace

Figura Figura::circulo(QPoint centro, int radio) {
  Figura zona;
  zona.forma_ = Forma::Circulo;
  zona.puntos_ = {centro, QPoint(radio, 0)};
  zona.calculaLimites();
  return zona;
}

Figura Figura::rectangulo(QRect rectangulo) {
  Figura zona;
  zona.forma_ = Forma::Rectangulo;
  zona.puntos_ = {rectangulo.topLeft(), QPoint(rectangulo.width(), rectangulo.height())};
  zona.calculaLimites();
  return zona;
}

Figura Figura::poligono(const QList<QPoint>& vertices) {
  Figura zona;
  zona.forma_ = Forma::Poligono;
  zona.puntos_ = vertices;
  zona.calculaLimites();
  return zona;
}

std::optional<Figura> Figura::lee(const QString& forma, const QString& coordenadas, QString* porQue) {
  const auto falla = [&](const QString& motivo) -> std::optional<Figura> {
    if (porQue) *porQue = motivo;
    return std::nullopt;
  };
  static const QRegularExpression espacios(QStringLiteral("\\s"));
  const QString texto = QString(coordenadas).remove(espacios);
  const QStringList partes = texto.split(QLatin1Char(';'));
  const QString forma_ = forma.trimmed();
  if (forma_ == QLatin1String("circle") || forma_ == QLatin1String("rectangle")) {
    if (partes.size() != 2)
      return falla(Texto::tr("«%1» no tiene la forma «x,y;r» o «x,y;ancho,alto»").arg(coordenadas));
    const std::optional<QPoint> esquina = par(partes[0]);
    if (!esquina) return falla(Texto::tr("«%1» no son dos números enteros sin signo").arg(partes[0]));
    if (forma_ == QLatin1String("circle")) {
      const std::optional<int> radio = entero(partes[1]);
      if (!radio) return falla(Texto::tr("«%1» no es un radio entero sin signo").arg(partes[1]));
      return circulo(*esquina, *radio);
    }
    const std::optional<QPoint> tamano = par(partes[1]);
    if (!tamano) return falla(Texto::tr("«%1» no son dos números enteros sin signo").arg(partes[1]));
    return rectangulo(QRect(*esquina, QSize(tamano->x(), tamano->y())));
  }
  if (forma_ == QLatin1String("polygon")) {
    QList<QPoint> vertices;
    for (const QString& parte : partes) {
      const std::optional<QPoint> vertice = par(parte);
      if (!vertice) return falla(Texto::tr("«%1» no son dos números enteros sin signo").arg(parte));
      if (!vertices.isEmpty() && vertices.constLast() == *vertice)
        return falla(Texto::tr("el polígono repite seguida la esquina %1").arg(parte));
      vertices.append(*vertice);
    }
    if (vertices.size() > 1 && vertices.constFirst() == vertices.constLast()) vertices.removeLast();
    if (vertices.size() < 3) return falla(Texto::tr("un polígono necesita al menos tres esquinas"));
    return poligono(vertices);
  }
  return falla(Texto::tr("la forma «%1» no es circle, rectangle ni polygon").arg(forma));
}

QString Figura::nombreDeForma() const {
  switch (forma_) {
    case Forma::Circulo:
      return QStringLiteral("circle");
    case Forma::Rectangulo:
      return QStringLiteral("rectangle");
    case Forma::Poligono:
      return QStringLiteral("polygon");
  }
  return {};
}

QString Figura::coordenadas() const {
  const auto dos = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
  switch (forma_) {
    case Forma::Circulo:
      return dos(puntos_[0]) + QLatin1Char(';') + QString::number(puntos_[1].x());
    case Forma::Rectangulo:
      return dos(puntos_[0]) + QLatin1Char(';') + dos(puntos_[1]);
    case Forma::Poligono: {
      QStringList vertices;
      for (const QPoint p : puntos_) vertices << dos(p);
      return vertices.join(QLatin1Char(';'));
    }
  }
  return {};
}

bool Figura::contiene(QPointF p) const {
  if (p.x() < caja_.left() || p.x() > caja_.right() || p.y() < caja_.top() || p.y() > caja_.bottom()) return false;
  switch (forma_) {
    case Forma::Circulo:
      return std::hypot(p.x() - puntos_[0].x(), p.y() - puntos_[0].y()) <= puntos_[1].x();
    case Forma::Rectangulo:
      return p.x() >= puntos_[0].x() && p.x() <= puntos_[0].x() + puntos_[1].x() && p.y() >= puntos_[0].y() &&
             p.y() <= puntos_[0].y() + puntos_[1].y();
    case Forma::Poligono: {
      int vueltas = 0;
      for (qsizetype i = 0; i < puntos_.size(); ++i) {
        const QPointF a = puntos_[i];
        const QPointF b = puntos_[(i + 1) % puntos_.size()];
        if (a.y() <= p.y()) {
          if (b.y() >= p.y()) {
            const double lado = aLaIzquierda(a, b, p);
            if (lado == 0) return true;
            if (lado > 0) ++vueltas;
          }
        } else if (b.y() <= p.y()) {
          const double lado = aLaIzquierda(a, b, p);
          if (lado == 0) return true;
          if (lado < 0) --vueltas;
        }
      }
      return vueltas != 0;
    }
  }
  return false;
}

void Figura::calculaLimites() {
  switch (forma_) {
    case Forma::Circulo: {
      const int r = puntos_[1].x();
      caja_ = {QPoint(puntos_[0].x() - r, puntos_[0].y() - r), QPoint(puntos_[0].x() + r, puntos_[0].y() + r)};
      return;
    }
    case Forma::Rectangulo:
      caja_ = {puntos_[0], puntos_[0] + puntos_[1]};
      return;
    case Forma::Poligono: {
      int izquierda = puntos_[0].x();
      int derecha = izquierda;
      int arriba = puntos_[0].y();
      int abajo = arriba;
      for (const QPoint p : puntos_) {
        izquierda = std::min(izquierda, p.x());
        derecha = std::max(derecha, p.x());
        arriba = std::min(arriba, p.y());
        abajo = std::max(abajo, p.y());
      }
      caja_ = {QPoint(izquierda, arriba), QPoint(derecha, abajo)};
      return;
    }
  }
}

double Figura::distanciaAlBorde(QPointF p) const {
  switch (forma_) {
    case Forma::Circulo:
      return std::abs(std::hypot(p.x() - puntos_[0].x(), p.y() - puntos_[0].y()) - puntos_[1].x());
    case Forma::Rectangulo: {
      const double x0 = puntos_[0].x();
      const double y0 = puntos_[0].y();
      const double x1 = x0 + puntos_[1].x();
      const double y1 = y0 + puntos_[1].y();
      const double fuera = std::hypot(std::max({x0 - p.x(), 0.0, p.x() - x1}), std::max({y0 - p.y(), 0.0, p.y() - y1}));
      if (fuera > 0) return fuera;
      return std::min({p.x() - x0, x1 - p.x(), p.y() - y0, y1 - p.y()});
    }
    case Forma::Poligono: {
      double menor2 = std::numeric_limits<double>::infinity();
      const qsizetype n = puntos_.size();
      for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = puntos_[i];
        const QPointF b = puntos_[i + 1 < n ? i + 1 : 0];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double largo2 = dx * dx + dy * dy;
        double t = largo2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / largo2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x() + t * dx - p.x();
        const double ey = a.y() + t * dy - p.y();
        menor2 = std::min(menor2, ex * ex + ey * ey);
      }
      return std::sqrt(menor2);
    }
  }
  return 0;
}

bool Figura::dentroDe(int ancho, int alto) const {
  const QRect caja = limites();
  // Moodle measures only the far edges; the near ones cannot be below 0 as written.
  return caja.right() <= ancho && caja.bottom() <= alto;
}

QPointF Figura::centro() const {
  const QRect caja = limites();
  const QPointF medio((caja.left() + caja.right()) / 2.0, (caja.top() + caja.bottom()) / 2.0);
  if (forma_ != Forma::Poligono) return medio;
  double area = 0;
  double cx = 0;
  double cy = 0;
  for (qsizetype i = 0; i < puntos_.size(); ++i) {
    const QPointF a = puntos_[i];
    const QPointF b = puntos_[(i + 1) % puntos_.size()];
    const double cruz = a.x() * b.y() - b.x() * a.y();
    area += cruz;
    cx += (a.x() + b.x()) * cruz;
    cy += (a.y() + b.y()) * cruz;
  }
  if (area != 0) {
    const QPointF centroide(cx / (3 * area), cy / (3 * area));
    if (contiene(centroide)) return centroide;
  }
  if (contiene(medio)) return medio;
  // A shape like a C holds neither: the middle of the first stretch of the
  // horizontal line through its middle that lies inside.
  QList<double> cortes;
  for (qsizetype i = 0; i < puntos_.size(); ++i) {
    const QPointF a = puntos_[i];
    const QPointF b = puntos_[(i + 1) % puntos_.size()];
    if ((a.y() <= medio.y()) != (b.y() <= medio.y()))
      cortes << a.x() + (medio.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
  }
  std::sort(cortes.begin(), cortes.end());
  if (cortes.size() >= 2) return {(cortes[0] + cortes[1]) / 2, medio.y()};
  return puntos_[0];
}

Figura Figura::escalada(double factor) const {
  const auto escala = [factor](QPoint p) { return QPoint(redondea(p.x() * factor), redondea(p.y() * factor)); };
  switch (forma_) {
    case Forma::Circulo:
      return circulo(escala(puntos_[0]), std::max(1, redondea(puntos_[1].x() * factor)));
    case Forma::Rectangulo: {
      const QPoint tamano = escala(puntos_[1]);
      return rectangulo(QRect(escala(puntos_[0]), QSize(std::max(1, tamano.x()), std::max(1, tamano.y()))));
    }
    case Forma::Poligono: {
      QList<QPoint> vertices;
      for (const QPoint p : puntos_)
        if (vertices.isEmpty() || vertices.constLast() != escala(p)) vertices << escala(p);
      if (vertices.size() > 1 && vertices.constFirst() == vertices.constLast()) vertices.removeLast();
      if (vertices.size() >= 3) return poligono(vertices);
      // Shrunk to a line or a dot: the box it spans still holds its place.
      const QRect caja = limites();
      return rectangulo(
          QRect(escala(caja.topLeft()), QSize(1, 1)).united(QRect(escala(caja.bottomRight()), QSize(1, 1))));
    }
  }
  return *this;
}

bool Zona::contiene(QPointF punto) const {
  return std::any_of(partes.begin(), partes.end(), [punto](const Figura& f) { return f.contiene(punto); });
}

double Zona::distanciaAlBorde(QPointF punto, double cota) const {
  double menor = std::numeric_limits<double>::infinity();
  for (const Figura& f : partes) {
    // The box is never farther than the outline.
    const QRect caja = f.limites();
    const double hastaCaja = std::hypot(std::max({caja.left() - punto.x(), 0.0, punto.x() - caja.right()}),
                                        std::max({caja.top() - punto.y(), 0.0, punto.y() - caja.bottom()}));
    if (hastaCaja > std::min(menor, cota)) continue;
    menor = std::min(menor, f.distanciaAlBorde(punto));
  }
  return menor;
}

QRect Zona::limites() const {
  QRect caja;
  for (const Figura& f : partes) caja = caja.isNull() ? f.limites() : caja.united(f.limites());
  return caja;
}

}  // namespace comun
