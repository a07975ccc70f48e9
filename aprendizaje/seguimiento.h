// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a program hands its tests to: the answers of the test under way, the
// history they are stored in when it ends, and the results and progress windows.

#include "aprendizaje/conteo_de_repaso.h"
#include "aprendizaje/texto.h"
#include "aprendizaje/ventana_progreso.h"
#include "aprendizaje/ventana_resultados.h"
#include "historial/fitted_weights.h"
#include "historial/history.h"
#include "historial/schedule.h"
#include "toolkit/timer.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <optional>

namespace aprendizaje {

// A pupil's name as typed, with no spaces at its ends nor runs of them inside.
QString nombreDeAlumno(const QString& escrito);

inline QString AvisoHistorial() {
  return Texto::tr(
      "No se ha podido guardar el historial de tests. Los resultados se guardarán más adelante si "
      "es posible.");
}

// What the user is told, once, when the history takes no run: why, where it is known.
QString avisoDeHistorial(historial::Impedimento impedimento);

class Seguimiento {
 public:
  explicit Seguimiento(historial::Programa programa);
  ~Seguimiento();
  Seguimiento(const Seguimiento&) = delete;
  Seguimiento& operator=(const Seguimiento&) = delete;

  // The session is ending and no destructor will run: every live follower's
  // waiting runs are stored, or kept in the waiting file for the next start.
  static void alTerminarSesion();

  // The results and the progress windows, made the first time they are needed:
  // most starts show neither, and making them is part of every start otherwise.
  VentanaResultados& resultados();
  VentanaProgreso& progreso();
  // Out of sight, when it has been made at all.
  void ocultaResultados();
  // The program's picture with the misses of the run on show drawn on it, for the
  // results window; set before or after it is made.
  std::function<QImage()> onPintaFallos;

  // A test begins on this file, whose askable points or terms are `nombres`.
  // `modo` is how it asks, stored with the run.
  void comienza(const QString& ruta, const QStringList& nombres, const QString& modo = QStringLiteral("Con marcas"));
  // `distancia`: from a blank-map click to the point asked, in picture pixels, and
  // `tolerancia` the one in force; -1 for none.
  void anota(const QString& pregunta, const QString& respuesta, bool acierto, int segundo, double distancia = -1,
             double tolerancia = -1);
  // The user said "No lo sé" to this question: a miss, stored marked as such.
  void anotaNoLoSe(const QString& pregunta, int segundo);
  // Seconds since the test began, for a program that keeps no count of its own.
  int segundos() const { return static_cast<int>(reloj_.elapsed() / 1000); }
  // The test has asked its last question: the run is stored and, unless the test
  // is being left, shown.
  void termina(int aciertos, int porcentaje, int segundos, bool muestraResultados = true);
  // The test is left before its end: the answers given so far are stored, marked
  // unfinished, for the schedule; no results are shown. Nothing when none was given.
  void dejaSinTerminar(int aciertos, int porcentaje, int segundos);
  // Whether the test under way has answers not stored yet.
  bool hayRespuestasSinGuardar() const { return !respuestas_.isEmpty(); }
  // The progress on a file, tested or not, of the pupil practising now.
  void muestraProgreso(const QString& ruta);

  // "Repaso" asked from a program's own button: the review the results' "Repaso"
  // starts, on the file `ruta` whose askable points or terms are `nombres`, asked
  // the way `modo` names, for the pupil chosen now.
  void repasaAhora(const QString& ruta, const QStringList& nombres, const QString& modo = QStringLiteral("Con marcas"));
  // Whether anything of that file is due or new for today, for the pupil chosen now.
  bool hayRepasoPara(const QString& ruta, const QStringList& nombres,
                     const QString& modo = QStringLiteral("Con marcas"));
  // A new test that asks only these points or terms; the program starts it. With
  // `enOrden` it asks them in the order given, as a review does; else it draws.
  std::function<void(const QStringList& nombres, bool enOrden)> onPreguntar;
  // After every run stored or kept waiting, and after the review's settings
  // change: for whoever shows what is due.
  std::function<void()> onCambiaRepaso;

