// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/points_file.h"
#include "ventana_principal_fixture.h"

#include <QPixmap>
#include <QWidget>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// A 64-pixel red square stands on each of these spots; the rest is tiles of
// colour, which compress well enough for a picture of 200 megapixels.
struct Mancha {
  // The centre of a red square, in picture pixels.
  int x, y;
};

// Written a row at a time, so that the test never holds the whole picture twice.
QByteArray bigJpeg(int width, int height, std::initializer_list<Mancha> manchas) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 60 with flat tiles keeps a picture of 200 megapixels small enough to write to disk and
  // load.
  jpeg_set_quality(&info, 60, TRUE);
  jpeg_start_compress(&info, TRUE);
  // One RGB row buffer is reused for every scanline, so the whole picture is never held in memory.
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &row[static_cast<size_t>(x) * 3];
      // Red steps by 20 every 512 columns and green every 512 rows, each cycling through four
      // values; blue stays 160. For example, x = 1100 gives 1100/512 = 2, so red is 80.
      p[0] = static_cast<unsigned char>(40 + (x / 512) % 4 * 20);
      p[1] = static_cast<unsigned char>(90 + (y / 512) % 4 * 20);
      p[2] = 160;
    }
    // Each square covers rows m.y-32 to m.y+31 and the same span of columns, cut at the picture's
    // edges.
    for (const Mancha& m : manchas)
      if (y >= m.y - 32 && y < m.y + 32)
        for (int x = std::max(0, m.x - 32); x < std::min(width, m.x + 32); ++x) {
          unsigned char* p = &row[static_cast<size_t>(x) * 3];
          p[0] = 230, p[1] = 10, p[2] = 10;
        }
    // jpeg_write_scanlines takes an array of row pointers, here an array of one.
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

// Loose bounds, because JPEG moves the written (230,10,10) a little.
bool esRojo(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

class BigPicture : public VentanaPrincipalTest {
 protected:
  QStringList nombres() const {
    QStringList n;
    for (int i = 0; i < form->edicion.listaPuntos.listCount(); ++i) n << form->edicion.listaPuntos.list(i);
    return n;
  }
  int marcadoresVisibles() const {
    int n = 0;
    // Hidden markers are included in the loop, so the count covers every slot in the layer.
    for (int i = 0; i < comun::Lamina::Capacidad; ++i) n += form->marcadores[i].visible() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(BigPicture, TwoHundredMegapixelsShowAtOnceAndATestReachesTheFarCorner) {
  VentanaPrincipal& f = start();
  f.reloj.setEnabled(false);
  // 20000 by 10000 is 200 megapixels, with squares near both the far and the near corner.
  writeBytes(QStringLiteral("mural.jpg"), bigJpeg(20000, 10000, {{19900, 9900}, {100, 100}}));
  writeBytes(QStringLiteral("mural.PTS"), RegistroDePunto(QStringLiteral("Lejos"), 19900, 9900) +
                                              RegistroDePunto(QStringLiteral("Cerca"), 100, 100) +
                                              RegistroDePunto(QStringLiteral("*otro.jpg"), 300, 300));
  f.cargaImagen(QStringLiteral("mural.jpg"));

  // Control is back with the corner in view, the points in place, the rest to come.
  EXPECT_TRUE(f.imagen.decoding());
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("mural.jpg")));
  EXPECT_EQ(nombres(), QStringList({"Lejos", "Cerca", "*otro.jpg"}));
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "3");
  EXPECT_EQ(f.imagen.picture().size(), QSize(20000, 10000));
  // Widget point (100,100), inside the grabbed 20-pixel box, falls on the near square at
  // (100,100), so the first view is painted.
  EXPECT_TRUE(esRojo(f.imagen.widget()->grab(QRect(90, 90, 20, 20)).toImage().pixel(10, 10)));

  // finishDecoding runs the rest to the end. With no message box the load succeeded, and the far
  // square now reads red.
  f.imagen.finishDecoding();
  EXPECT_FALSE(f.imagen.decoding());
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_TRUE(esRojo(f.imagen.picture().pixel(19900, 9900)));

  // Scrolled to the far corner, the far point's marker stands in the viewport,
  // on its red square.
  f.zoom.barraHorizontal.setValue(f.zoom.barraHorizontal.max());
  f.zoom.barraVertical.setValue(f.zoom.barraVertical.max());
  const tk::Mark& lejos = f.marcadores[0];
  EXPECT_GE(lejos.left(), 0);
  EXPECT_LE(lejos.left() + lejos.width(), f.visor.width());
  EXPECT_GE(lejos.top(), 0);
  EXPECT_LE(lejos.top() + lejos.height(), f.visor.height());
  // 150 units from a marker's corner reach its centre, the same point the clicks below use.
  // Dividing by 15 turns the offset from the picture into picture pixels.
  const double centroX = (lejos.left() + 150 - f.imagen.left()) / 15;
  const double centroY = (lejos.top() + 150 - f.imagen.top()) / 15;
  EXPECT_TRUE(esRojo(f.imagen.picture().pixel(static_cast<int>(centroX), static_cast<int>(centroY))));

  // Both plain points are asked, the far one among them, and answered right.
  tktest::click(f.botonTest);
  for (int pregunta = 0; pregunta < 2; ++pregunta) {
    // The banner shows the name asked, and the list gives that point's marker index.
    const int asked = static_cast<int>(nombres().indexOf(f.cartel.caption()));
    ASSERT_GE(asked, 0) << f.cartel.caption().toStdString();
    tktest::mouseDown(f.marcadores[asked], tk::LeftButton, 150, 150);
  }
  // The second counter holds the right answers: both plain points.
  EXPECT_EQ(f.cifrasTest[1].caption(), "2");
  EXPECT_EQ(f.cartel.caption(), "Test  Finalizado");
}

