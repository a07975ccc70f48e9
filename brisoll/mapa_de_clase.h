// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture with each point in the colour of how often the class misses it, and
// its rate written beside it, for the classroom's projector.

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

namespace brisoll {

struct PuntoDeMapa {
  QString nombre;
  QPointF sitio;  // in picture pixels
  int tasa = -1;  // the class's misses, 0-100; -1 when nobody was asked it
};

// From green through yellow to red as the misses grow; grey for a point never asked.
QColor colorDeTasa(int tasa);

// The picture scaled to fit `tamano`, the points drawn over it and the legend in a
// corner.
QImage pintaMapaDeClase(const QImage& foto, const QList<PuntoDeMapa>& puntos, QSize tamano);

class VentanaMapaDeClase : public tk::Form {
 public:
  VentanaMapaDeClase();

  tk::Image lienzo{*this, QStringLiteral("lienzo")};

  void muestra(const QString& imagen, const QList<PuntoDeMapa>& puntos);

 private:
  void pinta();

  QImage foto_;
  QString imagen_;
  QList<PuntoDeMapa> puntos_;
};

}  // namespace brisoll
