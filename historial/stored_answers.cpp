// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/stored_answers.h"

#include <sqlite3.h>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <functional>

namespace historial {

namespace {

// Dates are stored in UTC; the days of the schedule are the user's own. A date
// past `ahora` (a clock once wrong) is taken as now: else every later answer would
// count as given before it, on its day, and the item would wait for years.
QDateTime fechaLocal(const QString& texto, const QDateTime& ahora) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return std::min(fecha.toLocalTime(), ahora);
}

using Visita = std::function<void(const Elemento&, const Contestacion&)>;

// The runs read: all, those of one program, of one file or of one pupil.
// A glossary never saved is stored with an empty path, so an empty path is a file
// too; the empty pupil is everyone.
struct Filtro {
  std::optional<Programa> programa;
  std::optional<QString> ruta;
  QString alumno;
  // A history from before the pupils were named has no run of a named pupil.
  bool conAlumno = true;

  bool vacio() const { return !programa && !ruta && alumno.isEmpty(); }
  bool deja(const Ejecucion& e) const {
    return (!programa || e.programa == *programa) && (!ruta || e.ruta == *ruta) &&
           (alumno.isEmpty() || e.alumno == alumno);
  }
  QString condicion() const {
    QStringList partes;
    if (programa) partes.append(QStringLiteral("programa = :programa"));
    if (ruta) partes.append(QStringLiteral("ruta = :ruta"));
    if (!alumno.isEmpty()) partes.append(conAlumno ? QStringLiteral("alumno = :alumno") : QStringLiteral("0"));
    return partes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
  }
  void enlaza(QSqlQuery& consulta) const {
    if (programa) consulta.bindValue(QStringLiteral(":programa"), static_cast<int>(*programa));
    // Never a null value, which SQL would match with nothing.
    if (ruta) consulta.bindValue(QStringLiteral(":ruta"), ruta->isNull() ? QStringLiteral("") : *ruta);
    if (!alumno.isEmpty() && conAlumno) consulta.bindValue(QStringLiteral(":alumno"), alumno);
  }
  void enlaza(sqlite3_stmt* consulta) const {
    if (programa)
      sqlite3_bind_int(consulta, sqlite3_bind_parameter_index(consulta, ":programa"), static_cast<int>(*programa));
    enlazaTexto(consulta, ":ruta", ruta ? std::optional<QString>(*ruta) : std::nullopt);
    if (!alumno.isEmpty() && conAlumno) enlazaTexto(consulta, ":alumno", alumno);
  }
  static void enlazaTexto(sqlite3_stmt* consulta, const char* nombre, const std::optional<QString>& valor) {
    if (!valor) return;
    const QByteArray texto = valor->toUtf8();
    sqlite3_bind_text(consulta, sqlite3_bind_parameter_index(consulta, nombre), texto.constData(),
                      static_cast<int>(texto.size()), SQLITE_TRANSIENT);
  }
};

// Hands every answer of the runs `filtro` lets through to `visita` in the order
// they were given.
bool recorre(QSqlDatabase& db, const Visita& visita, QString& error, Filtro filtro) {
  QSqlQuery ejecuciones(db);
  ejecuciones.setForwardOnly(true);
  // Dates are stored as ISO text in UTC, all of one length: their text order is
  // their time order.
  // A history written before the ways of asking were told apart has no column
  // for them: every run in it asked with markers.
  const bool conModo = QSqlQuery(db).exec(QStringLiteral("SELECT modo FROM ejecucion LIMIT 0"));
  filtro.conAlumno = QSqlQuery(db).exec(QStringLiteral("SELECT alumno FROM ejecucion LIMIT 0"));
  ejecuciones.prepare(QStringLiteral("SELECT id, programa, ruta, fecha, %1 FROM ejecucion%2 ORDER BY fecha, id")
                          .arg(conModo ? QStringLiteral("modo") : QStringLiteral("'Con marcas'"), filtro.condicion()));
  filtro.enlaza(ejecuciones);
  if (!ejecuciones.exec()) {
    error = ejecuciones.lastError().text();
    return false;
  }
  struct Fila {
    QString pregunta;
    bool acierto;
  };
  struct EjecucionLeida {
    Elemento elemento;  // the run's file, with no question yet
    QDateTime fecha;
    QList<Fila> filas;
  };
  QList<EjecucionLeida> porFecha;
  const QDateTime ahora = QDateTime::currentDateTime();
  QList<qint64> ids;
  QHash<qint64, qsizetype> posicion;
  while (ejecuciones.next()) {
    ids.append(ejecuciones.value(0).toLongLong());
    posicion.insert(ids.last(), porFecha.size());
    porFecha.append({{static_cast<Programa>(ejecuciones.value(1).toInt()),
                      ejecuciones.value(2).toString(),
                      {},
                      ejecuciones.value(4).toString()},
                     fechaLocal(ejecuciones.value(3).toString(), ahora),
                     {}});
  }

  // Runs are stored as they end, so their ids follow their dates unless the clock
  // was put back; then each answer can go straight on, with none kept aside.
  const bool idsEnOrden = std::is_sorted(ids.cbegin(), ids.cend());

  // The answers are the bulk of the file: they are read through SQLite's own calls
  // on the same connection, since each value Qt SQL hands over costs more than
  // reading it. The run and the verdict come as one number.
  const QVariant manija = db.driver()->handle();
  sqlite3* conexion = manija.isValid() && qstrcmp(manija.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3* const*>(manija.constData())
                          : nullptr;
  if (conexion == nullptr) {
    error = QStringLiteral("not an SQLite connection");
    return false;
  }
  const QByteArray orden =
      QStringLiteral("SELECT ejecucion * 2 + (acierto <> 0), pregunta FROM respuesta%1 ORDER BY ejecucion, orden")
          .arg(filtro.vacio()
                   ? QString()
                   : QStringLiteral(" WHERE ejecucion IN (SELECT id FROM ejecucion%1)").arg(filtro.condicion()))
          .toUtf8();
  sqlite3_stmt* consulta = nullptr;
  if (sqlite3_prepare_v2(conexion, orden.constData(), static_cast<int>(orden.size()), &consulta, nullptr) !=
      SQLITE_OK) {
    error = QString::fromUtf8(sqlite3_errmsg(conexion));
    sqlite3_finalize(consulta);
    return false;
  }
  filtro.enlaza(consulta);
  qint64 actual = -1;
  EjecucionLeida* ejecucion = nullptr;
  int paso = SQLITE_ROW;
  while ((paso = sqlite3_step(consulta)) == SQLITE_ROW) {
    const qint64 clave = sqlite3_column_int64(consulta, 0);
    const qint64 id = clave / 2;
    if (id != actual) {
      actual = id;
      const auto it = posicion.constFind(id);
      ejecucion = it == posicion.cend() ? nullptr : &porFecha[*it];
    }
    if (ejecucion == nullptr) continue;
    const bool acierto = clave % 2 != 0;
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta, 1));
    const QString pregunta = QString::fromUtf8(texto, sqlite3_column_bytes(consulta, 1));
    if (idsEnOrden) {
      ejecucion->elemento.pregunta = pregunta;
      visita(ejecucion->elemento, {ejecucion->fecha, acierto});
    } else {
      ejecucion->filas.append({pregunta, acierto});
    }
  }
  if (paso != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errmsg(conexion));
  sqlite3_finalize(consulta);
  if (paso != SQLITE_DONE) return false;
  for (EjecucionLeida& e : porFecha) {
    for (const Fila& f : e.filas) {
      e.elemento.pregunta = f.pregunta;
      visita(e.elemento, {e.fecha, f.acierto});
    }
  }
  return true;
}