TEST_F(BigPicture, DataThatFailsLateBringsBackThePictureAndPointsOfBefore) {
  const QByteArray entero = bigJpeg(5000, 4000, {{2500, 3900}});
  // 90 % of the bytes, so decoding fails part way through the picture.
  const QByteArray cortado = entero.left(entero.size() * 9 / 10);
  struct Row {
    const char* name;
    QByteArray bytes;
    bool firstViewShown;
  };
  const Row rows[] = {
      {"cut at 90 %: refused before anything shows", cortado, false},
      {"cut at 90 % with an end marker: fails after the first view", cortado + QByteArray("\xFF\xD9", 2), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = start();
    // A working picture with two points is loaded first, and a failure must bring it back.
    writeJpeg(QStringLiteral("base.jpg"), 300, 200);
    writeBytes(QStringLiteral("base.PTS"),
               RegistroDePunto(QStringLiteral("Uno"), 10, 10) + RegistroDePunto(QStringLiteral("Dos"), 20, 20));
    f.cargaImagen(QStringLiteral("base.jpg"));
    writeBytes(QStringLiteral("grande.jpg"), row.bytes);
    writeBytes(QStringLiteral("grande.PTS"), RegistroDePunto(QStringLiteral("Tres"), 30, 30));
    // Clears the boxes from setup, so the count below covers only the failed load.
    services.messageBoxes.clear();

    f.cargaImagen(QStringLiteral("grande.jpg"));
    // Without the marker nothing is decoding. With it, the first view and the new point Tres are
    // already in place, and no error has shown yet.
    EXPECT_EQ(f.imagen.decoding(), row.firstViewShown);
    if (row.firstViewShown) {
      EXPECT_EQ(nombres(), QStringList{"Tres"});
      EXPECT_TRUE(services.messageBoxes.isEmpty());
    }
    // The call is made in both rows; either way exactly one error box must follow.
    f.imagen.finishDecoding();

    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(services.messageBoxes[0].text, "Error cargando archivo");
    // Path, size, names, count, visible markers and the unchanged flag all return to the base
    // picture.
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("base.jpg")));
    EXPECT_EQ(f.imagen.picture().size(), QSize(300, 200));
    EXPECT_EQ(nombres(), QStringList({"Uno", "Dos"}));
    EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "2");
    EXPECT_EQ(marcadoresVisibles(), 2);
    EXPECT_FALSE(f.dibujo.hayCambios);
  }
}

TEST_F(BigPicture, OpenedFittedItShowsItsFirstViewWhileTheRestDecodes) {
  VentanaPrincipal& f = start();
  // Ticking fit before loading makes the first view appear already scaled down.
  tktest::click(f.zoom.casillaAjustar);
  ASSERT_EQ(f.zoom.casillaAjustar.value(), 1);
  writeBytes(QStringLiteral("mural.jpg"), bigJpeg(20000, 10000, {}));
  f.cargaImagen(QStringLiteral("mural.jpg"));
  ASSERT_TRUE(f.imagen.decoding());
  ASSERT_LT(f.imagen.scale(), 1);
  // The picture's top left corner is tiles of blue, never the viewport's colour.
  const QColor shown = f.imagen.widget()->grab(QRect(0, 0, 10, 10)).toImage().pixelColor(5, 5);
  EXPECT_TRUE(std::abs(shown.blue() - 160) < 25 && shown.red() < 130)
      << "only the background shows: " << shown.name().toStdString();
  f.imagen.finishDecoding();
}
