#pragma once

// The points of the picture on show and the state the main window keeps for as
// long as the program runs.

#include <QString>
#include <cstdint>

inline constexpr int MaxMarcadores = 50;

struct EstadoPuntos {
  // y is kept 32 bits wide, so that points below pixel 2184 of a tall picture keep
  // their place.
  float PuntoX[MaxMarcadores] = {};
  int32_t PuntoY[MaxMarcadores] = {};
  int32_t UltimoPunto = -1;
  int16_t MaxPuntos = MaxMarcadores;
  // Place of the last click on the picture, in twips from the picture's corner.
  float PosX = 0;
  float PosY = 0;
  QString GraficoActual;
  int16_t Cambios = 0;
  int16_t ModoTest = 0;
  int16_t MandosNormal = 1;
  int16_t MandosTest = 1;
  QString CarpetaInicio;
  int16_t BuhoActual = 1;
};

// Where a marker stands, in twips of the viewport. The 127-twip offset (not half of
// the 300-twip marker) is part of how stored points have always been drawn.
float LeftMarcador(float leftImagen, float puntoX);
float TopMarcador(float topImagen, int32_t puntoY);

// A click in twips becomes picture pixels: x as a single-precision quotient, y
// rounded to the nearest pixel, halves to the even neighbour.
float PuntoXDesdeTwips(float posX);
int32_t PuntoYDesdeTwips(float posY);

// "1" for a link point (its name begins with "*"), "0" for a plain point.
QString TagDeNombre(const QString& nombre);
