#pragma once

// The points of the picture on show, and where their markers and clicks stand.

#include "comun/aviso.h"
#include "comun/deffile.h"
#include "comun/points_file.h"
#include "comun/windows1252.h"

#include <QString>
#include <array>
#include <cstdint>

namespace brisoll {

// The file formats and the quiz arithmetic both programs share.
using namespace comun;

inline constexpr int MaxPuntosPorImagen = 50;

// A named place on the picture, in picture pixels.
struct Punto {
  QString nombre;
  float x = 0;
  // Kept 32 bits wide, so that points below pixel 2184 of a tall picture keep
  // their place.
  int32_t y = 0;
  // A name beginning with "*" links to another picture, a text or a sound.
  bool esEnlace() const { return nombre.startsWith(QLatin1Char('*')); }
};

struct EstadoPuntos {
  // Points 0 to ultimoPunto are in use; the list box and the markers show them.
  std::array<Punto, MaxPuntosPorImagen> puntos;
  int32_t ultimoPunto = -1;
  int16_t maxPuntos = MaxPuntosPorImagen;
  // Place of the last click on the picture, in twips from the picture's corner.
  float clicX = 0;
  float clicY = 0;
  QString imagenActual;
  // Points added or removed since the points file was last read or written. Watched
  // by the recovery copy, which follows every change and every save.
  comun::BanderaVigilada hayCambios;
};

// What the main window keeps apart from the points and the test.
struct EstadoVentana {
  // The folder the program started in, where the companion program may be found.
  QString carpetaInicio;
  // "Ocultar Mandos" hides the editing panel, or the test panel during a test.
  bool mandosEdicionVisibles = true;
  bool mandosTestVisibles = true;
  // How many screen pixels one picture pixel takes; 1 is the picture as it is.
  double zoom = 1;
};

inline constexpr double ZoomMinimo = 1.0 / 8;
inline constexpr double ZoomMaximo = 8;
// The zoom one step in or out (`pasos` > 0 in) from `zoom`, on a ladder of quarter
// powers of two through 100 %, kept within the limits.
double ZoomVecino(double zoom, int pasos);
// The largest zoom at which a picture fits wholly inside the view, within limits.
double ZoomQueAjusta(double anchoImagen, double altoImagen, double anchoVista, double altoVista);

// Where a marker stands, in twips of the viewport. The 127-twip offset (not half of
// the 300-twip marker) is part of how stored points have always been drawn. A zoomed
// picture moves the point, never the marker's size or its offset.
float LeftMarcador(float leftImagen, float puntoX, double zoom = 1);
float TopMarcador(float topImagen, int32_t puntoY, double zoom = 1);

// A click in twips becomes picture pixels: x as a single-precision quotient, y
// rounded to the nearest pixel, halves to the even neighbour.
float PuntoXDesdeTwips(float posX);
int32_t PuntoYDesdeTwips(float posY);

// "1" for a link point (its name begins with "*"), "0" for a plain point.
QString TagDeNombre(const QString& nombre);

}  // namespace brisoll
