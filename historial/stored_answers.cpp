#include "historial/stored_answers.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace historial {

namespace {

// Dates are stored in UTC; the days of the schedule are the user's own.
QDateTime fechaLocal(const QString& texto) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return fecha.toLocalTime();
}

bool lee(QSqlDatabase& db, QList<RespuestaGuardada>& respuestas, QString& error) {
  QSqlQuery ejecuciones(db);
  ejecuciones.setForwardOnly(true);
  if (!ejecuciones.exec(QStringLiteral("SELECT id, programa, ruta, fecha FROM ejecucion"))) {
    error = ejecuciones.lastError().text();
    return false;
  }
  struct Ejecucion {
    Programa programa;
    QString ruta;
    QDateTime fecha;
  };
  QHash<qint64, Ejecucion> porId;
  while (ejecuciones.next())
    porId.insert(ejecuciones.value(0).toLongLong(), {static_cast<Programa>(ejecuciones.value(1).toInt()),
                                                     ejecuciones.value(2).toString(),
                                                     fechaLocal(ejecuciones.value(3).toString())});

  QSqlQuery consulta(db);
  consulta.setForwardOnly(true);
  // Runs are stored as they end, so their ids follow their dates unless the clock
  // was put back; the answers are put in date order below all the same.
  if (!consulta.exec(
          QStringLiteral("SELECT ejecucion, pregunta, acierto FROM respuesta ORDER BY ejecucion, orden"))) {
    error = consulta.lastError().text();
    return false;
  }
  qint64 actual = -1;
  const Ejecucion* ejecucion = nullptr;
  while (consulta.next()) {
    const qint64 id = consulta.value(0).toLongLong();
    if (id != actual) {
      actual = id;
      const auto it = porId.constFind(id);
      ejecucion = it == porId.cend() ? nullptr : &*it;
    }
    if (ejecucion == nullptr) continue;
    respuestas.append({{ejecucion->programa, ejecucion->ruta, consulta.value(1).toString(), ModoConMarcas},
                       {ejecucion->fecha, consulta.value(2).toInt() != 0}});
  }
  if (consulta.lastError().isValid()) {
    error = consulta.lastError().text();
    return false;
  }
  std::stable_sort(respuestas.begin(), respuestas.end(), [](const RespuestaGuardada& a, const RespuestaGuardada& b) {
    return a.contestacion.fecha < b.contestacion.fecha;
  });
  return true;
}

}  // namespace

QList<RespuestaGuardada> leeRespuestasGuardadas(const QString& ruta, QString* error) {
  QList<RespuestaGuardada> respuestas;
  QString motivo;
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
      else if (!lee(db, respuestas, motivo))
        respuestas.clear();
      db.close();
    }
    QSqlDatabase::removeDatabase(conexion);
  }
  if (error != nullptr) *error = motivo;
  return respuestas;
}

Historias agrupaPorElemento(const QList<RespuestaGuardada>& respuestas) {
  Historias historias;
  for (const RespuestaGuardada& r : respuestas) historias[r.elemento].append(r.contestacion);
  return historias;
}

}  // namespace historial
