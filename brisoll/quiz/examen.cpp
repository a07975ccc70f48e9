/*
 * Keeps a test's state apart from the window. comienza resets the score and sizes preguntado_ to
 * match nombres_, so it must run before the calls that index them. siguientePregunta draws an
 * unasked non-link point at random. responde judges through the FormaDePreguntar and recomputes
 * the percentage, and comentaRespuesta turns it into an owl picture.
 */
#include "brisoll/quiz/examen.h"

namespace brisoll {

namespace {
bool EsEnlace(const QString& nombre) { return nombre.startsWith(QLatin1Char('*')); }
}  // namespace

// Worked: right at 85 gives 0, right at 60 gives 1; wrong at 20 gives 4, at 50 gives 3, at 75
// gives 2.
int BuhoParaRespuesta(int porcentaje, bool correcta) {
  if (correcta) return porcentaje >= 80 ? 0 : 1;
  if (porcentaje < 30) return 4;
  if (porcentaje < 70) return 3;
  return 2;
}

int16_t SiguienteSegundo(int16_t segundos) {
  return segundos < INT16_MAX ? static_cast<int16_t>(segundos + 1) : segundos;
}

// Falling back to PreguntaConMarcas keeps forma_ non-null for responde and enunciado.
Examen::Examen(std::unique_ptr<FormaDePreguntar> forma)
    : forma_(forma ? std::move(forma) : std::make_unique<PreguntaConMarcas>()) {}

void Examen::comienza(const QStringList& nombres) {
  enCurso_ = true;
  terminado_ = false;
  puntuacion = Puntuacion{};
  preguntaActual_ = 0;
  nombres_ = nombres;
  preguntado_.assign(nombres.size(), false);
}

void Examen::preguntaSolo(const QStringList& nombres) {
  for (int i = 0; i < nombres_.size(); ++i)
    if (!nombres.contains(nombres_[i])) preguntado_[i] = true;
}

bool Examen::preguntado(int punto) const { return punto < 0 || punto >= nombres_.size() || preguntado_[punto]; }

bool Examen::siguientePregunta() {
  const int n = numPuntos();
  int enlaces = 0;
  int libres = 0;
  for (int i = 0; i < n; ++i) {
    if (EsEnlace(nombres_[i]))
      ++enlaces;
    else if (!preguntado_[i])
      ++libres;
  }
  // The libres check guarantees the draw below finds a point and does not loop forever. Example:
  // 10 names with 2 links end after 8 questions.
  if (puntuacion.numPregunta >= n - enlaces || libres == 0) {
    terminado_ = true;
    return false;
  }
  int k;
  // Redraws until it hits a non-link point not yet asked.
  do {
    k = azar_.indice(n);
  } while (EsEnlace(nombres_[k]) || preguntado_[k]);
  preguntaActual_ = k;
  preguntado_[k] = true;
  // Counts the question now on show, so the percentage in responde divides by the questions asked
  // including this one.
  ++puntuacion.numPregunta;
  return true;
}

bool Examen::responde(const Respuesta& respuesta) {
  const bool correcta = forma_->esCorrecta(nombrePreguntado(), respuesta);
  if (correcta) ++puntuacion.aciertos;
  puntuacion.porcentaje = comun::porcentajeAciertos(puntuacion.aciertos, puntuacion.numPregunta);
  return correcta;
}

void Examen::cuentaSegundo() {
  if (enCurso_ && !terminado_) puntuacion.segundos = SiguienteSegundo(puntuacion.segundos);
}

QString Examen::enunciado() const {
  return terminado_ ? comun::TestFinalizado() : forma_->enunciado(nombrePreguntado());
}

void Examen::comentaRespuesta(bool correcta) { buho_ = BuhoParaRespuesta(puntuacion.porcentaje, correcta); }

}  // namespace brisoll
