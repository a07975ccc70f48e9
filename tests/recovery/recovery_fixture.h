// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Both programs with their recovery copies kept in a folder of the test's own, and
// the helper program that makes a change and waits to be killed.

#include "../brisoll/ventana_principal_fixture.h"
#include "brisoll/recuperacion.h"
#include "toolkit/recovery_file.h"
#include "zuvovidodara/recuperacion_glosario.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <csignal>

class RecoveryTest : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    ASSERT_TRUE(recoveryFolder.isValid());
  }
  void TearDown() override {
    if (child.state() != QProcess::NotRunning) {
      child.kill();
      child.waitForFinished(10000);
    }
    glossaryRecovery.reset();
    glossary.reset();
    recovery.reset();
    form.reset();
    VentanaPrincipalTest::TearDown();
  }

  QString recoveryPath() const { return recoveryFolder.path(); }

  // A copy is due once its write delay has passed; waiting a few delays more lets a
  // loaded machine or a sanitizer be slow without failing the test.
  static constexpr int copyDueMs = 4 * tk::RecoveryFile::writeDelayMs;

  // Brisoll as the program starts it: the recovery watching, the welcome window
  // dismissed, then the copies left behind offered.
  brisoll::VentanaPrincipal& startBrisoll() {
    recovery.reset();
    form.reset();
    form = std::make_unique<brisoll::VentanaPrincipal>();
    recovery = std::make_unique<brisoll::Recuperacion>(*form, recoveryPath());
    services.whileWaiting = [this] { form->bienvenida.alPulsarAceptar(); };
    form->arranca();
    tktest::focusWindow(*form);
    recovery->ofrece();
    return *form;
  }

  zuvovidodara::VentanaGlosario& startZuvovidodara() {
    glossaryRecovery.reset();
    glossary.reset();
    glossary = std::make_unique<zuvovidodara::VentanaGlosario>();
    glossaryRecovery = std::make_unique<zuvovidodara::RecuperacionGlosario>(*glossary, recoveryPath());
    glossary->carga();
    glossary->show();
    glossaryRecovery->ofrece();
    return *glossary;
  }

  // The program dies with its copy written: nothing of it runs any more, as after a
  // kill (the copy's lock goes with the process).
  void crashBrisoll() {
    recovery->archivo.writeNow();
    recovery.reset();
    form.reset();
  }
  void crashZuvovidodara() {
    glossaryRecovery->archivo.writeNow();
    glossaryRecovery.reset();
    glossary.reset();
  }

  // The copies of one program in the recovery folder, and those set aside.
  QStringList copies(const QString& program) const {
    return QDir(recoveryPath()).entryList({program + QStringLiteral("-*.json")}, QDir::Files);
  }
  void clearRecoveryFolder() {
    for (const QString& name : QDir(recoveryPath()).entryList(QDir::Files | QDir::Hidden))
      QFile::remove(QDir(recoveryPath()).filePath(name));
  }
  QStringList setAside() const { return QDir(recoveryPath()).entryList({QStringLiteral("*.apartado")}, QDir::Files); }

  // A copy as a process that died would leave it.
  void writeCopy(const QString& program, const QByteArray& bytes) {
    QFile file(QDir(recoveryPath()).filePath(program + QStringLiteral("-1-1.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray copyOf(const QString& program, const QJsonObject& work) {
    return QJsonDocument(QJsonObject{{QStringLiteral("program"), program},
                                     {QStringLiteral("lastChange"), QStringLiteral("2026-12-13T09:30:00.000")},
                                     {QStringLiteral("work"), work}})
        .toJson();
  }

  QStringList questions() const {
    QStringList texts;
    for (const tk::MessageBoxCall& call : services.messageBoxes) texts << call.text;
    return texts;
  }

  QStringList pointNames() const {
    QStringList names;
    for (int i = 0; i < form->dibujo.cuantos(); ++i) names << form->dibujo.punto(i).nombre;
    return names;
  }

  // The helper program, started in the test's folder; true once it has made its change.
  bool startChild(const QString& program) {
    child.setProgram(QStringLiteral(RECOVERY_CHILD));
    child.setArguments({program, folder.path(), recoveryPath()});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start();
    QByteArray said;
    while (!said.contains("cambiado") && child.waitForReadyRead(20000)) said += child.readAllStandardOutput();
    return said.contains("cambiado");
  }
  bool waitForCopy(const QString& program) {
    return QTest::qWaitFor([&] { return !copies(program).isEmpty(); }, copyDueMs);
  }
  // The helper made its change, wrote its copy and was killed.
  void killedAfterAChange(const QString& program) {
    ASSERT_TRUE(startChild(program));
    ASSERT_TRUE(waitForCopy(program));
    signalChild(SIGKILL);
  }
  void signalChild(int signal) {
    ::kill(static_cast<pid_t>(child.processId()), signal);
    child.waitForFinished(10000);
  }

  QTemporaryDir recoveryFolder;
  std::unique_ptr<brisoll::Recuperacion> recovery;
  std::unique_ptr<zuvovidodara::VentanaGlosario> glossary;
  std::unique_ptr<zuvovidodara::RecuperacionGlosario> glossaryRecovery;
  QProcess child;
};
