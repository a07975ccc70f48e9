#include "aprendizaje/seguimiento.h"

#include "historial/review.h"
#include "toolkit/services.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace aprendizaje {

namespace {

// Both programs keep the pupil with the history they share, in Brisoll's settings.
QSettings Preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }
const QString ClaveAlumno = QStringLiteral("Alumno");

}  // namespace

QString nombreDeAlumno(const QString& escrito) { return escrito.simplified(); }

Seguimiento::Seguimiento(historial::Programa programa) : programa_(programa) {
  resultados.onRepetirFallos = [this] { preguntaSolo(resultados.fallos(), historial::Tanda::RepetirFallos); };
  resultados.onRepaso = [this] { repasa(); };
  resultados.onProgreso = [this] { muestraProgreso(ruta_); };
  progreso.onElegirAlumno = [this](const QString& alumno) { muestraProgresoDe(progreso.ruta(), alumno); };
  alumno_ = nombreDeAlumno(Preferencias().value(ClaveAlumno).toString());
  reintento_.onTimer = [this] { reintento_.setEnabled(!historia().reintenta()); };
}

historial::Historial& Seguimiento::historia() {
  if (!historia_) historia_ = std::make_unique<historial::Historial>();
  return *historia_;
}

void Seguimiento::comienza(const QString& ruta, const QStringList& nombres, const QString& modo) {
  ruta_ = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  modo_ = modo;
  alumnoDelTest_ = alumno_;
  nombres_ = nombres;
  // A test started from the results asks only some; any other asks every one.
  tanda_ = tandaPedida_;
  respuestas_.clear();
  reloj_.start();
  // The results of the test before no longer match what is on screen.
  resultados.hide();
}

void Seguimiento::anota(const QString& pregunta, const QString& respuesta, bool acierto, int segundo,
                        double distancia) {
  respuestas_.append({pregunta, respuesta, acierto, segundo, distancia});
}

void Seguimiento::termina(int aciertos, int porcentaje, int segundos) {
  if (respuestas_.isEmpty()) return;
  const historial::Ejecucion ejecucion{programa_,
                                       ruta_,
                                       historial::huellaDe(nombres_),
                                       QDateTime::currentDateTime(),
                                       static_cast<int>(respuestas_.size()),
                                       aciertos,
                                       porcentaje,
                                       segundos,
                                       respuestas_,
                                       modo_,
                                       tanda_,
                                       alumnoDelTest_};
  respuestas_.clear();
  reintento_.setEnabled(!historia().guarda(ejecucion));
  resultados.muestra(ejecucion);
  if (historia().tocaAvisar())
    tk::MsgBox(AvisoHistorial(), tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Historial"));
}

void Seguimiento::muestraProgreso(const QString& ruta) { muestraProgresoDe(ruta, alumno_); }

void Seguimiento::muestraProgresoDe(const QString& ruta, const QString& alumno) {
  const QString absoluta = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  progreso.muestraAlumnos(alumnosConocidos(), alumno);
  progreso.muestra(absoluta, historia().ejecuciones(programa_, absoluta, alumno),
                   historia().balances(programa_, absoluta, alumno));
}

void Seguimiento::eligeAlumno(const QString& nombre) {
  const QString limpio = nombreDeAlumno(nombre);
  if (limpio == alumno_) return;
  alumno_ = limpio;
  Preferencias().setValue(ClaveAlumno, alumno_);
}

QStringList Seguimiento::alumnosConocidos() {
  QStringList nombres = historia().alumnos();
  if (!alumno_.isEmpty() && !nombres.contains(alumno_)) nombres.append(alumno_);
  std::sort(nombres.begin(), nombres.end(),
            [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
  return nombres;
}

void Seguimiento::repasa() {
  const QList<double> pesos = historial::pesosRepaso(nombres_, historia().balances(programa_, ruta_, alumnoDelTest_),
                                                     QDateTime::currentDateTime());
  QStringList elegidos;
  for (int i : historial::eligeRepaso(pesos, historial::MaximoRepaso, motor_)) elegidos.append(nombres_[i]);
  preguntaSolo(elegidos, historial::Tanda::Repaso);
}

void Seguimiento::preguntaSolo(const QStringList& nombres, historial::Tanda tanda) {
  if (!onPreguntar) return;
  // A program may start its test afresh for these, or go on with the one begun.
  tanda_ = tandaPedida_ = tanda;
  onPreguntar(nombres);
  tandaPedida_ = historial::Tanda::Completa;
}

}  // namespace aprendizaje
