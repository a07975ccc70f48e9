// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' results files brought into a real history file: once only, refused files
// leaving nothing behind, and a history of an older program keeping its runs.

#include "paginaweb/results_import.h"
#include "paginaweb/class_summary.h"
#include "paginaweb/results_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

using namespace paginaweb;

namespace {

// The two points of the lesson. Every fixture file carries their fingerprint, and every import is
// given this list.
const QStringList RiosImportados = {QStringLiteral("Ebro"), QStringLiteral("Tajo")};

// A finished run of both points as the page saves it; `dada` is the answer to Ebro.
QByteArray resultado(const QString& alumno, const QString& dada, const QString& fecha) {
  // Tajo is always answered right. So the run is 2 of 2 (100) when `dada` is Ebro, and 1 of 2 (50)
  // otherwise.
  const bool acierto = dada == QLatin1String("Ebro");
  QJsonObject o{
      {QStringLiteral("formato"), QStringLiteral("brisoll-resultados")},
      {QStringLiteral("version"), 1},
      {QStringLiteral("imagen"), QStringLiteral("Rios.gif")},
      {QStringLiteral("huella"), historial::huellaDe(RiosImportados)},
      {QStringLiteral("alumno"), alumno},
      {QStringLiteral("modo"), QStringLiteral("Con marcas")},
      {QStringLiteral("fecha"), fecha},
      {QStringLiteral("preguntas"), 2},
      {QStringLiteral("aciertos"), acierto ? 2 : 1},
      {QStringLiteral("porcentaje"), acierto ? 100 : 50},
      {QStringLiteral("segundos"), 4},
      {QStringLiteral("respuestas"), QJsonArray{QJsonObject{{QStringLiteral("pregunta"), QStringLiteral("Ebro")},
                                                            {QStringLiteral("respuesta"), dada},
                                                            {QStringLiteral("acierto"), acierto},
                                                            {QStringLiteral("segundo"), 1}},
                                                QJsonObject{{QStringLiteral("pregunta"), QStringLiteral("Tajo")},
                                                            {QStringLiteral("respuesta"), QStringLiteral("Tajo")},
                                                            {QStringLiteral("acierto"), true},
                                                            {QStringLiteral("segundo"), 4}}}}};
  // The code is computed with textoVerificado over the same run rebuilt as a ResultadoDeAlumno,
  // not from the JSON. The date goes in as the given string.
  ResultadoDeAlumno r;
  r.imagen = QStringLiteral("Rios.gif");
  r.alumno = alumno;
  r.modo = QStringLiteral("Con marcas");
  r.ejecucion.huella = historial::huellaDe(RiosImportados);
  r.ejecucion.preguntas = 2;
  r.ejecucion.aciertos = acierto ? 2 : 1;
  r.ejecucion.porcentaje = acierto ? 100 : 50;
  r.ejecucion.segundos = 4;
  // Each Respuesta is brace-initialised as question, answer given, right, second.
  r.ejecucion.respuestas = {{QStringLiteral("Ebro"), dada, acierto, 1},
                            {QStringLiteral("Tajo"), QStringLiteral("Tajo"), true, 4}};
  // The same form as the page's code: eight upper-case hex digits of the SHA-256, four, a hyphen,
  // four.
  const QByteArray hex =
      QCryptographicHash::hash(textoVerificado(r, fecha).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
  o[QStringLiteral("codigo")] = QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4));
  // Indented output writes `"aciertos": 1` with a space. The second test's byte replace depends on
  // that spacing.
  return QJsonDocument(o).toJson();
}

class ImportacionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Test mode moves QStandardPaths lookups away from the user's real folders for the whole run.
    QStandardPaths::setTestModeEnabled(true);
    // Every file, the history database included, lives in this folder, which QTemporaryDir deletes
    // with the fixture.
    ASSERT_TRUE(carpeta.isValid());
  }
  // Writes raw bytes and returns the full path. An empty array leaves an empty file.
  QString escribe(const QString& nombre, const QByteArray& datos) const {
    QFile f(carpeta.filePath(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return f.fileName();
  }
  // Counts rows through its own named connection, so it sees what the history wrote to disk. It
  // returns -1 if the file does not open or the query fails. `tabla` is pasted into the SQL, so a
  // WHERE clause can follow the table name.
  int cuenta(const QString& tabla) const {
    const QString nombre = QStringLiteral("cuenta");
    int n = -1;
    {
      // The connection lives in this block so it is destroyed before removeDatabase is called for
      // its name.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(historia);
      if (db.open()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla) && q.next()) n = q.value(0).toInt();
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return n;
  }
  QTemporaryDir carpeta;
  // Members are initialised in declaration order, so `carpeta` exists before these paths are taken
  // from it.
  QString historia = carpeta.filePath(QStringLiteral("historial.sqlite"));
  // The lesson image's path, used only as the key runs are filed under; no image is written there.
  QString ruta = carpeta.filePath(QStringLiteral("Rios.gif"));
};

}  // namespace

