// SPDX-License-Identifier: GPL-3.0-or-later
// Every stored answer read back from a real history file, as the schedule reads
// them, and the files that give none.

#include "historial/stored_answers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace historial;

namespace {

Ejecucion ejecucion(Programa programa, const QString& ruta, const QDateTime& fecha,
                    const QList<std::pair<QString, bool>>& respuestas) {
  // Only the program, path, date and answers vary between runs; the counts start at zero and the
  // loop below raises them, so every run's totals match its answers.
  Ejecucion e{programa, ruta, QStringLiteral("huella"),     fecha,           0, 0, 0,
              30,       {},   QStringLiteral("Con marcas"), Tanda::Completa, {}};
  for (const auto& [pregunta, acierto] : respuestas) {
    // A wrong answer stores "otra" as the answer given, so the stored answer differs from the
    // question exactly when it was missed.
    e.respuestas.append({pregunta, acierto ? pregunta : QStringLiteral("otra"), acierto, 1});
    ++e.preguntas;
    e.aciertos += acierto ? 1 : 0;
  }
  return e;
}

TEST(RespuestasGuardadas, ReadInTheOrderTheyWereGiven) {
  const QDateTime lunes(QDate(2026, 6, 1), QTime(9, 30));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  const QString glosario = QStringLiteral("/glosarios/capitales.def");
  // The question text holds an apostrophe and a semicolon; the test expects it back unchanged, as
  // the item's question.
  const Ejecucion primera =
      ejecucion(Programa::Zuvovidodara, glosario, lunes, {{QStringLiteral("O'Higgins; DROP TABLE x"), true}});
  // Ebro is asked twice in one run: missed, then right.
  const Ejecucion segunda =
      ejecucion(Programa::Brisoll, mapa, lunes.addDays(2),
                {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), true}, {QStringLiteral("Ebro"), true}});
  // Ebro's history across these runs is a miss, a right answer later in the same run, then a miss
  // the next day.
  const Ejecucion tercera = ejecucion(Programa::Brisoll, mapa, lunes.addDays(3), {{QStringLiteral("Ebro"), false}});
  struct Caso {
    const char* nombre;
    QList<Ejecucion> guardadas;
  };
  // Both cases store the same three runs and expect the same five answers in the same order, so
  // the reading orders by each run's date and then by each answer's place in its run, not by
  // storage order.
  const Caso casos[] = {
      {"stored as they were held", {primera, segunda, tercera}},
      // A run stored after another but held before it (a clock put right) comes first all the same.
      {"stored out of their order", {segunda, primera, tercera}},
  };
  const Elemento ebro{Programa::Brisoll, mapa, QStringLiteral("Ebro"), ModoConMarcas};
  for (const Caso& c : casos) {
    // Each case gets its own folder, so the second case never reads the first one's runs.
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
    {
      // The history is closed at the end of this block, so the reading below opens the file on its
      // own.
      Historial historial(ruta);
      for (const Ejecucion& e : c.guardadas) ASSERT_TRUE(historial.guarda(e)) << c.nombre;
    }
    // The error starts non-empty, so the check below proves a successful read clears it.
    QString error = QStringLiteral("not cleared");
    const QList<RespuestaGuardada> respuestas = leeRespuestasGuardadas(ruta, &error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    // One answer from the first run, three from the second and one from the third.
    ASSERT_EQ(respuestas.size(), 5) << c.nombre;
    // The glossary run uses the helper's mode, so its item reads back with markers like the map's.
    EXPECT_EQ(respuestas[0].elemento,
              (Elemento{Programa::Zuvovidodara, glosario, QStringLiteral("O'Higgins; DROP TABLE x"), ModoConMarcas}))
        << c.nombre;
    EXPECT_EQ(respuestas[0].contestacion.fecha, lunes) << c.nombre;
    QStringList orden;
    for (const RespuestaGuardada& r : respuestas)
      orden.append(r.elemento.pregunta + (r.contestacion.acierto ? QLatin1Char('+') : QLatin1Char('-')));
    EXPECT_EQ(orden, (QStringList{QStringLiteral("O'Higgins; DROP TABLE x+"), QStringLiteral("Ebro-"),
                                  QStringLiteral("Tajo+"), QStringLiteral("Ebro+"), QStringLiteral("Ebro-")}))
        << c.nombre;

    // Grouping the list just read and reading the histories straight from the file must agree:
    // three items, the glossary question, Ebro and Tajo.
    for (const Historias& historias : {agrupaPorElemento(respuestas), leeHistorias(ruta)}) {
      EXPECT_EQ(historias.size(), 3) << c.nombre;
      // Ebro's three answers keep the order they were given: the Wednesday miss and right answer,
      // then the Thursday miss.
      const QList<Contestacion> deEbro = historias.value(ebro);
      ASSERT_EQ(deEbro.size(), 3) << c.nombre;
      EXPECT_FALSE(deEbro[0].acierto);
      EXPECT_TRUE(deEbro[1].acierto);
      EXPECT_EQ(deEbro[1].fecha, lunes.addDays(2));
      EXPECT_FALSE(deEbro[2].acierto);
      EXPECT_EQ(deEbro[2].fecha, lunes.addDays(3));
    }
  }
}

