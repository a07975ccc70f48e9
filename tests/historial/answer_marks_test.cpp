// SPDX-License-Identifier: GPL-3.0-or-later
// The two marks of the store on real SQLite files: an answer given as "No lo sé"
// and a run left part-way, on a history of the round before migrated with every
// run kept, stored, read back, waiting for a locked history and brought in.

#include "historial/stored_answers.h"
#include "tests/historial/base_de_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <functional>

using namespace historial;

namespace {

// The quiz path the Zuvovidodara runs are stored under; the fixture's own Zuvovidodara run sits
// under this path too, so a run stored here is read back beside it and the tests expect two.
const QString Capitales = QStringLiteral("/clase/capitales.def");

// Runs each line of `archivo` on its own connection; false at the first refused.
bool ejecutaLineas(const QString& ruta, const QStringList& lineas) {
  bool bien = true;
  {
    // The connection and query live in this inner scope so both are gone before removeDatabase is
    // called under the same name; the fixed name "marcas" means two calls must not overlap.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("marcas"));
    db.setDatabaseName(ruta);
    bien = db.open();
    QSqlQuery q(db);
    for (const QString& linea : lineas) {
      // A failed open leaves bien false and stops the loop before any line runs; after the first
      // refused line the next pass breaks, so no later line is tried.
      if (!bien) break;
      // Blank lines and "--" comments are skipped, so each statement of the fixture file must sit
      // whole on one line.
      if (linea.isEmpty() || linea.startsWith(QStringLiteral("--"))) continue;
      bien = q.exec(linea);
    }
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("marcas"));
  return bien;
}

// A quiz of three terms: one right, one wrong, one "No lo sé".
Ejecucion conLasTres(bool terminada, const QDateTime& fecha) {
  // One right answer of three gives aciertos 1 and porcentaje 33 (1 * 100 / 3 in whole numbers).
  Ejecucion e;
  e.programa = Programa::Zuvovidodara;
  e.ruta = Capitales;
  e.huella = QStringLiteral("G");
  e.fecha = fecha;
  e.preguntas = 3;
  e.aciertos = 1;
  e.porcentaje = 33;
  e.segundos = 11;
  // An empty, wrong answer like the ones older histories hold; only the noLoSabia flag set below
  // tells it apart as "No lo sé".
  Respuesta noLoSe{QStringLiteral("Italia"), QString(), false, 11};
  noLoSe.noLoSabia = true;
  e.respuestas = {{QStringLiteral("Francia"), QStringLiteral("Paris"), true, 4},
                  {QStringLiteral("Suecia"), QStringLiteral("Oslo"), false, 8},
                  noLoSe};
  e.terminada = terminada;
  return e;
}

// Each test starts from a fresh temporary folder with a history built from historial_v9.sql;
// opening a Historial on it brings it to VersionEsquema, as the first test checks.
class MarcasTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    QFile sql(QStringLiteral(HISTORIAL_FIXTURES "/historial_v9.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    // An ASSERT in SetUp ends the test before its body when any fixture line is refused.
    ASSERT_TRUE(ejecutaLineas(ruta, QString::fromUtf8(sql.readAll()).split(QLatin1Char('\n'))));
  }

  QTemporaryDir carpeta;
  QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  // A run dated a day back; the import test elsewhere in these tests refuses a date past the year
  // 9999.
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
};

}  // namespace

