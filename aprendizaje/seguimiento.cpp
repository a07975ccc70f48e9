// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/seguimiento.h"

#include "aprendizaje/ajustes_repaso.h"
#include "historial/schedule.h"
#include "historial/stored_answers.h"
#include "toolkit/services.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace aprendizaje {

namespace {

// Both programs keep the pupil with the history they share, in Brisoll's settings.
QSettings Preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }
const QString ClaveAlumno = QStringLiteral("Alumno");

// The live followers, so that alTerminarSesion can reach each one. The constructor adds itself and
// the destructor removes itself; a function-local static exists from its first use.
QList<Seguimiento*>& vivos() {
  static QList<Seguimiento*> lista;
  return lista;
}

}  // namespace

// Trims both ends and folds inner runs of whitespace into one space: "  Ana   María " becomes "Ana
// María". Blank input becomes the empty name, meaning everyone.
QString nombreDeAlumno(const QString& escrito) { return escrito.simplified(); }

// Known impediments get their own reason; any other value gets the general warning.
QString avisoDeHistorial(historial::Impedimento impedimento) {
  switch (impedimento) {
    case historial::Impedimento::MasNuevo:
      return Texto::tr(
          "El historial de tests es de una versión más nueva del programa, y esta no escribe en él. Los "
          "resultados se guardan aparte y pasarán al historial cuando sea posible.");
    case historial::Impedimento::Danado:
      return Texto::tr(
          "El historial de tests está dañado: le falta una tabla o no es una base de datos. Los resultados se "
          "guardan aparte y pasarán al historial cuando se repare.");
    case historial::Impedimento::Enlace:
      return Texto::tr(
          "En lugar del historial de tests hay un enlace simbólico, y el programa no lo sigue. Los resultados "
          "se guardan aparte mientras siga ahí.");
    default:
      return AvisoHistorial();
  }
}

// A follower whose history was never opened has nothing waiting in it and is skipped.
void Seguimiento::alTerminarSesion() {
  for (Seguimiento* s : vivos())
    if (s->historia_) s->historia_->guardaAntesDeSalir();
}

// Leaves the registry so that alTerminarSesion never reaches a destroyed follower.
Seguimiento::~Seguimiento() { vivos().removeAll(this); }

// Called each time a count begins, with the history's state at that moment. Before the history is
// opened it uses the default path and no waiting runs, so that starting a count never opens it.
Seguimiento::Seguimiento(historial::Programa programa)
    : programa_(programa), conteo_([this] {
        return ConteoDeRepaso::Peticion{historia_ ? historia_->ruta() : historial::rutaPorDefecto(), alumno_,
                                        historia_ ? historia_->enEspera() : QList<historial::Ejecucion>()};
      }) {
  vivos().append(this);
  // While the flag is up, memoriasDeRepaso called from the handler returns what just landed
  // instead of starting another count, which would land and call the handler again.
  conteo_.onCuenta = [this] {
    aterrizando_ = true;
    if (onCambiaRepaso) onCambiaRepaso();
    aterrizando_ = false;
  };
  // Normalized again on reading, so that a hand-edited setting matches names typed in the box.
  alumno_ = nombreDeAlumno(Preferencias().value(ClaveAlumno).toString());
  // Each tick opens the history if need be and tries the waiting runs again. The timer stays on
  // only while that try reports it is not done.
  reintento_.onTimer = [this] { reintento_.setEnabled(!historia().reintenta()); };
  // Runs an earlier session could not store are taken soon after the start, not
  // only at the first test.
  if (QFileInfo::exists(historial::rutaDeEspera(historial::rutaPorDefecto()))) reintento_.setEnabled(true);
  ajustador_.onAjustado = [this] {
    if (progreso_ && progreso_->visible()) muestraRepasoEnProgreso(rutaEnProgreso_);
  };
}

VentanaResultados& Seguimiento::resultados() {
  if (!resultados_) {
    resultados_ = std::make_unique<VentanaResultados>();
    // Repeating misses asks only the misses, in drawn order.
    resultados_->onRepetirFallos = [this] { preguntaSolo(resultados_->fallos(), historial::Tanda::RepetirFallos); };
    resultados_->onRepaso = [this] { repasa(); };
    resultados_->onProgreso = [this] { muestraProgreso(ruta_); };
    resultados_->onPintaFallos = [this] { return onPintaFallos ? onPintaFallos() : QImage(); };
  }
  return *resultados_;
}

void Seguimiento::ocultaResultados() {
  if (resultados_) resultados_->hide();
}

VentanaProgreso& Seguimiento::progreso() {
  if (!progreso_) {
    progreso_ = std::make_unique<VentanaProgreso>();
    progreso_->onElegirAlumno = [this](const QString& alumno) { muestraProgresoDe(progreso_->ruta(), alumno); };
    // Changed settings alter what is due, so the window is redrawn and the due line told.
    progreso_->onCambiarAjustes = [this] {
      muestraRepasoEnProgreso(rutaEnProgreso_);
      if (onCambiaRepaso) onCambiaRepaso();
    };
  }
  return *progreso_;
}

