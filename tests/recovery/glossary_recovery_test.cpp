// SPDX-License-Identifier: GPL-3.0-or-later
// Zuvovidodara's recovery copy follows the glossary: there once the write delay after a
// change has passed, gone when the glossary is saved, replaced by a file or emptied by "Nuevo".

#include "recovery_fixture.h"

#include <QFile>
#include <QJsonArray>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

class GlossaryRecovery : public RecoveryTest {
 protected:
  // Adding "Lugo" with its definition makes the glossary unsaved, so a copy is due.
  zuvovidodara::VentanaGlosario& withUnsavedEntry() {
    zuvovidodara::VentanaGlosario& g = startZuvovidodara();
    g.cajaTermino.setText(QStringLiteral("Lugo"));
    g.cajaDefinicion.setText(QStringLiteral("Muralla"));
    tktest::click(g.botonAnadir);
    return g;
  }
};

TEST_F(GlossaryRecovery, TheCopyHoldsTheGlossaryAndItsNameOnceItIsDue) {
  writeBytes(QStringLiteral("viejo.def"), "\"Ebro\",\"Río\"\r\n");
  zuvovidodara::VentanaGlosario& g = startZuvovidodara();
  g.abreGlosario(path(QStringLiteral("viejo.def")));
  // Opening a file is no change, so no copy yet.
  EXPECT_FALSE(glossaryRecovery->archivo.exists());
  g.cajaTermino.setText(QStringLiteral("Lugo"));
  tktest::click(g.botonAnadir);
  ASSERT_TRUE(QTest::qWaitFor([&] { return glossaryRecovery->archivo.exists(); }, copyDueMs));
  // The copy names the glossary's file and holds its old entry and the new one.
  EXPECT_EQ(glossaryRecovery->copia().value(QStringLiteral("archivo")).toString(), path(QStringLiteral("viejo.def")));
  EXPECT_EQ(glossaryRecovery->copia().value(QStringLiteral("entradas")).toArray().size(), 2);
}

