// SPDX-License-Identifier: GPL-3.0-or-later
// The history database on real SQLite files in a temporary folder: its schema and
// migration, a stored run read back, and the databases that cannot be written.

#include "historial/history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <barrier>
#include <thread>

using namespace historial;

namespace {

// Builds a run of three questions with one right answer, 33 being 1 of 3 in whole percent. One
// question name carries a quote, a semicolon and SQL words, so storing and filtering are tried on
// text that would break a statement built by pasting.
Ejecucion ejecucionDePrueba(const QString& ruta, const QDateTime& fecha) {
  Ejecucion e;
  e.programa = Programa::Brisoll;
  e.ruta = ruta;
  // The fingerprint is made from the same three names the answers use, so a stored run and its
  // answers agree on the question set.
  e.huella = huellaDe({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("O'Higgins; DROP TABLE x")});
  e.fecha = fecha;
  e.preguntas = 3;
  e.aciertos = 1;
  e.porcentaje = 33;
  e.segundos = 12;
  // Each answer is question, answer given, whether it was right, and a second. The seconds rise 3,
  // 7, 12 and end at the run's 12 seconds. Only the first answer is right, matching one right
  // answer out of three. The last answer holds double quotes, so both quote kinds must come back
  // unchanged.
  e.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 3},
                  {QStringLiteral("Tajo"), QStringLiteral("O'Higgins; DROP TABLE x"), false, 7},
                  {QStringLiteral("O'Higgins; DROP TABLE x"), QStringLiteral("Río \"Ebro\""), false, 12}};
  return e;
}

// A second connection of its own, as the other program would hold.
class OtraConexion {
 public:
  // Registers a connection named "otra" in Qt's registry and opens the file. The result of open is
  // not checked, so a failed open shows up later as failing queries or an empty valor. Qt keys
  // connections by name, so each test keeps at most one of these alive at a time.
  explicit OtraConexion(const QString& ruta) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db.setDatabaseName(ruta);
    db.open();
  }
  // database(name, false) fetches the connection without reopening it before it is closed and
  // removed. Queries taken from consulta() are declared after the object in every test, so they
  // are destroyed before this removal runs.
  ~OtraConexion() {
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  // Copying is forbidden because a copy's destructor would close and remove the one named
  // connection the original still uses.
  OtraConexion(const OtraConexion&) = delete;
  OtraConexion& operator=(const OtraConexion&) = delete;
  // Passing false means a connection that failed to open is not retried here; the query simply
  // fails.
  QSqlQuery consulta() const { return QSqlQuery(QSqlDatabase::database(nombre_, false)); }
  // Returns the first column of the first row, or an invalid QVariant when the statement fails or
  // yields no row. An invalid value's toInt() is 0, so callers comparing counts see 0 on failure
  // rather than an error.
  QVariant valor(const QString& orden) const {
    QSqlQuery q = consulta();
    if (!q.exec(orden) || !q.next()) return {};
    return q.value(0);
  }

 private:
  QString nombre_ = QStringLiteral("otra");
};

// Each test gets a fresh temporary folder, so the databases, the waiting files and any links never
// leak from one test into the next.
class HistorialTest : public testing::Test {
 protected:
  void SetUp() override {
    // Test mode sends QStandardPaths to test locations, so anything built on the default data
    // folder stays out of the user's own folders, as checked by the default-file test.
    QStandardPaths::setTestModeEnabled(true);
    // Asserting in SetUp stops the test when the temporary folder could not be made, before any
    // path built from it is used.
    ASSERT_TRUE(carpeta.isValid());
  }
  // The default name is the usual history; other names give independent databases in the same
  // folder, as the race test needs.
  QString ruta(const QString& nombre = QStringLiteral("historial.sqlite")) const { return carpeta.filePath(nombre); }
  QTemporaryDir carpeta;
  // Taken once per fixture from the clock. Tests add seconds or minutes to it so their runs have a
  // known date order.
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
};

// The block closes the history before the second connection reads, so the schema it made is
// committed and visible.
TEST_F(HistorialTest, AnEmptyFileGetsTheWholeSchema) {
  {
    Historial historial(ruta());
    // Reading from a brand-new file already finds the schema in place and returns no runs.
    EXPECT_TRUE(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/x.jpg")).isEmpty());
  }
  OtraConexion otra(ruta());
  EXPECT_EQ(otra.valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  // sqlite_master lists tables and indexes alike, so these four names count two tables and two
  // indexes together.
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                      "('ejecucion', 'respuesta', 'ejecucion_por_archivo', 'respuesta_por_ejecucion')"))
                .toInt(),
            4);
}