historial::Historial& Seguimiento::historia() {
  if (!historia_) {
    // Runs left waiting by an earlier session are taken on first opening. When any were taken,
    // retrying stays on while some are still pending, and the due line is counted again to include
    // them.
    historia_ = std::make_unique<historial::Historial>();
    // Stored before any run of this session, in the order they were given.
    if (historia_->recogeEsperaDeSesionAnterior() > 0) {
      reintento_.setEnabled(historia_->pendientes() > 0);
      conteo_.cuenta();
    }
  }
  return *historia_;
}

historial::Historias Seguimiento::respuestas(std::optional<historial::Programa> programa,
                                             const std::optional<QString>& ruta) {
  return respuestasDe(alumno_, programa, ruta);
}

historial::Historias Seguimiento::respuestasDe(const QString& alumno, std::optional<historial::Programa> programa,
                                               const std::optional<QString>& ruta) {
  if (historia_) return historial::historiasDe(*historia_, programa, ruta, alumno);
  // Not opened yet: a local history serves this one read and is gone on return, leaving historia_
  // unset until its first real use.
  historial::Historial dondeEste;
  return historial::historiasDe(dondeEste, programa, ruta, alumno);
}

void Seguimiento::comienza(const QString& ruta, const QStringList& nombres, const QString& modo) {
  ruta_ = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  modo_ = modo;
  // Fixed for the whole test, so choosing another pupil meanwhile does not move this run to them.
  alumnoDelTest_ = alumno_;
  nombres_ = nombres;
  // A test started from the results asks only some; any other asks every one.
  tanda_ = tandaPedida_;
  respuestas_.clear();
  reloj_.start();
  // The results of the test before no longer match what is on screen.
  ocultaResultados();
}

void Seguimiento::anota(const QString& pregunta, const QString& respuesta, bool acierto, int segundo, double distancia,
                        double tolerancia) {
  // The false is the "did not know" mark, which only anotaNoLoSe sets.
  respuestas_.append({pregunta, respuesta, acierto, segundo, distancia, false, tolerancia});
}

void Seguimiento::anotaNoLoSe(const QString& pregunta, int segundo) {
  historial::Respuesta r{pregunta, QString(), false, segundo};
  r.noLoSabia = true;
  respuestas_.append(r);
}

bool Seguimiento::guardaEjecucion(int aciertos, int porcentaje, int segundos, bool terminada, bool muestraResultados) {
  // With no answers, nothing is stored, shown or announced.
  if (respuestas_.isEmpty()) return false;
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
                                       alumnoDelTest_,
                                       terminada};
  // Cleared first, so hayRespuestasSinGuardar is false from here on and a repeated call stores
  // nothing.
  respuestas_.clear();
  // A run the history did not take switches on the retry timer.
  reintento_.setEnabled(!historia().guarda(ejecucion));
  // On the line at once; the count that follows adds what the other program stored meanwhile.
  conteo_.anade(ejecucion);
  if (muestraResultados) resultados().muestra(ejecucion);
  if (onCambiaRepaso) onCambiaRepaso();
  // tocaAvisar decides whether the warning is due now, so the user is not told after every run.
  if (historia().tocaAvisar())
    tk::MsgBox(avisoDeHistorial(historia().impedimento()), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Historial"));
  return true;
}

void Seguimiento::termina(int aciertos, int porcentaje, int segundos, bool muestraResultados) {
  guardaEjecucion(aciertos, porcentaje, segundos, true, muestraResultados);
}

void Seguimiento::dejaSinTerminar(int aciertos, int porcentaje, int segundos) {
  guardaEjecucion(aciertos, porcentaje, segundos, false, false);
}

void Seguimiento::muestraProgreso(const QString& ruta) { muestraProgresoDe(ruta, alumno_); }

// Both fields are set before muestraRepasoEnProgreso, which reads alumnoEnProgreso_, and before
// the window's later callbacks reuse them.
void Seguimiento::muestraProgresoDe(const QString& ruta, const QString& alumno) {
  const QString absoluta = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  rutaEnProgreso_ = absoluta;
  alumnoEnProgreso_ = alumno;
  muestraRepasoEnProgreso(absoluta);
  progreso().muestraAlumnos(alumnosConocidos(), alumno);
  // The chart is of whole tests; the answers of one left part-way count in the lists.
  QList<historial::Ejecucion> terminadas = historia().ejecuciones(programa_, absoluta, alumno);
  terminadas.removeIf([](const historial::Ejecucion& e) { return !e.terminada; });
  progreso().muestra(absoluta, terminadas, historia().balances(programa_, absoluta, alumno));
}

void Seguimiento::eligeAlumno(const QString& nombre) {
  const QString limpio = nombreDeAlumno(nombre);
  // A name that differs only in spacing counts as unchanged: nothing is stored or counted again.
  if (limpio == alumno_) return;
  alumno_ = limpio;
  Preferencias().setValue(ClaveAlumno, alumno_);
  // The memories of the previous pupil are dropped before the recount, so the due line shows
  // nothing of theirs meanwhile.
  conteo_.olvida();
  if (onCambiaRepaso) onCambiaRepaso();
}

