// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the due line counts from: the memory of every item of every file, replayed
// from the whole history away from the window's thread, since a large history
// takes seconds to read, and kept up to date run by run without reading again.

#include "historial/history.h"
#include "historial/schedule.h"

#include <QObject>
#include <functional>
#include <optional>
#include <thread>

namespace aprendizaje {

class ConteoDeRepaso {
 public:
  // What one count reads: the history's file, whose answers (the empty name:
  // everyone's), and the runs not in the file yet.
  struct Peticion {
    QString historial;
    QString alumno;
    QList<historial::Ejecucion> enEspera;
  };
  // What a count reads: the memories, and the weights they were reckoned with.
  struct Cuenta {
    historial::Memorias memorias;
    historial::ParametrosFsrs parametros;
  };

  // A history this small (with its write-ahead log) is read within a frame: at
  // once, on the caller's thread.
  static constexpr qint64 LeidoAlMomento = qint64{2} * 1024 * 1024;

  // `pide` is asked, on the window's thread, for what to read each time a count
  // begins; a history larger than `alMomento` bytes is read on a worker thread.
  explicit ConteoDeRepaso(std::function<Peticion()> pide, qint64 alMomento = LeidoAlMomento);
  ~ConteoDeRepaso();
  ConteoDeRepaso(const ConteoDeRepaso&) = delete;
  ConteoDeRepaso& operator=(const ConteoDeRepaso&) = delete;

  // Reads the whole history again, a large one on a worker thread. Asked while a
  // count is under way, another follows it and the first one's result is dropped.
  void cuenta();
  // Forgets what was counted (another pupil chose), and counts again.
  void olvida();
  // A run just ended: its answers go on the memories held, at once, when they
  // are those of its pupil.
  void anade(const historial::Ejecucion& ejecucion);
  // Nothing until the first count has landed.
  const historial::Memorias* memorias() const { return memorias_ ? &*memorias_ : nullptr; }
  // The weights of the pupil counted: their own once fitted, else the defaults.
  const historial::ParametrosFsrs& parametros() const { return parametros_; }
  bool contando() const { return hilo_.joinable(); }

  // On the window's thread, when a count has landed.
  std::function<void()> onCuenta;

 private:
  void recibe(Cuenta leida);
  void aterriza(Cuenta leida);

  std::function<Peticion()> pide_;
  qint64 alMomento_;
  std::optional<historial::Memorias> memorias_;
  historial::ParametrosFsrs parametros_;
  // The pupil the memories held are of.
  QString alumno_;
  bool otraVez_ = false;
  // Declared before the thread, so that the thread is joined while it still exists.
  QObject receptor_;
  std::thread hilo_;
};

}  // namespace aprendizaje
