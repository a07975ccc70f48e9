#include "zuvovidodara/cuestionario.h"

#include "comun/deffile.h"

namespace zuvovidodara {

void Cuestionario::empieza(const QList<Entrada>& entradas) {
  entradas_ = entradas;
  preguntado_.assign(static_cast<size_t>(entradas.size()), false);
  enCurso_ = true;
  terminado_ = false;
  limite_ = static_cast<int>(entradas.size());
  preguntas_ = 0;
  actual_ = 0;
  aciertos_ = 0;
  porcentaje_ = 0;
}

void Cuestionario::preguntaSolo(const QStringList& terminos) {
  limite_ = 0;
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
    if (terminos.contains(entradas_[i].termino))
      ++limite_;
    else
      preguntado_[static_cast<size_t>(i)] = true;
  }
}

bool Cuestionario::siguiente() {
  const int ultima = static_cast<int>(entradas_.size()) - 1;
  if (preguntas_ > ultima || preguntas_ >= limite_) {
    terminado_ = true;
    return false;
  }
  do {
    actual_ = sorteo_.entreCeroY(ultima);
  } while (preguntado_[static_cast<size_t>(actual_)]);
  preguntado_[static_cast<size_t>(actual_)] = true;
  ++preguntas_;
  return true;
}

bool Cuestionario::responde(const QString& respuesta) {
  if (!esperaRespuesta()) return false;
  const bool acierto = comun::mismoTermino(actual().termino, respuesta);
  if (acierto) ++aciertos_;
  porcentaje_ = comun::porcentajeAciertos(aciertos_, preguntas_);
  return acierto;
}

}  // namespace zuvovidodara