// The same point asked with markers and on a blank map is two items of the schedule;
// a history older than the ways of asking read as it is asked every one with markers.
TEST(RespuestasGuardadas, EachAnswerCarriesItsRunsWayOfAsking) {
  const QDateTime lunes(QDate(2026, 6, 1), QTime(9, 30));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  QTemporaryDir carpeta;
  const QString nueva = carpeta.filePath(QStringLiteral("historial.sqlite"));
  {
    Historial historial(nueva);
    // This run keeps the helper's mode, with markers.
    ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, mapa, lunes, {{QStringLiteral("Ebro"), true}})));
    Ejecucion mudo = ejecucion(Programa::Brisoll, mapa, lunes.addDays(1), {{QStringLiteral("Ebro"), false}});
    // Changing only the mode makes the same point a separate item of the schedule.
    mudo.modo = QStringLiteral("Mapa mudo");
    ASSERT_TRUE(historial.guarda(mudo));
  }
  const QList<RespuestaGuardada> respuestas = leeRespuestasGuardadas(nueva);
  ASSERT_EQ(respuestas.size(), 2);
  EXPECT_EQ(respuestas[0].elemento.modo, ModoConMarcas);
  EXPECT_EQ(respuestas[1].elemento.modo, QStringLiteral("Mapa mudo"));
  // Two histories, because the mode is part of each item's key.
  EXPECT_EQ(leeHistorias(nueva).size(), 2);

  // A history built by hand with tables whose runs have no mode column, marked with user version
  // 4.
  const QString antigua = carpeta.filePath(QStringLiteral("antigua.sqlite"));
  {
    // A named connection keeps this hand-built file apart from any default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("antigua"));
    db.setDatabaseName(antigua);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // The run's date is stored as UTC text with milliseconds.
    for (const char* orden :
         {"CREATE TABLE ejecucion (id INTEGER PRIMARY KEY, programa INTEGER NOT NULL, ruta TEXT NOT NULL, "
          "huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, aciertos INTEGER NOT NULL, "
          "porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL)",
          "CREATE TABLE respuesta (ejecucion INTEGER NOT NULL, orden INTEGER NOT NULL, pregunta TEXT NOT NULL, "
          "respuesta TEXT NOT NULL, acierto INTEGER NOT NULL, segundo INTEGER NOT NULL, "
          "PRIMARY KEY (ejecucion, orden))",
          "INSERT INTO ejecucion VALUES (1, 0, '/m.jpg', 'h', '2026-01-02T10:00:00.000Z', 1, 1, 100, 4)",
          "INSERT INTO respuesta VALUES (1, 0, 'Ebro', 'Ebro', 1, 4)", "PRAGMA user_version = 4"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(orden))) << orden;
    db.close();
  }
  // Removed outside the block, once the database and query objects using this connection are gone.
  QSqlDatabase::removeDatabase(QStringLiteral("antigua"));
  QString error;
  const QList<RespuestaGuardada> antiguas = leeRespuestasGuardadas(antigua, &error);
  EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
  // The old file's single answer must still be read, with no error.
  ASSERT_EQ(antiguas.size(), 1);
  // With no stored mode, the answer reads as asked with markers.
  EXPECT_EQ(antiguas[0].elemento.modo, ModoConMarcas);
}

