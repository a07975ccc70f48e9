// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The history of finished tests and quizzes, kept in an SQLite file in the user's
// data folder and shared by both programs. A history that cannot be written never
// stops a test: the runs wait in memory for the next write.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QSqlError;

namespace historial {

// One question of a run: what was asked, what the user answered and whether it
// was right. `segundo` is the second of the run at which the answer came.
struct Respuesta {
  QString pregunta;
  QString respuesta;
  bool acierto = false;
  int segundo = 0;
  // From a blank-map click to the point asked, in picture pixels; -1 for none.
  double distancia = -1;
  // The user said "No lo sé" instead of answering: a miss in the score and for the
  // schedule, shown apart from a wrong answer.
  bool noLoSabia = false;
  // The blank map's tolerance in force for that click, for the results shown after
  // the test; -1 where it is not known (it is not stored).
  double tolerancia = -1;
};

// The program a run belongs to: a picture's points or a glossary's terms.
enum class Programa { Brisoll = 0, Zuvovidodara = 1 };

// Which questions a run asked: all, or only some ("Repetir fallos", "Repaso").
enum class Tanda { Completa = 0, RepetirFallos = 1, Repaso = 2 };

struct Ejecucion {
  Programa programa = Programa::Brisoll;
  // The picture or glossary by absolute path, and a fingerprint of its points or
  // terms, so that a run is told apart from one on an edited file of that name.
  QString ruta;
  QString huella;
  QDateTime fecha;
  int preguntas = 0;
  int aciertos = 0;
  int porcentaje = 0;
  int segundos = 0;
  QList<Respuesta> respuestas;
  // How the test asked ("Con marcas", "Mapa mudo", "Escribir nombre"); runs
  // stored before the ways of asking were told apart were all "Con marcas".
  QString modo = QStringLiteral("Con marcas");
  Tanda tanda = Tanda::Completa;
  // Who practised, on a computer a class shares; empty when nobody said.
  QString alumno;
  // False for a test left part-way: its answers count for the schedule, but it is
  // no score of a whole test.
  bool terminada = true;
};

// A point or term with how often it was asked and missed over all the runs of one
// file, and when it was last asked.
struct Balance {
  QString pregunta;
  int veces = 0;
  int fallos = 0;
  QDateTime ultimaVez;
  // Of the misses, those where the user said "No lo sé".
  int noLoSabia = 0;
};

// A run of a pupil's test, brought in from a results file: who took it, how it
// asked, and the key that tells the same file when it comes again.
struct EjecucionDeAlumno {
  QString alumno;
  QString modo;
  QString clave;
  Ejecucion ejecucion;
};

// Where a stored run was answered: in either program, or on a lesson's web page
// and brought in by the teacher.
enum class Origen { Programa = 0, PaginaWeb = 1 };

// What became of one run offered to `importa`.
struct Importada {
  // FechaNoValida: a date the history cannot hold; Rechazada: a row the database
  // refused, for the reason in `motivo`.
  enum class Estado { Nueva, Repetida, FechaNoValida, Rechazada };
  Estado estado = Estado::Nueva;
  QString motivo;
};

// Why the history takes no run now, for the one message the user is given.
enum class Impedimento {
  Ninguno,
  Bloqueado,     // the other program is writing
  SinEscritura,  // a read-only file or folder, a full disk
  MasNuevo,      // a newer program's schema, never written into
  Danado,        // not a database, or a table missing
  Enlace,        // a symbolic link stands where the file should be
};

// True when a symbolic link stands at `ruta` itself, or at a file SQLite keeps
// beside a database there: nothing is opened or created through it.
bool hayEnlace(const QString& ruta);

// The file beside the history where runs it would not take wait between sessions.
QString rutaDeEspera(const QString& historial);

// The fingerprint of a set of names: the same names in any order give the same one.
QString huellaDe(QStringList nombres);

// The database both programs share, in Brisoll's data folder. BRISOLL_HISTORIAL
// names another file (the real-window checks and benchmarks use it).
QString rutaPorDefecto();

class Historial {
 public:
  static constexpr int VersionEsquema = 10;

