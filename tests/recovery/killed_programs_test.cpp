// SPDX-License-Identifier: GPL-3.0-or-later
// Each program, a real process, killed after a change: the next start offers the
// work back exactly, and the files the user saved stay as they were saved.

#include "recovery_fixture.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

const QByteArray SavedPoints = "\"Madrid\",10,20\r\n";
const QByteArray SavedGlossary = "\"Lugo\",\"Muralla\"\r\n";

class KilledProgram : public RecoveryTest {
 protected:
  void SetUp() override {
    RecoveryTest::SetUp();
    writeJpeg(QStringLiteral("mapa.jpg"), 200, 150);
    writeBytes(QStringLiteral("mapa.PTS"), SavedPoints);
    writeBytes(QStringLiteral("glosario.def"), SavedGlossary);
  }
};

TEST_F(KilledProgram, BrisollOffersItsUnsavedPointsAgainWithTheGuardArmed) {
  killedAfterAChange(QStringLiteral("brisoll"));
  if (HasFatalFailure()) return;

  services.messageBoxAnswers = {tk::ResultOk};
  VentanaPrincipal& f = startBrisoll();
  ASSERT_EQ(questions().size(), 1);
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("«mapa.jpg»"))) << questions()[0].toStdString();
  EXPECT_EQ(services.messageBoxes[0].buttons, tk::Buttons::OkCancel);
  EXPECT_EQ(QFileInfo(f.dibujo.imagenActual).absoluteFilePath(), path(QStringLiteral("mapa.jpg")));
  EXPECT_EQ(pointNames(), (QStringList{QStringLiteral("Madrid"), QStringLiteral("Toledo")}));
  EXPECT_EQ(f.dibujo.punto(1).x, PuntoXDesdeTwips(450));
  EXPECT_EQ(f.dibujo.punto(1).y, PuntoYDesdeTwips(300));
  EXPECT_TRUE(f.marcadores[1].visible());
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), QStringLiteral("2"));
  EXPECT_TRUE(f.dibujo.hayCambios);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), SavedPoints);
  // The dead copy's file is gone; the restored work has a copy of this process's own.
  EXPECT_EQ(copies(QStringLiteral("brisoll")), QStringList{QFileInfo(recovery->archivo.path()).fileName()});

  services.messageBoxAnswers = {tk::ResultCancel};
  tktest::click(f.botonSalir);
  EXPECT_EQ(questions().last(), QStringLiteral("Hay cambios sin salvar ¿Salir de todos modos?"));
}

TEST_F(KilledProgram, BrisollDiscardedOnTheQuestionLeavesNoCopy) {
  killedAfterAChange(QStringLiteral("brisoll"));
  if (HasFatalFailure()) return;

  services.messageBoxAnswers = {tk::ResultCancel};
  VentanaPrincipal& f = startBrisoll();
  EXPECT_EQ(questions().size(), 1);
  EXPECT_TRUE(f.dibujo.imagenActual.isEmpty());
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_TRUE(copies(QStringLiteral("brisoll")).isEmpty());
  EXPECT_TRUE(setAside().isEmpty());
  startBrisoll();
  EXPECT_EQ(questions().size(), 1) << "asked again";
}

TEST_F(KilledProgram, ARunningCopyKeepsItsWorkFromAnotherStart) {
  ASSERT_TRUE(startChild(QStringLiteral("brisoll")));
  ASSERT_TRUE(waitForCopy(QStringLiteral("brisoll")));

  // Brisoll started again, and Zuvovidodara, while the first runs: nothing offered.
  startBrisoll();
  startZuvovidodara();
  EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(copies(QStringLiteral("brisoll")).size(), 1);

  // Once the first is gone, its stale lock is taken over.
  signalChild(SIGKILL);
  services.messageBoxAnswers = {tk::ResultOk};
  startBrisoll();
  EXPECT_EQ(questions().size(), 1);
  EXPECT_EQ(pointNames(), (QStringList{QStringLiteral("Madrid"), QStringLiteral("Toledo")}));
}

TEST_F(KilledProgram, TermAndHangUpKeepTheCopyAndEndAtOnce) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    services.messageBoxes.clear();
    ASSERT_TRUE(startChild(QStringLiteral("brisoll")));
    // Sent at once, before the copy's delay is over: the copy is written on the way out.
    signalChild(signal);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(copies(QStringLiteral("brisoll")).size(), 1);
    services.messageBoxAnswers = {tk::ResultOk};
    startBrisoll();
    EXPECT_EQ(questions().size(), 1);
    EXPECT_EQ(pointNames(), (QStringList{QStringLiteral("Madrid"), QStringLiteral("Toledo")}));
    // Saved, so that the next round starts clean.
    tktest::click(form->edicion.botonGrabarPuntos);
    writeBytes(QStringLiteral("mapa.PTS"), SavedPoints);
  }
}

TEST_F(KilledProgram, ZuvovidodaraOffersItsUnsavedGlossaryAgain) {
  killedAfterAChange(QStringLiteral("zuvovidodara"));
  if (HasFatalFailure()) return;

  // Brisoll never takes Zuvovidodara's work.
  startBrisoll();
  EXPECT_TRUE(questions().isEmpty());

  services.messageBoxAnswers = {tk::ResultOk};
  zuvovidodara::VentanaGlosario& g = startZuvovidodara();
  ASSERT_EQ(questions().size(), 1);
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("«glosario.def»"))) << questions()[0].toStdString();
  ASSERT_EQ(g.glosario.entradas().size(), 2);
  EXPECT_EQ(g.glosario.entradas()[0].termino, QStringLiteral("Lugo"));
  EXPECT_EQ(g.glosario.entradas()[1].termino, QStringLiteral("Toledo"));
  EXPECT_EQ(g.glosario.entradas()[1].definicion, QStringLiteral("Imperial"));
  EXPECT_EQ(g.listaTerminos.listCount(), 2);
  EXPECT_EQ(g.archivoDelGlosario(), path(QStringLiteral("glosario.def")));
  EXPECT_TRUE(g.glosario.sinGrabar);
  EXPECT_EQ(readBytes(QStringLiteral("glosario.def")), SavedGlossary);
}

}  // namespace
