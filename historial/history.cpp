// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace historial {

namespace {

// Each step takes the schema from the version before it to its own number; a
// database is brought up to date one step at a time, each in its own transaction.
const QList<QStringList> Migraciones = {
    // 1: the runs and their answers.
    {QStringLiteral("CREATE TABLE ejecucion (id INTEGER PRIMARY KEY, programa INTEGER NOT NULL, "
                    "ruta TEXT NOT NULL, huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, "
                    "aciertos INTEGER NOT NULL, porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL)"),
     QStringLiteral("CREATE TABLE respuesta (ejecucion INTEGER NOT NULL REFERENCES ejecucion(id) ON DELETE CASCADE, "
                    "orden INTEGER NOT NULL, pregunta TEXT NOT NULL, respuesta TEXT NOT NULL, "
                    "acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, PRIMARY KEY (ejecucion, orden))")},
    // 2: the progress window reads the runs of one file, in date order.
    {QStringLiteral("CREATE INDEX ejecucion_por_archivo ON ejecucion (programa, ruta, fecha)")},
    // 3: the most missed points are counted from the index alone, without reading
    // the answers' rows.
    {QStringLiteral("CREATE INDEX respuesta_por_ejecucion ON respuesta (ejecucion, pregunta, acierto)")},
    // 4: pupils' runs brought in from results files, apart from the user's own so
    // that the progress window never counts them; the key makes a file come once.
    {QStringLiteral("CREATE TABLE alumno_ejecucion (id INTEGER PRIMARY KEY, clave TEXT NOT NULL UNIQUE, "
                    "alumno TEXT NOT NULL, modo TEXT NOT NULL, ruta TEXT NOT NULL, huella TEXT NOT NULL, "
                    "fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, aciertos INTEGER NOT NULL, "
                    "porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL, importada TEXT NOT NULL)"),
     QStringLiteral("CREATE TABLE alumno_respuesta (ejecucion INTEGER NOT NULL REFERENCES alumno_ejecucion(id) "
                    "ON DELETE CASCADE, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, respuesta TEXT NOT NULL, "
                    "acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, PRIMARY KEY (ejecucion, orden))"),
     QStringLiteral("CREATE INDEX alumno_ejecucion_por_leccion ON alumno_ejecucion (ruta, huella, alumno, fecha)")},
    // 5: how each run asked, every older one the test with markers; and how far a
    // blank-map click fell from the point asked (none for the other ways).
    {QStringLiteral("ALTER TABLE ejecucion ADD COLUMN modo TEXT NOT NULL DEFAULT 'Con marcas'"),
     QStringLiteral("ALTER TABLE respuesta ADD COLUMN distancia REAL")},
    // 6: whether a run asked every point or term or only some; the runs stored
    // before asked them all.
    {QStringLiteral("ALTER TABLE ejecucion ADD COLUMN tanda INTEGER NOT NULL DEFAULT 0")},
    // 7: the review schedule reads every answer in the order given, from the index
    // alone, without a look-up of each answer's row.
    {QStringLiteral("CREATE INDEX respuesta_en_orden ON respuesta (ejecucion, orden, acierto, pregunta)")},
    // 8: who practised, where a class shares the computer; the runs stored before
    // belong to nobody in particular.
    {QStringLiteral("ALTER TABLE ejecucion ADD COLUMN alumno TEXT NOT NULL DEFAULT ''"),
     QStringLiteral("CREATE INDEX ejecucion_por_alumno ON ejecucion (alumno)")},
    // 9: one store of answers. The pupils' runs brought in from the web page join
    // the programs' own, marked by where they were answered, so that a pupil's
    // progress and schedule count them; the key of a brought-in run is unique on
    // its picture alone.
    {QStringLiteral("ALTER TABLE ejecucion ADD COLUMN origen INTEGER NOT NULL DEFAULT 0"),
     QStringLiteral("ALTER TABLE ejecucion ADD COLUMN clave TEXT"),
     QStringLiteral("ALTER TABLE ejecucion ADD COLUMN importada TEXT"),
     QStringLiteral(
         "INSERT INTO ejecucion (programa, ruta, huella, fecha, preguntas, aciertos, porcentaje, segundos, "
         "modo, tanda, alumno, origen, clave, importada) SELECT 0, ruta, huella, fecha, preguntas, aciertos, "
         "porcentaje, segundos, modo, 0, alumno, 1, clave, importada FROM alumno_ejecucion ORDER BY id"),
     QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo) SELECT e.id, "
                    "r.orden, r.pregunta, r.respuesta, r.acierto, r.segundo FROM alumno_respuesta r JOIN "
                    "alumno_ejecucion a ON a.id = r.ejecucion JOIN ejecucion e ON e.origen = 1 AND e.clave = a.clave"),
     QStringLiteral("DROP TABLE alumno_respuesta"), QStringLiteral("DROP TABLE alumno_ejecucion"),
     QStringLiteral("CREATE UNIQUE INDEX ejecucion_importada ON ejecucion (ruta, clave) WHERE clave IS NOT NULL")},
    // 10: an answer given as "No lo sé", apart from a wrong one, and a run left
    // part-way; every answer and run stored before was neither.
    {QStringLiteral("ALTER TABLE respuesta ADD COLUMN nolosabia INTEGER NOT NULL DEFAULT 0"),
     QStringLiteral("ALTER TABLE ejecucion ADD COLUMN terminada INTEGER NOT NULL DEFAULT 1")},
};