TEST_F(ImportacionTest, AFileComesInOnceHoweverOftenItIsImported) {
  const QString ana = escribe(QStringLiteral("ana.json"), resultado(QStringLiteral("Ana"), QStringLiteral("Tajo"),
                                                                    QStringLiteral("2026-12-01T09:00:00.000Z")));
  const QString luis = escribe(QStringLiteral("luis.json"), resultado(QStringLiteral("Luis"), QStringLiteral("Ebro"),
                                                                      QStringLiteral("2026-12-01T09:05:00.000Z")));
  historial::Historial h(historia);
  // Ana's file twice in one call: the first copy is new, the second is counted as repeated.
  const InformeDeImportacion primera = importaResultados(h, ruta, RiosImportados, {ana, luis, ana});
  EXPECT_EQ(primera.nuevas, 2);
  EXPECT_EQ(primera.repetidas, 1);
  EXPECT_TRUE(primera.rechazados.isEmpty());
  // A second call with both files again brings in nothing.
  const InformeDeImportacion segunda = importaResultados(h, ruta, RiosImportados, {luis, ana});
  EXPECT_EQ(segunda.nuevas, 0);
  EXPECT_EQ(segunda.repetidas, 2);
  EXPECT_EQ(textoDeInforme(segunda), QStringLiteral("Resultados nuevos: 0. Ya importados antes: 2."));
  // `origen = 1` selects imported runs. Two runs with two answers each leave four answer rows.
  EXPECT_EQ(cuenta(QStringLiteral("ejecucion WHERE origen = 1")), 2);
  EXPECT_EQ(cuenta(QStringLiteral("respuesta")), 4);

  const QList<historial::EjecucionDeAlumno> clase = h.ejecucionesDeAlumnos(ruta, historial::huellaDe(RiosImportados));
  ASSERT_EQ(clase.size(), 2);
  // Ana answered Tajo for Ebro, so her first answer is a miss and her run has 1 right.
  EXPECT_EQ(clase[0].alumno, QStringLiteral("Ana"));
  EXPECT_EQ(clase[0].ejecucion.aciertos, 1);
  ASSERT_EQ(clase[0].ejecucion.respuestas.size(), 2);
  EXPECT_EQ(clase[0].ejecucion.respuestas[0].respuesta, QStringLiteral("Tajo"));
  EXPECT_FALSE(clase[0].ejecucion.respuestas[0].acierto);
  // One store: each pupil's progress counts the answers given on the page.
  EXPECT_EQ(h.ejecuciones(historial::Programa::Brisoll, ruta, QStringLiteral("Ana")).size(), 1);
  // Each pupil's import shows as one run under that pupil's name.
  EXPECT_EQ(h.ejecuciones(historial::Programa::Brisoll, ruta, QStringLiteral("Luis")).size(), 1);
}

TEST_F(ImportacionTest, ARefusedFileLeavesNothingAndTheOthersComeIn) {
  const QString ana = escribe(QStringLiteral("ana.json"), resultado(QStringLiteral("Ana"), QStringLiteral("Ebro"),
                                                                    QStringLiteral("2026-12-01T09:00:00.000Z")));
  QByteArray cambiado =
      resultado(QStringLiteral("Luis"), QStringLiteral("Tajo"), QStringLiteral("2026-12-01T09:05:00.000Z"));
  // Raises the count in the raw bytes without a new code, so the file no longer matches its code.
  cambiado.replace("\"aciertos\": 1", "\"aciertos\": 2");
  const QString luis = escribe(QStringLiteral("luis.json"), cambiado);
  const QString vacio = escribe(QStringLiteral("vacio.json"), {});
  // mkfifo returns 0 when it creates the pipe, here readable and writable only by its owner.
  ASSERT_EQ(mkfifo(QFile::encodeName(carpeta.filePath(QStringLiteral("tubo.json"))).constData(), 0600), 0);
  historial::Historial h(historia);
  // The good file is second among five. Refusals come back in input order, named by file name
  // without the folder.
  const InformeDeImportacion informe =
      importaResultados(h, ruta, RiosImportados,
                        {luis, ana, vacio, carpeta.filePath(QStringLiteral("no-existe.json")),
                         carpeta.filePath(QStringLiteral("tubo.json"))});
  EXPECT_EQ(informe.nuevas, 1);
  ASSERT_EQ(informe.rechazados.size(), 4);
  EXPECT_TRUE(informe.rechazados[0].startsWith(QStringLiteral("luis.json: El archivo de resultados está dañado")));
  // An empty file is refused; only the name prefix is checked.
  EXPECT_TRUE(informe.rechazados[1].startsWith(QStringLiteral("vacio.json: ")));
  EXPECT_TRUE(informe.rechazados[2].startsWith(QStringLiteral("no-existe.json: No se ha podido leer")));
  // A named pipe is refused without waiting for a writer.
  EXPECT_TRUE(informe.rechazados[3].startsWith(QStringLiteral("tubo.json: El archivo no es un archivo de resultados")));
  // The counts come first, on a line of their own: a message box never reads a file name as markup.
  EXPECT_TRUE(textoDeInforme(informe).startsWith(QStringLiteral("Resultados nuevos: 1. Ya importados antes: 0.\n")));
  // Only Ana's run and its two answers reach the database.
  EXPECT_EQ(cuenta(QStringLiteral("ejecucion WHERE origen = 1")), 1);
  EXPECT_EQ(cuenta(QStringLiteral("respuesta")), 2);
}

