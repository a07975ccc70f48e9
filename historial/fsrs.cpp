// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/fsrs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace historial {

namespace {

// Weights that pass recortaPesos keep w[20] in 0.1..0.8, which makes the decay run from -0.8 to
// -0.1. The default 0.1542 gives a decay of -0.1542.
double decaimiento(const ParametrosFsrs& p) { return -p.w[20]; }

// Chosen so that the chance of recall is exactly 0.9 after as many days as the
// stability, whatever the decay.
double factor(const ParametrosFsrs& p) { return std::pow(0.9, 1.0 / decaimiento(p)) - 1.0; }

double acotaDificultad(double d) { return std::clamp(d, 1.0, 10.0); }
double acotaEstabilidad(double s) { return std::clamp(s, EstabilidadMinima, static_cast<double>(IntervaloMaximo)); }

// This is the grade's enum value, so Bien gives 3.0 and OtraVez gives 1.0.
double nota(Calificacion c) { return static_cast<double>(static_cast<int>(c)); }

// Stability is floored at EstabilidadMinima so the division never meets zero, and negative days
// count as zero. With dias equal to s, the base becomes 1 + factor = 0.9^(1/decay), and raising it
// to the decay gives exactly 0.9.
double recuperabilidadCon(double dias, double estabilidad, double factorDeP, double decaimientoDeP) {
  const double s = std::max(estabilidad, EstabilidadMinima);
  return std::pow(1.0 + factorDeP * std::max(dias, 0.0) / s, decaimientoDeP);
}

// The difficulty of an item first answered "Easy", taken unbounded, as the model was fitted.
double dificultadFacil(const ParametrosFsrs& p) { return p.w[4] - std::exp(p.w[5] * 3.0) + 1.0; }

// Bien (3) makes no change, while OtraVez (1) adds 2·w6. With the defaults and d = 5, the change
// is 6.0388, giving 5 + 6.0388·5/9 ≈ 8.355 before the pull toward an easy item.
double siguienteDificultadCon(double dificultad, Calificacion c, const ParametrosFsrs& p, double facil) {
  const double cambio = -p.w[6] * (nota(c) - 3.0);
  // The change shrinks near the top, so that misses cannot pin an item at 10.
  const double amortiguada = dificultad + cambio * (10.0 - dificultad) / 9.0;
  // A pull back toward the difficulty of an easy item.
  return acotaDificultad(p.w[7] * facil + (1.0 - p.w[7]) * amortiguada);
}

// When r = 1 the last factor is exp(0) - 1 = 0, so stability is unchanged. A lower r, or a lower
// difficulty, gives more growth.
double estabilidadTrasAciertoCon(double d, double s, double r, Calificacion c, const ParametrosFsrs& p, double expW8) {
  const double penalizacion = c == Calificacion::Dificil ? p.w[15] : 1.0;
  const double bonificacion = c == Calificacion::Facil ? p.w[16] : 1.0;
  return acotaEstabilidad(s * (1.0 + expW8 * (11.0 - d) * std::pow(s, -p.w[9]) * (std::exp((1.0 - r) * p.w[10]) - 1.0) *
                                         penalizacion * bonificacion));
}

double divisorDeFallo(const ParametrosFsrs& p) { return std::exp(p.w[17] * p.w[18]); }

// Both terms use the same r as the growth after a recall, which the caller works out from the days
// since the last day that counted.
double estabilidadTrasFalloCon(double d, double s, double r, const ParametrosFsrs& p, double divisor) {
  const double largoPlazo =
      p.w[11] * std::pow(d, -p.w[12]) * (std::pow(s + 1.0, p.w[13]) - 1.0) * std::exp((1.0 - r) * p.w[14]);
  // A lapse never leaves more than a same-day miss would.
  const double cortoPlazo = s / divisor;
  return acotaEstabilidad(std::min(largoPlazo, cortoPlazo));
}

double aumentoMismoDia(Calificacion c, const ParametrosFsrs& p) {
  return std::exp(p.w[17] * (nota(c) - 3.0 + p.w[18]));
}

// The pow(s, -w19) factor makes the same-day gain smaller as stability grows.
double estabilidadMismoDiaCon(double s, Calificacion c, const ParametrosFsrs& p, double aumentoDeNota) {
  double aumento = aumentoDeNota * std::pow(s, -p.w[19]);
  // A right answer never lowers stability.
  if (c == Calificacion::Bien || c == Calificacion::Facil) aumento = std::max(aumento, 1.0);
  return acotaEstabilidad(s * aumento);
}

// What the weights give every answer alike, worked out once for a whole replay by
// the very expressions each step would use, so that the values are the same.
struct Constantes {
  // Each value is built through the same helper a single step uses, so anade and repite give
  // bit-identical memories.
  explicit Constantes(const ParametrosFsrs& p)
      : factor(historial::factor(p)),
        decaimiento(historial::decaimiento(p)),
        expW8(std::exp(p.w[8])),
        facil(dificultadFacil(p)),
        divisor(divisorDeFallo(p)),
        aumentoFallo(aumentoMismoDia(Calificacion::OtraVez, p)),
        aumentoAcierto(aumentoMismoDia(Calificacion::Bien, p)) {}
  double factor, decaimiento, expW8, facil, divisor, aumentoFallo, aumentoAcierto;
};

Memoria anadeCon(Memoria m, const Contestacion& contestacion, const ParametrosFsrs& p, const Constantes& k) {
  // Only two of the four grades ever occur here, because an answer is only right or wrong.
  const Calificacion c = contestacion.acierto ? Calificacion::Bien : Calificacion::OtraVez;
  const QDate dia = contestacion.fecha.date();
  // The first answer sets both day fields. Only later-day answers move ultimoDia afterwards.
  if (m.esNueva()) {
    m.estabilidad = estabilidadInicial(c, p);
    m.dificultad = dificultadInicial(c, p);
    m.primerDia = dia;
    m.ultimoDia = dia;
  } else {
    // An answer dated before the last one (a clock put back) counts as the same day.
    const qint64 dias = std::max<qint64>(0, m.ultimoDia.daysTo(dia));
    // A same-day answer leaves ultimoDia as it is. If the clock was put back, ultimoDia stays on
    // the later date, and the next interval is counted from there.
    if (dias == 0) {
      m.estabilidad =
          estabilidadMismoDiaCon(m.estabilidad, c, p, contestacion.acierto ? k.aumentoAcierto : k.aumentoFallo);
    } else {
      const double r = recuperabilidadCon(static_cast<double>(dias), m.estabilidad, k.factor, k.decaimiento);
      m.estabilidad = c == Calificacion::OtraVez
                          ? estabilidadTrasFalloCon(m.dificultad, m.estabilidad, r, p, k.divisor)
                          : estabilidadTrasAciertoCon(m.dificultad, m.estabilidad, r, c, p, k.expW8);
      m.ultimoDia = dia;
    }
    // Difficulty changes after every answer after the first, including answers on the same day.
    m.dificultad = siguienteDificultadCon(m.dificultad, c, p, k.facil);
  }
  // ultimaVez only moves forward, so an earlier timestamp never shortens the time used by
  // recuerdoEn.
  if (!m.ultimaVez.isValid() || contestacion.fecha > m.ultimaVez) m.ultimaVez = contestacion.fecha;
  ++m.respuestas;
  // This follows the latest answer in list order, not the latest timestamp.
  m.ultimaFallada = !contestacion.acierto;
  return m;
}

}  // namespace