TEST(RespuestasGuardadas, APupilsNameKeepsThatPupilsAnswersAlone) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  const QDateTime lunes(QDate(2026, 6, 1), QTime(9, 30));
  // A name with an apostrophe and double quotes; it must select exactly that pupil's answers.
  const QString comillas = QStringLiteral("D'Artagnan \"el joven\"");
  {
    Historial historial(ruta);
    Ejecucion deAna = ejecucion(Programa::Brisoll, mapa, lunes, {{QStringLiteral("Ebro"), true}});
    deAna.alumno = QStringLiteral("Ana");
    Ejecucion deOtro = ejecucion(Programa::Brisoll, mapa, lunes.addDays(1),
                                 {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), true}});
    deOtro.alumno = comillas;
    // This run has no pupil name.
    const Ejecucion deNadie = ejecucion(Programa::Brisoll, mapa, lunes.addDays(2), {{QStringLiteral("Duero"), true}});
    for (const Ejecucion& e : {deAna, deOtro, deNadie}) ASSERT_TRUE(historial.guarda(e));
  }
  struct Caso {
    QString alumno;
    QStringList preguntas;
  };
  // An empty name reads every answer; a name matching no run gives none, without an error.
  const Caso casos[] = {
      {QString(), {QStringLiteral("Ebro"), QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")}},
      {QStringLiteral("Ana"), {QStringLiteral("Ebro")}},
      {comillas, {QStringLiteral("Ebro"), QStringLiteral("Tajo")}},
      {QStringLiteral("Nadie"), {}},
  };
  for (const Caso& c : casos) {
    QString error = QStringLiteral("not cleared");
    QStringList preguntas;
    for (const RespuestaGuardada& r : leeRespuestasGuardadas(ruta, &error, c.alumno))
      preguntas.append(r.elemento.pregunta);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_EQ(preguntas, c.preguntas) << qPrintable(c.alumno);
    // All these answers share the program, path and mode, so the histories number the distinct
    // questions: with no name, Ebro, Ebro, Tajo and Duero make three.
    EXPECT_EQ(leeHistorias(ruta, nullptr, c.alumno).size(), QSet<QString>(preguntas.begin(), preguntas.end()).size())
        << qPrintable(c.alumno);
  }
}

TEST(RespuestasGuardadas, AFileThatIsNoHistoryGivesNoneAndSaysWhy) {
  QTemporaryDir carpeta;
  // A path with a space that does not exist.
  const QString ausente = carpeta.filePath(QStringLiteral("no esta.sqlite"));
  // 4096 bytes of text, not a database.
  const QString texto = carpeta.filePath(QStringLiteral("texto.sqlite"));
  const QString vacia = carpeta.filePath(QStringLiteral("vacia.sqlite"));
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    QFile v(vacia);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));  // an empty file is an empty database, with no tables
  }
  // Each file must give no answers and a non-empty error, from both readers.
  for (const QString& ruta : {ausente, texto, vacia}) {
    QString error;
    EXPECT_TRUE(leeRespuestasGuardadas(ruta, &error).isEmpty()) << qPrintable(ruta);
    EXPECT_FALSE(error.isEmpty()) << qPrintable(ruta);
    // Cleared, so the next check depends on the histories reader setting the error itself.
    error.clear();
    EXPECT_TRUE(leeHistorias(ruta, &error).isEmpty()) << qPrintable(ruta);
    EXPECT_FALSE(error.isEmpty()) << qPrintable(ruta);
  }
  // Reading never makes a database where there was none.
  EXPECT_FALSE(QFileInfo::exists(ausente));
  // The empty file stays empty: reading added no tables.
  EXPECT_EQ(QFileInfo(vacia).size(), 0);
}