TEST_F(GlossaryRecovery, SavingOpeningOrStartingAfreshRemovesTheCopy) {
  writeBytes(QStringLiteral("otro.def"), "\"Ebro\",\"Río\"\r\n");
  struct Row {
    const char* name;
    std::function<void(zuvovidodara::VentanaGlosario&)> act;
    bool kept;
  };
  const Row rows[] = {
      {"Grabar en Archivo",
       [this](zuvovidodara::VentanaGlosario& g) {
         // The save dialog answers with a path; a null answer, below, is a cancelled dialog and
         // leaves the copy.
         services.fileDialogAnswers = {path(QStringLiteral("nuevo.def"))};
         tktest::click(g.botonGrabar);
       },
       false},
      {"Grabar en Archivo, cancelled",
       [this](zuvovidodara::VentanaGlosario& g) {
         services.fileDialogAnswers = {std::nullopt};
         tktest::click(g.botonGrabar);
       },
       true},
      {"Abrir Archivo",
       [this](zuvovidodara::VentanaGlosario& g) {
         services.fileDialogAnswers = {path(QStringLiteral("otro.def"))};
         tktest::click(g.botonAbrir);
       },
       false},
      {"Nuevo", [](zuvovidodara::VentanaGlosario& g) { tktest::click(g.botonNuevo); }, false},
      {"Borrar",
       [](zuvovidodara::VentanaGlosario& g) {
         // Deleting is itself a change, so the copy stays.
         g.listaTerminos.setListIndex(0);
         tktest::click(g.botonBorrar);
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts with an empty recovery folder.
    clearRecoveryFolder();
    zuvovidodara::VentanaGlosario& g = withUnsavedEntry();
    glossaryRecovery->archivo.writeNow();
    ASSERT_TRUE(glossaryRecovery->archivo.exists());
    row.act(g);
    glossaryRecovery->archivo.writeNow();
    EXPECT_EQ(glossaryRecovery->archivo.exists(), row.kept);
  }
}

TEST_F(GlossaryRecovery, AnUnnamedGlossaryComesBackOrIsDiscarded) {
  for (const int answer : {tk::ResultOk, tk::ResultCancel}) {
    SCOPED_TRACE(answer);
    services.messageBoxes.clear();
    withUnsavedEntry();
    crashZuvovidodara();
    // OK restores the one entry, unsaved and with its copy kept; Cancel discards both.
    services.messageBoxAnswers = {answer};
    zuvovidodara::VentanaGlosario& g = startZuvovidodara();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains(QStringLiteral("sin nombre"))) << questions()[0].toStdString();
    EXPECT_EQ(g.glosario.entradas().size(), answer == tk::ResultOk ? 1 : 0);
    EXPECT_EQ(g.glosario.sinGrabar, answer == tk::ResultOk);
    EXPECT_EQ(copies(QStringLiteral("zuvovidodara")).size(), answer == tk::ResultOk ? 1 : 0);
    // "Nuevo" empties the glossary and removes the copy, so the next answer starts clean.
    tktest::click(g.botonNuevo);
  }
}

TEST_F(GlossaryRecovery, ARestoredTermWithADoubleQuoteCanBeSaved) {
  writeCopy(QStringLiteral("zuvovidodara"),
            copyOf(QStringLiteral("zuvovidodara"),
                   {{QStringLiteral("archivo"), QString()},
                    {QStringLiteral("entradas"),
                     QJsonArray{QJsonObject{{QStringLiteral("termino"), QStringLiteral("\"Lugo\"")},
                                            {QStringLiteral("definicion"), QStringLiteral("La \"muralla\"")}}}}}));
  services.messageBoxAnswers = {tk::ResultOk};
  zuvovidodara::VentanaGlosario& g = startZuvovidodara();
  ASSERT_EQ(g.glosario.entradas().size(), 1);
  // The glossary keeps its quotes; only a .DEF record, which cannot hold them, asks
  // first and then writes apostrophes (the second choice: the nearest letters).
  EXPECT_EQ(g.glosario.entradas()[0].termino, QStringLiteral("\"Lugo\""));
  EXPECT_EQ(g.listaTerminos.list(0), QStringLiteral("\"Lugo\""));
  // The second choice in the question about quotes, and the file to save to.
  services.choiceAnswers = {1};
  services.fileDialogAnswers = {path(QStringLiteral("lugo.def"))};
  tktest::click(g.botonGrabar);
  EXPECT_EQ(services.choices.size(), 1);
  QFile saved(path(QStringLiteral("lugo.def")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Quotes in the .DEF record written as apostrophes, in term and definition.
  EXPECT_EQ(saved.readAll(), QByteArray("\"'Lugo'\",\"La 'muralla'\"\r\n"));
}

TEST_F(GlossaryRecovery, ADamagedCopyIsSetAsideAndTheProgramStarts) {
  const QJsonObject entry{{QStringLiteral("termino"), QStringLiteral("Lugo")},
                          {QStringLiteral("definicion"), QStringLiteral("Muralla")}};
  struct Row {
    const char* name;
    QByteArray bytes;
  };
  const Row rows[] = {
      {"not JSON", "{\"program\":"},
      {"entries not a list", copyOf(QStringLiteral("zuvovidodara"), {{QStringLiteral("entradas"), 3}})},
      {"an entry without a definition",
       copyOf(QStringLiteral("zuvovidodara"),
              {{QStringLiteral("archivo"), QString()},
               {QStringLiteral("entradas"), QJsonArray{QJsonObject{{QStringLiteral("termino"), 1}}}}})},
      {"Brisoll's", copyOf(QStringLiteral("brisoll"), {{QStringLiteral("entradas"), QJsonArray{entry}}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    clearRecoveryFolder();
    services.messageBoxes.clear();
    writeCopy(QStringLiteral("zuvovidodara"), row.bytes);
    zuvovidodara::VentanaGlosario& g = startZuvovidodara();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains(QStringLiteral("dañada"))) << questions()[0].toStdString();
    // Every damaged copy is told of as "dañada", set aside, and the glossary starts empty.
    EXPECT_TRUE(g.glosario.entradas().isEmpty());
    EXPECT_EQ(setAside().size(), 1);
  }
}

}  // namespace