// What a store of this program needs, checked before any write: a table missing
// is a damaged history, not a locked one.
const QStringList Comprobaciones = {
    QStringLiteral("SELECT id, programa, ruta, huella, fecha, preguntas, aciertos, porcentaje, segundos, modo, tanda, "
                   "alumno, origen, clave, importada, terminada FROM ejecucion LIMIT 0"),
    QStringLiteral(
        "SELECT ejecucion, orden, pregunta, respuesta, acierto, segundo, distancia, nolosabia FROM respuesta "
        "LIMIT 0"),
};

// A lock held by the other program is waited for this long, no more: the user is
// finishing a test and should not see the window freeze.
constexpr auto OpcionesConexion = "QSQLITE_BUSY_TIMEOUT=250";
// At exit no window waits on it, and the runs are otherwise lost.
constexpr int EsperaAlSalirMs = 3000;

QString textoFecha(const QDateTime& fecha) { return fecha.toUTC().toString(Qt::ISODateWithMs); }

// A glossary never saved has no path; its runs are kept under the empty one,
// which no file has, rather than as NULL, which the column refuses.
const QString ClaveRuta = QStringLiteral("ifnull(?, '')");

// SQLite's code for a row the database refuses for what it holds, as against a
// database that cannot be written at all (locked, read-only, full).
bool rechazaLaFila(const QSqlError& error) { return (error.nativeErrorCode().toInt() & 0xff) == 19; }

// The waiting file is small: runs of a few sessions at most. Anything larger is not ours.
constexpr qint64 TamanoMaximoEspera = qint64{64} * 1024 * 1024;
const QString FormatoEspera = QStringLiteral("brisoll-historial-en-espera");

QJsonObject aJson(const Ejecucion& e) {
  QJsonArray respuestas;
  for (const Respuesta& r : e.respuestas) {
    QJsonObject o{{QStringLiteral("pregunta"), r.pregunta},
                  {QStringLiteral("respuesta"), r.respuesta},
                  {QStringLiteral("acierto"), r.acierto},
                  {QStringLiteral("segundo"), r.segundo}};
    if (r.distancia >= 0) o.insert(QStringLiteral("distancia"), r.distancia);
    if (r.noLoSabia) o.insert(QStringLiteral("nolosabia"), true);
    respuestas.append(o);
  }
  return {{QStringLiteral("programa"), static_cast<int>(e.programa)},
          {QStringLiteral("ruta"), e.ruta},
          {QStringLiteral("huella"), e.huella},
          {QStringLiteral("fecha"), textoFecha(e.fecha)},
          {QStringLiteral("preguntas"), e.preguntas},
          {QStringLiteral("aciertos"), e.aciertos},
          {QStringLiteral("porcentaje"), e.porcentaje},
          {QStringLiteral("segundos"), e.segundos},
          {QStringLiteral("modo"), e.modo},
          {QStringLiteral("tanda"), static_cast<int>(e.tanda)},
          {QStringLiteral("alumno"), e.alumno},
          {QStringLiteral("terminada"), e.terminada},
          {QStringLiteral("respuestas"), respuestas}};
}

Tanda tandaDe(int valor);