TEST_F(MarcasTest, AHistoryOfTheRoundBeforeKeepsEveryRunWhole) {
  Historial h(ruta);
  const QList<Ejecucion> rios = h.ejecuciones(Programa::Brisoll, Rios);
  ASSERT_EQ(rios.size(), 2);
  EXPECT_EQ(rios[1].modo, QStringLiteral("Mapa mudo"));
  EXPECT_EQ(rios[1].alumno, QStringLiteral("Luis"));
  const QList<Ejecucion> capitales = h.ejecuciones(Programa::Zuvovidodara, Capitales);
  ASSERT_EQ(capitales.size(), 1);
  EXPECT_EQ(capitales[0].tanda, Tanda::Repaso);
  for (const Ejecucion& e : rios + capitales) EXPECT_TRUE(e.terminada) << "every older run was finished";

  // The migrated file itself still holds every row and value: 3 runs, 6 answers, distances summing
  // to 11.5.
  EXPECT_EQ(valor(ruta, QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  EXPECT_EQ(valor(ruta, QStringLiteral("SELECT COUNT(*) FROM ejecucion")).toInt(), 3);
  EXPECT_EQ(valor(ruta, QStringLiteral("SELECT COUNT(*) FROM respuesta")).toInt(), 6);
  EXPECT_EQ(valor(ruta, QStringLiteral("SELECT SUM(distancia) FROM respuesta")).toDouble(), 11.5);
  // An empty answer of before was a wrong one: nobody could say "No lo sé" then.
  const QList<Balance> balances = h.balances(Programa::Zuvovidodara, Capitales);
  ASSERT_EQ(balances.size(), 2);
  EXPECT_EQ(balances[0].pregunta, QStringLiteral("Italia"));
  EXPECT_EQ(balances[0].fallos, 1);
  EXPECT_EQ(balances[0].noLoSabia, 0);

  // The class view of the rivers picture with fingerprint "H" holds Luis's run from the fixture,
  // keyed CLAVE-LUIS.
  const QList<EjecucionDeAlumno> clase = h.ejecucionesDeAlumnos(Rios, QStringLiteral("H"));
  ASSERT_EQ(clase.size(), 1);
  EXPECT_EQ(clase[0].clave, QStringLiteral("CLAVE-LUIS"));
  EXPECT_TRUE(clase[0].ejecucion.terminada);
}

// Two ways of storing times finished or left part-way gives four cases, each on its own copy of
// the fixture so no case sees another's run.
TEST_F(MarcasTest, NoLoSeAndARunLeftPartWayAreStoredAndReadBackWherever) {
  struct Caso {
    const char* nombre;
    // Stores the run in `r`, directly or through the waiting file.
    std::function<void(const QString& r, const Ejecucion& e)> guarda;
  };
  const Caso casos[] = {
      {"stored at once", [](const QString& r, const Ejecucion& e) { ASSERT_TRUE(Historial(r).guarda(e)); }},
      {"kept waiting while the history was locked, stored at the next start",
       [](const QString& r, const Ejecucion& e) {
         {
           // A second connection holds an exclusive transaction, so the Historial's write fails
           // and the run is kept waiting.
           QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cerrojo"));
           otra.setDatabaseName(r);
           ASSERT_TRUE(otra.open());
           QSqlQuery cerrojo(otra);
           ASSERT_TRUE(cerrojo.exec(QStringLiteral("BEGIN EXCLUSIVE")));
           {
             // h is destroyed while the lock is still held, so its run is left for the next
             // session rather than written here.
             Historial h(r);
             EXPECT_FALSE(h.guarda(e));
             // Still read from memory with its marks while it waits.
             const QList<Ejecucion> enMemoria = h.ejecuciones(Programa::Zuvovidodara, Capitales);
             ASSERT_FALSE(enMemoria.isEmpty());
             EXPECT_EQ(enMemoria.last().terminada, e.terminada);
           }
           ASSERT_TRUE(cerrojo.exec(QStringLiteral("COMMIT")));
           cerrojo.finish();
           otra.close();
         }
         QSqlDatabase::removeDatabase(QStringLiteral("cerrojo"));
         // After COMMIT a new Historial brings in the one waiting run and leaves none pending.
         Historial siguiente(r);
         EXPECT_EQ(siguiente.recogeEsperaDeSesionAnterior(), 1);
         EXPECT_EQ(siguiente.pendientes(), 0);
       }},
  };
  for (const Caso& caso : casos) {
    for (const bool terminada : {true, false}) {
      SCOPED_TRACE(std::string(caso.nombre) + (terminada ? ", finished" : ", left part-way"));
      QTemporaryDir dir;
      const QString r = dir.filePath(QStringLiteral("historial.sqlite"));
      // A copy of the fixture file as SetUp wrote it; the first Historial opened on the copy
      // migrates it.
      ASSERT_TRUE(QFile::copy(ruta, r));
      caso.guarda(r, conLasTres(terminada, ayer));

      Historial h(r);
      const QList<Ejecucion> runs = h.ejecuciones(Programa::Zuvovidodara, Capitales);
      ASSERT_EQ(runs.size(), 2) << "the older run kept";
      EXPECT_TRUE(runs[0].terminada);
      EXPECT_EQ(runs[1].terminada, terminada);
      EXPECT_EQ(runs[1].aciertos, 1) << "the score as the quiz counted it";

      const QList<Balance> balances = h.balances(Programa::Zuvovidodara, Capitales);
      const auto de = [&](const QString& pregunta) {
        return *std::find_if(balances.begin(), balances.end(),
                             [&](const Balance& b) { return b.pregunta == pregunta; });
      };
      // Italia counts two misses, the fixture's empty answer and the new "No lo sé", but only the
      // new one is marked noLoSabia.
      EXPECT_EQ(de(QStringLiteral("Italia")).fallos, 2) << "the earlier empty answer and the \"No lo sé\"";
      EXPECT_EQ(de(QStringLiteral("Italia")).noLoSabia, 1);
      EXPECT_EQ(de(QStringLiteral("Suecia")).fallos, 1);
      EXPECT_EQ(de(QStringLiteral("Suecia")).noLoSabia, 0) << "a wrong answer is no \"No lo sé\"";

      // For the schedule "No lo sé" is "Again", and a run left part-way counts.
      const Historias historias = historiasDe(h, Programa::Zuvovidodara, Capitales);
      const QList<Contestacion> italia =
          historias.value({Programa::Zuvovidodara, Capitales, QStringLiteral("Italia"), ModoConMarcas});
      // The new answer is the second in Italia's history and reads as a miss whether or not the
      // run was finished.
      ASSERT_EQ(italia.size(), 2);
      EXPECT_FALSE(italia[1].acierto);
      EXPECT_EQ(historias.value({Programa::Zuvovidodara, Capitales, QStringLiteral("Suecia"), ModoConMarcas}).size(),
                1);
      // The mark is stored in the file's own respuesta table, on exactly one row, not kept in
      // memory only.
      EXPECT_EQ(valor(r, QStringLiteral("SELECT COUNT(*) FROM respuesta WHERE nolosabia <> 0")).toInt(), 1);
    }
  }
}

// A pupil's run from the web page with a wrong answer and then a "No lo sé" is imported; the class
// view then holds the fixture's run and this one, each answer keeping its own mark in order.
TEST_F(MarcasTest, APupilsNoLoSeBroughtInStaysMarkedForTheClass) {
  Historial h(ruta);
  EjecucionDeAlumno a;
  a.alumno = QStringLiteral("Ana");
  a.modo = QStringLiteral("Con marcas");
  a.clave = QStringLiteral("CLAVE-ANA");
  a.ejecucion.ruta = Rios;
  a.ejecucion.huella = QStringLiteral("H");
  a.ejecucion.fecha = ayer;
  a.ejecucion.preguntas = 2;
  Respuesta noLoSe{QStringLiteral("Tajo"), QString(), false, 6};
  noLoSe.noLoSabia = true;
  a.ejecucion.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Tajo"), false, 2}, noLoSe};
  // An empty optional means the import failed as a whole, with the reason in ultimoError;
  // otherwise there is one status per run offered.
  const std::optional<QList<Importada>> hecho = h.importa({a});
  ASSERT_TRUE(hecho.has_value()) << h.ultimoError().toStdString();
  // value(0) yields a default Importada when the list is empty, so the messages can be printed
  // either way.
  ASSERT_EQ(hecho->value(0).estado, Importada::Estado::Nueva) << hecho->value(0).motivo.toStdString();
  const QList<EjecucionDeAlumno> clase = h.ejecucionesDeAlumnos(Rios, QStringLiteral("H"));
  ASSERT_EQ(clase.size(), 2);
  ASSERT_EQ(clase[1].ejecucion.respuestas.size(), 2);
  EXPECT_FALSE(clase[1].ejecucion.respuestas[0].noLoSabia);
  EXPECT_TRUE(clase[1].ejecucion.respuestas[1].noLoSabia);
}