// One reading of the file; `inmutable` for a file or folder the user cannot write,
// where SQLite could make none of the files it keeps beside a database.
bool leeUnaVez(const QString& ruta, const Visita& visita, QString& motivo, const Filtro& filtro, bool inmutable) {
  bool bien = false;
  const QString conexion = QStringLiteral("respuestas-") + QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
    if (inmutable) {
      QUrl url = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath());
      url.setQuery(QStringLiteral("immutable=1"));
      db.setDatabaseName(url.toString(QUrl::FullyEncoded));
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
      db.setDatabaseName(ruta);
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250"));
    }
    if (!db.open())
      motivo = db.lastError().text();
    else
      bien = recorre(db, visita, motivo, filtro);
    db.close();
  }
  QSqlDatabase::removeDatabase(conexion);
  return bien;
}

bool lee(const QString& ruta, const Visita& visita, QString* error, const Filtro& filtro = {}) {
  QString motivo;
  bool bien = false;
  const QFileInfo archivo(ruta);
  if (hayEnlace(ruta)) {
    motivo = QStringLiteral("symbolic link at %1").arg(ruta);
  } else if (!archivo.isFile()) {
    motivo = QStringLiteral("no such file: %1").arg(ruta);
  } else {
    bien = leeUnaVez(ruta, visita, motivo, filtro, false);
    // As the history itself does: a file only locked is not read behind the other
    // program's back, one the user cannot write is read as it is.
    if (!bien && !(archivo.isWritable() && QFileInfo(archivo.absolutePath()).isWritable())) {
      const QString primero = motivo;
      motivo.clear();
      bien = leeUnaVez(ruta, visita, motivo, filtro, true);
      if (!bien) motivo = primero;
    }
  }
  if (error != nullptr) *error = motivo;
  return bien;
}

}  // namespace