// Builds by hand a version-1 file: only the first columns, one run stored with program number 1,
// 50 percent and a UTC date written as text.
TEST_F(HistorialTest, AFirstVersionDatabaseIsMigratedAndKeepsItsRuns) {
  {
    OtraConexion otra(ruta());
    QSqlQuery q = otra.consulta();
    for (const char* orden :
         {"CREATE TABLE ejecucion (id INTEGER PRIMARY KEY, programa INTEGER NOT NULL, ruta TEXT NOT NULL, "
          "huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, aciertos INTEGER NOT NULL, "
          "porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL)",
          "CREATE TABLE respuesta (ejecucion INTEGER NOT NULL, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, "
          "respuesta TEXT NOT NULL, acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, "
          "PRIMARY KEY (ejecucion, orden))",
          "INSERT INTO ejecucion VALUES (1, 1, '/g.def', 'h', '2026-01-02T10:00:00.000Z', 2, 1, 50, 9)",
          "PRAGMA user_version = 1"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(orden)));
  }
  Historial historial(ruta());
  // The row stored with program 1 is asked for as Zuvovidodara, so the test ties the stored number
  // 1 to that program. Program 0 reads as Brisoll in the test further down.
  const QList<Ejecucion> ejecuciones = historial.ejecuciones(Programa::Zuvovidodara, QStringLiteral("/g.def"));
  ASSERT_EQ(ejecuciones.size(), 1);
  EXPECT_EQ(ejecuciones[0].porcentaje, 50);
  // Both sides are compared in UTC, so the local time zone of the machine running the test cannot
  // change the result.
  EXPECT_EQ(ejecuciones[0].fecha.toUTC(), QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
  // A run from before the tanda column reads as having asked every question.
  EXPECT_EQ(ejecuciones[0].tanda, Tanda::Completa);
  OtraConexion otra(ruta());
  EXPECT_EQ(otra.valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  // After migration three indexes exist. That is one more name than the fresh-schema check looks
  // for, so that check alone does not cover respuesta_en_orden. The QVariant is compared directly
  // with the integer 3.
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                      "('ejecucion_por_archivo', 'respuesta_por_ejecucion', 'respuesta_en_orden')")),
            3);
}

TEST_F(HistorialTest, ARunIsStoredWithEveryAnswerAsGiven) {
  const Ejecucion e = ejecucionDePrueba(QStringLiteral("/mapas/España.jpg"), ayer);
  {
    Historial historial(ruta());
    // On failure the history's own error text is printed with the assertion.
    ASSERT_TRUE(historial.guarda(e)) << historial.ultimoError().toStdString();
    // After a write that succeeded, nothing waits and the user has nothing to be told.
    EXPECT_EQ(historial.pendientes(), 0);
    EXPECT_FALSE(historial.tocaAvisar());
  }
  Historial historial(ruta());
  const QList<Ejecucion> leidas = historial.ejecuciones(Programa::Brisoll, e.ruta);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].huella, e.huella);
  // Compared as milliseconds since the epoch, so a different time-zone representation on read does
  // not fail it. The clock value includes milliseconds, so the test also needs them kept.
  EXPECT_EQ(leidas[0].fecha.toMSecsSinceEpoch(), e.fecha.toMSecsSinceEpoch());
  EXPECT_EQ(leidas[0].preguntas, 3);
  EXPECT_EQ(leidas[0].aciertos, 1);
  EXPECT_EQ(leidas[0].porcentaje, 33);
  EXPECT_EQ(leidas[0].segundos, 12);
  // The same file in the other program is another history.
  EXPECT_TRUE(historial.ejecuciones(Programa::Zuvovidodara, e.ruta).isEmpty());

  // A connection of its own reads the raw rows, checking that the stored text is byte for byte
  // what was given, quotes and all, rather than only what Historial hands back.
  OtraConexion otra(ruta());
  QSqlQuery q = otra.consulta();
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT pregunta, respuesta, acierto, segundo FROM respuesta ORDER BY orden")));
  for (const Respuesta& r : e.respuestas) {
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), r.pregunta);
    EXPECT_EQ(q.value(1).toString(), r.respuesta);
    EXPECT_EQ(q.value(2).toBool(), r.acierto);
    EXPECT_EQ(q.value(3).toInt(), r.segundo);
  }
  // Exactly three answer rows: none was stored twice.
  EXPECT_FALSE(q.next());

  // One balance for each distinct question of the run, so three. The test expects the question
  // answered right, with no misses, last and the first one with one miss.
  const QList<Balance> balances = historial.balances(Programa::Brisoll, e.ruta);
  ASSERT_EQ(balances.size(), 3);
  EXPECT_EQ(balances.last().pregunta, QStringLiteral("Ebro"));
  EXPECT_EQ(balances.last().fallos, 0);
  EXPECT_EQ(balances[0].fallos, 1);
}