std::optional<Ejecucion> deJson(const QJsonObject& o) {
  Ejecucion e;
  const int programa = o.value(QStringLiteral("programa")).toInt(-1);
  if (programa != 0 && programa != 1) return std::nullopt;
  e.programa = static_cast<Programa>(programa);
  e.ruta = o.value(QStringLiteral("ruta")).toString();
  e.huella = o.value(QStringLiteral("huella")).toString();
  e.fecha = QDateTime::fromString(o.value(QStringLiteral("fecha")).toString(), Qt::ISODateWithMs);
  if (!e.fecha.isValid()) return std::nullopt;
  e.preguntas = o.value(QStringLiteral("preguntas")).toInt();
  e.aciertos = o.value(QStringLiteral("aciertos")).toInt();
  e.porcentaje = o.value(QStringLiteral("porcentaje")).toInt();
  e.segundos = o.value(QStringLiteral("segundos")).toInt();
  e.modo = o.value(QStringLiteral("modo")).toString(QStringLiteral("Con marcas"));
  e.tanda = tandaDe(o.value(QStringLiteral("tanda")).toInt());
  e.alumno = o.value(QStringLiteral("alumno")).toString();
  // A waiting file of an older program holds finished runs only.
  e.terminada = o.value(QStringLiteral("terminada")).toBool(true);
  for (const QJsonValue v : o.value(QStringLiteral("respuestas")).toArray()) {
    const QJsonObject r = v.toObject();
    e.respuestas.append({r.value(QStringLiteral("pregunta")).toString(),
                         r.value(QStringLiteral("respuesta")).toString(), r.value(QStringLiteral("acierto")).toBool(),
                         r.value(QStringLiteral("segundo")).toInt(), r.value(QStringLiteral("distancia")).toDouble(-1),
                         r.value(QStringLiteral("nolosabia")).toBool()});
  }
  return e;
}

// One program at a time reads or replaces the waiting file: both may end together.
class CerrojoDeEspera {
 public:
  explicit CerrojoDeEspera(const QString& espera)
      : fd_(::open(QFile::encodeName(espera + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~CerrojoDeEspera() {
    if (fd_ >= 0) ::close(fd_);
  }
  CerrojoDeEspera(const CerrojoDeEspera&) = delete;
  CerrojoDeEspera& operator=(const CerrojoDeEspera&) = delete;
  bool tomado() const { return fd_ >= 0; }

 private:
  int fd_;
};

enum class Lectura { Leida, NoHay, Ilegible, Enlace };

// The runs in the waiting file, never read through a link.
Lectura leeEspera(const QString& espera, QList<Ejecucion>& ejecuciones) {
  const int fd = ::open(QFile::encodeName(espera).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? Lectura::NoHay : errno == ELOOP ? Lectura::Enlace : Lectura::Ilegible;
  struct stat datos {};
  QFile archivo;
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || datos.st_size > TamanoMaximoEspera ||
      !archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Lectura::Ilegible;
  }
  const QJsonObject todo = QJsonDocument::fromJson(archivo.read(TamanoMaximoEspera)).object();
  if (todo.value(QStringLiteral("formato")).toString() != FormatoEspera) return Lectura::Ilegible;
  for (const QJsonValue v : todo.value(QStringLiteral("ejecuciones")).toArray()) {
    const std::optional<Ejecucion> e = deJson(v.toObject());
    if (!e) return Lectura::Ilegible;
    ejecuciones.append(*e);
  }
  return Lectura::Leida;
}

// A waiting file that cannot be read is kept aside for whoever can, never replaced.
void apartaEspera(const QString& espera) {
  struct stat datos {};
  if (::lstat(QFile::encodeName(espera).constData(), &datos) != 0 || !S_ISREG(datos.st_mode)) return;
  QString aparte = espera + QStringLiteral(".apartado");
  for (int n = 2; QFileInfo::exists(aparte); ++n) aparte = espera + QStringLiteral(".%1.apartado").arg(n);
  ::rename(QFile::encodeName(espera).constData(), QFile::encodeName(aparte).constData());
}

// Written whole under a new name and renamed over the old: a link planted at the
// name is replaced, never written through, and a kill leaves the last whole file.
bool escribeEspera(const QString& espera, const QList<Ejecucion>& ejecuciones) {
  QJsonArray lista;
  for (const Ejecucion& e : ejecuciones) lista.append(aJson(e));
  const QByteArray bytes =
      QJsonDocument(QJsonObject{{QStringLiteral("formato"), FormatoEspera}, {QStringLiteral("ejecuciones"), lista}})
          .toJson(QJsonDocument::Compact);
  QByteArray plantilla = QFile::encodeName(espera + QStringLiteral(".XXXXXX"));
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) return false;
  qint64 escritos = 0;
  while (escritos < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + escritos, static_cast<size_t>(bytes.size() - escritos));
    if (n <= 0) break;
    escritos += n;
  }
  const bool bien = escritos == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!bien || ::rename(plantilla.constData(), QFile::encodeName(espera).constData()) != 0) {
    ::unlink(plantilla.constData());
    return false;
  }
  return true;
}