QList<RespuestaGuardada> leeRespuestasGuardadas(const QString& ruta, QString* error, const QString& alumno) {
  QList<RespuestaGuardada> respuestas;
  Filtro filtro;
  filtro.alumno = alumno;
  if (!lee(
          ruta,
          [&](const Elemento& e, const Contestacion& c) {
            respuestas.append({e, c});
          },
          error, filtro))
    respuestas.clear();
  return respuestas;
}

namespace {

Historias leeAgrupadas(const QString& ruta, QString* error, const Filtro& filtro) {
  // Gathered by file first, by question within it: the answers of one run share
  // their file, so each answer costs the hash of its question alone.
  struct Archivo {
    Elemento elemento;
    QHash<QString, QList<Contestacion>> porPregunta;
  };
  QList<Archivo> archivos;
  Archivo* archivo = nullptr;
  const bool bien = lee(
      ruta,
      [&](const Elemento& e, const Contestacion& c) {
        if (archivo == nullptr || archivo->elemento.ruta != e.ruta || archivo->elemento.programa != e.programa ||
            archivo->elemento.modo != e.modo) {
          const auto mismo = std::find_if(archivos.begin(), archivos.end(), [&](const Archivo& a) {
            return a.elemento.ruta == e.ruta && a.elemento.programa == e.programa && a.elemento.modo == e.modo;
          });
          archivo = mismo != archivos.end() ? &*mismo : &archivos.emplace_back(Archivo{e, {}});
        }
        archivo->porPregunta[e.pregunta].append(c);
      },
      error, filtro);
  Historias historias;
  if (!bien) return historias;
  for (const Archivo& a : archivos) {
    Elemento elemento = a.elemento;
    for (auto it = a.porPregunta.cbegin(); it != a.porPregunta.cend(); ++it) {
      elemento.pregunta = it.key();
      historias.insert(elemento, it.value());
    }
  }
  return historias;
}

}  // namespace

Historias leeHistorias(const QString& ruta, QString* error, const QString& alumno) {
  Filtro filtro;
  filtro.alumno = alumno;
  return leeAgrupadas(ruta, error, filtro);
}

Historias historiasDe(Historial& historial, std::optional<Programa> programa, const std::optional<QString>& ruta,
                      const QString& alumno) {
  return historiasDe(historial.ruta(), historial.enEspera(), programa, ruta, alumno);
}

Historias historiasDe(const QString& historial, const QList<Ejecucion>& enEspera, std::optional<Programa> programa,
                      const std::optional<QString>& ruta, const QString& alumno) {
  const Filtro filtro{programa, ruta, alumno};
  // A history not made yet has nothing to tell; any other failure leaves the
  // runs in memory, which are still the user's.
  Historias historias = leeAgrupadas(historial, nullptr, filtro);
  QSet<Elemento> tocados;
  for (const Ejecucion& e : enEspera) {
    if (!filtro.deja(e)) continue;
    Elemento elemento{e.programa, e.ruta, {}, e.modo.isEmpty() ? ModoConMarcas : e.modo};
    for (const Respuesta& r : e.respuestas) {
      elemento.pregunta = r.pregunta;
      historias[elemento].append({e.fecha.toLocalTime(), r.acierto});
      tocados.insert(elemento);
    }
  }
  // The other program may have stored a run after one of these was kept back.
  for (const Elemento& e : tocados) {
    QList<Contestacion>& lista = historias[e];
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Contestacion& a, const Contestacion& b) { return a.fecha < b.fecha; });
  }
  return historias;
}

Historias agrupaPorElemento(const QList<RespuestaGuardada>& respuestas) {
  Historias historias;
  for (const RespuestaGuardada& r : respuestas) historias[r.elemento].append(r.contestacion);
  return historias;
}

}  // namespace historial
