// SPDX-License-Identifier: GPL-3.0-or-later
// The due line's count on a worker thread over a real history file: it lands on
// the window's thread, a run ended meanwhile is never lost, and the memories kept
// up run by run are those a whole new reading gives.

#include "aprendizaje/conteo_de_repaso.h"

#include "historial/fitted_weights.h"
#include "historial/fsrs_fit.h"
#include "historial/stored_answers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

using namespace aprendizaje;
using namespace historial;

namespace {

Ejecucion ejecucion(const QString& ruta, const QDateTime& fecha, const QString& alumno,
                    const QList<std::pair<QString, bool>>& respuestas) {
  Ejecucion e;
  e.ruta = ruta;
  e.huella = QStringLiteral("h");
  e.fecha = fecha;
  e.alumno = alumno;
  for (const auto& [pregunta, acierto] : respuestas) {
    e.respuestas.append({pregunta, acierto ? pregunta : QStringLiteral("otra"), acierto, 1});
    ++e.preguntas;
  }
  return e;
}

// Lets the window's thread take what the worker posts, for at most ten seconds.
bool esperaA(const ConteoDeRepaso& conteo) {
  QElapsedTimer reloj;
  reloj.start();
  while (conteo.contando() && reloj.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return !conteo.contando();
}

class ConteoTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    Historial h(ruta);
    ASSERT_TRUE(h.guarda(ejecucion(QStringLiteral("/a.gif"), ayer, QStringLiteral("Ana"),
                                   {{QStringLiteral("Ebro"), false}, {QStringLiteral("Tajo"), true}})));
    ASSERT_TRUE(
        h.guarda(ejecucion(QStringLiteral("/b.gif"), ayer, QStringLiteral("Luis"), {{QStringLiteral("Sil"), false}})));
  }
  QTemporaryDir carpeta;
  QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
  QString alumno = QStringLiteral("Ana");
  QList<Ejecucion> enEspera;
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
  // However small the file, read on the worker.
  ConteoDeRepaso conteo{[this] { return ConteoDeRepaso::Peticion{ruta, alumno, enEspera}; }, 0};
};

}  // namespace

TEST_F(ConteoTest, TheCountLandsOnTheWindowsThreadWithThePupilsMemories) {
  Qt::HANDLE hiloDelAviso = nullptr;
  conteo.onCuenta = [&] { hiloDelAviso = QThread::currentThreadId(); };
  EXPECT_EQ(conteo.memorias(), nullptr);
  enEspera = {ejecucion(QStringLiteral("/a.gif"), ayer, QStringLiteral("Ana"), {{QStringLiteral("Duero"), false}})};
  conteo.cuenta();
  ASSERT_TRUE(esperaA(conteo));
  EXPECT_EQ(hiloDelAviso, QThread::currentThreadId());
  ASSERT_NE(conteo.memorias(), nullptr);
  Historial h(ruta);
  const Memorias todas = memorias(historiasDe(ruta, enEspera, std::nullopt, std::nullopt, alumno));
  EXPECT_EQ(*conteo.memorias(), todas);
  EXPECT_EQ(conteo.memorias()->size(), 3) << "Ana's two stored and one waiting; nothing of Luis";

  alumno = QStringLiteral("Luis");
  conteo.olvida();
  EXPECT_EQ(conteo.memorias(), nullptr) << "never another pupil's count meanwhile";
  ASSERT_TRUE(esperaA(conteo));
  EXPECT_EQ(conteo.memorias()->size(), 1);
}

TEST_F(ConteoTest, ASmallHistoryIsCountedAtOnce) {
  ConteoDeRepaso alMomento([this] { return ConteoDeRepaso::Peticion{ruta, alumno, enEspera}; });
  alMomento.cuenta();
  EXPECT_FALSE(alMomento.contando());
  ASSERT_NE(alMomento.memorias(), nullptr);
  EXPECT_EQ(alMomento.memorias()->size(), 2);
}

