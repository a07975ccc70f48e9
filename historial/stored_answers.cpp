#include "historial/stored_answers.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <functional>

namespace historial {

namespace {

// Dates are stored in UTC; the days of the schedule are the user's own.
QDateTime fechaLocal(const QString& texto) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return fecha.toLocalTime();
}

using Visita = std::function<void(const Elemento&, const Contestacion&)>;

// Hands every answer to `visita` in the order they were given.
bool recorre(QSqlDatabase& db, const QString& alumno, const Visita& visita, QString& error) {
  QSqlQuery ejecuciones(db);
  ejecuciones.setForwardOnly(true);
  // Dates are stored as ISO text in UTC, all of one length: their text order is
  // their time order.
  // A history written before the ways of asking were told apart has no column
  // for them: every run in it asked with markers.
  const bool conModo = QSqlQuery(db).exec(QStringLiteral("SELECT modo FROM ejecucion LIMIT 0"));
  // Nor, from before the pupils were named, any run of a named pupil.
  const bool conAlumno = QSqlQuery(db).exec(QStringLiteral("SELECT alumno FROM ejecucion LIMIT 0"));
  QString filtro;
  if (!alumno.isEmpty()) filtro = conAlumno ? QStringLiteral("WHERE alumno = ? ") : QStringLiteral("WHERE 0 ");
  ejecuciones.prepare(QStringLiteral("SELECT id, programa, ruta, fecha, %1 FROM ejecucion %2ORDER BY fecha, id")
                          .arg(conModo ? QStringLiteral("modo") : QStringLiteral("'Con marcas'"), filtro));
  if (!alumno.isEmpty() && conAlumno) ejecuciones.addBindValue(alumno);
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
  QList<qint64> ids;
  QHash<qint64, qsizetype> posicion;
  while (ejecuciones.next()) {
    ids.append(ejecuciones.value(0).toLongLong());
    posicion.insert(ids.last(), porFecha.size());
    porFecha.append({{static_cast<Programa>(ejecuciones.value(1).toInt()),
                      ejecuciones.value(2).toString(),
                      {},
                      ejecuciones.value(4).toString()},
                     fechaLocal(ejecuciones.value(3).toString()),
                     {}});
  }

  // Runs are stored as they end, so their ids follow their dates unless the clock
  // was put back; then each answer can go straight on, with none kept aside.
  const bool idsEnOrden = std::is_sorted(ids.cbegin(), ids.cend());

  QSqlQuery respuestas(db);
  respuestas.setForwardOnly(true);
  // The run and the verdict come as one number: each value Qt SQL hands over
  // costs more than the arithmetic.
  if (!respuestas.exec(
          QStringLiteral("SELECT ejecucion * 2 + (acierto <> 0), pregunta FROM respuesta ORDER BY ejecucion, orden"))) {
    error = respuestas.lastError().text();
    return false;
  }
  qint64 actual = -1;
  EjecucionLeida* ejecucion = nullptr;
  while (respuestas.next()) {
    const qint64 clave = respuestas.value(0).toLongLong();
    const qint64 id = clave / 2;
    if (id != actual) {
      actual = id;
      const auto it = posicion.constFind(id);
      ejecucion = it == posicion.cend() ? nullptr : &porFecha[*it];
    }
    if (ejecucion == nullptr) continue;
    const bool acierto = clave % 2 != 0;
    if (idsEnOrden) {
      ejecucion->elemento.pregunta = respuestas.value(1).toString();
      visita(ejecucion->elemento, {ejecucion->fecha, acierto});
    } else {
      ejecucion->filas.append({respuestas.value(1).toString(), acierto});
    }
  }
  if (respuestas.lastError().isValid()) {
    error = respuestas.lastError().text();
    return false;
  }
  for (EjecucionLeida& e : porFecha) {
    for (const Fila& f : e.filas) {
      e.elemento.pregunta = f.pregunta;
      visita(e.elemento, {e.fecha, f.acierto});
    }
  }
  return true;
}

bool lee(const QString& ruta, const QString& alumno, const Visita& visita, QString* error) {
  QString motivo;
  bool bien = false;
  if (!QFileInfo(ruta).isFile()) {
    motivo = QStringLiteral("no such file: %1").arg(ruta);
  } else {
    const QString conexion = QStringLiteral("respuestas-") + QUuid::createUuid().toString();
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
      db.setDatabaseName(ruta);
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250"));
      if (!db.open())
        motivo = db.lastError().text();
      else
        bien = recorre(db, alumno, visita, motivo);
      db.close();
    }
    QSqlDatabase::removeDatabase(conexion);
  }
  if (error != nullptr) *error = motivo;
  return bien;
}

}  // namespace

QList<RespuestaGuardada> leeRespuestasGuardadas(const QString& ruta, QString* error, const QString& alumno) {
  QList<RespuestaGuardada> respuestas;
  if (!lee(
          ruta, alumno,
          [&](const Elemento& e, const Contestacion& c) {
            respuestas.append({e, c});
          },
          error))
    respuestas.clear();
  return respuestas;
}

Historias leeHistorias(const QString& ruta, QString* error, const QString& alumno) {
  // Gathered by file first, by question within it: the answers of one run share
  // their file, so each answer costs the hash of its question alone.
  struct Archivo {
    Elemento elemento;
    QHash<QString, QList<Contestacion>> porPregunta;
  };
  QList<Archivo> archivos;
  Archivo* archivo = nullptr;
  const bool bien = lee(
      ruta, alumno,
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
      error);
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

Historias agrupaPorElemento(const QList<RespuestaGuardada>& respuestas) {
  Historias historias;
  for (const RespuestaGuardada& r : respuestas) historias[r.elemento].append(r.contestacion);
  return historias;
}

}  // namespace historial