  explicit Historial(QString ruta = rutaPorDefecto());
  Historial(const Historial&) = delete;
  Historial& operator=(const Historial&) = delete;
  ~Historial();

  // Stores the run together with any still waiting. False when the database could
  // not take them all; the rest are kept for the next call and tried again at exit.
  bool guarda(const Ejecucion& ejecucion);
  // Stores the runs still waiting, if any; true when none is left.
  bool reintenta();
  int pendientes() const { return static_cast<int>(pendientes_.size()); }
  // The runs still waiting, oldest first: they count in the schedule as if stored.
  const QList<Ejecucion>& enEspera() const { return pendientes_; }
  // True once, after the first write that failed: the user is told a single time.
  bool tocaAvisar();
  // Why the last write failed.
  Impedimento impedimento() const { return impedimento_; }

  // The session is ending: one more try, waiting a little for a lock, and the runs
  // still refused go to the waiting file, for the next start. True when none is lost.
  bool guardaAntesDeSalir();
  // Takes the runs an earlier session left in the waiting file, oldest first, ahead
  // of any new one, and tries to store them. The number taken.
  int recogeEsperaDeSesionAnterior();

  // The runs of one file, oldest first, without their answers; the ones still
  // waiting in memory included, and those left part-way (`terminada` false). A
  // pupil's name keeps that pupil's runs alone; the empty one keeps everyone's.
  QList<Ejecucion> ejecuciones(Programa programa, const QString& ruta, const QString& alumno = QString());
  // Every point or term asked in the runs of one file, the most missed first, of
  // one pupil or, for the empty name, of everyone.
  QList<Balance> balances(Programa programa, const QString& ruta, const QString& alumno = QString());
  // The names of the pupils who practised on this computer, in alphabetical order.
  QStringList alumnos();

  // Stores the pupils' runs not stored before, with the runs of the program, as
  // answered on the web page; all or none. What became of each run, in the order
  // given, or nothing when the database could not take them. A run is the same
  // one again only on the same picture.
  std::optional<QList<Importada>> importa(const QList<EjecucionDeAlumno>& ejecuciones);
  // The pupils' runs brought in on one picture with these points, with their
  // answers, in date order.
  QList<EjecucionDeAlumno> ejecucionesDeAlumnos(const QString& ruta, const QString& huella);

  QString ruta() const { return ruta_; }
  QString ultimoError() const { return ultimoError_; }

 private:
  enum class Uso { Leer, Escribir };
  enum class Apertura { Escritura, SoloLeer, Fallo };
  bool abre(Uso uso = Uso::Leer);
  Apertura abreParaEscribir();
  void conoceColumnas();
  void clasificaFallo(const QSqlError& error);
  bool escribeEnEspera();
  bool abreSoloLectura();
  bool migra();
  // The condition that keeps one pupil's runs, bound after the file's.
  QString filtroAlumno(const QString& alumno) const;
  bool escribe(const Ejecucion& ejecucion);
  void cierra();

  QString ruta_;
  QString conexion_;
  bool abierta_ = false;
  bool fallo_ = false;
  bool avisado_ = false;
  bool soloLectura_ = false;
  // Whether the open database stores each run's way of asking.
  bool conModo_ = true;
  bool conTanda_ = true;
  bool conAlumno_ = true;
  bool conOrigen_ = true;
  bool conMarcas_ = true;
  Impedimento impedimento_ = Impedimento::Ninguno;
  // The last failed write was refused for the run itself, not for the database.
  bool rechazada_ = false;
  bool esperaAlSalir_ = false;
  QList<Ejecucion> pendientes_;
  QString ultimoError_;
};

}  // namespace historial
