// SPDX-License-Identifier: GPL-3.0-or-later
// One store of answers on real SQLite files: a history of the round before
// migrated with every run kept, the pupils' web answers counted in their own
// progress and schedule, and runs brought in keyed by picture and run.

#include "historial/stored_answers.h"
#include "tests/historial/base_de_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

using namespace historial;

namespace {

// Each test starts from a fresh temporary folder with a history built from historial_v8.sql, which
// the first Historial opened on it migrates.
class AlmacenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    QFile sql(QStringLiteral(HISTORIAL_FIXTURES "/historial_v8.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
    db.setDatabaseName(ruta);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const QString& linea : QString::fromUtf8(sql.readAll()).split(QLatin1Char('\n'))) {
      // Blank lines and "--" comments are skipped, so each statement must sit whole on one line.
      if (linea.isEmpty() || linea.startsWith(QStringLiteral("--"))) continue;
      ASSERT_TRUE(q.exec(linea)) << linea.toStdString();
    }
    q.finish();
    db.close();
    // Dropping the last handle before removeDatabase leaves no connection named "fixture" in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
  }

  // A web-page run by Ana with one wrong answer (Ebro answered Tajo); clave, picture and date vary
  // so the tests can see how an import is keyed.
  EjecucionDeAlumno deLaPagina(const QString& clave, const QString& imagen, const QDateTime& fecha) const {
    EjecucionDeAlumno a;
    a.alumno = QStringLiteral("Ana");
    a.modo = QStringLiteral("Con marcas");
    a.clave = clave;
    a.ejecucion.ruta = imagen;
    a.ejecucion.huella = QStringLiteral("H");
    a.ejecucion.fecha = fecha;
    a.ejecucion.preguntas = 1;
    a.ejecucion.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Tajo"), false, 2}};
    return a;
  }

  QTemporaryDir carpeta;
  QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
};

}  // namespace

TEST_F(AlmacenTest, AHistoryOfTheRoundBeforeKeepsEveryRunInOneStore) {
  Historial h(ruta);
  struct Caso {
    const char* alumno;
    int ejecuciones;
  };
  // Ana answered once in the program and once on the page; Luis on the page alone.
  for (const Caso& c : {Caso{"Ana", 2}, Caso{"Luis", 1}, Caso{"", 3}})
    EXPECT_EQ(h.ejecuciones(Programa::Brisoll, Rios, QString::fromUtf8(c.alumno)).size(), c.ejecuciones) << c.alumno;
  EXPECT_EQ(h.ejecuciones(Programa::Zuvovidodara, QStringLiteral("/clase/capitales.def")).size(), 1);
  EXPECT_EQ(h.alumnos(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")}));

  const QList<EjecucionDeAlumno> clase = h.ejecucionesDeAlumnos(Rios, QStringLiteral("H"));
  ASSERT_EQ(clase.size(), 2) << "the class window reads the same store";
  EXPECT_EQ(clase[0].alumno, QStringLiteral("Ana"));
  EXPECT_EQ(clase[0].clave, QStringLiteral("CLAVE-ANA"));
  ASSERT_EQ(clase[1].ejecucion.respuestas.size(), 2);
  EXPECT_EQ(clase[1].ejecucion.respuestas[1].respuesta, QStringLiteral("Ebro"));

  EXPECT_EQ(valor(ruta, QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  EXPECT_EQ(valor(ruta, QStringLiteral("SELECT COUNT(*) FROM respuesta")).toInt(), 7);
  // No table whose name matches alumno_% is left after migration.
  EXPECT_FALSE(valor(ruta, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'alumno_%'")).toBool());

  // Ana's schedule counts her answers of both origins, in the order given.
  const Historias suyas = historiasDe(h, Programa::Brisoll, Rios, QStringLiteral("Ana"));
  // Ebro's two answers are in order: first the miss in the program, then the right answer on the
  // page.
  const QList<Contestacion> ebro = suyas.value({Programa::Brisoll, Rios, QStringLiteral("Ebro"), ModoConMarcas});
  ASSERT_EQ(ebro.size(), 2);
  EXPECT_FALSE(ebro[0].acierto) << "in the program, on the 30th";
  EXPECT_TRUE(ebro[1].acierto) << "on the page, on the 1st";
  EXPECT_EQ(historiasDe(h, Programa::Brisoll, Rios, QStringLiteral("Luis")).size(), 2);
}

TEST_F(AlmacenTest, EachRunBroughtInIsNewAgainOrRefusedWithItsReason) {
  Historial h(ruta);
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
  const QString copia = QStringLiteral("/otra/carpeta/Rios.gif");
  // 23:30 at UTC-1 on 31 December 9999 is 00:30 on 1 January 10000 in UTC, which import refuses as
  // FechaNoValida.
  QDateTime lejana(QDate(9999, 12, 31), QTime(23, 30), QTimeZone(-3600));  // the year 10000 in UTC
  const QList<EjecucionDeAlumno> ofrecidas = {
      deLaPagina(QStringLiteral("CLAVE-ANA"), Rios, ayer),
      // The same results file for a copy of the lesson in another folder.
      deLaPagina(QStringLiteral("CLAVE-ANA"), copia, ayer),
      deLaPagina(QStringLiteral("NUEVA"), Rios, lejana),
      deLaPagina(QStringLiteral("NUEVA"), Rios, ayer),
  };
  const std::optional<QList<Importada>> hechas = h.importa(ofrecidas);
  ASSERT_TRUE(hechas) << h.ultimoError().toStdString();
  ASSERT_EQ(hechas->size(), 4);
  using E = Importada::Estado;
  // The first offer has the same key and picture as the fixture's run, so it is Repetida; the
  // second differs only in picture, so it is Nueva: runs are keyed by picture and key.
  EXPECT_EQ(hechas->at(0).estado, E::Repetida);
  EXPECT_EQ(hechas->at(1).estado, E::Nueva);
  EXPECT_EQ(hechas->at(2).estado, E::FechaNoValida);
  // The same key NUEVA is taken here, since the refused third run was not stored.
  EXPECT_EQ(hechas->at(3).estado, E::Nueva);
  EXPECT_EQ(h.ejecucionesDeAlumnos(copia, QStringLiteral("H")).size(), 1);
  // The fixture's two runs plus the fourth offer.
  EXPECT_EQ(h.ejecucionesDeAlumnos(Rios, QStringLiteral("H")).size(), 3);
  // The refused date was not written as an empty date.
  EXPECT_EQ(valor(ruta, QStringLiteral("SELECT COUNT(*) FROM ejecucion WHERE fecha = ''")).toInt(), 0);
}
