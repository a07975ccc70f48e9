// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/lamina.h"
#include "tests/comun/archivos_de_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

using namespace comun;

namespace {
// Checks Lamina, a picture's list of at most Capacidad named points. Every edit calls the
// alCambiar listeners and sets hayCambios, whose alFijar listeners hear each setting. Edits go
// into an undo history; a later edit drops whatever was undone, and the unsaved flag clears again
// whenever undoing reaches the state that was last read or saved. lee replaces the points with the
// contents of a .PTS file; graba writes that file beside imagenActual, or deletes it once the list
// is empty. vacia, lee, graba and pon start the history afresh, and copies carry the points and
// the history but not the listeners. Nombres lists the point names in index order.
QStringList Nombres(const comun::Lamina& p) {
  QStringList n;
  for (int i = 0; i < p.cuantos(); ++i) n << p.punto(i).nombre;
  return n;
}
}  // namespace

TEST(Lamina, AddingAndRemovingTellListenersAndMarkTheWorkUnsaved) {
  comun::Lamina p;
  std::string oido;
  comun::Suscripcion cambios = p.alCambiar.escucha([&] { oido += "c"; });
  comun::Suscripcion banderas = p.hayCambios.alFijar.escucha([&](bool v) { oido += v ? "1" : "0"; });
  EXPECT_EQ(p.anade({"Madrid", 10.5f, 20}), 0);
  // A name that starts with '*' marks a link to another picture rather than a place.
  EXPECT_EQ(p.anade({"*otro.jpg", 30, 40}), 1);
  EXPECT_EQ(p.anade({"Sevilla", 50, 60}), 2);
  EXPECT_TRUE(p.hayCambios);
  EXPECT_TRUE(p.punto(1).esEnlace());
  EXPECT_FALSE(p.punto(0).esEnlace());

  // Removing index 0 shifts every later point down one place.
  p.elimina(0);
  EXPECT_EQ(Nombres(p), QStringList({"*otro.jpg", "Sevilla"}));
  EXPECT_EQ(p.punto(1).x, 50);
  // Asking for an index past the last point gives an empty point rather than failing.
  EXPECT_EQ(p.punto(2).nombre, "") << "the freed place is empty";
  p.elimina(5);
  EXPECT_EQ(p.cuantos(), 2) << "no such point";
  // Each of the three additions and the one real removal fires a change and then sets the flag to
  // true, even when it is already true; removing index 5 fires nothing.
  EXPECT_EQ(oido, "c1c1c1c1");
}

TEST(Lamina, NamesAreFoundAsTheSameTermWhateverTheirCase) {
  comun::Lamina p;
  p.anade({"Río Ebro", 1, 1});
  p.anade({"Straße", 2, 2});
  // The search folds case fully, so "Straße" matches "strasse", but it keeps accents, so "Rio"
  // does not match "Río"; an empty name matches nothing.
  EXPECT_EQ(p.busca("RÍO EBRO"), 0);
  EXPECT_EQ(p.busca("strasse"), 1);
  EXPECT_EQ(p.busca("Rio Ebro"), -1);
  EXPECT_EQ(p.busca(""), -1);
}

TEST(Lamina, FiftyPointsFillThePicture) {
  comun::Lamina p;
  for (int i = 0; i < comun::Lamina::Capacidad; ++i) {
    EXPECT_FALSE(p.lleno());
    p.anade({QString::number(i), 0, 0});
  }
  EXPECT_TRUE(p.lleno());
}