TEST_F(ConteoTest, ARunEndedDuringACountIsCountedAndOneEndedAfterIsAddedAtOnce) {
  int avisos = 0;
  conteo.onCuenta = [&] { ++avisos; };
  conteo.cuenta();
  // A run ends while the first count reads: the first count's result is dropped
  // and another follows.
  const Ejecucion durante =
      ejecucion(QStringLiteral("/a.gif"), QDateTime::currentDateTime(), alumno, {{QStringLiteral("Tajo"), false}});
  {
    Historial h(ruta);
    ASSERT_TRUE(h.guarda(durante));
  }
  conteo.anade(durante);
  conteo.cuenta();
  ASSERT_TRUE(esperaA(conteo));
  EXPECT_EQ(avisos, 1);
  const Elemento tajo{Programa::Brisoll, QStringLiteral("/a.gif"), QStringLiteral("Tajo"), ModoConMarcas};
  EXPECT_EQ(conteo.memorias()->value(tajo).respuestas, 2);

  // Once counted, a run's answers go on at once, as a new reading would give them.
  const Ejecucion despues = ejecucion(QStringLiteral("/a.gif"), QDateTime::currentDateTime().addSecs(5), alumno,
                                      {{QStringLiteral("Tajo"), true}, {QStringLiteral("Miño"), false}});
  {
    Historial h(ruta);
    ASSERT_TRUE(h.guarda(despues));
  }
  conteo.anade(despues);
  EXPECT_EQ(*conteo.memorias(), memorias(historiasDe(ruta, {}, std::nullopt, std::nullopt, alumno)));
  // Another pupil's run leaves these memories alone.
  const Memorias antes = *conteo.memorias();
  conteo.anade(ejecucion(QStringLiteral("/a.gif"), QDateTime::currentDateTime(), QStringLiteral("Luis"),
                         {{QStringLiteral("Tajo"), false}}));
  EXPECT_EQ(*conteo.memorias(), antes);
}

// Tajo, right yesterday, is due in about two days by the starting weights; Ana's own,
// with a first "Good" remembered for a tenth of a day, make it due today as well.
TEST_F(ConteoTest, ThePupilsOwnWeightsSayWhatIsDue) {
  const auto vencidosDeA = [&] {
    const QList<VencidosEnArchivo> v =
        vencidosPorArchivo(*conteo.memorias(), QDate::currentDate(), 0.90, conteo.parametros());
    return v.isEmpty() ? 0 : v.first().cuantos;
  };
  conteo.cuenta();
  ASSERT_TRUE(esperaA(conteo));
  ASSERT_NE(conteo.memorias(), nullptr);
  EXPECT_EQ(conteo.parametros().w, ParametrosFsrs{}.w);
  EXPECT_EQ(vencidosDeA(), 1) << "Ebro alone";

  Ajuste propio;
  propio.nivel = NivelDeAjuste::Iniciales;
  propio.casos = 80;
  propio.parametros.w[2] = 0.1;
  propio.perdida = 0.29;
  propio.perdidaDePartida = 0.33;
  ASSERT_TRUE(guardaPesos(ruta, QStringLiteral("Ana"), propio));
  conteo.olvida();
  ASSERT_TRUE(esperaA(conteo));
  ASSERT_NE(conteo.memorias(), nullptr);
  EXPECT_DOUBLE_EQ(conteo.parametros().w[2], 0.1);
  EXPECT_EQ(vencidosDeA(), 2) << "Ebro and Tajo";

  // A run ended meanwhile goes on the memories with the same weights.
  conteo.anade(ejecucion(QStringLiteral("/a.gif"), QDateTime::currentDateTime().addDays(-1), QStringLiteral("Ana"),
                         {{QStringLiteral("Sil"), true}}));
  EXPECT_EQ(vencidosDeA(), 3);
}