// What a window asks of the schedule: the answers of one file, or of every file,
// with the runs a lock kept out of the file counted as if stored.
TEST(RespuestasGuardadas, AFilesAnswersIncludeTheRunsStillWaiting) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  const QDateTime lunes(QDate(2026, 6, 1), QTime(9, 30));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  // A name that is not SQL: the filter binds it.
  const QString otroMapa = QStringLiteral("/mapas/x' OR '1'='1.gif");
  // The same path as the map but under the other program, so items are keyed by program as well as
  // path.
  const QString glosario = QStringLiteral("/mapas/Inicio.gif");  // the same path, the other program
  Historial historial(ruta);
  ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, mapa, lunes, {{QStringLiteral("Ebro"), true}})));
  // A path holding quotes that, pasted into SQL, would match every row; the test expects only its
  // own answer under it.
  ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, otroMapa, lunes, {{QStringLiteral("Ebro"), true}})));
  ASSERT_TRUE(historial.guarda(ejecucion(Programa::Zuvovidodara, glosario, lunes, {{QStringLiteral("Ebro"), true}})));
  {
    // The other program holds the file while this one ends a test on Wednesday.
    QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otra"));
    // A second connection to the same file, standing for the other program.
    otra.setDatabaseName(ruta);
    ASSERT_TRUE(otra.open());
    QSqlQuery cerrojo(otra);
    // While this exclusive lock is held, the save fails and the history keeps the run waiting, as
    // the count of one below shows.
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(historial.guarda(ejecucion(Programa::Brisoll, mapa, lunes.addDays(2),
                                            {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), false}})));
    // The lock is released before the other program writes.
    ASSERT_TRUE(cerrojo.exec(QStringLiteral("COMMIT")));
    // and stores a run of its own, dated Tuesday, once the first is waiting.
    QSqlQuery escribe(otra);
    // A run written straight into the tables, dated Tuesday at 07:30 UTC, after the Wednesday run
    // was held back; the test expects it among this picture's answers.
    ASSERT_TRUE(escribe.exec(QStringLiteral(
        "INSERT INTO ejecucion (id, programa, ruta, huella, fecha, preguntas, aciertos, porcentaje, segundos) "
        "VALUES (100, 0, '/mapas/Inicio.gif', 'h', '2026-06-02T07:30:00.000Z', 1, 1, 100, 5)")));
    ASSERT_TRUE(
        escribe.exec(QStringLiteral("INSERT INTO respuesta (ejecucion, orden, pregunta, respuesta, acierto, segundo) "
                                    "VALUES (100, 0, 'Ebro', 'Ebro', 1, 1)")));
  }
  // Removed only after the block, once every object using the connection is gone.
  QSqlDatabase::removeDatabase(QStringLiteral("otra"));
  // The Wednesday run is still waiting and not in the file.
  ASSERT_EQ(historial.pendientes(), 1);

  const Elemento ebro{Programa::Brisoll, mapa, QStringLiteral("Ebro"), ModoConMarcas};
  const Elemento tajo{Programa::Brisoll, mapa, QStringLiteral("Tajo"), ModoConMarcas};
  // The answers for one program and path, stored and waiting together.
  const Historias delMapa = historiasDe(historial, Programa::Brisoll, mapa);
  // Ebro and Tajo only.
  EXPECT_EQ(delMapa.size(), 2) << "the other picture and the glossary of that path are left out";
  // Monday's stored run, Tuesday's run from the other program and Wednesday's waiting run.
  ASSERT_EQ(delMapa.value(ebro).size(), 3);
  EXPECT_EQ(delMapa.value(ebro)[0].fecha.date(), lunes.date());
  // Tuesday's run was stored after Wednesday's was held back, yet comes second by its date.
  EXPECT_EQ(delMapa.value(ebro)[1].fecha.date(), lunes.date().addDays(1)) << "in the order given, not stored";
  EXPECT_EQ(delMapa.value(ebro)[2].fecha.date(), lunes.date().addDays(2));
  EXPECT_FALSE(delMapa.value(ebro)[2].acierto);
  // Tajo was only asked in the waiting run.
  ASSERT_EQ(delMapa.value(tajo).size(), 1) << "an item only a waiting run asked";
  EXPECT_FALSE(delMapa.value(tajo)[0].acierto);

  // With no filter: Ebro and Tajo on the map, Ebro on the other map and Ebro in the glossary.
  const Historias todo = historiasDe(historial);
  EXPECT_EQ(todo.size(), 4);
  EXPECT_EQ(todo.value(ebro).size(), 3);
  EXPECT_EQ(todo.value({Programa::Zuvovidodara, glosario, QStringLiteral("Ebro"), ModoConMarcas}).size(), 1);
  EXPECT_EQ(todo.value({Programa::Brisoll, otroMapa, QStringLiteral("Ebro"), ModoConMarcas}).size(), 1);

  // A history never written holds no answers and is not made by reading.
  Historial nueva(carpeta.filePath(QStringLiteral("nueva.sqlite")));
  // No file and nothing waiting gives an empty result.
  EXPECT_TRUE(historiasDe(nueva).isEmpty());
  // Reading did not create the file.
  EXPECT_FALSE(QFileInfo::exists(carpeta.filePath(QStringLiteral("nueva.sqlite"))));
}

}  // namespace