QStringList Seguimiento::alumnosConocidos() {
  QStringList nombres = historia().alumnos();
  // A pupil just chosen who has no stored run yet is still offered.
  if (!alumno_.isEmpty() && !nombres.contains(alumno_)) nombres.append(alumno_);
  std::sort(nombres.begin(), nombres.end(),
            [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
  return nombres;
}

QStringList Seguimiento::pendientesDeRepaso() { return pendientesDe(ruta_, nombres_, modo_, alumnoDelTest_); }

QStringList Seguimiento::pendientesDe(const QString& ruta, const QStringList& nombres, const QString& modo,
                                      const QString& alumno) {
  QList<historial::Elemento> elementos;
  elementos.reserve(nombres.size());
  for (const QString& nombre : nombres) elementos.append({programa_, ruta, nombre, modo});
  // The pupil's fitted weights when there are any, else the defaults. Memories come from that
  // pupil's answers on this file in this program. ordenDeRepaso then picks and orders what is due
  // or new for today.
  historial::OpcionesRepaso opciones = opcionesDeRepaso();
  opciones.parametros = historial::pesosEnUso(historial::leePesos(rutaDeHistorial(), alumno));
  const historial::Memorias memorias = historial::memorias(respuestasDe(alumno, programa_, ruta), opciones.parametros);
  QStringList elegidos;
  for (const historial::Elemento& e : historial::ordenDeRepaso(elementos, memorias, QDate::currentDate(), opciones))
    elegidos.append(e.pregunta);
  return elegidos;
}

const historial::Memorias* Seguimiento::memoriasDeRepaso() {
  // Every call starts a recount, except while a count is landing. It returns what is held now: the
  // previous count, or null before the first one lands.
  if (!aterrizando_) conteo_.cuenta();
  return conteo_.memorias();
}

// The default path while the history is not opened, so that naming it opens nothing.
QString Seguimiento::rutaDeHistorial() const { return historia_ ? historia_->ruta() : historial::rutaPorDefecto(); }

void Seguimiento::muestraRepasoEnProgreso(const QString& ruta) {
  historial::OpcionesRepaso opciones = opcionesDeRepaso();
  // Kept optional so that the window can tell fitted weights from defaults.
  const std::optional<historial::PesosGuardados> pesos = historial::leePesos(rutaDeHistorial(), alumnoEnProgreso_);
  opciones.parametros = historial::pesosEnUso(pesos);
  const historial::Memorias memorias =
      historial::memorias(respuestasDe(alumnoEnProgreso_, programa_, ruta), opciones.parametros);
  const QDateTime ahora = QDateTime::currentDateTime();
  progreso().muestraRepaso(
      historial::prevision(memorias, ahora.date(), opciones.retencion, historial::DiasDePrevision, opciones.parametros),
      historial::recuerdos(memorias, ahora, opciones.parametros), opciones);
  progreso().muestraPesos(pesos);
  // The fitter is asked for the same pupil; a refit calls onAjustado, which redraws this window.
  ajustador_.pide(rutaDeHistorial(), historia_ ? historia_->enEspera() : QList<historial::Ejecucion>(),
                  alumnoEnProgreso_);
}

void Seguimiento::repasa() {
  const QStringList elegidos = pendientesDeRepaso();
  if (elegidos.isEmpty()) {
    // An empty test would end before it began, with nothing said.
    tk::MsgBox(Texto::tr("Hoy no queda nada por repasar aquí: todo está al día y ya se han visto los nuevos "
                         "de hoy."),
               tk::Buttons::Ok, tk::Icon::None, Texto::tr("Repaso"));
    return;
  }
  // true: the questions come in the schedule's order, not drawn.
  preguntaSolo(elegidos, historial::Tanda::Repaso, true);
}

void Seguimiento::repasaAhora(const QString& ruta, const QStringList& nombres, const QString& modo) {
  // Sets the same file, items, mode and pupil that comienza would, so that pendientesDeRepaso
  // reckons on this file.
  ruta_ = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  nombres_ = nombres;
  modo_ = modo;
  alumnoDelTest_ = alumno_;
  repasa();
}

bool Seguimiento::hayRepasoPara(const QString& ruta, const QStringList& nombres, const QString& modo) {
  // Only asks: unlike repasaAhora it leaves the last test's file and items unchanged.
  const QString absoluta = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
  return !pendientesDe(absoluta, nombres, modo, alumno_).isEmpty();
}

void Seguimiento::preguntaSolo(const QStringList& nombres, historial::Tanda tanda, bool enOrden) {
  // With no program to start the test, nothing changes, the batch included.
  if (!onPreguntar) return;
  // A program may start its test afresh for these, or go on with the one begun.
  tanda_ = tandaPedida_ = tanda;
  onPreguntar(nombres, enOrden);
  // Reset once the program has started, so that any later comienza asks a whole test.
  tandaPedida_ = historial::Tanda::Completa;
}

}  // namespace aprendizaje
