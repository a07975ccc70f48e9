// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/ajustes_repaso.h"

#include <QSettings>
#include <algorithm>

namespace aprendizaje {

namespace {

// Each call builds a fresh settings object on the same organization and application names that
// seguimiento.cpp uses, so both files read and write one store.
QSettings preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }
const QString ClaveRetencion = QStringLiteral("Repaso/RetencionDeseada");
const QString ClaveNuevos = QStringLiteral("Repaso/NuevosPorDia");
const QString ClaveSiguienteSola = QStringLiteral("Repaso/SiguienteSolaTrasFallo");

// Out-of-range counts are brought to the nearest bound: -5 becomes 0 and 1500 becomes 999.
int nuevosValidos(int nuevos) { return std::clamp(nuevos, 0, NuevosPorDiaMaximo); }

}  // namespace

historial::OpcionesRepaso opcionesDeRepaso() {
  const QSettings ajustes = preferencias();
  historial::OpcionesRepaso opciones;
  bool esNumero = false;
  // A missing key or a text that is no number leaves esNumero false, so the default is used.
  const double retencion = ajustes.value(ClaveRetencion).toDouble(&esNumero);
  // A hand-edited or damaged setting falls back rather than stopping the review.
  opciones.retencion = esNumero ? historial::retencionValida(retencion) : historial::RetencionPorDefecto;
  const int nuevos = ajustes.value(ClaveNuevos).toInt(&esNumero);
  opciones.nuevosPorDia = esNumero ? nuevosValidos(nuevos) : historial::NuevosPorDiaPorDefecto;
  return opciones;
}

void guardaOpcionesDeRepaso(double retencion, int nuevosPorDia) {
  QSettings ajustes = preferencias();
  // The clamped value is what gets stored, so a later read already finds it in range.
  ajustes.setValue(ClaveRetencion, historial::retencionValida(retencion));
  ajustes.setValue(ClaveNuevos, nuevosValidos(nuevosPorDia));
}

// With no stored choice the answer stays on show until the pupil moves on.
bool siguienteSolaTrasFallo() { return preferencias().value(ClaveSiguienteSola, false).toBool(); }

void guardaSiguienteSolaTrasFallo(bool sola) { preferencias().setValue(ClaveSiguienteSola, sola); }

}  // namespace aprendizaje
