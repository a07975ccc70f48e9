#include "brisoll/points/point_set.h"

#include <cmath>

namespace brisoll {

float LeftMarcador(float leftImagen, float puntoX) { return leftImagen + puntoX * 15.0f - 127.0f; }

float TopMarcador(float topImagen, int32_t puntoY) {
  const int64_t desplazamiento = static_cast<int64_t>(puntoY) * 15 - 127;
  return topImagen + static_cast<float>(desplazamiento);
}

float PuntoXDesdeTwips(float posX) { return posX / 15.0f; }

int32_t PuntoYDesdeTwips(float posY) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(posY / 15.0f));
}

QString TagDeNombre(const QString& nombre) {
  return nombre.startsWith(QLatin1Char('*')) ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace brisoll
