// Every stored answer read back from a real history file, as the schedule reads
// them, and the files that give none.

#include "historial/stored_answers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace historial;

namespace {

Ejecucion ejecucion(Programa programa, const QString& ruta, const QDateTime& fecha,
                    const QList<std::pair<QString, bool>>& respuestas) {
  Ejecucion e{programa, ruta, QStringLiteral("huella"), fecha, 0, 0, 0, 30, {}};
  for (const auto& [pregunta, acierto] : respuestas) {
    e.respuestas.append({pregunta, acierto ? pregunta : QStringLiteral("otra"), acierto, 1});
    ++e.preguntas;
    e.aciertos += acierto ? 1 : 0;
  }
  return e;
}

TEST(RespuestasGuardadas, ReadInTheOrderTheyWereGiven) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  const QDateTime lunes(QDate(2026, 6, 1), QTime(9, 30));
  const QString mapa = QStringLiteral("/mapas/Inicio.gif");
  const QString glosario = QStringLiteral("/glosarios/capitales.def");
  {
    Historial historial(ruta);
    ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, mapa, lunes.addDays(2),
                                           {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), true}})));
    // Stored later but held earlier (a clock put right): it comes first.
    ASSERT_TRUE(historial.guarda(
        ejecucion(Programa::Zuvovidodara, glosario, lunes, {{QStringLiteral("O'Higgins; DROP TABLE x"), true}})));
    ASSERT_TRUE(historial.guarda(ejecucion(Programa::Brisoll, mapa, lunes.addDays(3), {{QStringLiteral("Ebro"), true}})));
  }
  QString error = QStringLiteral("not cleared");
  const QList<RespuestaGuardada> respuestas = leeRespuestasGuardadas(ruta, &error);
  EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
  ASSERT_EQ(respuestas.size(), 4);
  const Elemento ebro{Programa::Brisoll, mapa, QStringLiteral("Ebro"), ModoConMarcas};
  EXPECT_EQ(respuestas[0].elemento,
            (Elemento{Programa::Zuvovidodara, glosario, QStringLiteral("O'Higgins; DROP TABLE x"), ModoConMarcas}));
  EXPECT_EQ(respuestas[0].contestacion.fecha, lunes);
  EXPECT_EQ(respuestas[1].elemento, ebro);
  EXPECT_FALSE(respuestas[1].contestacion.acierto);
  EXPECT_EQ(respuestas[2].elemento.pregunta, QStringLiteral("Tajo"));
  EXPECT_TRUE(respuestas[2].contestacion.acierto);
  EXPECT_EQ(respuestas[3].elemento, ebro);

  const Historias historias = agrupaPorElemento(respuestas);
  EXPECT_EQ(historias.size(), 3);
  ASSERT_EQ(historias.value(ebro).size(), 2);
  EXPECT_FALSE(historias.value(ebro)[0].acierto);
  EXPECT_EQ(historias.value(ebro)[1].fecha, lunes.addDays(3));
}

TEST(RespuestasGuardadas, AFileThatIsNoHistoryGivesNoneAndSaysWhy) {
  QTemporaryDir carpeta;
  const QString ausente = carpeta.filePath(QStringLiteral("no esta.sqlite"));
  const QString texto = carpeta.filePath(QStringLiteral("texto.sqlite"));
  const QString vacia = carpeta.filePath(QStringLiteral("vacia.sqlite"));
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    QFile v(vacia);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));  // an empty file is an empty database, with no tables
  }
  for (const QString& ruta : {ausente, texto, vacia}) {
    QString error;
    EXPECT_TRUE(leeRespuestasGuardadas(ruta, &error).isEmpty()) << qPrintable(ruta);
    EXPECT_FALSE(error.isEmpty()) << qPrintable(ruta);
  }
  // Reading never makes a database where there was none.
  EXPECT_FALSE(QFileInfo::exists(ausente));
  EXPECT_EQ(QFileInfo(vacia).size(), 0);
}

}  // namespace