// Runs stored before the ways of asking were told apart keep their answers and read
// as the test with markers; a new run keeps its way, and a blank map its distances.
TEST_F(HistorialTest, EachRunKeepsItsWayOfAskingAndOlderRunsAskedWithMarkers) {
  {
    // A version-1 file holding a Brisoll run (program 0) with one right answer, from before the
    // way of asking was stored.
    OtraConexion otra(ruta());
    QSqlQuery q = otra.consulta();
    for (const char* orden :
         {"CREATE TABLE ejecucion (id INTEGER PRIMARY KEY, programa INTEGER NOT NULL, ruta TEXT NOT NULL, "
          "huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, aciertos INTEGER NOT NULL, "
          "porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL)",
          "CREATE TABLE respuesta (ejecucion INTEGER NOT NULL, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, "
          "respuesta TEXT NOT NULL, acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, "
          "PRIMARY KEY (ejecucion, orden))",
          "INSERT INTO ejecucion VALUES (1, 0, '/m.jpg', 'h', '2026-01-02T10:00:00.000Z', 1, 1, 100, 4)",
          "INSERT INTO respuesta VALUES (1, 0, 'Ebro', 'Ebro', 1, 4)", "PRAGMA user_version = 1"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(orden)));
  }
  Ejecucion mapa = ejecucionDePrueba(QStringLiteral("/m.jpg"), QDateTime::currentDateTime());
  // Only the first answer gets a distance, so the second must read back as NULL rather than zero.
  mapa.modo = QStringLiteral("Mapa mudo");
  mapa.respuestas[0].distancia = 12.5;
  {
    Historial historial(ruta());
    ASSERT_TRUE(historial.guarda(mapa)) << historial.ultimoError().toStdString();
    const QList<Ejecucion> leidas = historial.ejecuciones(Programa::Brisoll, QStringLiteral("/m.jpg"));
    ASSERT_EQ(leidas.size(), 2);
    // The migrated run has no stored way of asking and reads as the test with markers; the new run
    // keeps the one it was given.
    EXPECT_EQ(leidas[0].modo, QStringLiteral("Con marcas"));
    EXPECT_EQ(leidas[0].porcentaje, 100);
    EXPECT_EQ(leidas[1].modo, QStringLiteral("Mapa mudo"));
  }
  OtraConexion otra(ruta());
  // Migration kept the old run's single answer row.
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM respuesta WHERE ejecucion = 1")).toInt(), 1);
  QSqlQuery q = otra.consulta();
  // Ordered by orden, so the first value is the first answer's distance, 12.5, and the second is
  // the unset one.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT distancia FROM respuesta WHERE ejecucion = 2 ORDER BY orden")));
  ASSERT_TRUE(q.next());
  EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 12.5);
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(q.value(0).isNull()) << "an answer with no distance stores none";
}

// Three runs a minute apart, each with a different kind, so the read order matches i.
TEST_F(HistorialTest, EachRunKeepsWhetherItAskedEveryQuestionOrSome) {
  const QString archivo = QStringLiteral("/mapas/mundo.jpg");
  const Tanda tandas[] = {Tanda::Completa, Tanda::RepetirFallos, Tanda::Repaso};
  {
    Historial historial(ruta());
    for (int i = 0; i < 3; ++i) {
      Ejecucion e = ejecucionDePrueba(archivo, ayer.addSecs(60 * i));
      e.tanda = tandas[i];
      ASSERT_TRUE(historial.guarda(e)) << historial.ultimoError().toStdString();
    }
  }
  {
    // A kind a newer program stored is read as some questions, never as all.
    OtraConexion otra(ruta());
    // Row 3 is the third run stored, which was Repaso. After 7 is written over it, the check below
    // expects an unknown value to read as Repaso, never as Completa.
    ASSERT_TRUE(otra.consulta().exec(QStringLiteral("UPDATE ejecucion SET tanda = 7 WHERE id = 3")));
  }
  Historial historial(ruta());
  const QList<Ejecucion> leidas = historial.ejecuciones(Programa::Brisoll, archivo);
  ASSERT_EQ(leidas.size(), 3);
  EXPECT_EQ(leidas[0].tanda, Tanda::Completa);
  EXPECT_EQ(leidas[1].tanda, Tanda::RepetirFallos);
  EXPECT_EQ(leidas[2].tanda, Tanda::Repaso);
}

// Four runs on the world map (Ana, the quoted name, no name, Ana again) and one on another picture
// by Zoe. Their right-answer counts differ, so the list of counts read back shows which runs a
// filter let through.
TEST_F(HistorialTest, EachPupilSeesOnlyTheirOwnRunsAndNoNameSeesEveryone) {
  const QString mapa = QStringLiteral("/mapas/mundo.jpg");
  const QString otro = QStringLiteral("/mapas/rios.jpg");
  const QString comillas = QStringLiteral("O'Higgins \"Bernardo\"; DROP TABLE ejecucion; --");
  struct Guardada {
    QString archivo;
    QString alumno;
    // Set by hand, apart from the answers: every run keeps the same three answers with one right,
    // so the balances count runs, not these figures.
    int aciertos;  // of the three questions
  };
  const Guardada guardadas[] = {{mapa, QStringLiteral("Ana"), 1},
                                {mapa, comillas, 2},
                                {mapa, QString(), 3},
                                {mapa, QStringLiteral("Ana"), 3},
                                {otro, QStringLiteral("Zoe"), 0}};
  Historial historial(ruta());
  for (int i = 0; i < 5; ++i) {
    Ejecucion e = ejecucionDePrueba(guardadas[i].archivo, ayer.addSecs(60 * i));
    e.alumno = guardadas[i].alumno;
    e.aciertos = guardadas[i].aciertos;
    ASSERT_TRUE(historial.guarda(e)) << historial.ultimoError().toStdString();
  }
  struct Caso {
    const char* nombre;
    QString alumno;
    QList<int> aciertos;  // of the runs on the world map, in date order
    int vecesEbro;
  };
  // With no name all four world-map runs come back in date order, and Ebro was asked four times.
  // Ana's filter gives her two runs and two askings. A name differing only in case, or a pupil
  // with no runs on this picture, gives none.
  const Caso casos[] = {
      {"no name is everyone", QString(), {1, 2, 3, 3}, 4},
      {"one pupil's runs alone", QStringLiteral("Ana"), {1, 3}, 2},
      {"a name with quotes is just a name", comillas, {2}, 1},
      {"a name that only differs in case is another pupil", QStringLiteral("ana"), {}, 0},
      {"a pupil who practised on another picture", QStringLiteral("Zoe"), {}, 0},
  };
  for (const Caso& c : casos) {
    QList<int> aciertos;
    for (const Ejecucion& e : historial.ejecuciones(Programa::Brisoll, mapa, c.alumno)) {
      aciertos.append(e.aciertos);
      // With no filter the runs belong to different pupils, so the name is only checked when a
      // pupil was asked for.
      if (!c.alumno.isEmpty()) {
        EXPECT_EQ(e.alumno, c.alumno) << c.nombre;
      }
    }
    EXPECT_EQ(aciertos, c.aciertos) << c.nombre;
    int vecesEbro = 0;
    // Ebro is asked once in every run, so its veces equals the number of runs the filter kept. A
    // missing balance leaves the count at 0.
    for (const Balance& b : historial.balances(Programa::Brisoll, mapa, c.alumno))
      if (b.pregunta == QStringLiteral("Ebro")) vecesEbro = b.veces;
    EXPECT_EQ(vecesEbro, c.vecesEbro) << c.nombre;
  }
  // Named pupils only, each once, with the nameless run left out. Stored order and sorted order
  // agree here, so the test does not tell which one alumnos follows.
  EXPECT_EQ(historial.alumnos(), (QStringList{QStringLiteral("Ana"), comillas, QStringLiteral("Zoe")}));
  OtraConexion otra(ruta());
  // Still five rows: the quoted name, stored and used as a filter, changed nothing in the table.
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM ejecucion")).toInt(), 5) << "no name ran as SQL";
}

