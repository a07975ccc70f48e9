// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' runs brought in from results files, stored with the programs' own runs
// and marked as answered on the web page.

#include "historial/history.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace historial {

namespace {

// Dates are kept as the runs' are: UTC text with milliseconds, sorting as time does.
QString textoFechaUtc(const QDateTime& fecha) { return fecha.toUTC().toString(Qt::ISODateWithMs); }

// Reads back the text textoFechaUtc writes. The parsed date is marked UTC, because the stored text
// is UTC, and then given in local time.
QDateTime fechaLocalDeEjecucion(const QString& texto) {
  QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
  fecha.setTimeSpec(Qt::UTC);
  return fecha.toLocalTime();
}

// A date the stored text cannot hold (a year past 9999 once in UTC) would sort
// wrong, or be stored empty.
bool fechaQueCabe(const QDateTime& fecha) {
  // The year is checked after conversion to UTC because that is the year the stored text carries.
  // For example, 9999-12-31 23:00 at UTC−5 is 10000-01-01 04:00 UTC and is refused.
  if (!fecha.isValid()) return false;
  const int anio = fecha.toUTC().date().year();
  return anio >= 1 && anio <= 9999;
}

// An empty path stays empty. Other paths are made absolute, so the same picture reached by a
// relative path matches the absolute paths the history keeps.
QString rutaAbsoluta(const QString& ruta) { return ruta.isEmpty() ? ruta : QFileInfo(ruta).absoluteFilePath(); }

}  // namespace

// Opens for writing and wraps all the runs in one transaction. For each run it checks the date,
// then looks for a row with the same path and key, then inside a savepoint inserts the run and
// then its answers. If a failure's primary code is 19, only that run is undone and marked
// Rechazada. Any other failure, or a failed commit, rolls everything back and returns nullopt.
std::optional<QList<Importada>> Historial::importa(const QList<EjecucionDeAlumno>& ejecuciones) {
  if (!abre(Uso::Escribir)) return std::nullopt;
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  // With one transaction, a failure that ends the import leaves none of this call's runs stored.
  if (!db.transaction()) {
    ultimoError_ = db.lastError().text();
    return std::nullopt;
  }
  QSqlQuery yaEsta(db);
  // The duplicate test uses only path and key, so the same key on another picture counts as a new
  // run.
  yaEsta.prepare(QStringLiteral("SELECT 1 FROM ejecucion WHERE ruta = ? AND clave = ?"));
  QSqlQuery ejecucion(db);
  ejecucion.prepare(QStringLiteral(
      "INSERT INTO ejecucion (programa, ruta, huella, fecha, preguntas, aciertos, porcentaje, segundos, "
      "modo, tanda, alumno, origen, clave, importada, terminada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?)"));
  QSqlQuery respuesta(db);
  respuesta.prepare(
      QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo, distancia, "
                     "nolosabia) VALUES (?, ?, ?, ifnull(?, ''), ?, ?, ?, ?)"));
  QSqlQuery punto(db);
  // Every run of one call gets the same import time, written in the same UTC text as the run
  // dates.
  const QString ahora = textoFechaUtc(QDateTime::currentDateTime());
  QList<Importada> resultado;
  bool bien = true;
  for (const EjecucionDeAlumno& a : ejecuciones) {
    const Ejecucion& e = a.ejecucion;
    const QString ruta = rutaAbsoluta(e.ruta);
    Importada hecha;
    // A date out of range is reported for this run alone and the loop goes on with the next.
    if (!fechaQueCabe(e.fecha)) {
      hecha.estado = Importada::Estado::FechaNoValida;
      resultado.append(hecha);
      continue;
    }
    yaEsta.addBindValue(ruta);
    yaEsta.addBindValue(a.clave);
    if (!yaEsta.exec()) {
      ultimoError_ = yaEsta.lastError().text();
      bien = false;
      break;
    }
    const bool repetida = yaEsta.next();
    // Ends the read so the prepared statement can run again for the next run.
    yaEsta.finish();
    if (repetida) {
      hecha.estado = Importada::Estado::Repetida;
      resultado.append(hecha);
      continue;
    }
    // A run the database refuses for what it holds goes back alone; the others stay.
    punto.exec(QStringLiteral("SAVEPOINT ejecucion_importada"));
    // The values must follow the column order above. Each run is stored as Brisoll's and from the
    // web page, whatever its own `programa` says. The pupil name is simplified: outer spaces are
    // trimmed and inner runs of spaces collapsed to one.
    for (const QVariant& v :
         {QVariant(static_cast<int>(Programa::Brisoll)), QVariant(ruta), QVariant(e.huella),
          QVariant(textoFechaUtc(e.fecha)), QVariant(e.preguntas), QVariant(e.aciertos), QVariant(e.porcentaje),
          QVariant(e.segundos), QVariant(a.modo), QVariant(static_cast<int>(e.tanda)), QVariant(a.alumno.simplified()),
          QVariant(static_cast<int>(Origen::PaginaWeb)), QVariant(a.clave), QVariant(ahora),
          QVariant(e.terminada ? 1 : 0)})
      ejecucion.addBindValue(v);
    QSqlError fallo;
    bool guardada = ejecucion.exec();
    if (!guardada) fallo = ejecucion.lastError();
    // The new row's id links the answers to it; -1 is never bound, since the answer loop runs only
    // after a successful insert.
    const qint64 id = guardada ? ejecucion.lastInsertId().toLongLong() : -1;
    // Answers stop at the first failure. `orden` is the list index, which restores their order
    // when read back.
    for (int i = 0; guardada && i < e.respuestas.size(); ++i) {
      const Respuesta& r = e.respuestas[i];
      respuesta.addBindValue(id);
      respuesta.addBindValue(i);
      respuesta.addBindValue(r.pregunta);
      respuesta.addBindValue(r.respuesta);
      respuesta.addBindValue(r.acierto ? 1 : 0);
      respuesta.addBindValue(r.segundo);
      // A negative distance means there was no click, so it is stored as NULL.
      respuesta.addBindValue(r.distancia < 0 ? QVariant() : QVariant(r.distancia));
      respuesta.addBindValue(r.noLoSabia ? 1 : 0);
      guardada = respuesta.exec();
      if (!guardada) fallo = respuesta.lastError();
    }
    if (guardada) {
      punto.exec(QStringLiteral("RELEASE ejecucion_importada"));
      resultado.append(hecha);
      continue;
    }
    // Undoes this run's row and any answers already written. Releasing then drops the savepoint so
    // the next run can open one under the same name.
    punto.exec(QStringLiteral("ROLLBACK TO ejecucion_importada"));
    punto.exec(QStringLiteral("RELEASE ejecucion_importada"));
    // Only the low byte of the native code is compared, so extended codes count too; for example
    // 2067 & 0xff = 19.
    if ((fallo.nativeErrorCode().toInt() & 0xff) != 19) {
      ultimoError_ = fallo.text();
      bien = false;
      break;
    }
    hecha.estado = Importada::Estado::Rechazada;
    hecha.motivo = fallo.databaseText();
    resultado.append(hecha);
  }
  if (bien && !db.commit()) {
    ultimoError_ = db.lastError().text();
    bien = false;
  }
  // Returning nullopt means nothing of this call is stored, including runs already listed as
  // Nueva.
  if (!bien) {
    db.rollback();
    return std::nullopt;
  }
  return resultado;
}

