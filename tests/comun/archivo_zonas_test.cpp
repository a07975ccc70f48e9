// SPDX-License-Identifier: GPL-3.0-or-later
// The areas file beside a picture, read and written through the picture's targets.

#include "comun/archivo_zonas.h"
#include "comun/lamina.h"
#include "tests/comun/archivos_de_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace comun;

namespace {

// Three points: the second name holds a comma inside its quotes, and Faro gets no area in the
// first case.
const QByteArray Puntos("\"Francia\",100,100\r\n\"Islas, Bonitas\",300,300\r\n\"Faro\",5,5\r\n");

TEST(ArchivoDeZonas, ItsLinesGiveAreasOfOneOrMorePartsAndSaveBackUnchanged) {
  QTemporaryDir dir;
  // No picture file is written; deImagen finds the .PTS and .ZON files by the picture's name.
  Escribe(dir.filePath("Europa.PTS"), Puntos);
  // Each line is a quoted point name, a shape and its numbers, with semicolons between pairs.
  const QByteArray zonas(
      "\"Francia\",polygon,50,50;150,50;150,150;50,150\r\n"
      "\"Islas, Bonitas\",circle,300,300;20\r\n"
      "\"Islas, Bonitas\",rectangle,350,300;10,20\r\n");
  // The areas file starts with a UTF-8 byte order mark, which the saved copy no longer has.
  Escribe(dir.filePath("Europa.ZON"), "\xEF\xBB\xBF" + zonas);

  Lamina lamina = Lamina::deImagen(dir.filePath("Europa.gif"));
  ASSERT_EQ(lamina.cuantos(), 3);
  EXPECT_TRUE(lamina.avisoDeZonas.isEmpty()) << lamina.avisoDeZonas.toStdString();
  ASSERT_NE(lamina.punto(0).zona(), nullptr);
  EXPECT_EQ(lamina.punto(0).zona()->partes.size(), 1U);
  ASSERT_NE(lamina.punto(1).zona(), nullptr);
  EXPECT_EQ(lamina.punto(1).zona()->partes.size(), 2U) << "two lines of one name are one area";
  // Faro has no line, so it has no area.
  EXPECT_EQ(lamina.punto(2).zona(), nullptr);
  // Reading marks nothing as changed, so hayCambios is set by hand below to force a save.
  EXPECT_FALSE(lamina.hayCambios);

  lamina.hayCambios = true;
  ASSERT_TRUE(lamina.graba());
  // Saved back, the lines come out as read and in the same order, without the mark.
  EXPECT_EQ(Lee(dir.filePath("Europa.ZON")), zonas);
  EXPECT_EQ(Lee(dir.filePath("Europa.PTS")), Puntos) << "the points file knows nothing of areas";
}

TEST(ArchivoDeZonas, BadLinesAreLeftOutWithOneMessageAndKept) {
  const struct {
    const char* que;
    QByteArray linea;
  } malas[] = {
      {"a name no point has", "\"Alemania\",circle,1,1;1"},
      {"an unknown shape", "\"Faro\",ellipse,1,1;1"},
      {"bad numbers", "\"Faro\",circle,1,x;1"},
      {"a polygon of two corners", "\"Faro\",polygon,1,1;5,5"},
      {"no quoted name", "Faro,circle,1,1;1"},
      {"no shape at all", "\"Faro\""},
  };
  for (const auto& mala : malas) {
    SCOPED_TRACE(mala.que);
    QTemporaryDir dir;
    Escribe(dir.filePath("Europa.PTS"), Puntos);
    Escribe(dir.filePath("Europa.ZON"),
            "\"Francia\",circle,100,100;30\n\n" + mala.linea + "\n\"Faro\",polygon,0,0;10,0;10,10\nbasura\n");
    Lamina lamina = Lamina::deImagen(dir.filePath("Europa.gif"));
    EXPECT_NE(lamina.punto(0).zona(), nullptr) << "the line before is read";
    EXPECT_NE(lamina.punto(2).zona(), nullptr) << "the line after is read";
    EXPECT_TRUE(lamina.avisoDeZonas.contains(QStringLiteral("Europa.ZON")));
    EXPECT_TRUE(lamina.avisoDeZonas.contains(QStringLiteral(" 3: "))) << lamina.avisoDeZonas.toStdString();

    // Saving keeps what could not be read, so that nothing typed by hand is lost.
    lamina.hayCambios = true;
    ASSERT_TRUE(lamina.graba());
    // On saving, the areas that were read come first, with CR LF, and the unreadable lines follow
    // in their order; the blank line is dropped.
    EXPECT_EQ(Lee(dir.filePath("Europa.ZON")),
              "\"Francia\",circle,100,100;30\r\n\"Faro\",polygon,0,0;10,0;10,10\r\n" + mala.linea + "\r\nbasura\r\n");
  }
}

TEST(ArchivoDeZonas, AreasAreEditsUndoneAndTheFileGoesWithTheLastArea) {
  QTemporaryDir dir;
  Escribe(dir.filePath("mapa.PTS"), Puntos);
  Lamina lamina = Lamina::deImagen(dir.filePath("mapa.jpg"));
  // With no areas, no .ZON file exists beside the points file.
  EXPECT_FALSE(QFile::exists(dir.filePath("mapa.ZON")));
  // One area of a single part: a rectangle 20 wide and 10 high at the corner.
  const Zona cuadro{{Figura::rectangulo(QRect(0, 0, 20, 10))}};

  lamina.ponZona(2, cuadro);
  EXPECT_TRUE(lamina.hayCambios);
  ASSERT_NE(lamina.punto(2).zona(), nullptr);
  // Undoing the only edit brings hayCambios back to false as well as removing the area.
  ASSERT_TRUE(lamina.deshace());
  EXPECT_EQ(lamina.punto(2).zona(), nullptr);
  EXPECT_FALSE(lamina.hayCambios);
  ASSERT_TRUE(lamina.rehace());
  ASSERT_NE(lamina.punto(2).zona(), nullptr);
  EXPECT_EQ(*lamina.punto(2).zona(), cuadro);

  ASSERT_TRUE(lamina.graba());
  // The rectangle is saved as its corner, then its size.
  EXPECT_EQ(Lee(dir.filePath("mapa.ZON")), "\"Faro\",rectangle,0,0;20,10\r\n");
  // The area follows its point through a rename.
  lamina.renombra(2, QStringLiteral("Faro Viejo"));
  ASSERT_TRUE(lamina.graba());
  EXPECT_EQ(Lee(dir.filePath("mapa.ZON")), "\"Faro Viejo\",rectangle,0,0;20,10\r\n");

  // Removing the last area makes saving delete the .ZON file, while the points file stays.
  lamina.quitaZona(2);
  EXPECT_TRUE(lamina.hayCambios);
  EXPECT_FALSE(lamina.hayZonas());
  ASSERT_TRUE(lamina.graba());
  EXPECT_FALSE(QFile::exists(dir.filePath("mapa.ZON")));
  EXPECT_TRUE(QFile::exists(dir.filePath("mapa.PTS")));
}

TEST(ArchivoDeZonas, AFailedSaveLeavesBothFilesAsTheyWere) {
  QTemporaryDir dir;
  Escribe(dir.filePath("mapa.PTS"), Puntos);
  Lamina lamina = Lamina::deImagen(dir.filePath("mapa.jpg"));
  lamina.ponZona(0, Zona{{Figura::circulo({1, 1}, 1)}});
  // A folder where the areas file would go: it cannot be written.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mapa.ZON")));
  // A new point means the points file needs saving too, so a partial save would show in mapa.PTS.
  lamina.anade({QStringLiteral("Lugo"), 7, 8});
  EXPECT_FALSE(lamina.graba());
  // A failed save keeps the edits marked as unsaved.
  EXPECT_TRUE(lamina.hayCambios);
  EXPECT_EQ(Lee(dir.filePath("mapa.PTS")), Puntos);
}

TEST(ArchivoDeZonas, AnUnreadableFileIsToldAndThePointsStay) {
  QTemporaryDir dir;
  Escribe(dir.filePath("mapa.PTS"), Puntos);
  // A folder where the areas file should be cannot be read.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mapa.ZON")));
  const Lamina lamina = Lamina::deImagen(dir.filePath("mapa.jpg"));
  // The points are read all the same, and the warning names the areas file.
  EXPECT_EQ(lamina.cuantos(), 3);
  EXPECT_FALSE(lamina.hayZonas());
  EXPECT_TRUE(lamina.avisoDeZonas.contains(QStringLiteral("mapa.ZON")));
}

}  // namespace