// One run stored, then another connection holds an exclusive lock, so Luis's run cannot be written
// and waits in memory. The filters below must treat that waiting run like a stored one: Luis sees
// one run, Eva none, no name sees both, and Luis is listed as a pupil.
TEST_F(HistorialTest, RunsWaitingInMemoryFollowThePupilToo) {
  const QString mapa = QStringLiteral("/mapas/mundo.jpg");
  Historial historial(ruta());
  ASSERT_TRUE(historial.guarda(ejecucionDePrueba(mapa, ayer)));
  OtraConexion otra(ruta());
  ASSERT_TRUE(otra.consulta().exec(QStringLiteral("BEGIN EXCLUSIVE")));
  Ejecucion deLuis = ejecucionDePrueba(mapa, ayer.addSecs(60));
  deLuis.alumno = QStringLiteral("Luis");
  EXPECT_FALSE(historial.guarda(deLuis));
  ASSERT_EQ(historial.pendientes(), 1);
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, mapa, QStringLiteral("Luis")).size(), 1);
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, mapa, QStringLiteral("Eva")).size(), 0);
  EXPECT_TRUE(historial.balances(Programa::Brisoll, mapa, QStringLiteral("Eva")).isEmpty());
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, mapa).size(), 2);
  EXPECT_TRUE(historial.alumnos().contains(QStringLiteral("Luis")));
  // Releases the lock before the test ends. otra was declared after historial, so it is closed
  // first.
  ASSERT_TRUE(otra.consulta().exec(QStringLiteral("ROLLBACK")));
}