// A write lock taken at the start: a transaction that began reading and then
// writes fails at once, with no wait, when another program writes meanwhile.
bool empiezaEscritura(QSqlDatabase& db, QString& error, QSqlError* fallo = nullptr) {
  QSqlQuery orden(db);
  if (orden.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
  error = orden.lastError().text();
  if (fallo != nullptr) *fallo = orden.lastError();
  return false;
}

// A kind a newer program may have added reads as a partial run, never as a whole one.
Tanda tandaDe(int valor) {
  if (valor == static_cast<int>(Tanda::Completa)) return Tanda::Completa;
  return valor == static_cast<int>(Tanda::RepetirFallos) ? Tanda::RepetirFallos : Tanda::Repaso;
}

QDateTime fechaDeTexto(const QString& texto) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return fecha.toLocalTime();
}

}  // namespace

bool hayEnlace(const QString& ruta) {
  for (const QString& sufijo :
       {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
    struct stat datos {};
    if (::lstat(QFile::encodeName(ruta + sufijo).constData(), &datos) == 0 && S_ISLNK(datos.st_mode)) return true;
  }
  return false;
}

QString rutaDeEspera(const QString& historial) {
  const QFileInfo archivo(historial);
  return archivo.absoluteDir().filePath(archivo.completeBaseName() + QStringLiteral("-pendiente.json"));
}

QString huellaDe(QStringList nombres) {
  nombres.sort();
  return QString::fromLatin1(
      QCryptographicHash::hash(nombres.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString rutaPorDefecto() {
  QString elegida = qEnvironmentVariable("BRISOLL_HISTORIAL");
  if (!elegida.isEmpty()) return elegida;
  // Each program has its own data folder; the history lives in Brisoll's, so that
  // both programs keep one history.
  QDir datos(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  return QDir::cleanPath(datos.absoluteFilePath(QStringLiteral("../Brisoll/historial.sqlite")));
}

Historial::Historial(QString ruta)
    : ruta_(std::move(ruta)), conexion_(QStringLiteral("historial-") + QUuid::createUuid().toString()) {}

Historial::~Historial() {
  guardaAntesDeSalir();
  cierra();
}

bool Historial::guardaAntesDeSalir() {
  if (pendientes_.isEmpty()) return true;
  // The last chance for runs a lock kept out: the other program may be done by now.
  esperaAlSalir_ = true;
  reintenta();
  esperaAlSalir_ = false;
  if (pendientes_.isEmpty()) return true;
  if (!escribeEnEspera()) return false;
  pendientes_.clear();
  return true;
}

bool Historial::escribeEnEspera() {
  const QString espera = rutaDeEspera(ruta_);
  CerrojoDeEspera cerrojo(espera);
  if (!cerrojo.tomado()) return false;
  // Runs another session left there and nobody has taken yet stay, ahead of these.
  QList<Ejecucion> todas;
  if (leeEspera(espera, todas) == Lectura::Ilegible) {
    apartaEspera(espera);
    todas.clear();
  }
  todas.append(pendientes_);
  return escribeEspera(espera, todas);
}

int Historial::recogeEsperaDeSesionAnterior() {
  const QString espera = rutaDeEspera(ruta_);
  QList<Ejecucion> recogidas;
  {
    CerrojoDeEspera cerrojo(espera);
    if (!cerrojo.tomado()) return 0;
    const Lectura lectura = leeEspera(espera, recogidas);
    if (lectura == Lectura::Ilegible) apartaEspera(espera);
    if (lectura != Lectura::Leida) return 0;
    // Taken by this program alone: they wait in its memory now, and go back to the
    // file at its end if the history still refuses them.
    if (::unlink(QFile::encodeName(espera).constData()) != 0) return 0;
  }
  pendientes_ = recogidas + pendientes_;
  reintenta();
  return static_cast<int>(recogidas.size());
}

void Historial::cierra() {
  abierta_ = false;
  soloLectura_ = false;
  if (!QSqlDatabase::contains(conexion_)) return;
  QSqlDatabase::database(conexion_, false).close();
  QSqlDatabase::removeDatabase(conexion_);
}

bool Historial::abre(Uso uso) {
  if (abierta_ && (uso == Uso::Leer || !soloLectura_)) return true;
  cierra();
  if (hayEnlace(ruta_)) {
    ultimoError_ = QStringLiteral("symbolic link at %1").arg(ruta_);
    impedimento_ = Impedimento::Enlace;
    return false;
  }
  const Apertura apertura = abreParaEscribir();
  abierta_ = apertura == Apertura::Escritura || (apertura == Apertura::SoloLeer && uso == Uso::Leer);
  soloLectura_ = apertura == Apertura::SoloLeer;
  if (!abierta_) cierra();
  if (abierta_ || uso == Uso::Escribir || apertura == Apertura::SoloLeer) return abierta_;
  // A history the user cannot write (shared, or on a read-only disk) is still
  // shown; one that is only locked is not read behind the other program's back.
  const QFileInfo archivo(ruta_);
  if (!archivo.isFile() || (archivo.isWritable() && QFileInfo(archivo.absolutePath()).isWritable())) return false;
  const QString error = ultimoError_;
  abierta_ = soloLectura_ = abreSoloLectura();
  if (!abierta_) {
    cierra();
    ultimoError_ = error;
  }
  return abierta_;
}

// Immutable: SQLite then wants no lock files, which the folder cannot take.
bool Historial::abreSoloLectura() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion_);
  QUrl url = QUrl::fromLocalFile(QFileInfo(ruta_).absoluteFilePath());
  url.setQuery(QStringLiteral("immutable=1"));
  db.setDatabaseName(url.toString(QUrl::FullyEncoded));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
  if (!db.open()) {
    ultimoError_ = db.lastError().text();
    return false;
  }
  QSqlQuery prueba(db);
  if (!prueba.exec(QStringLiteral("SELECT COUNT(*) FROM ejecucion"))) {
    ultimoError_ = prueba.lastError().text();
    return false;
  }
  conoceColumnas();
  return true;
}

// An older history read as it is lacks the columns added since.
void Historial::conoceColumnas() {
  QSqlQuery prueba(QSqlDatabase::database(conexion_, false));
  conModo_ = prueba.exec(QStringLiteral("SELECT modo FROM ejecucion LIMIT 0"));
  conTanda_ = prueba.exec(QStringLiteral("SELECT tanda FROM ejecucion LIMIT 0"));
  conAlumno_ = prueba.exec(QStringLiteral("SELECT alumno FROM ejecucion LIMIT 0"));
  conOrigen_ = prueba.exec(QStringLiteral("SELECT origen, clave FROM ejecucion LIMIT 0"));
  conMarcas_ = prueba.exec(QStringLiteral("SELECT terminada FROM ejecucion LIMIT 0")) &&
               prueba.exec(QStringLiteral("SELECT nolosabia FROM respuesta LIMIT 0"));
}

void Historial::clasificaFallo(const QSqlError& error) {
  switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5:  // busy
    case 6:  // locked
      impedimento_ = Impedimento::Bloqueado;
      break;
    case 1:   // an SQL error: a table or column missing
    case 11:  // corrupt
    case 26:  // not a database
      impedimento_ = Impedimento::Danado;
      break;
    default:
      impedimento_ = Impedimento::SinEscritura;
  }
}

Historial::Apertura Historial::abreParaEscribir() {
  conModo_ = true;
  conTanda_ = true;
  conAlumno_ = true;
  conOrigen_ = true;
  conMarcas_ = true;
  QDir().mkpath(QFileInfo(ruta_).absolutePath());
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion_);
  db.setDatabaseName(ruta_);
  db.setConnectOptions(QString::fromLatin1(OpcionesConexion));
  if (!db.open()) {
    ultimoError_ = db.lastError().text();
    clasificaFallo(db.lastError());
    return Apertura::Fallo;
  }
  QSqlQuery ajustes(db);
  ajustes.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  // A write-ahead log lets one program read while the other writes, and spares a
  // disk flush at every stored test: a power cut may lose the last tests, never
  // the database.
  ajustes.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  ajustes.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
  if (!migra()) return Apertura::Fallo;
  QSqlQuery consulta(db);
  if (!consulta.exec(QStringLiteral("PRAGMA user_version")) || !consulta.next()) return Apertura::Fallo;
  const int version = consulta.value(0).toInt();
  consulta.finish();
  // A newer program's database is read as it is, never written: its rows may
  // mean what this program cannot know.
  if (version > static_cast<int>(Migraciones.size())) {
    ultimoError_ =
        QStringLiteral("the history's schema %1 is newer than this program's %2").arg(version).arg(Migraciones.size());
    impedimento_ = Impedimento::MasNuevo;
    conoceColumnas();
    return Apertura::SoloLeer;
  }
  // What is left of a damaged one is still shown, and nothing written into it.
  for (const QString& orden : Comprobaciones) {
    if (!consulta.exec(orden)) {
      ultimoError_ = consulta.lastError().text();
      impedimento_ = Impedimento::Danado;
      conoceColumnas();
      return Apertura::SoloLeer;
    }
  }
  return Apertura::Escritura;
}

bool Historial::migra() {
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery consulta(db);
  // A file that is not a database fails here, on its first read.
  if (!consulta.exec(QStringLiteral("PRAGMA user_version")) || !consulta.next()) {
    ultimoError_ = consulta.lastError().text();
    clasificaFallo(consulta.lastError());
    return false;
  }
  int version = consulta.value(0).toInt();
  consulta.finish();
  while (version < static_cast<int>(Migraciones.size())) {
    QSqlError fallo;
    if (!empiezaEscritura(db, ultimoError_, &fallo)) {
      clasificaFallo(fallo);
      return false;
    }
    // The other program may have taken the same step while this one waited for the lock.
    if (!consulta.exec(QStringLiteral("PRAGMA user_version")) || !consulta.next()) {
      ultimoError_ = consulta.lastError().text();
      db.rollback();
      return false;
    }
    version = consulta.value(0).toInt();
    consulta.finish();
    if (version >= static_cast<int>(Migraciones.size())) {
      db.rollback();
      break;
    }
    const int paso = version;
    bool bien = true;
    for (const QString& orden : Migraciones[paso]) bien = bien && consulta.exec(orden);
    // PRAGMA takes no bound parameters; the number is the program's own.
    bien = bien && consulta.exec(QStringLiteral("PRAGMA user_version = %1").arg(paso + 1));
    if (!bien) {
      ultimoError_ = consulta.lastError().text();
      clasificaFallo(consulta.lastError());
      db.rollback();
      return false;
    }
    if (!db.commit()) {
      ultimoError_ = db.lastError().text();
      db.rollback();
      return false;
    }
    version = paso + 1;
  }
  return true;
}

bool Historial::escribe(const Ejecucion& e) {
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery ejecucion(db);
  ejecucion.prepare(
      QStringLiteral("INSERT INTO ejecucion (programa, ruta, huella, fecha, preguntas, aciertos, porcentaje, segundos, "
                     "modo, tanda, alumno, terminada) VALUES (?, %1, ?, ?, ?, ?, ?, ?, ?, ?, ifnull(?, ''), ?)")
          .arg(ClaveRuta));
  ejecucion.addBindValue(static_cast<int>(e.programa));
  ejecucion.addBindValue(e.ruta);
  ejecucion.addBindValue(e.huella);
  ejecucion.addBindValue(textoFecha(e.fecha));
  ejecucion.addBindValue(e.preguntas);
  ejecucion.addBindValue(e.aciertos);
  ejecucion.addBindValue(e.porcentaje);
  ejecucion.addBindValue(e.segundos);
  ejecucion.addBindValue(e.modo);
  ejecucion.addBindValue(static_cast<int>(e.tanda));
  ejecucion.addBindValue(e.alumno);
  ejecucion.addBindValue(e.terminada ? 1 : 0);
  ultimoError_.clear();
  rechazada_ = false;
  if (!ejecucion.exec()) {
    ultimoError_ = ejecucion.lastError().text();
    rechazada_ = rechazaLaFila(ejecucion.lastError());
    clasificaFallo(ejecucion.lastError());
    return false;
  }
  const qint64 id = ejecucion.lastInsertId().toLongLong();
  QSqlQuery respuesta(db);
  // "No lo sé" gives no answer at all; the column keeps it as the empty one.
  respuesta.prepare(
      QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo, distancia, "
                     "nolosabia) VALUES (?, ?, ?, ifnull(?, ''), ?, ?, ?, ?)"));
  for (int i = 0; i < e.respuestas.size(); ++i) {
    const Respuesta& r = e.respuestas[i];
    respuesta.addBindValue(id);
    respuesta.addBindValue(i);
    respuesta.addBindValue(r.pregunta);
    respuesta.addBindValue(r.respuesta);
    respuesta.addBindValue(r.acierto ? 1 : 0);
    respuesta.addBindValue(r.segundo);
    respuesta.addBindValue(r.distancia < 0 ? QVariant() : QVariant(r.distancia));
    respuesta.addBindValue(r.noLoSabia ? 1 : 0);
    if (!respuesta.exec()) {
      ultimoError_ = respuesta.lastError().text();
      rechazada_ = rechazaLaFila(respuesta.lastError());
      clasificaFallo(respuesta.lastError());
      return false;
    }
  }
  return true;
}