  // Who practises: the name is stored with each run from the next test on, and
  // remembered for the next start. The empty name is nobody in particular.
  const QString& alumno() const { return alumno_; }
  void eligeAlumno(const QString& nombre);
  // The names to offer: those in the history and the one chosen now.
  QStringList alumnosConocidos();

  // Opened at its first use, so that the folder chosen for it (tests, the
  // environment) is the one in force then.
  historial::Historial& historia();
  const QString& ruta() const { return ruta_; }
  // The answers the schedule counts, of the pupil practising now, of one file or
  // of every file (neither named): those stored and those still waiting. Reading
  // opens no history: the folder chosen for it may not be settled yet.
  historial::Historias respuestas(std::optional<historial::Programa> programa = std::nullopt,
                                  const std::optional<QString>& ruta = std::nullopt);
  // What "Repaso" would ask now of the file of the last test, in its order.
  QStringList pendientesDeRepaso();
  // The memories of every item of the pupil practising now, for the due line,
  // counted again from the whole history (a large one away from the window: what
  // was counted before meanwhile, or nothing before the first count, which
  // `onCambiaRepaso` follows).
  const historial::Memorias* memoriasDeRepaso();
  // The weights those memories were reckoned with: the pupil's own once fitted.
  const historial::ParametrosFsrs& parametrosDeRepaso() const { return conteo_.parametros(); }
  // Runs came into the history from elsewhere (the other program, an import):
  // the due line is counted again, away from the window.
  void cuentaRepasoDeNuevo() { conteo_.cuenta(); }
  bool contandoRepaso() const { return conteo_.contando(); }

 private:
  void repasa();
  QStringList pendientesDe(const QString& ruta, const QStringList& nombres, const QString& modo, const QString& alumno);
  // Stores the answers of the test under way as one run; false when there were none.
  bool guardaEjecucion(int aciertos, int porcentaje, int segundos, bool terminada, bool muestraResultados);
  void preguntaSolo(const QStringList& nombres, historial::Tanda tanda, bool enOrden = false);
  void muestraProgresoDe(const QString& ruta, const QString& alumno);
  void muestraRepasoEnProgreso(const QString& ruta);
  QString rutaDeHistorial() const;
  historial::Historias respuestasDe(const QString& alumno, std::optional<historial::Programa> programa,
                                    const std::optional<QString>& ruta);

  historial::Programa programa_;
  std::unique_ptr<VentanaResultados> resultados_;
  std::unique_ptr<VentanaProgreso> progreso_;
  // The file and the pupil the progress window shows.
  QString rutaEnProgreso_;
  QString alumnoEnProgreso_;
  std::unique_ptr<historial::Historial> historia_;
  // Runs a lock kept out are tried again now and then, not only with the next
  // run: the other program may be done long before.
  static constexpr int ReintentoMs = 10000;
  tk::Timer reintento_{ReintentoMs};
  QString ruta_;
  QStringList nombres_;
  QString modo_ = QStringLiteral("Con marcas");
  QString alumno_;
  // The pupil of the test under way, whoever is chosen meanwhile.
  QString alumnoDelTest_;
  QList<historial::Respuesta> respuestas_;
  historial::Tanda tanda_ = historial::Tanda::Completa;
  // What the test about to begin asks, while a program starts it from the results.
  historial::Tanda tandaPedida_ = historial::Tanda::Completa;
  QElapsedTimer reloj_;
  ConteoDeRepaso conteo_;
  // The pupil's weights, fitted again away from the window when the cases have doubled.
  historial::AjustadorDePesos ajustador_;
  // A count is landing: the window shows it, and counts nothing again for it.
  bool aterrizando_ = false;
};

}  // namespace aprendizaje