TEST_F(ImportacionTest, AHistoryOfTheOlderSchemaKeepsItsRunsAndTakesPupils) {
  {
    // Builds the older schema by hand: ejecucion has no pupil or origin columns, and user_version
    // is 3.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("antigua"));
    db.setDatabaseName(historia);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // RUTA in the insert is replaced with the fixture's image path, so the old run is filed under
    // the image the import uses.
    for (const char* orden :
         {"CREATE TABLE ejecucion (id INTEGER PRIMARY KEY, programa INTEGER NOT NULL, ruta TEXT NOT NULL, "
          "huella TEXT NOT NULL, fecha TEXT NOT NULL, preguntas INTEGER NOT NULL, aciertos INTEGER NOT NULL, "
          "porcentaje INTEGER NOT NULL, segundos INTEGER NOT NULL)",
          "CREATE TABLE respuesta (ejecucion INTEGER NOT NULL REFERENCES ejecucion(id) ON DELETE CASCADE, "
          "orden INTEGER NOT NULL, pregunta TEXT NOT NULL, respuesta TEXT NOT NULL, acierto INTEGER NOT NULL, "
          "segundo INTEGER NOT NULL, PRIMARY KEY (ejecucion, orden))",
          "CREATE INDEX ejecucion_por_archivo ON ejecucion (programa, ruta, fecha)",
          "CREATE INDEX respuesta_por_ejecucion ON respuesta (ejecucion, pregunta, acierto)",
          "INSERT INTO ejecucion VALUES (1, 0, 'RUTA', 'h', '2026-11-30T10:00:00.000Z', 2, 1, 50, 7)",
          "INSERT INTO respuesta VALUES (1, 0, 'Ebro', 'Tajo', 0, 3)", "PRAGMA user_version = 3"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(orden).replace(QStringLiteral("RUTA"), ruta))) << orden;
    db.close();
  }
  // Removed only after the block ends and the connection object is gone.
  QSqlDatabase::removeDatabase(QStringLiteral("antigua"));

  // Opening Historial on the older file must keep its run and accept pupils' runs.
  historial::Historial h(historia);
  const QString ana = escribe(QStringLiteral("ana.json"), resultado(QStringLiteral("Ana"), QStringLiteral("Ebro"),
                                                                    QStringLiteral("2026-12-01T09:00:00.000Z")));
  EXPECT_EQ(importaResultados(h, ruta, RiosImportados, {ana}).nuevas, 1);
  // With an empty pupil name, both runs come back, the older one first with its 7 seconds.
  const QList<historial::Ejecucion> propias = h.ejecuciones(historial::Programa::Brisoll, ruta, QStringLiteral(""));
  ASSERT_EQ(propias.size(), 2) << "the program's own run and the pupil's";
  EXPECT_EQ(propias[0].segundos, 7);
  EXPECT_EQ(h.ejecuciones(historial::Programa::Brisoll, ruta, QStringLiteral("Ana")).size(), 1);
  // Two runs under the same image, so two balances.
  ASSERT_EQ(h.balances(historial::Programa::Brisoll, ruta).size(), 2);
  // Only one pupil's run for this lesson's fingerprint, though the file now holds two runs.
  EXPECT_EQ(h.ejecucionesDeAlumnos(ruta, historial::huellaDe(RiosImportados)).size(), 1);
}

