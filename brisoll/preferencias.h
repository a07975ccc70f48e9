// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/examen/examen.h"

#include <QSettings>
#include <QUrl>

namespace brisoll {

// Brisoll's settings, where the desktop keeps each user's.
inline QSettings preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }

// One blank-map tolerance per picture, keyed by its escaped path: a slash would open a group.
inline QString claveTolerancia(const QString& imagen) {
  return QStringLiteral("Tolerancias/") + QString::fromLatin1(QUrl::toPercentEncoding(imagen));
}
inline constexpr int ToleranciaMaxima = 10000;

// The tolerance the teacher set for the picture at `imagen`, or the default.
inline double toleranciaDe(const QString& imagen) {
  bool numero = false;
  const int guardada = preferencias().value(claveTolerancia(imagen)).toInt(&numero);
  return numero && guardada > 0 && guardada <= ToleranciaMaxima ? guardada : examen::ToleranciaPorDefecto;
}

}  // namespace brisoll