TEST(Lamina, APointsFileReadsAndWritesBackUnchanged) {
  QTemporaryDir dir;
  const QString imagen = dir.filePath("mapa.jpg");
  // The first record has a quoted name containing a comma; the second is a link whose x is written
  // as ".8".
  const QByteArray datos("\"R\xEDo, Ebro\",200.4,20\r\n\"*otro.jpg\",.8,3\r\n");
  Escribe(dir.filePath("mapa.PTS"), datos);

  comun::Lamina p;
  p.imagenActual = imagen;
  int avisos = 0;
  comun::Suscripcion s = p.alCambiar.escucha([&] { ++avisos; });
  ASSERT_TRUE(p.lee(dir.filePath("mapa.PTS")));
  // A file read fires exactly one change notice and leaves the work marked as saved.
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(Nombres(p), QStringList({QString::fromUtf8("Río, Ebro"), "*otro.jpg"}));
  EXPECT_FALSE(p.hayCambios);
  // registros gives back the very bytes that were read, including ".8" and "200.4", so writing
  // again changes nothing in the untouched records.
  EXPECT_EQ(p.registros(), datos);

  p.anade({"Lugo", 7, 8});
  ASSERT_TRUE(p.graba());
  EXPECT_FALSE(p.hayCambios);
  // A save appends the new record as "\"Lugo\",7,8\r\n", with no decimal point on whole numbers.
  EXPECT_EQ(Lee(dir.filePath("mapa.PTS")), datos + "\"Lugo\",7,8\r\n");

  // No point left: the file goes.
  p.vacia();
  // The flag is set by hand so that graba has something to save.
  p.hayCambios = true;
  ASSERT_TRUE(p.graba());
  EXPECT_FALSE(QFile::exists(dir.filePath("mapa.PTS")));
  EXPECT_FALSE(p.hayCambios);
}

