/*
 * Checks the point set of one picture with no window attached: adding, removing and finding
 * points, the fixed limit, and reading and writing the .PTS file beside the picture. Each test
 * builds a fresh PuntosDeImagen. Listeners on alCambiar and hayCambios.alFijar record what is
 * announced. The helpers compare raw file bytes and the names up to cuantos().
 */
#include "brisoll/points/puntos_de_imagen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

using namespace brisoll;

namespace {
// A file that cannot be opened reads as the text (none), so a missing file fails a comparison with
// expected content.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// Stops at cuantos(), so places freed by a removal are not listed.
QStringList Nombres(const PuntosDeImagen& p) {
  QStringList n;
  for (int i = 0; i < p.cuantos(); ++i) n << p.puntos[i].nombre;
  return n;
}
}  // namespace

TEST(PuntosDeImagen, AddingAndRemovingTellListenersAndMarkTheWorkUnsaved) {
  PuntosDeImagen p;
  std::string oido;
  comun::Suscripcion cambios = p.alCambiar.escucha([&] { oido += "c"; });
  comun::Suscripcion banderas = p.hayCambios.alFijar.escucha([&](bool v) { oido += v ? "1" : "0"; });
  // anade returns the index the point took, here 0, 1 and 2 in order.
  EXPECT_EQ(p.anade({"Madrid", 10.5f, 20}), 0);
  EXPECT_EQ(p.anade({"*otro.jpg", 30, 40}), 1);
  EXPECT_EQ(p.anade({"Sevilla", 50, 60}), 2);
  EXPECT_TRUE(p.hayCambios);
  EXPECT_TRUE(p.puntos[1].esEnlace());
  EXPECT_FALSE(p.puntos[0].esEnlace());

  // Removing shifts each later point down one place and leaves the freed last place with an empty
  // name.
  p.elimina(0);
  EXPECT_EQ(Nombres(p), QStringList({"*otro.jpg", "Sevilla"}));
  EXPECT_EQ(p.puntos[1].x, 50);
  EXPECT_EQ(p.puntos[2].nombre, "") << "the freed place is empty";
  // An index past the end removes nothing and announces nothing.
  p.elimina(5);
  EXPECT_EQ(p.cuantos(), 2) << "no such point";
  // Each real change gives c from alCambiar then 1 from the flag, even when the flag was already
  // true. Three additions and one removal make four pairs.
  EXPECT_EQ(oido, "c1c1c1c1");
}

TEST(PuntosDeImagen, NamesAreFoundAsTheSameTermWhateverTheirCase) {
  PuntosDeImagen p;
  p.anade({"Río Ebro", 1, 1});
  p.anade({"Straße", 2, 2});
  // Matching ignores case and folds ß to ss, but does not ignore accents: Rio with no accent is
  // not found.
  EXPECT_EQ(p.busca("RÍO EBRO"), 0);
  EXPECT_EQ(p.busca("strasse"), 1);
  EXPECT_EQ(p.busca("Rio Ebro"), -1);
  EXPECT_EQ(p.busca(""), -1);
}

TEST(PuntosDeImagen, FiftyPointsFillThePicture) {
  PuntosDeImagen p;
  for (int i = 0; i < MaxPuntosPorImagen; ++i) {
    EXPECT_FALSE(p.lleno());
    p.anade({QString::number(i), 0, 0});
  }
  EXPECT_TRUE(p.lleno());
}