bool Historial::guarda(const Ejecucion& ejecucion) {
  pendientes_.append(ejecucion);
  return reintenta();
}

bool Historial::reintenta() {
  if (pendientes_.isEmpty()) return true;
  bool bien = abre(Uso::Escribir);
  if (bien) {
    QSqlDatabase db = QSqlDatabase::database(conexion_, false);
    if (esperaAlSalir_) QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(EsperaAlSalirMs));
    // Each run in its own transaction: one the database refuses stays waiting
    // without holding back the runs after it.
    for (qsizetype i = 0; i < pendientes_.size();) {
      QSqlError fallo;
      if (!empiezaEscritura(db, ultimoError_, &fallo)) {
        clasificaFallo(fallo);
        bien = false;
        break;
      }
      if (escribe(pendientes_[i]) && db.commit()) {
        pendientes_.removeAt(i);
        continue;
      }
      if (ultimoError_.isEmpty()) ultimoError_ = db.lastError().text();
      db.rollback();
      bien = false;
      // A locked or unwritable database refuses the others too: no use waiting for each.
      if (!rechazada_) break;
      ++i;
    }
  }
  if (bien) return true;
  fallo_ = true;
  // Reopened on the next try: the file may have been mended or unlocked meanwhile.
  cierra();
  return false;
}