double retencionValida(double retencion) {
  // NaN would pass through std::clamp unchanged, so it is caught first.
  if (std::isnan(retencion)) return RetencionPorDefecto;
  return std::clamp(retencion, RetencionMinima, RetencionMaxima);
}

double recuperabilidad(double dias, double estabilidad, const ParametrosFsrs& p) {
  return recuperabilidadCon(dias, estabilidad, factor(p), decaimiento(p));
}

// This inverts recuperabilidad: it solves (1 + f·t/s)^decay = R for t. At R = 0.9 the result
// equals s, so s = 10 gives 10 days.
double intervalo(double estabilidad, double retencion, const ParametrosFsrs& p) {
  const double s = std::max(estabilidad, EstabilidadMinima);
  return s / factor(p) * (std::pow(retencion, 1.0 / decaimiento(p)) - 1.0);
}

// For example, s = 0.3 at R = 0.9 rounds to 0 and is raised to 1, so an item is never due on the
// same day it was answered.
int diasDeIntervalo(double estabilidad, double retencion, const ParametrosFsrs& p) {
  const double dias = std::round(intervalo(estabilidad, retencion, p));
  return static_cast<int>(std::clamp(dias, 1.0, static_cast<double>(IntervaloMaximo)));
}

// With the defaults, Bien gives 6.4133 - exp(1.6668) + 1 ≈ 2.118, and OtraVez gives 6.4133.
double dificultadInicial(Calificacion c, const ParametrosFsrs& p) {
  return acotaDificultad(p.w[4] - std::exp(p.w[5] * (nota(c) - 1.0)) + 1.0);
}

