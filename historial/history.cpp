// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/history.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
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

// A write lock taken at the start: a transaction that began reading and then
// writes fails at once, with no wait, when another program writes meanwhile.
bool empiezaEscritura(QSqlDatabase& db, QString& error) {
  QSqlQuery orden(db);
  if (orden.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
  error = orden.lastError().text();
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
  // The last chance for runs a lock kept out: the other program may be done by now.
  if (!pendientes_.isEmpty()) {
    esperaAlSalir_ = true;
    reintenta();
  }
  cierra();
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
  abierta_ = abreParaEscribir();
  if (!abierta_) cierra();
  if (abierta_ || uso == Uso::Escribir) return abierta_;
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
  // An older history read as it is has no column for the way of asking.
  conModo_ = prueba.exec(QStringLiteral("SELECT modo FROM ejecucion LIMIT 0"));
  conTanda_ = prueba.exec(QStringLiteral("SELECT tanda FROM ejecucion LIMIT 0"));
  conAlumno_ = prueba.exec(QStringLiteral("SELECT alumno FROM ejecucion LIMIT 0"));
  return true;
}

bool Historial::abreParaEscribir() {
  conModo_ = true;
  conTanda_ = true;
  conAlumno_ = true;
  QDir().mkpath(QFileInfo(ruta_).absolutePath());
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion_);
  db.setDatabaseName(ruta_);
  db.setConnectOptions(QString::fromLatin1(OpcionesConexion));
  if (!db.open()) {
    ultimoError_ = db.lastError().text();
    return false;
  }
  QSqlQuery ajustes(db);
  ajustes.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  // A write-ahead log lets one program read while the other writes, and spares a
  // disk flush at every stored test: a power cut may lose the last tests, never
  // the database.
  ajustes.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  ajustes.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
  return migra();
}

bool Historial::migra() {
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery consulta(db);
  // A file that is not a database fails here, on its first read.
  if (!consulta.exec(QStringLiteral("PRAGMA user_version")) || !consulta.next()) {
    ultimoError_ = consulta.lastError().text();
    return false;
  }
  int version = consulta.value(0).toInt();
  consulta.finish();
  // A newer program's database is used as it is: it keeps the tables this one reads.
  while (version < static_cast<int>(Migraciones.size())) {
    if (!empiezaEscritura(db, ultimoError_)) return false;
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
                     "modo, tanda, alumno) VALUES (?, %1, ?, ?, ?, ?, ?, ?, ?, ?, ifnull(?, ''))")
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
  ultimoError_.clear();
  rechazada_ = false;
  if (!ejecucion.exec()) {
    ultimoError_ = ejecucion.lastError().text();
    rechazada_ = rechazaLaFila(ejecucion.lastError());
    return false;
  }
  const qint64 id = ejecucion.lastInsertId().toLongLong();
  QSqlQuery respuesta(db);
  respuesta.prepare(
      QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo, distancia) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)"));
  for (int i = 0; i < e.respuestas.size(); ++i) {
    const Respuesta& r = e.respuestas[i];
    respuesta.addBindValue(id);
    respuesta.addBindValue(i);
    respuesta.addBindValue(r.pregunta);
    respuesta.addBindValue(r.respuesta);
    respuesta.addBindValue(r.acierto ? 1 : 0);
    respuesta.addBindValue(r.segundo);
    respuesta.addBindValue(r.distancia < 0 ? QVariant() : QVariant(r.distancia));
    if (!respuesta.exec()) {
      ultimoError_ = respuesta.lastError().text();
      rechazada_ = rechazaLaFila(respuesta.lastError());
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
      if (!empiezaEscritura(db, ultimoError_)) {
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
    consulta.prepare(QStringLiteral("SELECT huella, fecha, preguntas, aciertos, porcentaje, segundos, %2, %3, %4 "
                                    "FROM ejecucion WHERE programa = ? AND ruta = %1%5 ORDER BY fecha, id")
                         .arg(ClaveRuta, conModo_ ? QStringLiteral("modo") : QStringLiteral("'Con marcas'"),
                              conTanda_ ? QStringLiteral("tanda") : QStringLiteral("0"),
                              conAlumno_ ? QStringLiteral("alumno") : QStringLiteral("''"), filtroAlumno(alumno)));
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
                    consulta.value(8).toString()};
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
  auto suma = [&](const QString& pregunta, int veces, int fallos, const QDateTime& ultima) {
    Balance& b = porPregunta[pregunta];
    b.pregunta = pregunta;
    b.veces += veces;
    b.fallos += fallos;
    if (!b.ultimaVez.isValid() || ultima > b.ultimaVez) b.ultimaVez = ultima;
  };
  if (abre()) {
    QSqlQuery consulta(QSqlDatabase::database(conexion_, false));
    consulta.setForwardOnly(true);
    consulta.prepare(
        // Runs are stored in the order they end, so the last run that asked a point
        // is the one with the highest id; grouping on the answers alone is the
        // quicker way with many runs.
        QStringLiteral("SELECT g.pregunta, g.veces, g.fallos, e.fecha FROM (SELECT pregunta, COUNT(*) AS veces, "
                       "SUM(1 - acierto) AS fallos, MAX(ejecucion) AS ultima FROM respuesta WHERE ejecucion IN "
                       "(SELECT id FROM ejecucion WHERE programa = ? AND ruta = %1%2) GROUP BY pregunta) g "
                       "JOIN ejecucion e ON e.id = g.ultima")
            .arg(ClaveRuta, filtroAlumno(alumno)));
    consulta.addBindValue(static_cast<int>(programa));
    consulta.addBindValue(ruta);
    if (!alumno.isEmpty() && conAlumno_) consulta.addBindValue(alumno);
    if (consulta.exec()) {
      while (consulta.next())
        suma(consulta.value(0).toString(), consulta.value(1).toInt(), consulta.value(2).toInt(),
             fechaDeTexto(consulta.value(3).toString()));
    } else {
      ultimoError_ = consulta.lastError().text();
    }
  }
  for (const Ejecucion& e : pendientes_) {
    if (e.programa != programa || e.ruta != ruta || (!alumno.isEmpty() && e.alumno != alumno)) continue;
    for (const Respuesta& r : e.respuestas) suma(r.pregunta, 1, r.acierto ? 0 : 1, e.fecha);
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