// Reads the web-page runs of one picture and fingerprint first, then fills in each run's answers
// with a second query. On an older schema without the `origen` column, it reads the separate pupil
// tables instead. Where `conMarcas_` is false, `terminada` reads as 1 and `noLoSabia` as 0.
QList<EjecucionDeAlumno> Historial::ejecucionesDeAlumnos(const QString& ruta, const QString& huella) {
  QList<EjecucionDeAlumno> lista;
  if (!abre()) return lista;
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery consulta(db);
  consulta.setForwardOnly(true);
  // A history of the round before, read as it is, keeps them in tables of their own.
  consulta.prepare(conOrigen_
                       ? QStringLiteral("SELECT id, clave, alumno, modo, fecha, preguntas, aciertos, porcentaje, "
                                        "segundos, %1 FROM ejecucion WHERE origen = 1 AND ruta = ? AND huella = ? "
                                        "ORDER BY fecha, id")
                             .arg(conMarcas_ ? QStringLiteral("terminada") : QStringLiteral("1"))
                       : QStringLiteral("SELECT id, clave, alumno, modo, fecha, preguntas, aciertos, porcentaje, "
                                        "segundos, 1 FROM alumno_ejecucion WHERE ruta = ? AND huella = ? "
                                        "ORDER BY fecha, id"));
  consulta.addBindValue(rutaAbsoluta(ruta));
  consulta.addBindValue(huella);
  if (!consulta.exec()) {
    ultimoError_ = consulta.lastError().text();
    return lista;
  }
  // The ids are kept in step with `lista`, so index i in the answer pass finds its own run.
  QList<qint64> ids;
  while (consulta.next()) {
    ids.append(consulta.value(0).toLongLong());
    EjecucionDeAlumno a;
    a.clave = consulta.value(1).toString();
    a.alumno = consulta.value(2).toString();
    a.modo = consulta.value(3).toString();
    // The values follow the field order of Ejecucion. `respuestas` starts empty here, and `tanda`
    // is always Completa because it is not read.
    a.ejecucion = Ejecucion{Programa::Brisoll,
                            rutaAbsoluta(ruta),
                            huella,
                            fechaLocalDeEjecucion(consulta.value(4).toString()),
                            consulta.value(5).toInt(),
                            consulta.value(6).toInt(),
                            consulta.value(7).toInt(),
                            consulta.value(8).toInt(),
                            {},
                            a.modo,
                            Tanda::Completa,
                            a.alumno,
                            consulta.value(9).toInt() != 0};
    lista.append(a);
  }
  QSqlQuery respuestas(db);
  respuestas.prepare(conOrigen_
                         ? QStringLiteral("SELECT pregunta, respuesta, acierto, segundo, %1 FROM respuesta "
                                          "WHERE ejecucion = ? ORDER BY orden")
                               .arg(conMarcas_ ? QStringLiteral("nolosabia") : QStringLiteral("0"))
                         : QStringLiteral("SELECT pregunta, respuesta, acierto, segundo, 0 FROM alumno_respuesta "
                                          "WHERE ejecucion = ? ORDER BY orden"));
  // If one run's answer query fails, the error is recorded and that run is left without answers;
  // the remaining runs are still read.
  for (int i = 0; i < ids.size(); ++i) {
    respuestas.addBindValue(ids[i]);
    if (!respuestas.exec()) {
      ultimoError_ = respuestas.lastError().text();
      continue;
    }
    // Fields go in Respuesta's order. The distance is set to -1 because it is not read, and
    // `tolerancia` keeps its default of -1.
    while (respuestas.next())
      lista[i].ejecucion.respuestas.append({respuestas.value(0).toString(), respuestas.value(1).toString(),
                                            respuestas.value(2).toInt() != 0, respuestas.value(3).toInt(), -1,
                                            respuestas.value(4).toInt() != 0});
  }
  return lista;
}

}  // namespace historial