TEST(Lamina, ADamagedOrMissingFileKeepsWhatCameBefore) {
  struct Row {
    const char* name;
    QByteArray datos;  // empty: no file
    bool leido;
    QStringList nombres;
  };
  // A missing file reads as success with no points; a record with an unclosed quote or a
  // non-number stops the read and returns false, and the records before it stay loaded.
  const Row rows[] = {
      {"no file", {}, true, {}},
      {"damaged second record", "\"Madrid\",1,2\r\n\"Sevilla,3,4\r\n", false, {"Madrid"}},
      {"a number that is not one", "\"Madrid\",1,2\r\n\"Lugo\",x,4\r\n", false, {"Madrid"}},
      {"whole", "\"Madrid\",1,2\r\n\"Lugo\",3,4\r\n", true, {"Madrid", "Lugo"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    if (!row.datos.isEmpty()) Escribe(dir.filePath("mapa.PTS"), row.datos);
    comun::Lamina p;
    EXPECT_EQ(p.lee(dir.filePath("mapa.PTS")), row.leido);
    EXPECT_EQ(Nombres(p), row.nombres);
  }
}

TEST(Lamina, AFailedSaveKeepsTheWorkUnsaved) {
  QTemporaryDir dir;
  comun::Lamina p;
  // A picture in a folder that does not exist: nothing can be written beside it.
  p.imagenActual = dir.filePath("falta/mapa.jpg");
  p.anade({"Madrid", 1, 2});
  // When the write fails, the unsaved flag stays set, so nothing is lost silently.
  EXPECT_FALSE(p.graba());
  EXPECT_TRUE(p.hayCambios);
  p.vacia();
  EXPECT_FALSE(p.graba()) << "removing an unwritable file fails as writing would";
  EXPECT_TRUE(p.hayCambios);

  comun::Lamina sinImagen;
  sinImagen.anade({"Madrid", 1, 2});
  // Without a picture there is no file to write, so graba succeeds and clears the flag.
  EXPECT_TRUE(sinImagen.graba()) << "no picture, nothing to write";
  EXPECT_FALSE(sinImagen.hayCambios);
}

TEST(Lamina, ACopyHasThePointsButNotTheListeners) {
  comun::Lamina p;
  int avisos = 0;
  comun::Suscripcion s = p.alCambiar.escucha([&] { ++avisos; });
  p.anade({"Madrid", 1, 2});
  comun::Lamina copia = p;
  copia.anade({"Lugo", 3, 4});
  // Only the addition to p is heard; the copy's addition reaches no listener.
  EXPECT_EQ(avisos, 1);
  p = copia;
  EXPECT_EQ(Nombres(p), QStringList({"Madrid", "Lugo"}));
}

TEST(Lamina, PointsPutBackFromACopyAreToldWithTheirEdits) {
  comun::Lamina p;
  p.imagenActual = QStringLiteral("/mapas/antes.jpg");
  p.anade({"Madrid", 1, 2});
  const comun::Lamina antes = p;
  p.vacia();
  p.imagenActual = QStringLiteral("/mapas/despues.jpg");
  p.hayCambios = false;
  int avisos = 0;
  QList<bool> banderas;
  comun::Suscripcion s = p.alCambiar.escucha([&] { ++avisos; });
  comun::Suscripcion b = p.hayCambios.alFijar.escucha([&](bool v) { banderas << v; });
  // recupera takes the points, the picture and the history from the copy, sends one change notice
  // and sets the flag once to true.
  p.recupera(antes);
  EXPECT_EQ(avisos, 1) << "whoever shows the points hears of them";
  EXPECT_EQ(banderas, QList<bool>({true})) << "and the recovery copy of the unsaved work";
  EXPECT_EQ(Nombres(p), QStringList({"Madrid"}));
  EXPECT_EQ(p.imagenActual, "/mapas/antes.jpg");
  // The history comes with the copy, so undoing removes the Madrid that antes had added.
  EXPECT_TRUE(p.deshace()) << "the edit made before is still there to undo";
  EXPECT_EQ(p.cuantos(), 0);
}

// Each step is an edit or an undo/redo, with the names, the first point's place and
// the unsaved flag expected after it.
TEST(Lamina, UndoAndRedoWalkTheEditsWithTheUnsavedFlag) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString imagen = carpeta.filePath(QStringLiteral("mapa.jpg"));
  Escribe(carpeta.filePath(QStringLiteral("mapa.PTS")), "\"Madrid\",10,20\r\n\"Toledo\",30,40\r\n");
  comun::Lamina p;
  p.imagenActual = imagen;
  // Reading fixes the starting state: both points as they are in the file, with nothing to undo.
  ASSERT_TRUE(p.lee(carpeta.filePath(QStringLiteral("mapa.PTS"))));
  p.hayCambios = false;
  std::string banderas;
  comun::Suscripcion oyente = p.hayCambios.alFijar.escucha([&](bool v) { banderas += v ? "1" : "0"; });

  // Each step runs haz, which must return true, then checks the names, the first point's x, the
  // flag and whether undo and redo are possible.
  struct Paso {
    const char* que;
    std::function<bool()> haz;
    QStringList nombres;
    float x0;
    bool sinGrabar;
    bool puedeDeshacer, puedeRehacer;
  };
  const QStringList leidos{"Madrid", "Toledo"};
  // Undoing the addition lands back on the file's state, so the flag clears; a move to the point's
  // current place is not recorded, so the undo after it reverses the earlier move to 12.5; the
  // three undos of "undo everything" reverse the rename, the move and the addition; and the
  // out-of-range calls leave no history behind.
  const Paso pasos[] = {
      {"nothing to undo after reading", [&] { return !p.deshace() && !p.rehace(); }, leidos, 10, false, false, false},
      {"add",
       [&] {
         return p.anade({"Sevilla", 50, 60}) == 2;
       },
       {"Madrid", "Toledo", "Sevilla"},
       10,
       true,
       true,
       false},
      {"delete the first", [&] { return p.elimina(0), true; }, {"Toledo", "Sevilla"}, 30, true, true, false},
      {"undo the deletion", [&] { return p.deshace(); }, {"Madrid", "Toledo", "Sevilla"}, 10, true, true, true},
      {"undo the addition: back to the file", [&] { return p.deshace(); }, leidos, 10, false, false, true},
      {"redo the addition", [&] { return p.rehace(); }, {"Madrid", "Toledo", "Sevilla"}, 10, true, true, true},
      {"move", [&] { return p.mueve(0, 12.5f, 22), true; }, {"Madrid", "Toledo", "Sevilla"}, 12.5f, true, true, false},
      {"a move to the same place is no edit",
       [&] { return p.mueve(0, 12.5f, 22), p.deshace(); },
       {"Madrid", "Toledo", "Sevilla"},
       10,
       true,
       true,
       true},
      {"redo the move", [&] { return p.rehace(); }, {"Madrid", "Toledo", "Sevilla"}, 12.5f, true, true, false},
      {"rename",
       [&] { return p.renombra(1, QStringLiteral("Talavera")), true; },
       {"Madrid", "Talavera", "Sevilla"},
       12.5f,
       true,
       true,
       false},
      {"undo everything", [&] { return p.deshace() && p.deshace() && p.deshace() && !p.deshace(); }, leidos, 10, false,
       false, true},
      {"out-of-range edits are ignored", [&] { return p.elimina(7), p.mueve(-1, 0, 0), !p.puedeDeshacer(); }, leidos,
       10, false, false, true},
      {"a new edit drops what was undone",
       [&] { return p.elimina(1), !p.rehace(); },
       {"Madrid"},
       10,
       true,
       true,
       false},
      {"a save forgets the edits", [&] { return p.graba() && !p.deshace(); }, {"Madrid"}, 10, false, false, false},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.que);
    // Clears the record of flag settings so that each step is checked only for its own settings.
    banderas.clear();
    EXPECT_TRUE(paso.haz());
    EXPECT_EQ(Nombres(p), paso.nombres);
    EXPECT_EQ(p.punto(0).x, paso.x0);
    EXPECT_EQ(bool(p.hayCambios), paso.sinGrabar);
    EXPECT_EQ(p.puedeDeshacer(), paso.puedeDeshacer);
    EXPECT_EQ(p.puedeRehacer(), paso.puedeRehacer);
    // The recovery copy listens to the flag: every change of the points tells it.
    if (paso.nombres != leidos || paso.sinGrabar) {
      EXPECT_FALSE(banderas.empty());
    }
  }
  // The last save wrote only Madrid, because the deletion of Toledo was the final edit before it.
  EXPECT_EQ(Lee(carpeta.filePath(QStringLiteral("mapa.PTS"))), "\"Madrid\",10,20\r\n");
}