TEST(ResumenDeClase, CountsEachPupilOncePerPointWorstFirst) {
  // Builds a pupil's run from its answers: counts come from the list, seconds are ten times the
  // day, and the percentage is cut down by integer division.
  const auto ejecucion = [](const QString& alumno, int dia, QList<historial::Respuesta> respuestas) {
    historial::EjecucionDeAlumno a;
    a.alumno = alumno;
    a.ejecucion.fecha = QDateTime(QDate(2026, 12, dia), QTime(9, 0));
    a.ejecucion.respuestas = std::move(respuestas);
    a.ejecucion.preguntas = static_cast<int>(a.ejecucion.respuestas.size());
    for (const historial::Respuesta& r : a.ejecucion.respuestas) a.ejecucion.aciertos += r.acierto;
    // 1 of 2 gives 50, 0 of 2 gives 0.
    a.ejecucion.porcentaje = a.ejecucion.aciertos * 100 / a.ejecucion.preguntas;
    a.ejecucion.segundos = 10 * dia;
    return a;
  };
  // Respuesta fields in order: question, answer given, right, second.
  const historial::Respuesta ebroBien{QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 1};
  const historial::Respuesta ebroMal{QStringLiteral("Ebro"), QStringLiteral("Tajo"), false, 1};
  const historial::Respuesta tajoMal{QStringLiteral("Tajo"), QStringLiteral("Ebro"), false, 2};
  // Luis misses Tajo twice, Ana once: two pupils. Only Ana misses Ebro.
  const ResumenDeClase resumen = resumeClase({ejecucion(QStringLiteral("Luis"), 2, {ebroBien, tajoMal}),
                                              ejecucion(QStringLiteral("Ana"), 3, {ebroMal, tajoMal}),
                                              ejecucion(QStringLiteral("Luis"), 1, {ebroBien, tajoMal})});
  ASSERT_EQ(resumen.puntos.size(), 2);
  // Tajo comes first: each of the two pupils misses it, and Luis's two misses still count as one
  // pupil.
  EXPECT_EQ(resumen.puntos[0].punto, QStringLiteral("Tajo"));
  EXPECT_EQ(resumen.puntos[0].alumnosQueFallan, 2);
  EXPECT_EQ(resumen.puntos[1].alumnosQueFallan, 1);
  // Ebro is asked of two pupils, and only Ana misses it.
  EXPECT_EQ(resumen.puntos[1].alumnos, 2);
  EXPECT_EQ(lineasDePuntos(resumen), (QStringList{QStringLiteral("Tajo: 2 de 2 alumnos lo fallan"),
                                                  QStringLiteral("Ebro: 1 de 2 alumnos lo fallan")}));
  // One line per run, not per pupil. Ana's 0 percent comes first, then Luis's runs by date, though
  // they were given newest first.
  const QStringList alumnos = lineasDeAlumnos(resumen);
  ASSERT_EQ(alumnos.size(), 3);
  EXPECT_TRUE(alumnos[0].startsWith(QStringLiteral("Ana: 0 % (0 de 2) en 30 s, 3/12/2026")))
      << alumnos[0].toStdString();
  EXPECT_TRUE(alumnos[1].startsWith(QStringLiteral("Luis: 50 % (1 de 2) en 10 s, 1/12/2026")));
  EXPECT_TRUE(alumnos[2].startsWith(QStringLiteral("Luis: 50 % (1 de 2) en 20 s, 2/12/2026")));
}

// A pupil types any name, and a point may be named anything: a "%2" in either is
// shown as typed, not filled with a figure of the line.
TEST(ResumenDeClase, NamesWithPercentSignsStayAsTyped) {
  historial::EjecucionDeAlumno a;
  a.alumno = QStringLiteral("Ana %2 %1");
  a.ejecucion.fecha = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
  // A single missed answer whose point name holds %3.
  a.ejecucion.respuestas = {{QStringLiteral("Río %3"), QStringLiteral("Ebro"), false, 1}};
  a.ejecucion.preguntas = 1;
  a.ejecucion.segundos = 7;
  // "aciertos" is left at its default, so the line reads 0 of 1.
  const ResumenDeClase resumen = resumeClase({a});
  // Whole lines are compared. The pupil line ends with the run's time, and a count of one takes
  // the singular.
  EXPECT_EQ(lineasDeAlumnos(resumen), QStringList{QStringLiteral("Ana %2 %1: 0 % (0 de 1) en 7 s, 3/12/2026 9:00")});
  EXPECT_EQ(lineasDePuntos(resumen), QStringList{QStringLiteral("Río %3: 1 de 1 alumno lo falla")});
}
