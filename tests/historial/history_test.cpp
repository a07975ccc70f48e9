// The history database on real SQLite files in a temporary folder: its schema and
// migration, a stored run read back, and the databases that cannot be written.

#include "historial/history.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

using namespace historial;

namespace {

Ejecucion ejecucionDePrueba(const QString& ruta, const QDateTime& fecha) {
  Ejecucion e;
  e.programa = Programa::Brisoll;
  e.ruta = ruta;
  e.huella = huellaDe({QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("O'Higgins; DROP TABLE x")});
  e.fecha = fecha;
  e.preguntas = 3;
  e.aciertos = 1;
  e.porcentaje = 33;
  e.segundos = 12;
  e.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 3},
                  {QStringLiteral("Tajo"), QStringLiteral("O'Higgins; DROP TABLE x"), false, 7},
                  {QStringLiteral("O'Higgins; DROP TABLE x"), QStringLiteral("Río \"Ebro\""), false, 12}};
  return e;
}

// A second connection of its own, as the other program would hold.
class OtraConexion {
 public:
  explicit OtraConexion(const QString& ruta) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db.setDatabaseName(ruta);
    db.open();
  }
  ~OtraConexion() {
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  OtraConexion(const OtraConexion&) = delete;
  OtraConexion& operator=(const OtraConexion&) = delete;
  QSqlQuery consulta() const { return QSqlQuery(QSqlDatabase::database(nombre_, false)); }
  QVariant valor(const QString& orden) const {
    QSqlQuery q = consulta();
    if (!q.exec(orden) || !q.next()) return {};
    return q.value(0);
  }

 private:
  QString nombre_ = QStringLiteral("otra");
};

class HistorialTest : public testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(carpeta.isValid());
  }
  QString ruta(const QString& nombre = QStringLiteral("historial.sqlite")) const { return carpeta.filePath(nombre); }
  QTemporaryDir carpeta;
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
};

TEST_F(HistorialTest, AnEmptyFileGetsTheWholeSchema) {
  {
    Historial historial(ruta());
    EXPECT_TRUE(historial.ejecuciones(Programa::Brisoll, QStringLiteral("/x.jpg")).isEmpty());
  }
  OtraConexion otra(ruta());
  EXPECT_EQ(otra.valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                      "('ejecucion', 'respuesta', 'ejecucion_por_archivo', 'respuesta_por_ejecucion')"))
                .toInt(),
            4);
}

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
  const QList<Ejecucion> ejecuciones = historial.ejecuciones(Programa::Zuvovidodara, QStringLiteral("/g.def"));
  ASSERT_EQ(ejecuciones.size(), 1);
  EXPECT_EQ(ejecuciones[0].porcentaje, 50);
  EXPECT_EQ(ejecuciones[0].fecha.toUTC(), QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
  OtraConexion otra(ruta());
  EXPECT_EQ(otra.valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::VersionEsquema);
  EXPECT_EQ(otra.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                      "('ejecucion_por_archivo', 'respuesta_por_ejecucion')")),
            2);
}

TEST_F(HistorialTest, ARunIsStoredWithEveryAnswerAsGiven) {
  const Ejecucion e = ejecucionDePrueba(QStringLiteral("/mapas/España.jpg"), ayer);
  {
    Historial historial(ruta());
    ASSERT_TRUE(historial.guarda(e)) << historial.ultimoError().toStdString();
    EXPECT_EQ(historial.pendientes(), 0);
    EXPECT_FALSE(historial.tocaAvisar());
  }
  Historial historial(ruta());
  const QList<Ejecucion> leidas = historial.ejecuciones(Programa::Brisoll, e.ruta);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].huella, e.huella);
  EXPECT_EQ(leidas[0].fecha.toMSecsSinceEpoch(), e.fecha.toMSecsSinceEpoch());
  EXPECT_EQ(leidas[0].preguntas, 3);
  EXPECT_EQ(leidas[0].aciertos, 1);
  EXPECT_EQ(leidas[0].porcentaje, 33);
  EXPECT_EQ(leidas[0].segundos, 12);
  // The same file in the other program is another history.
  EXPECT_TRUE(historial.ejecuciones(Programa::Zuvovidodara, e.ruta).isEmpty());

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
  EXPECT_FALSE(q.next());

  const QList<Balance> balances = historial.balances(Programa::Brisoll, e.ruta);
  ASSERT_EQ(balances.size(), 3);
  EXPECT_EQ(balances.last().pregunta, QStringLiteral("Ebro"));
  EXPECT_EQ(balances.last().fallos, 0);
  EXPECT_EQ(balances[0].fallos, 1);
}

TEST_F(HistorialTest, TheFingerprintIgnoresOrderButNotNames) {
  EXPECT_EQ(huellaDe({QStringLiteral("a"), QStringLiteral("b")}), huellaDe({QStringLiteral("b"), QStringLiteral("a")}));
  EXPECT_NE(huellaDe({QStringLiteral("a"), QStringLiteral("b")}), huellaDe({QStringLiteral("a"), QStringLiteral("c")}));
  EXPECT_NE(huellaDe({QStringLiteral("ab")}), huellaDe({QStringLiteral("a"), QStringLiteral("b")}));
}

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
         f.write(QByteArray(8192, '\x5a'));
         return f.fileName();
       }},
      {"folder that cannot be made",
       [](const QString& c) {
         QFile f(c + QStringLiteral("/archivo"));
         f.open(QIODevice::WriteOnly);
         return f.fileName() + QStringLiteral("/dentro/historial.sqlite");
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString r = caso.prepara(carpeta.path());
    QFile antes(r);
    const QByteArray bytes = antes.open(QIODevice::ReadOnly) ? antes.readAll() : QByteArray();
    Historial historial(r);
    const Ejecucion e = ejecucionDePrueba(QStringLiteral("/b.jpg"), ayer);
    EXPECT_FALSE(historial.guarda(e));
    EXPECT_FALSE(historial.ultimoError().isEmpty());
    EXPECT_EQ(historial.pendientes(), 1);
    EXPECT_TRUE(historial.tocaAvisar());
    EXPECT_FALSE(historial.tocaAvisar());
    // What could not be stored is still shown, and the user's file is left as it was.
    EXPECT_EQ(historial.ejecuciones(Programa::Brisoll, e.ruta).size(), 1);
    EXPECT_EQ(historial.balances(Programa::Brisoll, e.ruta).size(), 3);
    QFile despues(r);
    EXPECT_EQ(despues.open(QIODevice::ReadOnly) ? despues.readAll() : QByteArray(), bytes);
  }
}

TEST_F(HistorialTest, TheDefaultFileIsInTheDataFolderOrWhereTheEnvironmentSays) {
  const QByteArray delProceso = qgetenv("BRISOLL_HISTORIAL");
  qunsetenv("BRISOLL_HISTORIAL");
  const QString porDefecto = rutaPorDefecto();
  EXPECT_TRUE(porDefecto.endsWith(QStringLiteral("/Brisoll/historial.sqlite"))) << porDefecto.toStdString();
  EXPECT_TRUE(porDefecto.contains(QStringLiteral("qttest"))) << "tests never write to the user's data folder";
  qputenv("BRISOLL_HISTORIAL", ruta().toUtf8());
  EXPECT_EQ(rutaPorDefecto(), ruta());
  qputenv("BRISOLL_HISTORIAL", delProceso);
}

}  // namespace
