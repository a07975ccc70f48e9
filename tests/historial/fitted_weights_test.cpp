// SPDX-License-Identifier: GPL-3.0-or-later
// Each pupil's fitted weights in a table of a real history file.

#include "historial/fitted_weights.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

using namespace historial;

namespace {

// A fresh history file holding one run on /m.jpg; it is later read back under Programa::Brisoll.
QString historiaNueva(const QTemporaryDir& dir) {
  const QString ruta = dir.filePath(QStringLiteral("historial.sqlite"));
  Historial h(ruta);
  Ejecucion e;
  e.ruta = QStringLiteral("/m.jpg");
  e.huella = huellaDe({QStringLiteral("Ebro")});
  e.aciertos = 1;
  e.porcentaje = 100;
  e.fecha = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
  e.preguntas = 1;
  e.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 1}};
  EXPECT_TRUE(h.guarda(e)) << qPrintable(h.ultimoError());
  return ruta;
}

void ejecuta(const QString& ruta, const QString& sql) {
  // A unique connection name on each call, so calls never clash; the scope closes the connection
  // before removeDatabase.
  const QString nombre = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(ruta);
    ASSERT_TRUE(db.open());
    EXPECT_TRUE(QSqlQuery(db).exec(sql)) << qPrintable(sql);
  }
  QSqlDatabase::removeDatabase(nombre);
}

// A fit that differs from the defaults in w[0] = 1.25 and w[20] = 0.3, with a loss of 0.29 below
// its starting 0.33.
Ajuste ajusteDe(int casos, NivelDeAjuste nivel) {
  Ajuste a;
  a.casos = casos;
  a.nivel = nivel;
  a.parametros.w[0] = 1.25;
  a.parametros.w[20] = 0.3;
  a.perdida = 0.29;
  a.perdidaDePartida = 0.33;
  return a;
}

TEST(PesosGuardados, EachPupilKeepsTheLastFitAndOnlySoundWeightsAreUsed) {
  QTemporaryDir dir;
  const QString ruta = historiaNueva(dir);
  EXPECT_FALSE(leePesos(ruta, QStringLiteral("Ana")).has_value());

  ASSERT_TRUE(guardaPesos(ruta, QStringLiteral("Ana"), ajusteDe(412, NivelDeAjuste::Todos)));
  // The empty pupil name is stored apart from Ana, with level Partida, so its 70 cases are kept
  // but not its weights.
  ASSERT_TRUE(guardaPesos(ruta, QString(), ajusteDe(70, NivelDeAjuste::Partida)));
  const std::optional<PesosGuardados> ana = leePesos(ruta, QStringLiteral("Ana"));
  ASSERT_TRUE(ana.has_value());
  EXPECT_EQ(ana->casos, 412);
  EXPECT_TRUE(ana->propios());
  EXPECT_EQ(ana->parametros.w, ajusteDe(412, NivelDeAjuste::Todos).parametros.w);
  EXPECT_EQ(pesosEnUso(ana).w, ana->parametros.w);
  // Weights not kept: the defaults are used, and the cases remembered for the next fit.
  const std::optional<PesosGuardados> todos = leePesos(ruta, QString());
  ASSERT_TRUE(todos.has_value());
  EXPECT_EQ(todos->casos, 70);
  EXPECT_EQ(pesosEnUso(todos).w, ParametrosFsrs::PorDefecto);

  // A later fit replaces the earlier one.
  ASSERT_TRUE(guardaPesos(ruta, QStringLiteral("Ana"), ajusteDe(900, NivelDeAjuste::Todos)));
  EXPECT_EQ(leePesos(ruta, QStringLiteral("Ana"))->casos, 900);

  // Weights out of their bounds or cut short were not written by this program.
  for (const char* pesos : {"1 2 3", "1000 1 1 1 5 1 1 0.5 1 0.5 1 1 0.1 0.5 1 0.5 2 0.5 0.5 0.5 0.5"}) {
    // "1 2 3" holds 3 weights where 21 are read; the second list has all 21 but w[0] is 1000,
    // outside its bounds, and either one makes leePesos return nothing.
    ejecuta(ruta, QStringLiteral("UPDATE pesos_ajustados SET pesos = '%1' WHERE alumno = 'Ana'").arg(pesos));
    EXPECT_FALSE(leePesos(ruta, QStringLiteral("Ana")).has_value()) << pesos;
  }
  // The runs are still there, and the history still opens.
  Historial h(ruta);
  EXPECT_EQ(h.ejecuciones(Programa::Brisoll, QStringLiteral("/m.jpg")).size(), 1);
}

