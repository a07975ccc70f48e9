// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/examen/examen.h"

#include "brisoll/texto.h"
#include "comun/typed_answer.h"

#include <cmath>

namespace brisoll::examen {

namespace {
// A link point's name begins with "*"; such points are counted out of every draw and every check
// of what is left.
bool EsEnlace(const QString& nombre) { return nombre.startsWith(QLatin1Char('*')); }
}  // namespace

// Worked cases: a right answer at 85% gives 0 and at 60% gives 1; a wrong one at 25% gives 4, at
// 50% gives 3 and at 75% gives 2.
int BuhoParaRespuesta(int porcentaje, bool correcta) {
  if (correcta) return porcentaje >= 80 ? 0 : 1;
  if (porcentaje < 30) return 4;
  if (porcentaje < 70) return 3;
  return 2;
}

int16_t SiguienteSegundo(int16_t segundos) {
  // Stops at 32767 instead of wrapping to a negative count.
  return segundos < INT16_MAX ? static_cast<int16_t>(segundos + 1) : segundos;
}

PreguntaMapaMudo::PreguntaMapaMudo(const std::vector<Lugar>& lugares, double tolerancia) : tolerancia_(tolerancia) {
  // Each place becomes a target named "*" for a link and "" otherwise; y is rounded to the nearest
  // whole pixel, so 12.5 becomes 13.
  for (const Lugar& l : lugares)
    objetivos_.emplace_back(l.esEnlace ? QStringLiteral("*") : QString(), static_cast<float>(l.x),
                            static_cast<int32_t>(std::lround(l.y)));
}

comun::Veredicto PreguntaMapaMudo::veredicto(int punto, double x, double y) const {
  return comun::juzgaClic(objetivos_, punto, {x, y}, tolerancia_);
}

double PreguntaMapaMudo::distancia(int punto, double x, double y) const {
  // The index is checked here so that a bad point gives -1 before any verdict is asked for.
  if (punto < 0 || punto >= static_cast<int>(objetivos_.size())) return -1;
  return veredicto(punto, x, y).distancia;
}

bool PreguntaMapaMudo::esCorrecta(int punto, const QString&, const Respuesta& respuesta) const {
  return veredicto(punto, respuesta.x, respuesta.y).correcto;
}

QString PreguntaEscribirNombre::enunciado(const QString&) const { return Texto::tr("¿Qué punto es este?"); }

bool PreguntaEscribirNombre::esCorrecta(int, const QString& nombre, const Respuesta& respuesta) const {
  return comun::respuestaEscritaCorrecta(nombre, respuesta.escrito);
}

Examen::Examen(std::unique_ptr<FormaDePreguntar> forma)
    : forma_(forma ? std::move(forma) : std::make_unique<PreguntaConMarcas>()) {}

void Examen::cambiaForma(std::unique_ptr<FormaDePreguntar> forma) {
  forma_ = forma ? std::move(forma) : std::make_unique<PreguntaConMarcas>();
}

void Examen::comienza(const QStringList& nombres) {
  enCurso_ = true;
  terminado_ = false;
  enCorreccion_ = false;
  puntuacion = Puntuacion{};
  fallos.clear();
  preguntaActual_ = 0;
  nombres_ = nombres;
  // preguntado_ is sized here, and preguntaSolo and siguientePregunta index it by nombres_, so
  // comienza must come first.
  preguntado_.assign(nombres.size(), false);
  enOrden_.clear();
}

void Examen::preguntaSolo(const QStringList& nombres, bool enOrden) {
  // Names given that are not in the test are ignored; every test point not named is marked asked.
  for (int i = 0; i < nombres_.size(); ++i)
    if (!nombres.contains(nombres_[i])) preguntado_[i] = true;
  enOrden_.clear();
  if (!enOrden) return;
  for (const QString& nombre : nombres) {
    const int i = static_cast<int>(nombres_.indexOf(nombre));
    if (i >= 0 && !EsEnlace(nombre)) enOrden_.append(i);
  }
}

bool Examen::preguntado(int punto) const { return punto < 0 || punto >= nombres_.size() || preguntado_[punto]; }

bool Examen::quedanPreguntas() const {
  for (int i = 0; i < numPuntos(); ++i)
    if (!preguntado_[i] && !EsEnlace(nombres_[i])) return true;
  return false;
}

bool Examen::siguientePregunta() {
  enCorreccion_ = false;
  const int n = numPuntos();
  int enlaces = 0;
  int libres = 0;
  for (int i = 0; i < n; ++i) {
    if (EsEnlace(nombres_[i]))
      ++enlaces;
    else if (!preguntado_[i])
      ++libres;
  }
  // With 10 names of which 2 are links, the test ends after the 8th question, or sooner when
  // preguntaSolo left fewer points.
  if (puntuacion.numPregunta >= n - enlaces || libres == 0) {
    terminado_ = true;
    return false;
  }
  int k = -1;
  // A review takes the first listed point not yet asked; otherwise, or once the list is used up,
  // the loop draws at random, and it ends because libres was found above zero.
  for (int i : enOrden_)
    if (!preguntado_[i]) {
      k = i;
      break;
    }
  while (k < 0 || EsEnlace(nombres_[k]) || preguntado_[k]) k = azar_.indice(n);
  preguntaActual_ = k;
  // The point is marked and counted before it is answered, so numPregunta includes the question on
  // show.
  preguntado_[k] = true;
  ++puntuacion.numPregunta;
  return true;
}

bool Examen::responde(const Respuesta& respuesta) {
  const bool correcta = forma_->esCorrecta(preguntaActual_, nombrePreguntado(), respuesta);
  if (correcta)
    ++puntuacion.aciertos;
  else
    fallos.push_back({preguntaActual_, respuesta.punto, modo() == ModoTest::MapaMudo, respuesta.x, respuesta.y});
  puntuacion.porcentaje = comun::porcentajeAciertos(puntuacion.aciertos, puntuacion.numPregunta);
  return correcta;
}

void Examen::noLoSe() {
  // A miss with no marker or click: pulsado stays -1 and conClic false.
  fallos.push_back({preguntaActual_});
  puntuacion.porcentaje = comun::porcentajeAciertos(puntuacion.aciertos, puntuacion.numPregunta);
}

void Examen::cuentaSegundo() {
  if (enCurso_ && !terminado_) puntuacion.segundos = SiguienteSegundo(puntuacion.segundos);
}

QString Examen::enunciado() const {
  return terminado_ ? comun::TestFinalizado() : forma_->enunciado(nombrePreguntado());
}

// Reads the percentage as responde or noLoSe left it, so it is called after them.
void Examen::comentaRespuesta(bool correcta) { buho_ = BuhoParaRespuesta(puntuacion.porcentaje, correcta); }

}  // namespace brisoll::examen
