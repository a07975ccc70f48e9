// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory model's weights fitted to one pupil, from the pupil's own answers
// replayed in order. The method is the reference optimizer's (FSRS's fsrs-rs,
// as of commit 479cbf42f858aa8086d6e2c4900bc62a9e66c79c): the initial
// stabilities from each item's first answer on a later day, grouped by first
// grade and interval; then every weight the answers can inform by binary
// cross-entropy with a pull towards the starting weights, the weights clipped to
// their published bounds after every step.
//
// The programs record only "Again" and "Good", and same-day answers do not count
// as cases: the Hard and Easy weights and those of the same-day rule keep their
// starting values (the initial stabilities of Hard and Easy are filled in from
// the two fitted, as the reference does).

#include "historial/fsrs.h"
#include "historial/schedule.h"

#include <QMap>
#include <array>
#include <optional>
#include <vector>

namespace historial {

// Below this many cases the starting weights stay; from it the four initial
// stabilities are fitted, and from `CasosParaTodos` every weight.
inline constexpr int CasosParaIniciales = 64;
inline constexpr int CasosParaTodos = 400;

// How far each weight may stray from the starting ones before the pull towards
// them costs as much as one answer predicted wrong: the published deviations.
inline constexpr std::array<double, 21> DesviacionDePesos = {
    6.43, 9.66, 17.58, 27.85, 0.57, 0.28, 0.6,  0.12, 0.39, 0.18, 0.33,
    0.3,  0.09, 0.16,  0.57,  0.25, 1.03, 0.31, 0.32, 0.14, 0.27,
};

// The weights within the bounds the model is sound in.
std::array<double, 21> recortaPesos(std::array<double, 21> w);

// The answers to items first graded alike and asked again after the same
// number of days: how many, and the share of them right.
struct GrupoInicial {
  double dias = 0;
  double recuerdo = 0;
  double cuantos = 0;
};

// The cost of an initial stability `s` for the groups of one first grade: their
// cross-entropy, each group counted as often as it holds answers, plus a pull
// of one sixteenth per day towards the starting value.
double perdidaInicial(const std::vector<GrupoInicial>& grupos, double s, double porDefecto);
// The initial stability that costs least, each group's share pulled towards
// `recuerdoMedio` as if it held one answer more.
double estabilidadInicialOptima(const std::vector<GrupoInicial>& grupos, double recuerdoMedio, double porDefecto);
// The four initial stabilities from those found, by grade (1 to 4) with how
// many answers each rests on: an order broken by a thin grade is mended, and
// grades with none are filled in from the others. Nothing when none was found.
std::optional<std::array<double, 4>> completaIniciales(QMap<int, double> estabilidades, const QMap<int, int>& cuantos);

// One item's answers as the fitting reads them: the days since the answer before
// (0 on the same day; the first answer's is unused) and the grade, 1 to 4.
struct Paso {
  int dias = 0;
  int nota = 1;

  bool acierto() const { return nota > 1; }
};
using Secuencia = std::vector<Paso>;

// Every item's answers, in an order that does not depend on the hash.
std::vector<Secuencia> secuenciasDe(const Historias& historias);

// The answers the weights are fitted to: those given a day or more after the
// answer before, whose chance of recall the model predicts.
int casosDeAjuste(const std::vector<Secuencia>& secuencias);
// Mean cross-entropy of the model's predictions on those answers.
double perdidaMedia(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p);
// Their cross-entropy summed, for the reference's small batches, and its
// derivative along each weight (0 along those the answers do not inform).
double perdidaTotal(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p);
std::array<double, 21> gradiente(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p);
// The pull towards the starting weights over all the cases: each weight's
// distance from its start, in published deviations, squared and summed.
double penalizacionDePesos(const std::array<double, 21>& w, const std::array<double, 21>& inicio);

// The initial stabilities fitted, with the starting weights for the rest;
// nothing when no item has been asked again on a later day.
std::optional<ParametrosFsrs> ajustaIniciales(const std::vector<Secuencia>& secuencias,
                                              const ParametrosFsrs& partida = {});
// Every weight the answers inform, starting from `inicio` and pulled towards it.
ParametrosFsrs optimizaPesos(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& inicio);

enum class NivelDeAjuste { Partida = 0, Iniciales = 1, Todos = 2 };

struct Ajuste {
  NivelDeAjuste nivel = NivelDeAjuste::Partida;
  int casos = 0;
  ParametrosFsrs parametros;
  // Mean cross-entropy over the cases, with these weights and with the starting ones.
  double perdida = 0;
  double perdidaDePartida = 0;

  bool propios() const { return nivel != NivelDeAjuste::Partida; }
};

// What the cases allow, kept only when it predicts the pupil's answers strictly
// better than the starting weights.
Ajuste ajustaPesos(const std::vector<Secuencia>& secuencias);
Ajuste ajustaPesos(const Historias& historias);

// A new fit is worth it when a threshold was crossed or the cases have doubled
// since the last one (none yet: `casosDelUltimo` 0).
bool tocaAjustar(int casos, int casosDelUltimo);

}  // namespace historial