// Stores two nameless runs with the current schema, then strips the file back to the version-7
// layout and makes it read-only. A non-root child must still read every run with none attributed
// to a pupil. The parent then writes a named run, which must migrate the file to the current
// version.
TEST_F(HistorialTest, AHistoryFromBeforePupilsWereNamedKeepsEveryRunAndReadOnlyFallsBack) {
  const QString solo = carpeta.filePath(QStringLiteral("compartida"));
  ASSERT_TRUE(QDir().mkpath(solo));
  const QString r = solo + QStringLiteral("/historial.sqlite");
  const QString mapa = QStringLiteral("/a.jpg");
  {
    Historial historial(r);
    ASSERT_TRUE(historial.guarda(ejecucionDePrueba(mapa, ayer)));
    ASSERT_TRUE(historial.guarda(ejecucionDePrueba(mapa, ayer.addSecs(60))));
  }
  {
    // Taken back to what the program before the pupils' names left behind.
    OtraConexion otra(r);
    for (const char* orden :
         {"ALTER TABLE respuesta DROP COLUMN nolosabia", "ALTER TABLE ejecucion DROP COLUMN terminada",
          "DROP INDEX ejecucion_importada", "ALTER TABLE ejecucion DROP COLUMN importada",
          "ALTER TABLE ejecucion DROP COLUMN clave", "ALTER TABLE ejecucion DROP COLUMN origen",
          "CREATE TABLE alumno_ejecucion (id INTEGER PRIMARY KEY, clave TEXT NOT NULL UNIQUE, alumno TEXT NOT NULL, "
          "modo TEXT NOT NULL, ruta TEXT NOT NULL, huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT "
          "NULL, aciertos INTEGER NOT NULL, porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL, importada TEXT NOT "
          "NULL)",
          "CREATE TABLE alumno_respuesta (ejecucion INTEGER NOT NULL, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, "
          "respuesta TEXT NOT NULL, acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, PRIMARY KEY (ejecucion, "
          "orden))",
          "DROP INDEX ejecucion_por_alumno", "ALTER TABLE ejecucion DROP COLUMN alumno", "PRAGMA user_version = 7",
          "PRAGMA journal_mode = DELETE"})
      ASSERT_TRUE(otra.consulta().exec(QString::fromLatin1(orden))) << orden;
  }
  // The enclosing folder is kept open to all, the history is made read-only, and its folder loses
  // write permission, so no journal, log or waiting file can be created beside it.
  ASSERT_EQ(chmod(QFile::encodeName(carpeta.path()).constData(), 0755), 0);
  ASSERT_EQ(chmod(QFile::encodeName(r).constData(), 0444), 0);
  ASSERT_EQ(chmod(QFile::encodeName(solo).constData(), 0555), 0);
  // The child drops privileges without affecting the test process and reports through its exit
  // status, since assertions made in the child would not reach the parent.
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // When running as root, the group is switched before the user, since after giving up root the
    // group could no longer be changed. Status 100 marks a switch that failed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    Historial historial(r);
    const bool todas = historial.ejecuciones(Programa::Brisoll, mapa).size() == 2 &&
                       historial.balances(Programa::Brisoll, mapa).size() == 3;
    const bool ningunaDeAna = historial.ejecuciones(Programa::Brisoll, mapa, QStringLiteral("Ana")).isEmpty() &&
                              historial.balances(Programa::Brisoll, mapa, QStringLiteral("Ana")).isEmpty();
    // _exit ends the child without running destructors, so the child's copy of the fixture does
    // not delete the temporary folder the parent still uses.
    _exit(todas && ningunaDeAna && historial.alumnos().isEmpty() ? 0 : 1);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  // Permissions are restored before any assertion that could return early, so the temporary folder
  // can still be removed and the parent can write to it below.
  chmod(QFile::encodeName(solo).constData(), 0755);
  chmod(QFile::encodeName(r).constData(), 0644);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "a read-only history from before the names was not shown as it is";

  // Opened writable again, storing a named run migrates the file. The two older runs keep an empty
  // pupil name, and Ana is the only pupil listed.
  Historial historial(r);
  Ejecucion deAna = ejecucionDePrueba(mapa, ayer.addSecs(120));
  deAna.alumno = QStringLiteral("Ana");
  ASSERT_TRUE(historial.guarda(deAna)) << historial.ultimoError().toStdString();
  const QList<Ejecucion> todas = historial.ejecuciones(Programa::Brisoll, mapa);
  ASSERT_EQ(todas.size(), 3);
  EXPECT_EQ(todas[0].alumno, QString());
  EXPECT_EQ(todas[1].alumno, QString());
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, mapa, QStringLiteral("Ana")).size(), 1);
  EXPECT_EQ(historial.alumnos(), QStringList{QStringLiteral("Ana")});
  OtraConexion otra(r);
  EXPECT_EQ(otra.valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
}

// The fingerprint treats the question names as a set: order does not change it, but a different
// name does. Because "ab" must differ from "a" plus "b", names joined without a separator would
// not pass.
TEST_F(HistorialTest, TheFingerprintIgnoresOrderButNotNames) {
  EXPECT_EQ(huellaDe({QStringLiteral("a"), QStringLiteral("b")}), huellaDe({QStringLiteral("b"), QStringLiteral("a")}));
  EXPECT_NE(huellaDe({QStringLiteral("a"), QStringLiteral("b")}), huellaDe({QStringLiteral("a"), QStringLiteral("c")}));
  EXPECT_NE(huellaDe({QStringLiteral("ab")}), huellaDe({QStringLiteral("a"), QStringLiteral("b")}));
}

// One run stored, then the file is locked. Two more runs fail and wait, with the warning given
// only on the first failure. After the commit, the next write stores both waiting runs as well as
// its own: 1 + 2 + 1 gives 4 runs.
TEST_F(HistorialTest, ALockedDatabaseKeepsTheRunForTheNextWrite) {
  Historial historial(ruta());
  ASSERT_TRUE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
  {
    OtraConexion otra(ruta());
    QSqlQuery cerrojo = otra.consulta();
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60))));
    EXPECT_EQ(historial.pendientes(), 1);
    EXPECT_TRUE(historial.tocaAvisar());
    EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(120))));
    EXPECT_FALSE(historial.tocaAvisar()) << "the user is told once";
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("COMMIT")));
  }
  EXPECT_TRUE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(180))));
  EXPECT_EQ(historial.pendientes(), 0);
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 4);
}

// Two files that can never be written: one that is not a database, and a path whose folder cannot
// be made. In both, the run must wait in memory, still be shown, warn once, and leave whatever was
// on disk untouched.
TEST_F(HistorialTest, DatabasesThatCannotBeWrittenKeepTheirRunsInMemory) {
  struct Caso {
    const char* nombre;
    std::function<QString(const QString& carpeta)> prepara;
  };
  const Caso casos[] = {
      {"corrupt file",
       [](const QString& c) {
         QFile f(c + QStringLiteral("/roto.sqlite"));
         f.open(QIODevice::WriteOnly);
         // 8192 bytes of one repeated value, which the history is expected to refuse as a
         // database.
         f.write(QByteArray(8192, '\x5a'));
         return f.fileName();
       }},
      {"folder that cannot be made",
       [](const QString& c) {
         QFile f(c + QStringLiteral("/archivo"));
         f.open(QIODevice::WriteOnly);
         // "archivo" is a regular file, so "archivo/dentro" can never be created as a folder.
         return f.fileName() + QStringLiteral("/dentro/historial.sqlite");
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString r = caso.prepara(carpeta.path());
    QFile antes(r);
    // The bytes from before, empty when the path cannot be opened, are kept so the check after the
    // test can prove nothing was written over them.
    const QByteArray bytes = antes.open(QIODevice::ReadOnly) ? antes.readAll() : QByteArray();
    Historial historial(r);
    const Ejecucion e = ejecucionDePrueba(QStringLiteral("/b.jpg"), ayer);
    EXPECT_FALSE(historial.guarda(e));
    EXPECT_FALSE(historial.ultimoError().isEmpty());
    EXPECT_EQ(historial.pendientes(), 1);
    // The warning is reported once, then not again for the same trouble.
    EXPECT_TRUE(historial.tocaAvisar());
    EXPECT_FALSE(historial.tocaAvisar());
    // What could not be stored is still shown, and the user's file is left as it was.
    EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, e.ruta).size(), 1);
    EXPECT_EQ(historial.balances(Programa::Brisoll, e.ruta).size(), 3);
    QFile despues(r);
    EXPECT_EQ(despues.open(QIODevice::ReadOnly) ? despues.readAll() : QByteArray(), bytes);
  }
}