TEST(Lamina, ReadingOrEmptyingForgetsTheEdits) {
  comun::Lamina p;
  p.anade({"Madrid", 10, 20});
  p.anade({"Toledo", 30, 40});
  ASSERT_TRUE(p.deshace());
  ASSERT_TRUE(p.puedeDeshacer() && p.puedeRehacer());
  // vacia drops both the undo and the redo history.
  p.vacia();
  EXPECT_FALSE(p.puedeDeshacer());
  EXPECT_FALSE(p.puedeRehacer());
  p.anade({"Madrid", 10, 20});
  // A missing file still reads as success, and it too starts the history afresh.
  ASSERT_TRUE(p.lee(QStringLiteral("/no/such/folder/mapa.PTS")));
  EXPECT_FALSE(p.puedeDeshacer()) << "a picture's points file starts the edits afresh";
}

TEST(Lamina, PointsBroughtBackReplaceAllAsManyAsFitWithNothingToUndo) {
  comun::Lamina p;
  p.anade({"Viejo", 1, 2});
  p.hayCambios = false;
  int avisos = 0;
  comun::Suscripcion cambios = p.alCambiar.escucha([&] { ++avisos; });
  QList<comun::Objetivo> traidos;
  for (int i = 0; i < comun::Lamina::Capacidad + 3; ++i) traidos.append({QStringLiteral("P%1").arg(i), float(i), i});
  // Capacidad + 3 points are offered; only the first Capacidad are kept, with one change notice,
  // the flag untouched and nothing to undo.
  p.pon(traidos);
  ASSERT_EQ(p.cuantos(), comun::Lamina::Capacidad);
  EXPECT_EQ(p.punto(0).nombre, "P0");
  EXPECT_EQ(p.punto(comun::Lamina::Capacidad - 1).y, comun::Lamina::Capacidad - 1);
  EXPECT_EQ(avisos, 1);
  EXPECT_FALSE(p.hayCambios) << "the caller says whether they are unsaved";
  EXPECT_FALSE(p.puedeDeshacer());

  p.pon({{"Uno", 5, 6}});
  EXPECT_EQ(Nombres(p), QStringList({"Uno"}));
  // A shorter list replaces everything, and the places beyond it read as empty.
  EXPECT_EQ(p.punto(1).nombre, "") << "the places after the last are empty";
}

