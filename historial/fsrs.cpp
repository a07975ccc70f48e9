// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/fsrs.h"

#include <algorithm>
#include <cmath>

namespace historial {

namespace {

double decaimiento(const ParametrosFsrs& p) { return -p.w[20]; }

// Chosen so that the chance of recall is exactly 0.9 after as many days as the
// stability, whatever the decay.
double factor(const ParametrosFsrs& p) { return std::pow(0.9, 1.0 / decaimiento(p)) - 1.0; }

double acotaDificultad(double d) { return std::clamp(d, 1.0, 10.0); }
double acotaEstabilidad(double s) { return std::clamp(s, EstabilidadMinima, static_cast<double>(IntervaloMaximo)); }

double nota(Calificacion c) { return static_cast<double>(static_cast<int>(c)); }

}  // namespace

double retencionValida(double retencion) {
  if (std::isnan(retencion)) return RetencionPorDefecto;
  return std::clamp(retencion, RetencionMinima, RetencionMaxima);
}

double recuperabilidad(double dias, double estabilidad, const ParametrosFsrs& p) {
  const double s = std::max(estabilidad, EstabilidadMinima);
  return std::pow(1.0 + factor(p) * std::max(dias, 0.0) / s, decaimiento(p));
}

double intervalo(double estabilidad, double retencion, const ParametrosFsrs& p) {
  const double s = std::max(estabilidad, EstabilidadMinima);
  return s / factor(p) * (std::pow(retencion, 1.0 / decaimiento(p)) - 1.0);
}

int diasDeIntervalo(double estabilidad, double retencion, const ParametrosFsrs& p) {
  const double dias = std::round(intervalo(estabilidad, retencion, p));
  return static_cast<int>(std::clamp(dias, 1.0, static_cast<double>(IntervaloMaximo)));
}

double dificultadInicial(Calificacion c, const ParametrosFsrs& p) {
  return acotaDificultad(p.w[4] - std::exp(p.w[5] * (nota(c) - 1.0)) + 1.0);
}

double estabilidadInicial(Calificacion c, const ParametrosFsrs& p) {
  return acotaEstabilidad(p.w[static_cast<int>(c) - 1]);
}

double siguienteDificultad(double dificultad, Calificacion c, const ParametrosFsrs& p) {
  const double cambio = -p.w[6] * (nota(c) - 3.0);
  // The change shrinks near the top, so that misses cannot pin an item at 10.
  const double amortiguada = dificultad + cambio * (10.0 - dificultad) / 9.0;
  // A pull back toward the difficulty of an item first answered "Easy" (taken
  // unbounded, as the model was fitted).
  const double facil = p.w[4] - std::exp(p.w[5] * 3.0) + 1.0;
  return acotaDificultad(p.w[7] * facil + (1.0 - p.w[7]) * amortiguada);
}

double estabilidadTrasAcierto(double d, double s, double r, Calificacion c, const ParametrosFsrs& p) {
  const double penalizacion = c == Calificacion::Dificil ? p.w[15] : 1.0;
  const double bonificacion = c == Calificacion::Facil ? p.w[16] : 1.0;
  return acotaEstabilidad(s * (1.0 + std::exp(p.w[8]) * (11.0 - d) * std::pow(s, -p.w[9]) *
                                         (std::exp((1.0 - r) * p.w[10]) - 1.0) * penalizacion * bonificacion));
}

double estabilidadTrasFallo(double d, double s, double r, const ParametrosFsrs& p) {
  const double largoPlazo =
      p.w[11] * std::pow(d, -p.w[12]) * (std::pow(s + 1.0, p.w[13]) - 1.0) * std::exp((1.0 - r) * p.w[14]);
  // A lapse never leaves more than a same-day miss would.
  const double cortoPlazo = s / std::exp(p.w[17] * p.w[18]);
  return acotaEstabilidad(std::min(largoPlazo, cortoPlazo));
}

double estabilidadMismoDia(double s, Calificacion c, const ParametrosFsrs& p) {
  double aumento = std::exp(p.w[17] * (nota(c) - 3.0 + p.w[18])) * std::pow(s, -p.w[19]);
  // A right answer never lowers stability.
  if (c == Calificacion::Bien || c == Calificacion::Facil) aumento = std::max(aumento, 1.0);
  return acotaEstabilidad(s * aumento);
}

Memoria anade(Memoria m, const Contestacion& contestacion, const ParametrosFsrs& p) {
  const Calificacion c = contestacion.acierto ? Calificacion::Bien : Calificacion::OtraVez;
  const QDate dia = contestacion.fecha.date();
  if (m.esNueva()) {
    m.estabilidad = estabilidadInicial(c, p);
    m.dificultad = dificultadInicial(c, p);
    m.primerDia = dia;
    m.ultimoDia = dia;
  } else {
    // An answer dated before the last one (a clock put back) counts as the same day.
    const qint64 dias = std::max<qint64>(0, m.ultimoDia.daysTo(dia));
    if (dias == 0) {
      m.estabilidad = estabilidadMismoDia(m.estabilidad, c, p);
    } else {
      const double r = recuperabilidad(static_cast<double>(dias), m.estabilidad, p);
      m.estabilidad = c == Calificacion::OtraVez ? estabilidadTrasFallo(m.dificultad, m.estabilidad, r, p)
                                                 : estabilidadTrasAcierto(m.dificultad, m.estabilidad, r, c, p);
      m.ultimoDia = dia;
    }
    m.dificultad = siguienteDificultad(m.dificultad, c, p);
  }
  if (!m.ultimaVez.isValid() || contestacion.fecha > m.ultimaVez) m.ultimaVez = contestacion.fecha;
  ++m.respuestas;
  m.ultimaFallada = !contestacion.acierto;
  return m;
}

Memoria repite(const QList<Contestacion>& contestaciones, const ParametrosFsrs& p) {
  Memoria m;
  for (const Contestacion& c : contestaciones) m = anade(m, c, p);
  return m;
}

QDate vence(const Memoria& m, double retencion, const ParametrosFsrs& p) {
  if (m.esNueva()) return {};
  if (m.ultimaFallada) return m.ultimoDia;
  return m.ultimoDia.addDays(diasDeIntervalo(m.estabilidad, retencionValida(retencion), p));
}

double recuerdoEl(const Memoria& m, const QDate& dia, const ParametrosFsrs& p) {
  if (m.esNueva()) return 0.0;
  return recuperabilidad(static_cast<double>(std::max<qint64>(0, m.ultimoDia.daysTo(dia))), m.estabilidad, p);
}

double recuerdoEn(const Memoria& m, const QDateTime& ahora, const ParametrosFsrs& p) {
  if (m.esNueva()) return 0.0;
  if (m.ultimoDia != ahora.date() || !m.ultimaVez.isValid()) return recuerdoEl(m, ahora.date(), p);
  const double horas = static_cast<double>(std::max<qint64>(0, m.ultimaVez.secsTo(ahora))) / 3600.0;
  return recuperabilidad(horas / 24.0, m.estabilidad, p);
}

}  // namespace historial
