// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/conteo_de_repaso.h"

#include "historial/fitted_weights.h"
#include "historial/fsrs.h"
#include "historial/stored_answers.h"

#include <QFileInfo>
#include <QMetaObject>

namespace aprendizaje {

namespace {

// The pupil's own weights, once fitted, say when each item falls due.
ConteoDeRepaso::Cuenta lee(const ConteoDeRepaso::Peticion& peticion) {
  ConteoDeRepaso::Cuenta cuenta;
  cuenta.parametros = historial::pesosEnUso(historial::leePesos(peticion.historial, peticion.alumno));
  cuenta.memorias = historial::memorias(
      historial::historiasDe(peticion.historial, peticion.enEspera, std::nullopt, std::nullopt, peticion.alumno),
      cuenta.parametros);
  return cuenta;
}

qint64 tamano(const QString& historial) {
  return QFileInfo(historial).size() + QFileInfo(historial + QStringLiteral("-wal")).size();
}

}  // namespace

ConteoDeRepaso::ConteoDeRepaso(std::function<Peticion()> pide, qint64 alMomento)
    : pide_(std::move(pide)), alMomento_(alMomento) {}

ConteoDeRepaso::~ConteoDeRepaso() {
  // The result is posted to the receiver: it must outlive the thread.
  if (hilo_.joinable()) hilo_.join();
}

void ConteoDeRepaso::cuenta() {
  if (hilo_.joinable()) {
    otraVez_ = true;
    return;
  }
  otraVez_ = false;
  Peticion peticion = pide_();
  alumno_ = peticion.alumno;
  if (tamano(peticion.historial) <= alMomento_) {
    aterriza(lee(peticion));
    return;
  }
  hilo_ = std::thread([this, peticion = std::move(peticion)] {
    Cuenta leida = lee(peticion);
#ifndef __clang_analyzer__
    // The analyzer takes the call object queued here for a leak; Qt frees it once run.
    QMetaObject::invokeMethod(
        &receptor_, [this, leida = std::move(leida)]() mutable { recibe(std::move(leida)); }, Qt::QueuedConnection);
#endif
  });
}

void ConteoDeRepaso::olvida() {
  memorias_.reset();
  cuenta();
}

void ConteoDeRepaso::recibe(Cuenta leida) {
  hilo_.join();
  // A run ended or the pupil changed while it read: what it read may be short of them.
  if (otraVez_) {
    cuenta();
    return;
  }
  aterriza(std::move(leida));
}

void ConteoDeRepaso::aterriza(Cuenta leida) {
  memorias_ = std::move(leida.memorias);
  parametros_ = leida.parametros;
  if (onCuenta) onCuenta();
}

void ConteoDeRepaso::anade(const historial::Ejecucion& ejecucion) {
  if (!memorias_ || hilo_.joinable() || (!alumno_.isEmpty() && ejecucion.alumno != alumno_)) return;
  historial::Elemento elemento{
      ejecucion.programa, ejecucion.ruta, {}, ejecucion.modo.isEmpty() ? historial::ModoConMarcas : ejecucion.modo};
  for (const historial::Respuesta& r : ejecucion.respuestas) {
    elemento.pregunta = r.pregunta;
    historial::Memoria& m = (*memorias_)[elemento];
    m = historial::anade(m, {ejecucion.fecha.toLocalTime(), r.acierto}, parametros_);
  }
}

}  // namespace aprendizaje
