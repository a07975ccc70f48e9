// SPDX-License-Identifier: GPL-3.0-or-later
// One table of answer histories that the program's memory model and the lesson
// page's own copy of it must replay alike: the browser check runs the same file
// through the page. Run with BRISOLL_ESCRIBE_CASOS_FSRS set, this test writes the
// program's figures into the table instead of checking them.

#include "historial/fsrs.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace historial;

namespace {

const QDate Dia1(2026, 6, 1);

QDate dia(int numero) { return Dia1.addDays(numero - 1); }

struct Replay {
  Memoria memoria;
  int vence = 0;
  double recuerdo = 0;
};

Replay replay(const QJsonObject& caso) {
  QList<Contestacion> contestaciones;
  for (const QJsonValue r : caso.value(QStringLiteral("respuestas")).toArray()) {
    const QJsonArray a = r.toArray();
    contestaciones.append({QDateTime(dia(a[0].toInt()), QTime(a[1].toInt(), 0)), a[2].toInt() == 1});
  }
  Replay resultado;
  resultado.memoria = repite(contestaciones);
  resultado.vence = static_cast<int>(Dia1.daysTo(vence(resultado.memoria, RetencionPorDefecto))) + 1;
  resultado.recuerdo = recuerdoEl(resultado.memoria, dia(caso.value(QStringLiteral("hoy")).toInt()));
  return resultado;
}

TEST(FsrsCases, TheProgramReplaysTheSharedTable) {
  QFile archivo(QStringLiteral(BRISOLL_FSRS_CASES));
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QJsonArray casos = QJsonDocument::fromJson(archivo.readAll()).array();
  archivo.close();
  ASSERT_FALSE(casos.isEmpty());
  const bool escribe = qEnvironmentVariableIsSet("BRISOLL_ESCRIBE_CASOS_FSRS");
  QJsonArray escritos;
  for (const QJsonValue valor : casos) {
    QJsonObject caso = valor.toObject();
    const Replay r = replay(caso);
    const QString nombre = caso.value(QStringLiteral("nombre")).toString();
    if (escribe) {
      caso[QStringLiteral("estabilidad")] = r.memoria.estabilidad;
      caso[QStringLiteral("dificultad")] = r.memoria.dificultad;
      caso[QStringLiteral("vence")] = r.vence;
      caso[QStringLiteral("recuerdo")] = r.recuerdo;
      escritos.append(caso);
      continue;
    }
    EXPECT_NEAR(r.memoria.estabilidad, caso.value(QStringLiteral("estabilidad")).toDouble(-1), 1e-9)
        << qPrintable(nombre);
    EXPECT_NEAR(r.memoria.dificultad, caso.value(QStringLiteral("dificultad")).toDouble(-1), 1e-9)
        << qPrintable(nombre);
    EXPECT_EQ(r.vence, caso.value(QStringLiteral("vence")).toInt(-1)) << qPrintable(nombre);
    EXPECT_NEAR(r.recuerdo, caso.value(QStringLiteral("recuerdo")).toDouble(-1), 1e-9) << qPrintable(nombre);
  }
  if (escribe) {
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(QJsonDocument(escritos).toJson());
  }
}

}  // namespace