TEST(PesosGuardados, NothingIsWrittenIntoANewerHistoryNorCreatedWhereNoneIs) {
  QTemporaryDir dir;
  const QString ruta = historiaNueva(dir);
  // A history one schema version newer than this program: neither writing nor reading weights is
  // done in it.
  ejecuta(ruta, QStringLiteral("PRAGMA user_version = %1").arg(Historial::VersionEsquema + 1));
  EXPECT_FALSE(guardaPesos(ruta, QStringLiteral("Ana"), ajusteDe(412, NivelDeAjuste::Todos)));
  EXPECT_FALSE(leePesos(ruta, QStringLiteral("Ana")).has_value());

  const QString ninguna = dir.filePath(QStringLiteral("no.sqlite"));
  EXPECT_FALSE(guardaPesos(ninguna, QStringLiteral("Ana"), ajusteDe(412, NivelDeAjuste::Todos)));
  // A path with no history yields a failure, and no file is made there.
  EXPECT_FALSE(QFileInfo::exists(ninguna));
}

// Pumps the event loop 50 ms at a time for up to 20 s, so the worker's result can reach this
// thread; true once it is done.
bool esperaA(const AjustadorDePesos& ajustador) {
  QElapsedTimer reloj;
  reloj.start();
  while (ajustador.ajustando() && reloj.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return !ajustador.ajustando();
}

TEST(PesosGuardados, TheWorkerFitsOnceTheCasesAllowAndAgainOnlyWhenTheyHaveDoubled) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("historial.sqlite"));
  QStringList puntos;
  for (int i = 0; i < 20; ++i) puntos.append(QStringLiteral("Punto %1").arg(i));
  {
    Historial h(ruta);
    // Twenty points on five days, two days apart: 80 cases of Ana's, none of Luis's.
    for (int dia = 0; dia < 5; ++dia) {
      Ejecucion e;
      e.ruta = QStringLiteral("/m.jpg");
      e.huella = huellaDe(puntos);
      e.alumno = QStringLiteral("Ana");
      e.fecha = QDateTime(QDate(2026, 1, 5).addDays(2 * dia), QTime(10, 0));
      for (int i = 0; i < puntos.size(); ++i) {
        // Five of every twenty answers are wrong each day, so aciertos reaches 15 and porcentaje
        // 15 * 100 / 20 = 75.
        const bool acierto = (i + dia) % 4 != 0;
        e.respuestas.append({puntos[i], acierto ? puntos[i] : QStringLiteral("otro"), acierto, i});
        e.aciertos += acierto ? 1 : 0;
      }
      e.preguntas = static_cast<int>(e.respuestas.size());
      e.porcentaje = e.aciertos * 100 / e.preguntas;
      ASSERT_TRUE(h.guarda(e)) << qPrintable(h.ultimoError());
    }
  }
  AjustadorDePesos ajustador;
  int ajustes = 0;
  ajustador.onAjustado = [&] { ++ajustes; };
  // Luis has no answers, so there is no fit: onAjustado is not called and no weights are written
  // for him.
  ajustador.pide(ruta, {}, QStringLiteral("Luis"));
  ASSERT_TRUE(esperaA(ajustador));
  EXPECT_EQ(ajustes, 0);
  EXPECT_FALSE(leePesos(ruta, QStringLiteral("Luis")).has_value());

  ajustador.pide(ruta, {}, QStringLiteral("Ana"));
  ASSERT_TRUE(esperaA(ajustador));
  // Ana's 100 answers give 80 cases, since each point's first answer has no earlier one to predict
  // from, and 80 reaches the threshold for a first fit.
  EXPECT_EQ(ajustes, 1);
  const std::optional<PesosGuardados> ana = leePesos(ruta, QStringLiteral("Ana"));
  ASSERT_TRUE(ana.has_value());
  EXPECT_EQ(ana->casos, 80);

  // The same answers again: nothing new to fit.
  ajustador.pide(ruta, {}, QStringLiteral("Ana"));
  ASSERT_TRUE(esperaA(ajustador));
  // The count is still 80, not twice the 80 of the last fit, so the worker does not fit again.
  EXPECT_EQ(ajustes, 1);
}

}  // namespace
