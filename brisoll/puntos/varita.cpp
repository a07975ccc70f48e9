// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/varita.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace brisoll::puntos {

namespace {

// Which pixels belong to the region, one byte each, found a row stretch at a time.
class Region {
 public:
  Region(const QImage& imagen, QPoint semilla, int tolerancia)
      : ancho_(imagen.width()), alto_(imagen.height()), dentro_(static_cast<size_t>(ancho_) * alto_, 0) {
    const QImage& fuente = imagen;
    if (fuente.format() == QImage::Format_Indexed8) {
      // A GIF's colours are matched once, in its table, not once a pixel.
      const QList<QRgb> tabla = fuente.colorTable();
      const QRgb base = tabla.value(fuente.pixelIndex(semilla));
      std::array<bool, 256> admitido{};
      for (qsizetype i = 0; i < tabla.size() && i < 256; ++i)
        admitido[static_cast<size_t>(i)] = cerca(tabla[i], base, tolerancia);
      llena(semilla, [&](int y) {
        const uchar* fila = fuente.constScanLine(y);
        return [fila, &admitido](int x) { return admitido[fila[x]]; };
      });
      return;
    }
    const QImage rgb = fuente.format() == QImage::Format_RGB32 || fuente.format() == QImage::Format_ARGB32
                           ? fuente
                           : fuente.convertToFormat(QImage::Format_RGB32);
    const QRgb base = rgb.pixel(semilla);
    llena(semilla, [&](int y) {
      const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      return [fila, base, tolerancia](int x) { return cerca(fila[x], base, tolerancia); };
    });
  }

  bool en(int x, int y) const {
    return x >= 0 && y >= 0 && x < ancho_ && y < alto_ && dentro_[static_cast<size_t>(y) * ancho_ + x] != 0;
  }
  int ancho() const { return ancho_; }
  int alto() const { return alto_; }
  // The first pixel of the region in reading order: on its outer outline.
  QPoint primero() const {
    const auto it = std::find(dentro_.begin(), dentro_.end(), uint8_t{1});
    const auto i = static_cast<int>(it - dentro_.begin());
    return {i % ancho_, i / ancho_};
  }

 private:
  static bool cerca(QRgb a, QRgb b, int tolerancia) {
    return std::abs(qRed(a) - qRed(b)) <= tolerancia && std::abs(qGreen(a) - qGreen(b)) <= tolerancia &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
  }

  // Scanline fill: each stretch of a row is filled whole, and the rows above and
  // below are searched along it for stretches not yet filled.
  template <class FilaDe>
  void llena(QPoint semilla, FilaDe filaDe) {
    std::vector<QPoint> pendientes{semilla};
    while (!pendientes.empty()) {
      const QPoint p = pendientes.back();
      pendientes.pop_back();
      const auto admite = filaDe(p.y());
      uint8_t* fila = dentro_.data() + static_cast<size_t>(p.y()) * ancho_;
      if (fila[p.x()] != 0 || !admite(p.x())) continue;
      int izquierda = p.x();
      while (izquierda > 0 && fila[izquierda - 1] == 0 && admite(izquierda - 1)) --izquierda;
      int derecha = p.x();
      while (derecha + 1 < ancho_ && fila[derecha + 1] == 0 && admite(derecha + 1)) ++derecha;
      std::fill(fila + izquierda, fila + derecha + 1, uint8_t{1});
      for (const int y : {p.y() - 1, p.y() + 1}) {
        if (y < 0 || y >= alto_) continue;
        const auto admiteVecina = filaDe(y);
        const uint8_t* vecina = dentro_.data() + static_cast<size_t>(y) * ancho_;
        bool enTramo = false;
        for (int x = izquierda; x <= derecha; ++x) {
          const bool libre = vecina[x] == 0 && admiteVecina(x);
          if (libre && !enTramo) pendientes.emplace_back(x, y);
          enTramo = libre;
        }
      }
    }
  }

