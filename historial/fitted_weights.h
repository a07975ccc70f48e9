// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each pupil's fitted weights, kept in a table of the history they were fitted
// from: they travel with its copies and go with it, and a history put back from
// elsewhere never meets weights fitted to other answers. Older programs ignore a
// table they do not know; the history's own version is left as it is.
//
// A fit reads the whole history and takes up to a couple of seconds on a large
// one: it runs on a worker thread, and only when the cases have doubled.

#include "historial/fsrs_fit.h"
#include "historial/history.h"

#include <QObject>
#include <functional>
#include <optional>
#include <thread>

namespace historial {

// What was fitted last for a pupil (the empty name: everyone's answers).
struct PesosGuardados {
  int casos = 0;
  NivelDeAjuste nivel = NivelDeAjuste::Partida;
  ParametrosFsrs parametros;
  double perdida = 0;
  double perdidaDePartida = 0;

  bool propios() const { return nivel != NivelDeAjuste::Partida; }
};

// Nothing when none was stored, the history cannot be read, or what is stored is
// not a sound set of weights.
std::optional<PesosGuardados> leePesos(const QString& historial, const QString& alumno);
// Only into an existing history of a version this program writes, never
// through a symbolic link. False when it could not be stored.
bool guardaPesos(const QString& historial, const QString& alumno, const Ajuste& ajuste);

// The weights the schedule uses for a pupil: the stored ones when they were kept.
ParametrosFsrs pesosEnUso(const std::optional<PesosGuardados>& guardados);

class AjustadorDePesos {
 public:
  AjustadorDePesos() = default;
  ~AjustadorDePesos();
  AjustadorDePesos(const AjustadorDePesos&) = delete;
  AjustadorDePesos& operator=(const AjustadorDePesos&) = delete;

  // Counts the pupil's cases away from the caller's thread and, when a fit is due,
  // fits and stores it. Asked while one is under way, it is left to that one.
  void pide(const QString& historial, const QList<Ejecucion>& enEspera, const QString& alumno);
  bool ajustando() const { return hilo_.joinable(); }

  // On the caller's thread, after new weights were stored.
  std::function<void()> onAjustado;

 private:
  void termina(bool nuevos);

  QObject receptor_;
  std::thread hilo_;
};

}  // namespace historial