// The environment variable is saved, removed to see the default, then set to a path in the
// temporary folder, which must be returned as it is.
TEST_F(HistorialTest, TheDefaultFileIsInTheDataFolderOrWhereTheEnvironmentSays) {
  const QByteArray delProceso = qgetenv("BRISOLL_HISTORIAL");
  qunsetenv("BRISOLL_HISTORIAL");
  const QString porDefecto = rutaPorDefecto();
  EXPECT_TRUE(porDefecto.endsWith(QStringLiteral("/Brisoll/historial.sqlite"))) << porDefecto.toStdString();
  // Test mode puts the default inside a location whose path contains "qttest".
  EXPECT_TRUE(porDefecto.contains(QStringLiteral("qttest"))) << "tests never write to the user's data folder";
  qputenv("BRISOLL_HISTORIAL", ruta().toUtf8());
  EXPECT_EQ(rutaPorDefecto(), ruta());
  qputenv("BRISOLL_HISTORIAL", delProceso);
}

// A run with no file path (a glossary never saved) is stored with an empty ruta and found again
// with an empty path. A trigger then refuses only '/malo.jpg' rows, to check that one refused run
// does not hold back the rest.
TEST_F(HistorialTest, AGlossaryNeverSavedHasItsRunsStoredAndOneRefusedRunHoldsBackNoOther) {
  {
    Historial historial(ruta());
    Ejecucion sinArchivo = ejecucionDePrueba(QString(), ayer);
    sinArchivo.programa = Programa::Zuvovidodara;
    ASSERT_TRUE(historial.guarda(sinArchivo)) << historial.ultimoError().toStdString();
    EXPECT_EQ(historial.ejecuciones(Programa::Zuvovidodara, QString()).size(), 1);
    EXPECT_EQ(historial.balances(Programa::Zuvovidodara, QString()).size(), 3);
    EXPECT_TRUE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
  }
  {
    // A row the database refuses for what it holds, whatever the reason.
    OtraConexion otra(ruta());
    // The trigger aborts only inserts whose path is '/malo.jpg'; every other row still goes in.
    ASSERT_TRUE(otra.consulta().exec(
        QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON ejecucion WHEN NEW.ruta = '/malo.jpg' "
                       "BEGIN SELECT RAISE(ABORT, 'rechazada'); END")));
  }
  Historial historial(ruta());
  EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/malo.jpg"), ayer)));
  EXPECT_TRUE(historial.tocaAvisar());
  // Each later write returns false while the refused run still waits, yet its own run is stored:
  // three '/a.jpg' rows are counted below, one from before the trigger and these two.
  EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60))));
  EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(120))));
  EXPECT_EQ(historial.pendientes(), 1) << "only the refused run waits";
  OtraConexion otra(ruta());
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM ejecucion WHERE ruta = '/a.jpg'")).toInt(), 3);
  // The empty path is stored as an empty string.
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM ejecucion WHERE ruta = ''")).toInt(), 1);
}

// reintenta fails while the lock is held and stores the waiting run once the lock is committed.
// Another run is then kept out and still waits when the block ends. Destruction order closes
// cerrojo and otra before historial, so the history's own end finds the file free, and the
// reopened history counts three runs.
TEST_F(HistorialTest, RunsALockKeptOutAreStoredWhenTheLockGoesAndAtExit) {
  {
    Historial historial(ruta());
    ASSERT_TRUE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
    OtraConexion otra(ruta());
    QSqlQuery cerrojo = otra.consulta();
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60))));
    EXPECT_FALSE(historial.reintenta());
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("COMMIT")));
    EXPECT_TRUE(historial.reintenta());
    EXPECT_EQ(historial.pendientes(), 0);

    ASSERT_TRUE(cerrojo.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(120))));
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("COMMIT")));
  }
  Historial historial(ruta());
  EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 3);
}

// Each round uses a new file. The barrier holds both threads until both histories are built, so
// their first writes on the fresh database meet. Both must report success and both runs must be
// found.
TEST_F(HistorialTest, TwoProgramsStoringTheirFirstRunOnANewDatabaseBothStoreIt) {
  // The race is short: a few new databases give it room to show.
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    const QString nueva = ruta(QStringLiteral("nuevo%1.sqlite").arg(vuelta));
    std::barrier salida(2);
    bool guardada[2] = {false, false};
    // Captured by reference; each thread writes only its own guardada slot, and join() makes the
    // slot visible before it is read.
    auto programa = [&](int cual) {
      Historial historial(nueva);
      salida.arrive_and_wait();
      guardada[cual] = historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(cual)));
    };
    std::thread otro(programa, 1);
    programa(0);
    otro.join();
    EXPECT_TRUE(guardada[0] && guardada[1]) << "round " << vuelta;
    Historial historial(nueva);
    EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 2) << "round " << vuelta;
  }
}