  int ancho_;
  int alto_;
  std::vector<uint8_t> dentro_;
};

// The outer outline along the pixels' edges, corner to corner, walked with the
// region on the right hand from the top left corner of its first pixel.
std::vector<QPoint> Contorno(const Region& r, QPoint inicio) {
  // Directions right, down, left, up; y grows downwards.
  static constexpr int Dx[] = {1, 0, -1, 0};
  static constexpr int Dy[] = {0, 1, 0, -1};
  // Whether the pixel to the right of a step along direction d from corner c is
  // inside, and the one to its left.
  const auto derechaDe = [&](QPoint c, int d) {
    switch (d) {
      case 0:
        return r.en(c.x(), c.y());
      case 1:
        return r.en(c.x() - 1, c.y());
      case 2:
        return r.en(c.x() - 1, c.y() - 1);
      default:
        return r.en(c.x(), c.y() - 1);
    }
  };
  const auto izquierdaDe = [&](QPoint c, int d) {
    switch (d) {
      case 0:
        return r.en(c.x(), c.y() - 1);
      case 1:
        return r.en(c.x(), c.y());
      case 2:
        return r.en(c.x() - 1, c.y());
      default:
        return r.en(c.x() - 1, c.y() - 1);
    }
  };
  std::vector<QPoint> esquinas;
  QPoint c = inicio;
  int d = 0;
  do {
    esquinas.push_back(c);
    c += QPoint(Dx[d], Dy[d]);
    // Turn left where the region goes on to the left, right where it stops ahead.
    if (izquierdaDe(c, d))
      d = (d + 3) % 4;
    else if (!derechaDe(c, d))
      d = (d + 1) % 4;
  } while (c != inicio || d != 0);
  return esquinas;
}

// Douglas-Peucker on a closed chain, split at its first corner and the corner
// farthest from it.
void Simplifica(const std::vector<QPoint>& p, size_t a, size_t b, double tolerancia, std::vector<bool>& guarda) {
  std::vector<std::pair<size_t, size_t>> tramos{{a, b}};
  while (!tramos.empty()) {
    const auto [i, j] = tramos.back();
    tramos.pop_back();
    if (j <= i + 1) continue;
    const QPointF pa = p[i];
    const QPointF pb = p[j % p.size()];
    const QPointF ab = pb - pa;
    const double largo = std::hypot(ab.x(), ab.y());
    double peor = -1;
    size_t k = i;
    for (size_t m = i + 1; m < j; ++m) {
      const QPointF pm = p[m];
      const double d = largo > 0 ? std::abs(ab.x() * (pm.y() - pa.y()) - ab.y() * (pm.x() - pa.x())) / largo
                                 : std::hypot(pm.x() - pa.x(), pm.y() - pa.y());
      if (d > peor) {
        peor = d;
        k = m;
      }
    }
    if (peor > tolerancia) {
      guarda[k] = true;
      tramos.emplace_back(i, k);
      tramos.emplace_back(k, j);
    }
  }
}

QList<QPoint> Simplificado(const std::vector<QPoint>& esquinas, int maximos) {
  // Only the corners where the outline turns, before any approximation.
  std::vector<QPoint> giros;
  const size_t n = esquinas.size();
  for (size_t i = 0; i < n; ++i) {
    const QPoint antes = esquinas[(i + n - 1) % n];
    const QPoint despues = esquinas[(i + 1) % n];
    const QPoint e = esquinas[i];
    if ((e - antes) != (despues - e)) giros.push_back(e);
  }
  size_t lejano = 0;
  double mayor = -1;
  for (size_t i = 0; i < giros.size(); ++i) {
    const double d = std::hypot(giros[i].x() - giros[0].x(), giros[i].y() - giros[0].y());
    if (d > mayor) {
      mayor = d;
      lejano = i;
    }
  }
  for (double tolerancia = 0.5;; tolerancia *= 1.5) {
    std::vector<bool> guarda(giros.size(), false);
    guarda[0] = true;
    guarda[lejano] = true;
    Simplifica(giros, 0, lejano, tolerancia, guarda);
    Simplifica(giros, lejano, giros.size(), tolerancia, guarda);
    QList<QPoint> vertices;
    for (size_t i = 0; i < giros.size(); ++i)
      if (guarda[i]) vertices.append(giros[i]);
    if (vertices.size() <= maximos || tolerancia > 1e6) return vertices;
  }
}

}  // namespace

std::optional<comun::Figura> ZonaConVarita(const QImage& imagen, QPoint semilla, int tolerancia, int maximos) {
  if (imagen.isNull() || !imagen.rect().contains(semilla)) return std::nullopt;
  const Region region(imagen, semilla, tolerancia);
  const std::vector<QPoint> esquinas = Contorno(region, region.primero());
  const QList<QPoint> vertices = Simplificado(esquinas, std::max(3, maximos));
  if (vertices.size() < 3) return std::nullopt;
  return comun::Figura::poligono(vertices);
}

}  // namespace brisoll::puntos
