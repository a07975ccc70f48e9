// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/conteo_de_repaso.h"

#include "historial/fsrs.h"
#include "historial/stored_answers.h"

#include <QFileInfo>
#include <QMetaObject>

namespace aprendizaje {

namespace {

historial::Memorias lee(const ConteoDeRepaso::Peticion& peticion) {
  return historial::memorias(
      historial::historiasDe(peticion.historial, peticion.enEspera, std::nullopt, std::nullopt, peticion.alumno));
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
    historial::Memorias memorias = lee(peticion);
#ifndef __clang_analyzer__
    // The analyzer takes the call object queued here for a leak; Qt frees it once run.
    QMetaObject::invokeMethod(
        &receptor_, [this, memorias = std::move(memorias)]() mutable { recibe(std::move(memorias)); },
        Qt::QueuedConnection);
#endif
  });
}

void ConteoDeRepaso::olvida() {
  memorias_.reset();
  cuenta();
}

void ConteoDeRepaso::recibe(historial::Memorias memorias) {
  hilo_.join();
  // A run ended or the pupil changed while it read: what it read may be short of them.
  if (otraVez_) {
    cuenta();
    return;
  }
  aterriza(std::move(memorias));
}

void ConteoDeRepaso::aterriza(historial::Memorias memorias) {
  memorias_ = std::move(memorias);
  if (onCuenta) onCuenta();
}

void ConteoDeRepaso::anade(const historial::Ejecucion& ejecucion) {
  if (!memorias_ || hilo_.joinable() || (!alumno_.isEmpty() && ejecucion.alumno != alumno_)) return;
  historial::Elemento elemento{
      ejecucion.programa, ejecucion.ruta, {}, ejecucion.modo.isEmpty() ? historial::ModoConMarcas : ejecucion.modo};
  for (const historial::Respuesta& r : ejecucion.respuestas) {
    elemento.pregunta = r.pregunta;
    historial::Memoria& m = (*memorias_)[elemento];
    m = historial::anade(m, {ejecucion.fecha.toLocalTime(), r.acierto});
  }
}

}  // namespace aprendizaje