TEST(RespuestasGuardadas, ARunDatedInTheFutureCountsAsGivenNow) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  // Local time now; the runs below are placed around it.
  const QDateTime ahora = QDateTime::currentDateTime();
  {
    Historial historial(ruta);
    // Ebro missed a week ago, then right once under a clock two years ahead.
    ASSERT_TRUE(
        historial.guarda(ejecucion(Programa::Brisoll, mapa, ahora.addDays(-7), {{QStringLiteral("Ebro"), false}})));
    // Dated two years in the future.
    ASSERT_TRUE(
        historial.guarda(ejecucion(Programa::Brisoll, mapa, ahora.addYears(2), {{QStringLiteral("Ebro"), true}})));
  }
  const Elemento ebro{Programa::Brisoll, mapa, QStringLiteral("Ebro"), ModoConMarcas};
  Historial historial(ruta);
  const Historias historias = historiasDe(historial, Programa::Brisoll, mapa);
  ASSERT_EQ(historias.value(ebro).size(), 2);
  // Every answer's date is brought back to no later than now.
  for (const Contestacion& c : historias.value(ebro)) EXPECT_LE(c.fecha, QDateTime::currentDateTime());
  // The memory built from this history by the schedule's own code.
  const Memoria recuerdo = memorias(historias).value(ebro);
  // The last day asked is today, not the future date.
  EXPECT_EQ(recuerdo.ultimoDia, QDate::currentDate());
  // With the default retention, the next due day lies within thirty days.
  EXPECT_LE(vence(recuerdo, RetencionPorDefecto), QDate::currentDate().addDays(30))
      << "one right answer after a miss brings the point back within weeks, not years";
}

TEST(RespuestasGuardadas, AHistoryTheUserCannotWriteIsStillRead) {
  QTemporaryDir carpeta;
  const QString compartida = carpeta.filePath(QStringLiteral("compartida"));
  ASSERT_TRUE(QDir().mkpath(compartida));
  const QString ruta = compartida + QStringLiteral("/historial.sqlite");
  {
    Historial historial(ruta);
    ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, QStringLiteral("/a.jpg"),
                                           QDateTime::currentDateTime().addDays(-1),
                                           {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), true}})));
  }
  // The temporary folder is opened to other users so a lower user can reach the file.
  ASSERT_EQ(chmod(QFile::encodeName(carpeta.path()).constData(), 0755), 0);
  // The file becomes read-only.
  ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), 0444), 0);
  // The folder becomes read-only too, so no new file can be made beside the history.
  ASSERT_EQ(chmod(QFile::encodeName(compartida).constData(), 0555), 0);
  // Root reads anywhere: the reading is done by a user the modes apply to.
  const pid_t hijo = fork();
  // A failed fork ends the test here.
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // Only under root does the child change ids, group first, because after setuid it could no
    // longer change its group; exit code 100 marks a failed switch.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    QString error;
    const qsizetype leidas = leeRespuestasGuardadas(ruta, &error).size();
    // The exit code carries the result back; _exit skips exit handlers and static destructors in
    // this copy of the test process.
    _exit(leidas == 2 && error.isEmpty() ? 0 : 1);
  }
  int estado = 0;
  // The parent waits for exactly this child.
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  // The folder's mode is restored before the checks below, so a failed check cannot leave it
  // read-only and the temporary folder can still be removed.
  chmod(QFile::encodeName(compartida).constData(), 0755);
  // A child that did not exit normally fails here.
  ASSERT_TRUE(WIFEXITED(estado));
  // Exit code 0 means both answers were read with no error.
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "the answers of a read-only history were not read";
}