TEST(Lamina, ATargetKeepsItsIdThroughEditsUndoAndRedo) {
  Lamina p;
  p.anade({"Madrid", 1, 1});
  p.anade({"Sevilla", 2, 2});
  const int sevilla = p.punto(1).id;
  // Ids are non-zero and differ from one point to the next; 0 is what an empty place reports.
  EXPECT_NE(sevilla, 0);
  EXPECT_NE(p.punto(0).id, sevilla);
  p.mueve(1, 9, 9);
  p.renombra(1, "Sevilla la Vieja");
  p.elimina(0);
  EXPECT_EQ(p.indiceDe(sevilla), 0) << "moved, renamed and moved up a place, still the same target";
  p.anade({"Bilbao", 3, 3});
  // A new point gets a fresh id, never one already in use.
  EXPECT_NE(p.punto(1).id, sevilla);
  ASSERT_TRUE(p.deshace());
  ASSERT_TRUE(p.deshace());
  // The two undos reverse the Bilbao addition and the removal of Madrid, so Sevilla is back at
  // index 1 with the same id; redo moves it to index 0 again.
  EXPECT_EQ(p.indiceDe(sevilla), 1) << "undoing the removal puts it back under its id";
  ASSERT_TRUE(p.rehace());
  EXPECT_EQ(p.indiceDe(sevilla), 0);
  EXPECT_EQ(p.indiceDe(12345), -1);
  EXPECT_EQ(p.punto(7).id, 0) << "past the last there is no target";
}

TEST(Lamina, APictureReadsItsPointsFileUpToItsFiftiethRecordAndAsksAllButLinks) {
  QTemporaryDir dir;
  QByteArray datos = "\"Ebro\",1,1\r\n\"*otra.jpg\",2,2\r\n\"\",3,3\r\n";
  // The file holds Capacidad + 5 records: Ebro, a link, a blank name, then P3 onwards.
  for (int i = 3; i < Lamina::Capacidad + 5; ++i) datos += "\"P" + QByteArray::number(i) + "\",4,4\r\n";
  Escribe(dir.filePath("mapa.PTS"), datos);
  bool entera = false;
  const Lamina p = Lamina::deImagen(dir.filePath("mapa.jpg"), &entera);
  // The read counts as whole even though the records past the limit are left unread.
  EXPECT_TRUE(entera);
  EXPECT_EQ(p.imagenActual, dir.filePath("mapa.jpg"));
  EXPECT_EQ(p.archivoDePuntos(), dir.filePath("mapa.PTS"));
  // The blank name takes its record: 49 targets, the last from the 50th record.
  ASSERT_EQ(p.cuantos(), Lamina::Capacidad - 1);
  EXPECT_EQ(p.punto(p.cuantos() - 1).nombre, "P49");
  const QStringList preguntables = p.nombresPreguntables();
  // Names open to questions leave out the link, giving Capacidad - 2, while nombres still lists it
  // in its place.
  EXPECT_EQ(preguntables.size(), Lamina::Capacidad - 2);
  EXPECT_EQ(preguntables.first(), "Ebro");
  EXPECT_FALSE(preguntables.contains("*otra.jpg"));
  EXPECT_EQ(p.nombres().at(1), "*otra.jpg");
  // caben accepts counts up to and including Capacidad.
  EXPECT_TRUE(Lamina::caben(Lamina::Capacidad));
  EXPECT_FALSE(Lamina::caben(Lamina::Capacidad + 1));
  EXPECT_EQ(Lamina().archivoDePuntos(), QString()) << "no picture, no points file";
}