// A read-only history in a read-only folder, read by a non-root child. It must show the stored run
// and its three balances, refuse the new write, and still show that run from memory.
TEST_F(HistorialTest, AHistoryTheUserCannotWriteInAFolderTheUserCannotWriteStillShowsItsRuns) {
  const QString solo = carpeta.filePath(QStringLiteral("compartida"));
  ASSERT_TRUE(QDir().mkpath(solo));
  const QString r = solo + QStringLiteral("/historial.sqlite");
  {
    Historial historial(r);
    ASSERT_TRUE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
  }
  ASSERT_EQ(chmod(QFile::encodeName(carpeta.path()).constData(), 0755), 0);
  ASSERT_EQ(chmod(QFile::encodeName(r).constData(), 0444), 0);
  ASSERT_EQ(chmod(QFile::encodeName(solo).constData(), 0555), 0);
  // Root writes anywhere: the reading is done by a user the modes apply to.
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    Historial historial(r);
    const auto vistas = historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size();
    const auto preguntas = historial.balances(Programa::Brisoll, QStringLiteral("/a.jpg")).size();
    const bool guardada = historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60)));
    const auto conLaNueva = historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size();
    _exit(vistas == 1 && preguntas == 3 && !guardada && conLaNueva == 2 ? 0 : 1);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  chmod(QFile::encodeName(solo).constData(), 0755);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "the runs were not shown, or a write was reported as stored";
  // Neither the writing session nor the reading child left a write-ahead log beside the file.
  EXPECT_FALSE(QFile::exists(r + QStringLiteral("-wal")));
}

}  // namespace

namespace {

// The runs of one file as the history's file holds them, read by a connection of its own.
int filasEn(const QString& ruta, const QString& orden) {
  // Opens, reads one integer and closes on return, so no extra connection stays open into the next
  // step.
  OtraConexion otra(ruta);
  return otra.valor(orden).toInt();
}

}  // namespace

// Three ways a history refuses writes for a whole session. Each case uses its own folder. One run
// is stored, the file is spoiled, and the next run must be refused with the matching impedimento.
// At exit that run moves to the waiting file. The next session takes it, cannot store it, and puts
// it back. Once the file is repaired, a later start stores it and removes the waiting file.
TEST_F(HistorialTest, RunsTheHistoryRefusesAtTheEndWaitInAFileTheNextStartStoresFirst) {
  struct Caso {
    const char* nombre;
    std::function<void(OtraConexion&)> estropea;  // on a history holding one run
    Impedimento impedimento;
    std::function<void(OtraConexion&)> arregla;
  };
  const Caso casos[] = {
      {"locked all session", [](OtraConexion& o) { ASSERT_TRUE(o.consulta().exec(QStringLiteral("BEGIN EXCLUSIVE"))); },
       Impedimento::Bloqueado, [](OtraConexion& o) { ASSERT_TRUE(o.consulta().exec(QStringLiteral("COMMIT"))); }},
      {"a newer program's schema",
       [](OtraConexion& o) { ASSERT_TRUE(o.consulta().exec(QStringLiteral("PRAGMA user_version = 99"))); },
       Impedimento::MasNuevo,
       [](OtraConexion& o) {
         // Puts the schema version back to the current one, undoing the newer-program mark.
         ASSERT_TRUE(o.consulta().exec(QStringLiteral("PRAGMA user_version = %1").arg(Historial::VersionEsquema)));
       }},
      {"a table missing",
       [](OtraConexion& o) { ASSERT_TRUE(o.consulta().exec(QStringLiteral("DROP TABLE respuesta"))); },
       Impedimento::Danado,
       [](OtraConexion& o) {
         // Recreates the answer table with the columns the current schema uses. The first run's
         // answers were lost with the dropped table.
         ASSERT_TRUE(o.consulta().exec(
             QStringLiteral("CREATE TABLE respuesta (ejecucion INTEGER NOT NULL REFERENCES ejecucion(id) ON DELETE "
                            "CASCADE, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, respuesta TEXT NOT NULL, "
                            "acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, distancia REAL, "
                            "nolosabia INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ejecucion, orden))")));
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QTemporaryDir dir;
    const QString r = dir.filePath(QStringLiteral("historial.sqlite"));
    {
      Historial primera(r);
      ASSERT_TRUE(primera.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
    }
    {
      OtraConexion otra(r);
      caso.estropea(otra);
      Historial historial(r);
      EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60))));
      EXPECT_EQ(historial.impedimento(), caso.impedimento) << historial.ultimoError().toStdString();
      EXPECT_TRUE(historial.tocaAvisar());
      EXPECT_FALSE(historial.tocaAvisar()) << "the user is told once";
      // Still shown, from the file and from memory.
      EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 2);
      // The session ends with the history still refusing.
      EXPECT_TRUE(historial.guardaAntesDeSalir());
      EXPECT_EQ(historial.pendientes(), 0);
      EXPECT_TRUE(QFile::exists(rutaDeEspera(r)));
      // The next start finds it still refusing: the runs stay kept, never written in.
      Historial otraSesion(r);
      EXPECT_EQ(otraSesion.recogeEsperaDeSesionAnterior(), 1);
      EXPECT_EQ(otraSesion.pendientes(), 1);
      EXPECT_FALSE(QFile::exists(rutaDeEspera(r))) << "taken by one program alone";
      EXPECT_TRUE(otraSesion.guardaAntesDeSalir());
      EXPECT_TRUE(QFile::exists(rutaDeEspera(r)));
      caso.arregla(otra);
    }
    // While the history refused writes, nothing was written into it, however many sessions passed.
    EXPECT_EQ(filasEn(r, QStringLiteral("SELECT COUNT(*) FROM ejecucion")), 1) << "nothing written into it";
    Historial siguiente(r);
    EXPECT_EQ(siguiente.recogeEsperaDeSesionAnterior(), 1);
    EXPECT_EQ(siguiente.pendientes(), 0) << siguiente.ultimoError().toStdString();
    EXPECT_FALSE(QFile::exists(rutaDeEspera(r)));
    const QList<Ejecucion> guardadas = siguiente.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg"));
    ASSERT_EQ(guardadas.size(), 2);
    // The run comes back whole: every answer, its way of asking and its date.
    const Ejecucion esperada = ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60));
    // The date survives the round trip through the waiting file exactly.
    EXPECT_EQ(guardadas[1].fecha, esperada.fecha);
    EXPECT_EQ(siguiente.balances(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 3);
    // Two runs with three answers each make 6. In the damaged case the first run's answers went
    // with the dropped table, leaving only the returned run's 3.
    EXPECT_EQ(filasEn(r, QStringLiteral("SELECT COUNT(*) FROM respuesta")),
              caso.impedimento == Impedimento::Danado ? 3 : 6);
  }
}

