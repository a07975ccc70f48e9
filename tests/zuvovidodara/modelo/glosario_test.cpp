// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/glosario.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

using zuvovidodara::modelo::Entrada;
using zuvovidodara::modelo::Glosario;

namespace {

// Returns "(none)" when the file cannot be opened, so a missing file never compares equal to empty
// content.
QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

QStringList terminos(const Glosario& g) {
  QStringList t;
  for (const Entrada& e : g.entradas()) t << e.termino;
  return t;
}

// Adds the terms in the given order, each with the definition "de " plus the term.
Glosario con(const QStringList& terminos) {
  Glosario g;
  for (const QString& t : terminos) g.anade({t, QStringLiteral("de ") + t});
  return g;
}

}  // namespace

TEST(Glosario, RowsAreSortedIgnoringCaseWithEqualTermsInTheGlossarysOrder) {
  Glosario g;
  QList<int> filas;
  for (const char* t : {"zeta", "Oso", "ñu", "OSO", "nube", "Álamo", "oso", "alpha"})
    filas << g.anade({QString::fromUtf8(t), QString::fromUtf8(t).toUpper()});
  // Each number is the sorted row at the moment of adding. Traced: zeta 0; Oso 0; ñu 0, since ñ
  // comes before o; OSO 2, after the equal Oso; nube 0; Álamo 0; oso 5, after Oso and OSO; alpha
  // 1, after Álamo. So accented letters sort with their base letter.
  EXPECT_EQ(filas, QList<int>({0, 0, 0, 2, 0, 0, 5, 1})) << "each at its row when added";
  EXPECT_EQ(terminos(g), QStringList({"zeta", "Oso", "ñu", "OSO", "nube", "Álamo", "oso", "alpha"}));
  EXPECT_EQ(g.terminosPorFila(), QStringList({"Álamo", "alpha", "nube", "ñu", "Oso", "OSO", "oso", "zeta"}));
  // Row 5 is "OSO", which was the fourth entry added, at entry index 3.
  EXPECT_EQ(g.entradaDeFila(5), 3);
  EXPECT_EQ(g.entradaDeFila(8), -1);
  EXPECT_EQ(g.entradaDeFila(-1), -1);

  // Read at once, the same rows as added one by one.
  Glosario leido;
  // Setting all entries at once must give the same rows as adding them one by one.
  leido.pon(g.entradas());
  EXPECT_EQ(leido.terminosPorFila(), g.terminosPorFila());
}

TEST(Glosario, TheSelectionStaysOnItsEntryAsRowsComeAndGo) {
  // The selection follows the entry "d". Adding "a" before it moves it to row 2, adding "e" after
  // it leaves it there, and deleting "a" brings it back to row 1.
  Glosario g = con({"b", "d", "f"});
  g.selecciona(1);
  EXPECT_EQ(g.terminoSeleccionado(), "d");
  g.anade({"a", ""});
  EXPECT_EQ(g.seleccion(), 2);
  g.anade({"e", ""});
  EXPECT_EQ(g.seleccion(), 2);
  g.borra(0);
  EXPECT_EQ(g.seleccion(), 1);
  EXPECT_EQ(g.terminoSeleccionado(), "d");
  g.borra(1);
  EXPECT_EQ(g.seleccion(), -1) << "its own row deleted";
  EXPECT_EQ(g.terminoSeleccionado(), "");
  // Three rows are 0..2, so selecting row 3 leaves nothing selected.
  g.selecciona(3);
  EXPECT_EQ(g.seleccion(), -1) << "past the last row";
  EXPECT_EQ(g.terminosPorFila(), QStringList({"b", "e", "f"}));
}

TEST(Glosario, DeletingARowRemovesThatEntryEvenWhenItsTermIsRepeated) {
  Glosario g;
  // The three terms equal up to case keep their glossary order in the rows, so row 3 is the last
  // "Sol" ("tercero"), and deleting it must not remove the first one.
  g.pon({{"Sol", "primero"}, {"luna", "x"}, {"sol", "segundo"}, {"Sol", "tercero"}});
  ASSERT_EQ(g.terminosPorFila(), QStringList({"luna", "Sol", "sol", "Sol"}));
  g.borra(3);
  ASSERT_EQ(g.cuantas(), 3);
  EXPECT_EQ(g.entradas()[0].definicion, "primero");
  EXPECT_EQ(g.entradas()[2].definicion, "segundo");
  EXPECT_EQ(g.entradas()[g.entradaDeFila(2)].definicion, "segundo");
  // Row 7 does not exist, so nothing is deleted.
  g.borra(7);
  EXPECT_EQ(g.cuantas(), 3) << "no such row";
}

TEST(Glosario, ReplacingARowMovesItToItsNewPlace) {
  Glosario g = con({"abeto", "haya", "roble"});
  g.selecciona(2);
  // "tejo" replaces "abeto" and sorts last, so it returns row 2. The selected "roble" moves from
  // row 2 to row 1 but stays selected.
  EXPECT_EQ(g.reemplaza(0, {"tejo", "verde"}), 2);
  EXPECT_EQ(g.terminosPorFila(), QStringList({"haya", "roble", "tejo"}));
  EXPECT_EQ(terminos(g), QStringList({"tejo", "haya", "roble"})) << "the entry keeps its place in the file";
  EXPECT_EQ(g.terminoSeleccionado(), "roble");
  // Replacing a row that does not exist returns -1 and adds nothing.
  EXPECT_EQ(g.reemplaza(3, {"x", "y"}), -1);
  EXPECT_EQ(g.cuantas(), 3);
}