bool Historial::tocaAvisar() {
  if (!fallo_ || avisado_) return false;
  avisado_ = true;
  return true;
}

QString Historial::filtroAlumno(const QString& alumno) const {
  if (alumno.isEmpty()) return {};
  // A history read as it is from before the pupils were named has none of theirs.
  return conAlumno_ ? QStringLiteral(" AND alumno = ?") : QStringLiteral(" AND 0");
}

QList<Ejecucion> Historial::ejecuciones(Programa programa, const QString& ruta, const QString& alumno) {
  QList<Ejecucion> lista;
  if (abre()) {
    QSqlQuery consulta(QSqlDatabase::database(conexion_, false));
    consulta.setForwardOnly(true);
    consulta.prepare(QStringLiteral("SELECT huella, fecha, preguntas, aciertos, porcentaje, segundos, %2, %3, %4, %6 "
                                    "FROM ejecucion WHERE programa = ? AND ruta = %1%5 ORDER BY fecha, id")
                         .arg(ClaveRuta, conModo_ ? QStringLiteral("modo") : QStringLiteral("'Con marcas'"),
                              conTanda_ ? QStringLiteral("tanda") : QStringLiteral("0"),
                              conAlumno_ ? QStringLiteral("alumno") : QStringLiteral("''"), filtroAlumno(alumno),
                              conMarcas_ ? QStringLiteral("terminada") : QStringLiteral("1")));
    consulta.addBindValue(static_cast<int>(programa));
    consulta.addBindValue(ruta);
    if (!alumno.isEmpty() && conAlumno_) consulta.addBindValue(alumno);
    if (consulta.exec()) {
      while (consulta.next()) {
        Ejecucion e{programa,
                    ruta,
                    consulta.value(0).toString(),
                    fechaDeTexto(consulta.value(1).toString()),
                    consulta.value(2).toInt(),
                    consulta.value(3).toInt(),
                    consulta.value(4).toInt(),
                    consulta.value(5).toInt(),
                    {},
                    consulta.value(6).toString(),
                    tandaDe(consulta.value(7).toInt()),
                    consulta.value(8).toString(),
                    consulta.value(9).toInt() != 0};
        lista.append(e);
      }
    } else {
      ultimoError_ = consulta.lastError().text();
    }
  }
  for (const Ejecucion& e : pendientes_)
    if (e.programa == programa && e.ruta == ruta && (alumno.isEmpty() || e.alumno == alumno)) lista.append(e);
  return lista;
}