// Two histories on one locked file each keep a run when they close. The waiting file must end up
// holding both, neither overwriting the other, and the next start must take and store two.
TEST_F(HistorialTest, TwoSessionsEndingTogetherKeepBothSessionsRunsInTheWaitingFile) {
  OtraConexion otra(ruta());
  {
    Historial preparada(ruta());
    ASSERT_TRUE(preparada.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
  }
  ASSERT_TRUE(otra.consulta().exec(QStringLiteral("BEGIN EXCLUSIVE")));
  {
    Historial brisoll(ruta());
    Historial zuvovidodara(ruta());
    EXPECT_FALSE(brisoll.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer.addSecs(60))));
    // Despite the variable's name, this run is a Brisoll run like every one made by
    // ejecucionDePrueba, so it is read back as Brisoll.
    EXPECT_FALSE(zuvovidodara.guarda(ejecucionDePrueba(QStringLiteral("/b.jpg"), ayer.addSecs(120))));
  }
  ASSERT_TRUE(otra.consulta().exec(QStringLiteral("COMMIT")));
  Historial siguiente(ruta());
  EXPECT_EQ(siguiente.recogeEsperaDeSesionAnterior(), 2);
  EXPECT_EQ(siguiente.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 2);
  EXPECT_EQ(siguiente.ejecuciones(Programa::Brisoll, QStringLiteral("/b.jpg")).size(), 1);
}

// Either the history or its write-ahead log is a link to a file that does not exist yet. The
// history must refuse with Enlace, keep the run in memory, create nothing at the target, and leave
// the run in the waiting file. The link and the waiting file are removed before the next case.
TEST_F(HistorialTest, LinksInTheDataFolderAreNeverFollowed) {
  const QString destino = ruta(QStringLiteral("ajeno.sqlite"));
  struct Caso {
    const char* nombre;
    QString enlace;
  };
  const Caso casos[] = {
      {"the history", ruta()},
      {"the write-ahead log beside it", ruta() + QStringLiteral("-wal")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QFile::remove(destino);
    ASSERT_EQ(symlink(QFile::encodeName(destino).constData(), QFile::encodeName(caso.enlace).constData()), 0);
    {
      Historial historial(ruta());
      EXPECT_FALSE(historial.guarda(ejecucionDePrueba(QStringLiteral("/a.jpg"), ayer)));
      EXPECT_EQ(historial.impedimento(), Impedimento::Enlace);
      EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/a.jpg")).size(), 1) << "kept in memory";
    }
    EXPECT_FALSE(QFile::exists(destino)) << "nothing made at the link's target";
    EXPECT_TRUE(QFile::exists(rutaDeEspera(ruta()))) << "the run waits for the next start";
    QFile::remove(caso.enlace);
    QFile::remove(rutaDeEspera(ruta()));
  }
  // A link at the waiting file is replaced, never read or written through.
  QFile ajeno(destino);
  ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
  ajeno.write("{\"formato\":\"brisoll-historial-en-espera\",\"ejecuciones\":[]}");
  ajeno.close();
  ASSERT_EQ(symlink(QFile::encodeName(destino).constData(), QFile::encodeName(rutaDeEspera(ruta())).constData()), 0);
  Historial historial(ruta());
  EXPECT_EQ(historial.recogeEsperaDeSesionAnterior(), 0);
  ASSERT_TRUE(ajeno.open(QIODevice::ReadOnly));
  EXPECT_EQ(ajeno.readAll(), QByteArray("{\"formato\":\"brisoll-historial-en-espera\",\"ejecuciones\":[]}"));
}