// The grade indexes w directly: OtraVez takes w[0] = 0.212 and Bien takes w[2] = 2.3065 by
// default.
double estabilidadInicial(Calificacion c, const ParametrosFsrs& p) {
  return acotaEstabilidad(p.w[static_cast<int>(c) - 1]);
}

double siguienteDificultad(double dificultad, Calificacion c, const ParametrosFsrs& p) {
  return siguienteDificultadCon(dificultad, c, p, dificultadFacil(p));
}

double estabilidadTrasAcierto(double d, double s, double r, Calificacion c, const ParametrosFsrs& p) {
  return estabilidadTrasAciertoCon(d, s, r, c, p, std::exp(p.w[8]));
}

double estabilidadTrasFallo(double d, double s, double r, const ParametrosFsrs& p) {
  return estabilidadTrasFalloCon(d, s, r, p, divisorDeFallo(p));
}

double estabilidadMismoDia(double s, Calificacion c, const ParametrosFsrs& p) {
  return estabilidadMismoDiaCon(s, c, p, aumentoMismoDia(c, p));
}

Memoria anade(Memoria m, const Contestacion& contestacion, const ParametrosFsrs& p) {
  return anadeCon(std::move(m), contestacion, p, Constantes(p));
}

Memoria repite(const QList<Contestacion>& contestaciones, const ParametrosFsrs& p) {
  const Constantes constantes(p);
  Memoria m;
  for (const Contestacion& c : contestaciones) m = anadeCon(m, c, p, constantes);
  return m;
}

// A right answer with s = 2.3065 at retention 0.9 rounds to 2 days, so the item is due ultimoDia +
// 2.
QDate vence(const Memoria& m, double retencion, const ParametrosFsrs& p) {
  if (m.esNueva()) return {};
  if (m.ultimaFallada) return m.ultimoDia;
  return m.ultimoDia.addDays(diasDeIntervalo(m.estabilidad, retencionValida(retencion), p));
}

// Days before ultimoDia count as zero, which gives a chance of 1.0.
double recuerdoEl(const Memoria& m, const QDate& dia, const ParametrosFsrs& p) {
  if (m.esNueva()) return 0.0;
  return recuperabilidad(static_cast<double>(std::max<qint64>(0, m.ultimoDia.daysTo(dia))), m.estabilidad, p);
}

double recuerdoEn(const Memoria& m, const QDateTime& ahora, const ParametrosFsrs& p) {
  if (m.esNueva()) return 0.0;
  if (m.ultimoDia != ahora.date() || !m.ultimaVez.isValid()) return recuerdoEl(m, ahora.date(), p);
  // The chance is measured from the latest answer, not the start of the day. Six hours count as
  // 0.25 days.
  const double horas = static_cast<double>(std::max<qint64>(0, m.ultimaVez.secsTo(ahora))) / 3600.0;
  return recuperabilidad(horas / 24.0, m.estabilidad, p);
}

}  // namespace historial
