// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' runs brought in from results files, kept in their own tables beside the
// user's own runs.

#include "historial/history.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace historial {

namespace {

// Dates are kept as the runs' are: UTC text with milliseconds, sorting as time does.
QString textoFechaUtc(const QDateTime& fecha) { return fecha.toUTC().toString(Qt::ISODateWithMs); }

QDateTime fechaLocalDeEjecucion(const QString& texto) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return fecha.toLocalTime();
}

}  // namespace

int Historial::importa(const QList<EjecucionDeAlumno>& ejecuciones) {
  if (!abre()) return -1;
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  if (!db.transaction()) {
    ultimoError_ = db.lastError().text();
    return -1;
  }
  QSqlQuery ejecucion(db);
  // A key already stored is the same file again: it is passed over, not counted.
  ejecucion.prepare(
      QStringLiteral("INSERT OR IGNORE INTO alumno_ejecucion (clave, alumno, modo, ruta, huella, fecha, preguntas, "
                     "aciertos, porcentaje, segundos, importada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  QSqlQuery respuesta(db);
  respuesta.prepare(
      QStringLiteral("INSERT INTO alumno_respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo) "
                     "VALUES (?, ?, ?, ?, ?, ?)"));
  const QString ahora = textoFechaUtc(QDateTime::currentDateTime());
  int nuevas = 0;
  bool bien = true;
  for (const EjecucionDeAlumno& a : ejecuciones) {
    const Ejecucion& e = a.ejecucion;
    for (const QVariant& v : {QVariant(a.clave), QVariant(a.alumno), QVariant(a.modo), QVariant(e.ruta),
                              QVariant(e.huella), QVariant(textoFechaUtc(e.fecha)), QVariant(e.preguntas),
                              QVariant(e.aciertos), QVariant(e.porcentaje), QVariant(e.segundos), QVariant(ahora)})
      ejecucion.addBindValue(v);
    bien = ejecucion.exec();
    if (!bien) {
      ultimoError_ = ejecucion.lastError().text();
      break;
    }
    if (ejecucion.numRowsAffected() == 0) continue;
    ++nuevas;
    const qint64 id = ejecucion.lastInsertId().toLongLong();
    for (int i = 0; bien && i < e.respuestas.size(); ++i) {
      const Respuesta& r = e.respuestas[i];
      respuesta.addBindValue(id);
      respuesta.addBindValue(i);
      respuesta.addBindValue(r.pregunta);
      respuesta.addBindValue(r.respuesta);
      respuesta.addBindValue(r.acierto ? 1 : 0);
      respuesta.addBindValue(r.segundo);
      bien = respuesta.exec();
      if (!bien) ultimoError_ = respuesta.lastError().text();
    }
    if (!bien) break;
  }
  if (bien && !db.commit()) {
    ultimoError_ = db.lastError().text();
    bien = false;
  }
  if (!bien) {
    db.rollback();
    return -1;
  }
  return nuevas;
}

QList<EjecucionDeAlumno> Historial::ejecucionesDeAlumnos(const QString& ruta, const QString& huella) {
  QList<EjecucionDeAlumno> lista;
  if (!abre()) return lista;
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery consulta(db);
  consulta.setForwardOnly(true);
  consulta.prepare(
      QStringLiteral("SELECT id, clave, alumno, modo, fecha, preguntas, aciertos, porcentaje, segundos "
                     "FROM alumno_ejecucion WHERE ruta = ? AND huella = ? ORDER BY fecha, id"));
  consulta.addBindValue(ruta);
  consulta.addBindValue(huella);
  if (!consulta.exec()) {
    ultimoError_ = consulta.lastError().text();
    return lista;
  }
  QList<qint64> ids;
  while (consulta.next()) {
    ids.append(consulta.value(0).toLongLong());
    EjecucionDeAlumno a;
    a.clave = consulta.value(1).toString();
    a.alumno = consulta.value(2).toString();
    a.modo = consulta.value(3).toString();
    a.ejecucion = Ejecucion{Programa::Brisoll,
                            ruta,
                            huella,
                            fechaLocalDeEjecucion(consulta.value(4).toString()),
                            consulta.value(5).toInt(),
                            consulta.value(6).toInt(),
                            consulta.value(7).toInt(),
                            consulta.value(8).toInt(),
                            {},
                            a.modo,
                            Tanda::Completa,
                            a.alumno};
    lista.append(a);
  }
  QSqlQuery respuestas(db);
  respuestas.prepare(
      QStringLiteral("SELECT pregunta, respuesta, acierto, segundo FROM alumno_respuesta WHERE ejecucion = ? "
                     "ORDER BY orden"));
  for (int i = 0; i < ids.size(); ++i) {
    respuestas.addBindValue(ids[i]);
    if (!respuestas.exec()) {
      ultimoError_ = respuestas.lastError().text();
      continue;
    }
    while (respuestas.next())
      lista[i].ejecucion.respuestas.append({respuestas.value(0).toString(), respuestas.value(1).toString(),
                                            respuestas.value(2).toInt() != 0, respuestas.value(3).toInt()});
  }
  return lista;
}

}  // namespace historial