TEST(PuntosDeImagen, APointsFileReadsAndWritesBackUnchanged) {
  QTemporaryDir dir;
  const QString imagen = dir.filePath("mapa.jpg");
  // Quoted names may hold commas, numbers may lack a leading zero, and records end in CR LF. The
  // accented letter is a single byte that reads back as í.
  const QByteArray datos("\"R\xEDo, Ebro\",200.4,20\r\n\"*otro.jpg\",.8,3\r\n");
  Escribe(dir.filePath("mapa.PTS"), datos);

  PuntosDeImagen p;
  p.imagenActual = imagen;
  int avisos = 0;
  comun::Suscripcion s = p.alCambiar.escucha([&] { ++avisos; });
  ASSERT_TRUE(p.lee(dir.filePath("mapa.PTS")));
  // A whole read announces once, not once per point.
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(Nombres(p), QStringList({QString::fromUtf8("Río, Ebro"), "*otro.jpg"}));
  EXPECT_FALSE(p.hayCambios);
  // registros() rebuilds exactly the bytes read, so 200.4 and .8 keep their written form.
  EXPECT_EQ(p.registros(), datos);

  p.anade({"Lugo", 7, 8});
  ASSERT_TRUE(p.graba());
  EXPECT_FALSE(p.hayCambios);
  EXPECT_EQ(Lee(dir.filePath("mapa.PTS")), datos + "\"Lugo\",7,8\r\n");

  // No point left: the file goes.
  p.vacia();
  // With no points left, saving removes the file instead of writing an empty one.
  p.hayCambios = true;
  ASSERT_TRUE(p.graba());
  EXPECT_FALSE(QFile::exists(dir.filePath("mapa.PTS")));
  EXPECT_FALSE(p.hayCambios);
}

TEST(PuntosDeImagen, ADamagedOrMissingFileKeepsWhatCameBefore) {
  struct Row {
    const char* name;
    QByteArray datos;  // empty: no file
    bool leido;
    QStringList nombres;
  };
  const Row rows[] = {
      {"no file", {}, true, {}},
      {"damaged second record", "\"Madrid\",1,2\r\n\"Sevilla,3,4\r\n", false, {"Madrid"}},
      {"a number that is not one", "\"Madrid\",1,2\r\n\"Lugo\",x,4\r\n", false, {"Madrid"}},
      {"whole", "\"Madrid\",1,2\r\n\"Lugo\",3,4\r\n", true, {"Madrid", "Lugo"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    // An empty datos means no file is written, so lee meets a missing file, which counts as a good
    // read of nothing.
    if (!row.datos.isEmpty()) Escribe(dir.filePath("mapa.PTS"), row.datos);
    PuntosDeImagen p;
    // A bad record stops reading, keeps the records before it and makes lee return false.
    EXPECT_EQ(p.lee(dir.filePath("mapa.PTS")), row.leido);
    EXPECT_EQ(Nombres(p), row.nombres);
  }
}

TEST(PuntosDeImagen, AFailedSaveKeepsTheWorkUnsaved) {
  QTemporaryDir dir;
  PuntosDeImagen p;
  // A picture in a folder that does not exist: nothing can be written beside it.
  p.imagenActual = dir.filePath("falta/mapa.jpg");
  p.anade({"Madrid", 1, 2});
  // Without a folder to write into, graba fails and the flag stays set.
  EXPECT_FALSE(p.graba());
  EXPECT_TRUE(p.hayCambios);
  p.vacia();
  EXPECT_FALSE(p.graba()) << "removing an unwritable file fails as writing would";
  EXPECT_TRUE(p.hayCambios);

  PuntosDeImagen sinImagen;
  sinImagen.anade({"Madrid", 1, 2});
  // With no picture set, saving succeeds with nothing written and clears the flag.
  EXPECT_TRUE(sinImagen.graba()) << "no picture, nothing to write";
  EXPECT_FALSE(sinImagen.hayCambios);
}

TEST(PuntosDeImagen, ACopyHasThePointsButNotTheListeners) {
  PuntosDeImagen p;
  int avisos = 0;
  comun::Suscripcion s = p.alCambiar.escucha([&] { ++avisos; });
  p.anade({"Madrid", 1, 2});
  PuntosDeImagen copia = p;
  copia.anade({"Lugo", 3, 4});
  // The copy's addition reaches none of the original's listeners, so the count stays at the one
  // addition made on p.
  EXPECT_EQ(avisos, 1);
  p = copia;
  EXPECT_EQ(Nombres(p), QStringList({"Madrid", "Lugo"}));
}
