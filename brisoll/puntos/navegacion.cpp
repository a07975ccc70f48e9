// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/navegacion.h"

#include "brisoll/texto.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisoll::puntos {

namespace {

bool Mostrado(const QPointF& p) { return !std::isnan(p.x()) && !std::isnan(p.y()); }

// Larger than any cost within a picture's twips.
constexpr double FueraDeLaDireccion = 1e9;

}  // namespace

int MarcadorVecino(const std::vector<QPointF>& lugares, int desde, Direccion direccion) {
  if (desde < 0 || desde >= static_cast<int>(lugares.size()) || !Mostrado(lugares[desde])) return -1;
  const QPointF origen = lugares[desde];
  int mejor = -1;
  double mejorCoste = std::numeric_limits<double>::infinity();
  for (int i = 0; i < static_cast<int>(lugares.size()); ++i) {
    if (i == desde || !Mostrado(lugares[i])) continue;
    const QPointF d = lugares[i] - origen;
    double avance = 0;
    double desvio = 0;
    switch (direccion) {
      case Direccion::Izquierda:
        avance = -d.x();
        desvio = d.y();
        break;
      case Direccion::Derecha:
        avance = d.x();
        desvio = d.y();
        break;
      case Direccion::Arriba:
        avance = -d.y();
        desvio = d.x();
        break;
      case Direccion::Abajo:
        avance = d.y();
        desvio = d.x();
        break;
    }
    // Markers on one spot follow their order, forwards right and down, so that
    // each of them can be reached and left again.
    const bool adelante = direccion == Direccion::Derecha || direccion == Direccion::Abajo;
    if (avance < 0 || (avance == 0 && (desvio != 0 || (adelante ? i < desde : i > desde)))) continue;
    // A sideways step costs twice a forward one, and a marker more aside than ahead
    // is taken only when no other lies that way: the marker the eye meets first.
    const bool aUnLado = std::abs(desvio) > avance;
    const double coste = avance + 2 * std::abs(desvio) + (aUnLado ? FueraDeLaDireccion : 0);
    if (coste < mejorCoste) {
      mejorCoste = coste;
      mejor = i;
    }
  }
  return mejor;
}

int MarcadorMasCercano(const std::vector<QPointF>& lugares, QPointF centro) {
  int mejor = -1;
  double mejorDistancia = std::numeric_limits<double>::infinity();
  for (int i = 0; i < static_cast<int>(lugares.size()); ++i) {
    if (!Mostrado(lugares[i])) continue;
    const double distancia = std::hypot(lugares[i].x() - centro.x(), lugares[i].y() - centro.y());
    if (distancia < mejorDistancia) {
      mejorDistancia = distancia;
      mejor = i;
    }
  }
  return mejor;
}

QString LugarAproximado(QPointF lugar, QSizeF tamano) {
  const auto tercio = [](double v, double total) {
    return total <= 0 ? 1 : std::clamp(static_cast<int>(3 * v / total), 0, 2);
  };
  const int columna = tercio(lugar.x(), tamano.width());
  const int fila = tercio(lugar.y(), tamano.height());
  // Whole phrases, not pieces: another language orders the words its own way.
  static const char* const Lugares[3][3] = {
      {QT_TRANSLATE_NOOP("brisoll", "arriba a la izquierda"), QT_TRANSLATE_NOOP("brisoll", "arriba"),
       QT_TRANSLATE_NOOP("brisoll", "arriba a la derecha")},
      {QT_TRANSLATE_NOOP("brisoll", "a la izquierda"), QT_TRANSLATE_NOOP("brisoll", "en el centro"),
       QT_TRANSLATE_NOOP("brisoll", "a la derecha")},
      {QT_TRANSLATE_NOOP("brisoll", "abajo a la izquierda"), QT_TRANSLATE_NOOP("brisoll", "abajo"),
       QT_TRANSLATE_NOOP("brisoll", "abajo a la derecha")},
  };
  return Texto::tr(Lugares[fila][columna]);
}

}  // namespace brisoll::puntos
