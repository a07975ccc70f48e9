// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory model behind the review schedule: FSRS version 6, the open
// difficulty-stability-retrievability model that current flash-card programs
// ship, with its published default parameters.
//
// Stability is the number of days after which the chance of recalling an item
// falls to 90 %; retrievability is that chance now; difficulty (1 to 10) slows
// the growth of stability. Time is counted in whole days, as the model was
// fitted: answers on one day follow its short-term rule.
//
// An item's memory is never stored: it is replayed from the item's answers, so
// that other parameters or another rule apply to the whole history at once.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <array>

namespace historial {

// The model's four grades. The programs know only right and wrong: a right
// answer is "Bien", a wrong one "OtraVez".
enum class Calificacion { OtraVez = 1, Dificil = 2, Bien = 3, Facil = 4 };

struct ParametrosFsrs {
  static constexpr std::array<double, 21> PorDefecto = {
      0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
      1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
  };
  std::array<double, 21> w = PorDefecto;
};

inline constexpr double RetencionPorDefecto = 0.90;
inline constexpr double RetencionMinima = 0.70;
inline constexpr double RetencionMaxima = 0.97;
inline constexpr double EstabilidadMinima = 0.001;
inline constexpr int IntervaloMaximo = 36500;

// A desired retention the schedule can work with: out-of-range values are brought
// to the nearest bound, and anything that is not a number to the default.
double retencionValida(double retencion);

// One stored answer of an item, as the replay reads it.
struct Contestacion {
  QDateTime fecha;
  bool acierto = false;
};

// What the replay of an item's answers leaves.
struct Memoria {
  int respuestas = 0;  // none: the item has never been asked, it is new
  double dificultad = 0;
  double estabilidad = 0;
  QDate primerDia;
  QDate ultimoDia;
  // The moment of the latest answer, for the chance of recall later that day.
  QDateTime ultimaVez;
  bool ultimaFallada = false;

  bool esNueva() const { return respuestas == 0; }
  // The same memory in the model's sense: the moment of the latest answer only
  // refines the chance of recall within its day, and a date read back from the
  // history may have been brought to the present where a clock ran ahead.
  friend bool operator==(const Memoria& a, const Memoria& b) {
    return a.respuestas == b.respuestas && a.dificultad == b.dificultad && a.estabilidad == b.estabilidad &&
           a.primerDia == b.primerDia && a.ultimoDia == b.ultimoDia && a.ultimaFallada == b.ultimaFallada;
  }
};

// The chance of recalling an item of this stability `dias` days after its last answer.
double recuperabilidad(double dias, double estabilidad, const ParametrosFsrs& p = {});
// The days after which the chance of recall falls to `retencion`, unrounded.
double intervalo(double estabilidad, double retencion, const ParametrosFsrs& p = {});
// The same in whole days, from 1 to IntervaloMaximo.
int diasDeIntervalo(double estabilidad, double retencion, const ParametrosFsrs& p = {});

double dificultadInicial(Calificacion nota, const ParametrosFsrs& p = {});
double estabilidadInicial(Calificacion nota, const ParametrosFsrs& p = {});
double siguienteDificultad(double dificultad, Calificacion nota, const ParametrosFsrs& p = {});
// After a right answer on a later day, and after a wrong one (a lapse).
double estabilidadTrasAcierto(double dificultad, double estabilidad, double recuperabilidad, Calificacion nota,
                              const ParametrosFsrs& p = {});
double estabilidadTrasFallo(double dificultad, double estabilidad, double recuperabilidad,
                            const ParametrosFsrs& p = {});
// After another answer on the day of the last one.
double estabilidadMismoDia(double estabilidad, Calificacion nota, const ParametrosFsrs& p = {});

// The memory after one more answer.
Memoria anade(Memoria memoria, const Contestacion& contestacion, const ParametrosFsrs& p = {});
// The memory after all of an item's answers, oldest first.
Memoria repite(const QList<Contestacion>& contestaciones, const ParametrosFsrs& p = {});

// The day the item is next due. A missed item is due again on the day it was
// missed, until it is answered right. Invalid for a new item.
QDate vence(const Memoria& memoria, double retencion, const ParametrosFsrs& p = {});
// The chance of recalling the item on `dia`; 0 for a new item.
double recuerdoEl(const Memoria& memoria, const QDate& dia, const ParametrosFsrs& p = {});
// The chance of recalling the item at `ahora`: for an item answered that day the
// time since its latest answer counts to the minute, so that a point missed a
// moment ago is not taken as certain; on later days whole days count, as the
// schedule does. 0 for a new item.
double recuerdoEn(const Memoria& memoria, const QDateTime& ahora, const ParametrosFsrs& p = {});

}  // namespace historial
