// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/fitted_weights.h"

#include "historial/stored_answers.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <cmath>

namespace historial {

namespace {

// Reading and writing both build their statements from this name, so they always address the same
// table.
const QString Tabla = QStringLiteral("pesos_ajustados");

QString aTexto(const std::array<double, 21>& w) {
  QStringList partes;
  for (double x : w) partes.append(QString::number(x, 'g', 17));
  return partes.join(QLatin1Char(' '));
}

// Gives nothing unless the text holds exactly 21 finite numbers. For example, "1 2" splits into 2
// parts and is refused.
std::optional<std::array<double, 21>> deTexto(const QString& texto) {
  const QStringList partes = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (partes.size() != 21) return std::nullopt;
  std::array<double, 21> w{};
  for (int i = 0; i < 21; ++i) {
    bool bien = false;
    w[i] = partes[i].toDouble(&bien);
    if (!bien || !std::isfinite(w[i])) return std::nullopt;
  }
  // Weights out of their bounds were not written by this program.
  if (recortaPesos(w) != w) return std::nullopt;
  return w;
}

template <typename Hacer>
auto conConexion(const QString& ruta, bool soloLeer, Hacer hacer) {
  // A fresh connection name on each call keeps the worker thread and the caller's thread from ever
  // sharing one Qt connection.
  const QString nombre = QStringLiteral("pesos-") + QUuid::createUuid().toString();
  // If the file cannot be opened, the result stays value-initialised: an empty optional for
  // leePesos and false for guardaPesos.
  decltype(hacer(std::declval<QSqlDatabase&>())) resultado{};
  {
    // The block ends before removeDatabase so that `db` is destroyed first. Qt expects no handle
    // to the connection to be alive when it is removed.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(ruta);
    // Reads give up waiting on a locked file after 250 ms, while writes wait up to 1000 ms. Only
    // reads open the file read-only.
    db.setConnectOptions(soloLeer ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (db.open()) resultado = hacer(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return resultado;
}

}  // namespace

std::optional<PesosGuardados> leePesos(const QString& historial, const QString& alumno) {
  // Checking for an existing regular file first means a missing path is never opened, so it is
  // never created empty.
  if (hayEnlace(historial) || !QFileInfo(historial).isFile()) return std::nullopt;
  return conConexion(historial, true, [&](QSqlDatabase& db) -> std::optional<PesosGuardados> {
    QSqlQuery consulta(db);
    consulta.prepare(
        QStringLiteral("SELECT casos, nivel, pesos, perdida, perdida_partida FROM %1 WHERE alumno = ?").arg(Tabla));
    consulta.addBindValue(alumno.isNull() ? QStringLiteral("") : alumno);
    if (!consulta.exec() || !consulta.next()) return std::nullopt;
    PesosGuardados g;
    g.casos = consulta.value(0).toInt();
    const int nivel = consulta.value(1).toInt();
    if (nivel < 0 || nivel > static_cast<int>(NivelDeAjuste::Todos) || g.casos < 0) return std::nullopt;
    g.nivel = static_cast<NivelDeAjuste>(nivel);
    g.perdida = consulta.value(3).toDouble();
    g.perdidaDePartida = consulta.value(4).toDouble();
    // A Partida row stores no weights, so `parametros` keeps its defaults. Its losses are taken as
    // read and are not checked.
    if (g.propios()) {
      const std::optional<std::array<double, 21>> w = deTexto(consulta.value(2).toString());
      if (!w || !std::isfinite(g.perdida) || !std::isfinite(g.perdidaDePartida)) return std::nullopt;
      g.parametros.w = *w;
    }
    return g;
  });
}

bool guardaPesos(const QString& historial, const QString& alumno, const Ajuste& ajuste) {
  if (hayEnlace(historial) || !QFileInfo(historial).isFile()) return false;
  return conConexion(historial, false, [&](QSqlDatabase& db) {
    QSqlQuery consulta(db);
    // A newer program's history, or a file that is not one, is left untouched.
    if (!consulta.exec(QStringLiteral("PRAGMA user_version")) || !consulta.next()) return false;
    const int version = consulta.value(0).toInt();
    if (version < 1 || version > Historial::VersionEsquema) return false;
    // A file without an `ejecucion` table is not treated as a history.
    if (!consulta.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ejecucion'")) ||
        !consulta.next())
      return false;
    if (!consulta.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (alumno TEXT PRIMARY KEY, casos INTEGER NOT NULL, "
                                      "nivel INTEGER NOT NULL, pesos TEXT, perdida REAL, perdida_partida REAL)")
                           .arg(Tabla)))
      return false;
    // `alumno` is the primary key, so each pupil keeps one row and every new fit replaces the
    // last.
    consulta.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (alumno, casos, nivel, pesos, perdida, perdida_partida) "
                                    "VALUES (?, ?, ?, ?, ?, ?)")
                         .arg(Tabla));
    consulta.addBindValue(alumno.isNull() ? QStringLiteral("") : alumno);
    consulta.addBindValue(ajuste.casos);
    consulta.addBindValue(static_cast<int>(ajuste.nivel));
    // A Partida fit stores NULL weights; leePesos then never parses them.
    consulta.addBindValue(ajuste.propios() ? QVariant(aTexto(ajuste.parametros.w)) : QVariant());
    consulta.addBindValue(ajuste.perdida);
    consulta.addBindValue(ajuste.perdidaDePartida);
    return consulta.exec();
  });
}

ParametrosFsrs pesosEnUso(const std::optional<PesosGuardados>& guardados) {
  return guardados && guardados->propios() ? guardados->parametros : ParametrosFsrs{};
}

AjustadorDePesos::~AjustadorDePesos() {
  if (hilo_.joinable()) hilo_.join();
}

void AjustadorDePesos::pide(const QString& historial, const QList<Ejecucion>& enEspera, const QString& alumno) {
  // The thread stays joinable from the start of the fit until termina joins it. Any request in
  // that span is dropped, and ajustando() stays true for the whole span.
  if (hilo_.joinable()) return;
  // The arguments are captured by value because the worker uses them after pide has returned.
  hilo_ = std::thread([this, historial, enEspera, alumno] {
    const std::vector<Secuencia> secuencias =
        secuenciasDe(historiasDe(historial, enEspera, std::nullopt, std::nullopt, alumno));
    const std::optional<PesosGuardados> antes = leePesos(historial, alumno);
    bool nuevos = false;
    // When nothing is stored yet, 0 past cases is passed, so tocaAjustar asks only for
    // CasosParaIniciales.
    if (tocaAjustar(casosDeAjuste(secuencias), antes ? antes->casos : 0))
      nuevos = guardaPesos(historial, alumno, ajustaPesos(secuencias));
#ifndef __clang_analyzer__
    // The analyzer takes the call object queued here for a leak; Qt frees it once run.
    QMetaObject::invokeMethod(
        &receptor_, [this, nuevos] { termina(nuevos); }, Qt::QueuedConnection);
#endif
  });
}

// This runs on the thread that owns receptor_, through the queued call. By then the worker has
// finished its body, so the join does not block for long.
void AjustadorDePesos::termina(bool nuevos) {
  hilo_.join();
  if (nuevos && onAjustado) onAjustado();
}

}  // namespace historial