QList<Balance> Historial::balances(Programa programa, const QString& ruta, const QString& alumno) {
  QHash<QString, Balance> porPregunta;
  auto suma = [&](const QString& pregunta, int veces, int fallos, int noLoSabia, const QDateTime& ultima) {
    Balance& b = porPregunta[pregunta];
    b.pregunta = pregunta;
    b.veces += veces;
    b.fallos += fallos;
    b.noLoSabia += noLoSabia;
    if (!b.ultimaVez.isValid() || ultima > b.ultimaVez) b.ultimaVez = ultima;
  };
  if (abre()) {
    QSqlQuery consulta(QSqlDatabase::database(conexion_, false));
    consulta.setForwardOnly(true);
    consulta.prepare(
        // Runs are stored in the order they end, so the last run that asked a point
        // is the one with the highest id; grouping on the answers alone is the
        // quicker way with many runs.
        QStringLiteral("SELECT g.pregunta, g.veces, g.fallos, e.fecha, g.nolosabia FROM (SELECT pregunta, "
                       "COUNT(*) AS veces, SUM(1 - acierto) AS fallos, %3 AS nolosabia, MAX(ejecucion) AS ultima "
                       "FROM respuesta WHERE ejecucion IN (SELECT id FROM ejecucion WHERE programa = ? AND ruta = "
                       "%1%2) GROUP BY pregunta) g JOIN ejecucion e ON e.id = g.ultima")
            .arg(ClaveRuta, filtroAlumno(alumno),
                 conMarcas_ ? QStringLiteral("SUM(nolosabia <> 0)") : QStringLiteral("0")));
    consulta.addBindValue(static_cast<int>(programa));
    consulta.addBindValue(ruta);
    if (!alumno.isEmpty() && conAlumno_) consulta.addBindValue(alumno);
    if (consulta.exec()) {
      while (consulta.next())
        suma(consulta.value(0).toString(), consulta.value(1).toInt(), consulta.value(2).toInt(),
             consulta.value(4).toInt(), fechaDeTexto(consulta.value(3).toString()));
    } else {
      ultimoError_ = consulta.lastError().text();
    }
  }
  for (const Ejecucion& e : pendientes_) {
    if (e.programa != programa || e.ruta != ruta || (!alumno.isEmpty() && e.alumno != alumno)) continue;
    for (const Respuesta& r : e.respuestas) suma(r.pregunta, 1, r.acierto ? 0 : 1, r.noLoSabia ? 1 : 0, e.fecha);
  }
  QList<Balance> lista = porPregunta.values();
  std::sort(lista.begin(), lista.end(), [](const Balance& a, const Balance& b) {
    if (a.fallos != b.fallos) return a.fallos > b.fallos;
    if (a.veces != b.veces) return a.veces < b.veces;
    return a.pregunta < b.pregunta;
  });
  return lista;
}

QStringList Historial::alumnos() {
  QStringList nombres;
  if (abre() && conAlumno_) {
    QSqlQuery consulta(QSqlDatabase::database(conexion_, false));
    consulta.setForwardOnly(true);
    if (consulta.exec(QStringLiteral("SELECT DISTINCT alumno FROM ejecucion WHERE alumno <> ''"))) {
      while (consulta.next()) nombres.append(consulta.value(0).toString());
    } else {
      ultimoError_ = consulta.lastError().text();
    }
  }
  for (const Ejecucion& e : pendientes_)
    if (!e.alumno.isEmpty() && !nombres.contains(e.alumno)) nombres.append(e.alumno);
  std::sort(nombres.begin(), nombres.end(),
            [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
  return nombres;
}

}  // namespace historial
