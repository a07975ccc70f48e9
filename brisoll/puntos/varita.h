// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Varita": an answer area taken from one click inside a region of nearly one
// colour, such as a country on a political map.

#include "comun/figura.h"

#include <QImage>
#include <QPoint>
#include <optional>

namespace brisoll::puntos {

// How far each of red, green and blue may stray from the clicked pixel's and still
// belong to its region. Flat map colours differ by far more between neighbours;
// the smoothing and compression noise along a border and inside a JPEG's flat
// areas stays well under it.
inline constexpr int ToleranciaDeColor = 40;
// The most corners the outline keeps: a country's shape at any zoom, and a verdict
// that stays quick over fifty of them.
inline constexpr int VerticesMaximos = 300;

// The outer outline of the region of pixels connected to `semilla` (by their four
// neighbours) whose colour is within `tolerancia` of its own, holes ignored, as a
// polygon of at most `maximos` corners in picture pixels. Nothing when the click
// lies off the picture or the region is too thin to enclose anything.
std::optional<comun::Figura> ZonaConVarita(const QImage& imagen, QPoint semilla, int tolerancia = ToleranciaDeColor,
                                           int maximos = VerticesMaximos);

}  // namespace brisoll::puntos