TEST(Glosario, TheIncrementalSearchFindsTheFirstRowBeginningWithWhatIsTyped) {
  const Glosario g = con({"  Mar", "marea", "monte", "Ñandú"});
  // "m" finding row 0 means the leading spaces of "  Mar" are passed over in the term. Typed
  // leading spaces ("  m") find nothing, and neither does an empty search. Case and the tilde of Ñ
  // are matched as in the sorting.
  const struct {
    const char* tecleado;
    int fila;
  } casos[] = {{"m", 0}, {"MARE", 1}, {"mo", 2}, {"ña", 3}, {"  m", -1}, {"x", -1}, {"", -1}};
  for (const auto& caso : casos) EXPECT_EQ(g.buscaInicio(QString::fromUtf8(caso.tecleado)), caso.fila) << caso.tecleado;
}

TEST(Glosario, EveryChangeIsToldAndMarksTheGlossaryUnsaved) {
  Glosario g;
  std::string oido;
  comun::Suscripcion cambios = g.alCambiar.escucha([&] { oido += "c"; });
  comun::Suscripcion bandera = g.sinGrabar.alFijar.escucha([&](bool v) { oido += v ? "1" : "0"; });
  g.anade({"uno", "\"1\""});
  g.reemplaza(0, {"\"dos\"", "2"});
  g.selecciona(0);
  g.borra(0);
  g.pon({{"tres", "3"}});
  // Traced: anade, reemplaza and borra each give "1" and then "c", so the flag is set before the
  // change is told. selecciona gives nothing, and pon gives only "c".
  EXPECT_EQ(oido, "1c1c1cc") << "choosing a row changes nothing; setting entries leaves the flag to the caller";
  EXPECT_TRUE(g.sinGrabar);
  g.anade({"a\"b", "c\"d"});
  // Double quotes are turned into single quotes in both the term and the definition when an entry
  // is added.
  EXPECT_EQ(g.entradas().last().termino, "a'b") << "a definitions file cannot hold a double quote";
  EXPECT_EQ(g.entradas().last().definicion, "c'd");
}

TEST(Glosario, ReadsAndWritesItsDefinitionsFileInTheGlossarysOrder) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("g.def"));
  Glosario g = con({"sol", "Luna"});
  ASSERT_TRUE(g.graba(ruta, intercambio::Formato::Definiciones));
  EXPECT_FALSE(g.sinGrabar);
  // Each entry is written as "term","definition" ending in CRLF, in the order the entries were
  // added and not in row order.
  EXPECT_EQ(lee(ruta), QByteArray("\"sol\",\"de sol\"\r\n\"Luna\",\"de Luna\"\r\n"));

  Glosario otro = con({"viejo"});
  // Reading a whole file replaces the old entries ("viejo" is gone) and leaves the glossary marked
  // as saved.
  EXPECT_EQ(otro.lee(ruta), Glosario::Lectura::Entera);
  EXPECT_FALSE(otro.sinGrabar);
  EXPECT_EQ(terminos(otro), QStringList({"sol", "Luna"}));
  EXPECT_EQ(otro.terminosPorFila(), QStringList({"Luna", "sol"}));

  ASSERT_TRUE(g.graba(dir.filePath(QStringLiteral("g.csv")), intercambio::Formato::Csv));
  EXPECT_TRUE(lee(dir.filePath(QStringLiteral("g.csv"))).contains("sol")) << "other formats through their writer";
}

TEST(Glosario, AFileThatCannotBeReadOrWrittenWholeIsTold) {
  QTemporaryDir dir;
  Glosario g = con({"queda"});
  // A file that cannot be opened gives SinAbrir, and both the entries and the unsaved flag stay as
  // they were.
  EXPECT_EQ(g.lee(dir.filePath(QStringLiteral("no.def"))), Glosario::Lectura::SinAbrir);
  EXPECT_EQ(terminos(g), QStringList({"queda"})) << "nothing given up for a file that cannot be read";
  EXPECT_TRUE(g.sinGrabar);

  EXPECT_FALSE(g.graba(dir.filePath(QStringLiteral("no/hay/carpeta.def")), intercambio::Formato::Definiciones));
  EXPECT_TRUE(g.sinGrabar) << "a save that did not happen leaves the work unsaved";

  const QString danado = dir.filePath(QStringLiteral("danado.def"));
  // The third record has an unbalanced quote, so the read is Parcial and keeps only the two
  // records before it.
  escribe(danado, "\"a\",\"1\"\r\n\"b\",\"2\"\r\n\"c,\"3\r\n");
  EXPECT_EQ(g.lee(danado), Glosario::Lectura::Parcial);
  EXPECT_EQ(terminos(g), QStringList({"a", "b"})) << "the records before the damage";

  QByteArray largo;
  // Five records more than the maximum: the read keeps exactly MaximoDeArchivo entries and reports
  // Parcial.
  for (int i = 0; i < Glosario::MaximoDeArchivo + 5; ++i) largo += "\"t" + QByteArray::number(i) + "\",\"d\"\r\n";
  const QString demasiado = dir.filePath(QStringLiteral("largo.def"));
  escribe(demasiado, largo);
  EXPECT_EQ(g.lee(demasiado), Glosario::Lectura::Parcial);
  EXPECT_EQ(g.cuantas(), Glosario::MaximoDeArchivo);
}
