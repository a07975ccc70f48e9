#include "../form1_fixture.h"
#include "brisoll/points/points_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <cmath>

namespace {

class PointsTest : public Form1Test {
 protected:
  QStringList listNames() const {
    QStringList names;
    for (int i = 0; i < form->List1.listCount(); ++i) names << form->List1.list(i);
    return names;
  }
  QStringList markerColours() const {
    QStringList colours;
    for (int i = 0; i <= form->UltimoPunto; ++i) colours << colourOf(form->PPuntos[i]);
    return colours;
  }
  int visibleMarkers() const {
    int n = 0;
    for (int i = 0; i < 50; ++i) n += form->PPuntos[i].visible() ? 1 : 0;
    return n;
  }
  const tk::MessageBoxCall& lastBox() const { return services.messageBoxes.last(); }
};

const QByteArray ThreePoints = "\"Madrid\",100,150\r\n\"Rio, Ebro\",200.4,20\r\n\"*otro.jpg\",.8,3\r\n";

}  // namespace

// ---------------------------------------------------------------- loading

TEST_F(PointsTest, LoadsThePictureWithItsPoints) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  EXPECT_EQ(f.GraficoActual, "mapa.jpg");
  EXPECT_EQ(listNames(), QStringList({"Madrid", "Rio, Ebro", "*otro.jpg"}));
  EXPECT_EQ(f.Label4.caption(), "3");
  EXPECT_EQ(f.List1.listIndex(), -1);
  EXPECT_EQ(markerColours(), QStringList({"yellow", "yellow", "blue"}));
  EXPECT_EQ(f.PPuntos[2].tag(), "1");
  EXPECT_EQ(visibleMarkers(), 3);
  // A picture smaller than the viewport is centred; the bars are off.
  EXPECT_EQ(f.Image1.width(), 6000);
  EXPECT_EQ(f.Image1.left(), std::trunc((12780 - 6000) / 2.0));
  EXPECT_EQ(f.Image1.top(), std::trunc((9975 - 4500) / 2.0));
  EXPECT_FALSE(f.HScroll1.enabled());
  EXPECT_EQ(f.PPuntos[0].left(), f.Image1.left() + 100 * 15 - 127);
  EXPECT_EQ(f.PPuntos[0].top(), f.Image1.top() + 150 * 15 - 127);
  EXPECT_FLOAT_EQ(f.PuntoX[1], 200.4f);
  EXPECT_EQ(f.Text1.text(), "");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(PointsTest, OnlyJpgAndGifEndingsAreOpened) {
  struct Row {
    const char* file;
    bool opens;
  };
  const Row rows[] = {{"Plano.Jpg", true}, {"Plano.GIF", true}, {"Plano.jpeg", false}, {"Plano.bmp", false}};
  Form1& f = start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const QString name = QString::fromLatin1(row.file);
    if (name.endsWith(QLatin1String("GIF")))
      writeGif(name);
    else
      writeJpeg(name, 50, 40);
    f.CargaGrafico(name);
    EXPECT_EQ(f.GraficoActual, row.opens ? name : QString());
  }
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(PointsTest, PointsFileLimitsAndGaps) {
  struct Row {
    const char* name;
    QByteArray file;
    QStringList names;
  };
  QByteArray sixty;
  for (int i = 0; i < 60; ++i) sixty += "\"P" + QByteArray::number(i) + "\"," + QByteArray::number(i) + ",1\r\n";
  const Row rows[] = {
      {"empty name in the middle", "\"a\",1,2\r\n\"\",3,4\r\n\"c\",5,6\r\n", {"a", "c"}},
      {"no last line end", "\"a\",1,2\r\n\"b\",3,4", {"a", "b"}},
  };
  Form1& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 100, 100);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(QStringLiteral("m.PTS"), row.file);
    f.CargaGrafico(QStringLiteral("m.jpg"));
    EXPECT_EQ(listNames(), row.names);
  }
  // The point after the empty name keeps its own coordinates.
  writeBytes(QStringLiteral("m.PTS"), rows[0].file);
  f.CargaGrafico(QStringLiteral("m.jpg"));
  EXPECT_FLOAT_EQ(f.PuntoX[1], 5);
  EXPECT_EQ(f.PuntoY[1], 6);

  writeBytes(QStringLiteral("m.PTS"), sixty);
  f.CargaGrafico(QStringLiteral("m.jpg"));
  EXPECT_EQ(f.UltimoPunto, 49);
  EXPECT_EQ(f.Label4.caption(), "50");
  EXPECT_EQ(f.List1.list(49), "P49");
}

TEST_F(PointsTest, APictureThatFailsChangesNothing) {
  Form1& f = start();
  writeJpeg(QStringLiteral("bueno.jpg"), 300, 200);
  writeBytes(QStringLiteral("bueno.PTS"), ThreePoints);
  writeBytes(QStringLiteral("roto.jpg"), "not a picture at all");
  writeBytes(QStringLiteral("roto.PTS"), "\"Otro\",1,1\r\n");
  f.CargaGrafico(QStringLiteral("bueno.jpg"));
  for (const char* bad : {"roto.jpg", "falta.gif"}) {
    SCOPED_TRACE(bad);
    services.messageBoxes.clear();
    f.CargaGrafico(QString::fromLatin1(bad));
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(lastBox().text, "Error cargando archivo");
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_EQ(lastBox().icon, tk::Icon::Exclamation);
    EXPECT_EQ(f.GraficoActual, "bueno.jpg");
    EXPECT_EQ(listNames(), QStringList({"Madrid", "Rio, Ebro", "*otro.jpg"}));
    EXPECT_EQ(visibleMarkers(), 3);
    EXPECT_EQ(f.Image1.width(), 300 * 15);
  }
  // So a save still writes the points under their own picture's name.
  f.Cambios = 1;
  tktest::click(f.Command2);
  EXPECT_EQ(readBytes(QStringLiteral("roto.PTS")), "\"Otro\",1,1\r\n");
}

TEST_F(PointsTest, ADamagedPointsFileKeepsThePointsBeforeTheFault) {
  Form1& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 100, 100);
  writeBytes(QStringLiteral("m.PTS"), "\"a\",1,2\r\n\"b\",3,4\r\n\"c\",x,6\r\n\"d\",7,8\r\n");
  f.CargaGrafico(QStringLiteral("m.jpg"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "Error cargando archivo");
  EXPECT_EQ(f.GraficoActual, "m.jpg");
  EXPECT_EQ(listNames(), QStringList({"a", "b"}));
  EXPECT_EQ(f.Label4.caption(), "2");
  EXPECT_EQ(visibleMarkers(), 2);
}

TEST_F(PointsTest, ASecondPictureHidesTheMarkersOfTheFirst) {
  Form1& f = start();
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  writeBytes(QStringLiteral("a.PTS"), ThreePoints);
  writeJpeg(QStringLiteral("b.jpg"), 100, 100);
  writeBytes(QStringLiteral("b.PTS"), "\"Solo\",5,5\r\n");
  f.CargaGrafico(QStringLiteral("a.jpg"));
  f.CargaGrafico(QStringLiteral("b.jpg"));
  EXPECT_EQ(visibleMarkers(), 1);
  EXPECT_EQ(colourOf(f.PPuntos[2]), "yellow");
  writeJpeg(QStringLiteral("c.jpg"), 100, 100);
  f.CargaGrafico(QStringLiteral("c.jpg"));
  EXPECT_EQ(visibleMarkers(), 0);
  EXPECT_EQ(f.Label4.caption(), "0");
}

TEST_F(PointsTest, WallMapsBeyondQtsDefaultLimitLoad) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mural.jpg"), 8000, 6000);
  f.CargaGrafico(QStringLiteral("mural.jpg"));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(f.Image1.width(), 8000 * 15);
  // A larger picture starts at its corner, both bars on and at 0.
  EXPECT_EQ(f.Image1.left(), 0);
  EXPECT_EQ(f.Image1.top(), 0);
  EXPECT_TRUE(f.HScroll1.enabled());
  EXPECT_TRUE(f.VScroll1.enabled());
  EXPECT_EQ(f.HScroll1.value(), 0);
}

// ---------------------------------------------------------------- viewport

TEST_F(PointsTest, ScrollingMovesThePictureAndItsMarkers) {
  Form1& f = start();
  writeJpeg(QStringLiteral("ancho.jpg"), 1400, 900);
  writeBytes(QStringLiteral("ancho.PTS"), "\"Madrid\",100,150\r\n");
  f.CargaGrafico(QStringLiteral("ancho.jpg"));
  f.Image1.setWidth(20000);
  struct Row {
    int value;
    double imageLeft, markerLeft;
  };
  const Row rows[] = {{50, -3660, -2287}, {100, -7320, -5947}, {0, 0, 1373}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    f.HScroll1.setValue(row.value);
    EXPECT_NEAR(f.Image1.left(), row.imageLeft, 0.01);
    EXPECT_NEAR(f.PPuntos[0].left(), row.markerLeft, 0.01);
    EXPECT_EQ(f.PPuntos[0].top(), 2123);
  }
  // At 100 the picture's right edge stands 100 twips inside the viewport's.
  f.HScroll1.setValue(100);
  EXPECT_NEAR(f.Image1.left() + f.Image1.width(), 12680, 0.01);
}

TEST_F(PointsTest, ScrollingTakesThePlaceMarkAwayAndFocusesTheNameBox) {
  Form1& f = start();
  writeJpeg(QStringLiteral("grande.jpg"), 2000, 1500);
  f.CargaGrafico(QStringLiteral("grande.jpg"));
  tktest::type(f.Text1, QStringLiteral("Lago"));
  tktest::mouseDown(f.Image1, tk::LeftButton, 3000, 3000);
  ASSERT_TRUE(f.Image3.visible());
  f.List1.setFocus();
  tktest::wheel(f.Image1, 2);
  EXPECT_GT(f.VScroll1.value(), 0);
  EXPECT_FALSE(f.Image3.visible());
  EXPECT_TRUE(f.Text1.hasFocus());
  EXPECT_EQ(f.PosX, 3000) << "the marked place itself is kept";
  tktest::wheel(f.Image1, 1, true);
  EXPECT_GT(f.HScroll1.value(), 0);
  tktest::wheel(f.Image1, -50);
  EXPECT_EQ(f.VScroll1.value(), 0);
}

// ---------------------------------------------------------------- editing

TEST_F(PointsTest, AddedPointsAreSavedByteForByteAndReopenWhereTheyWere) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Madrid"), 1500, 2250);
  addPoint(QString::fromUtf8("Cádiz"), 600, 3000);
  addPoint(QStringLiteral("*otro.gif"), 4500, 300);
  EXPECT_EQ(f.Label4.caption(), "3");
  EXPECT_EQ(f.Cambios, 1);
  EXPECT_EQ(markerColours(), QStringList({"yellow", "yellow", "blue"}));
  // A new marker stands where the place mark stood, centred on the click.
  EXPECT_EQ(f.PPuntos[0].left(), f.Image1.left() + 1500 - 150);
  tktest::click(f.Command2);
  EXPECT_EQ(f.Cambios, 0);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")),
            QByteArray("\"Madrid\",100,150\r\n\"C\xE1" "diz\",40,200\r\n\"*otro.gif\",300,20\r\n"));

  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  EXPECT_EQ(listNames(), QStringList({"Madrid", QString::fromUtf8("Cádiz"), "*otro.gif"}));
  // Reloaded markers stand 23 twips right of and below where they were added.
  EXPECT_EQ(f.PPuntos[0].left(), f.Image1.left() + 1500 - 127);
}

TEST_F(PointsTest, AddingChecksNameAndPlace) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Madrid"), 1500, 1500);

  struct Row {
    const char* name;
    const char* typed;
    bool markPlace;
    const char* message;
    const char* title;
    tk::Icon icon;
    int points;
    const char* nameBoxAfter;
  };
  const Row rows[] = {
      {"empty name", "", true, "Es necesario escribir el nombre del punto primero.", "Error", tk::Icon::Exclamation, 1, ""},
      {"no place marked", "Toledo", false, "Es necesario marcar un punto en el gráfico primero.", "Error",
       tk::Icon::Exclamation, 1, "Toledo"},
      {"same name in other letters", "MADRID", true, "El nombre indicado para el nuevo punto ya existe", "Brisoll",
       tk::Icon::Critical, 1, ""},
      {"a trailing space makes another name", "Madrid ", true, nullptr, nullptr, tk::Icon::None, 2, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.messageBoxes.clear();
    f.Text1.setText(QString());
    tktest::type(f.Text1, QString::fromUtf8(row.typed));
    if (row.markPlace) tktest::mouseDown(f.Image1, tk::LeftButton, 3000, 3000);
    tktest::click(f.Command1);
    if (row.message) {
      ASSERT_EQ(services.messageBoxes.size(), 1);
      EXPECT_EQ(lastBox().text, QString::fromUtf8(row.message));
      EXPECT_EQ(lastBox().title, row.title);
      EXPECT_EQ(lastBox().icon, row.icon);
      EXPECT_EQ(lastBox().buttons, tk::Buttons::Ok);
    } else {
      EXPECT_TRUE(services.messageBoxes.isEmpty());
    }
    EXPECT_EQ(f.UltimoPunto + 1, row.points);
    EXPECT_EQ(f.Text1.text(), row.nameBoxAfter);
    EXPECT_FALSE(f.Image3.visible());
  }
}

TEST_F(PointsTest, TheFiftyFirstPointIsRefused) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  for (int i = 0; i < 50; ++i) addPoint(QStringLiteral("P%1").arg(i), 150 + i * 90, 1500);
  EXPECT_EQ(f.Label4.caption(), "50");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  addPoint(QStringLiteral("Uno mas"), 3000, 3000);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text,
            QString::fromUtf8("Se ha alcanzado el número máximo de puntos\rSólo están permitidos un máximo de 50 puntos."));
  EXPECT_EQ(lastBox().title, "Brisoll");
  EXPECT_EQ(f.UltimoPunto, 49);
  EXPECT_EQ(f.Text1.text(), "Uno mas");
  EXPECT_FALSE(f.Image3.visible());
}

TEST_F(PointsTest, TheNameMustBeTypedBeforeThePlaceIsMarked) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  tktest::mouseDown(f.Image1, tk::LeftButton, 1500, 1500);
  EXPECT_EQ(f.PosX, 1500);
  EXPECT_FALSE(f.Image3.visible());
  tktest::type(f.Text1, QStringLiteral("Lago"));
  tktest::click(f.Command1);
  EXPECT_EQ(lastBox().text, QString::fromUtf8("Es necesario marcar un punto en el gráfico primero."));

  tktest::mouseDown(f.Image1, tk::LeftButton, 1500, 1500);
  EXPECT_TRUE(f.Image3.visible());
  tktest::mouseDown(f.Image1, tk::RightButton, 600, 600);
  EXPECT_FALSE(f.Image3.visible()) << "a right click takes the mark away";
  EXPECT_EQ(f.PosX, 1500) << "and changes nothing else";
  tktest::mouseDown(f.Image1, tk::LeftButton, 1500, 1500);
  f.Text1.setText(QString());
  EXPECT_FALSE(f.Image3.visible()) << "emptying the name takes the mark away";
}

TEST_F(PointsTest, ClickPositionsBecomePixels) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  struct Row {
    float x, y;
    float puntoX;
    int32_t puntoY;
  };
  const Row rows[] = {{1506, 2257, 100.4f, 150}, {30, 562.5f, 2, 38}, {30, 547.5f, 2, 36}};
  for (const Row& row : rows) {
    f.Text1.setText(QStringLiteral("P%1").arg(row.y));
    f.Image1_MouseDown(tk::LeftButton, 0, row.x, row.y);
    tktest::click(f.Command1);
    EXPECT_FLOAT_EQ(f.PuntoX[f.UltimoPunto], row.puntoX);
    EXPECT_EQ(f.PuntoY[f.UltimoPunto], row.puntoY);
  }
}

TEST_F(PointsTest, ThePlaceMarkCanBeDraggedOntoThePicture) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  tktest::type(f.Text1, QStringLiteral("Lago"));
  tktest::mouseDown(f.Image1, tk::LeftButton, 1500, 1500);
  tktest::dragDrop(f.Image3, f.Image1, 3000, 2400);
  EXPECT_EQ(f.PosX, 3000);
  EXPECT_EQ(f.PosY, 2400);
  EXPECT_EQ(f.Image3.left(), f.Image1.left() + 3000 - 150);
  tktest::click(f.Command1);
  EXPECT_FLOAT_EQ(f.PuntoX[0], 200);
  EXPECT_EQ(f.PuntoY[0], 160);
}

TEST_F(PointsTest, TheBannerFollowsTheNameBox) {
  struct Row {
    const char* typed;
    const char* banner;
  };
  const Row rows[] = {
      {"*Notas.RTF", "Enlace a archivo de texto"}, {"*x.doc", ""}, {"*", ""},
      {"*mapa.GIF", "Enlace a otro gráfico"},     {"*s.wav", "Enlace a archivo de sonido"},
      {"*t.txt", "Enlace a archivo de texto"},    {"Toledo", "Toledo"},
  };
  Form1& f = start();
  for (const Row& row : rows) {
    f.Text1.setText(QString::fromUtf8(row.typed));
    EXPECT_EQ(f.Label5[0].caption(), QString::fromUtf8(row.banner)) << row.typed;
  }
}

TEST_F(PointsTest, ADoubleQuoteInTheNameBecomesAnApostrophe) {
  Form1& f = start();
  tktest::type(f.Text1, QStringLiteral("Rio \"Ebro\" bajo"));
  EXPECT_EQ(f.Text1.text(), "Rio 'Ebro' bajo");
}

TEST_F(PointsTest, TypingAKnownNameSelectsItsPoint) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  tktest::type(f.Text1, QStringLiteral("madrid"));
  EXPECT_EQ(f.List1.listIndex(), 0);
  EXPECT_EQ(colourOf(f.PPuntos[0]), "red");
  EXPECT_EQ(f.Label5[0].caption(), "Madrid") << "the banner shows the name as the list spells it";
  tktest::type(f.Text1, QStringLiteral("x"));
  EXPECT_EQ(f.List1.listIndex(), 0);
  EXPECT_EQ(colourOf(f.PPuntos[0]), "red");
  // A click on the picture repaints the markers and clears the selection.
  tktest::mouseDown(f.Image1, tk::LeftButton, 30, 30);
  EXPECT_EQ(f.List1.listIndex(), -1);
  EXPECT_EQ(colourOf(f.PPuntos[0]), "yellow");
}

TEST_F(PointsTest, RemovingMovesTheLaterPointsDownWhole) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  const double linkLeft = f.PPuntos[2].left();
  tktest::clickItem(f.List1, 1);
  EXPECT_EQ(colourOf(f.PPuntos[1]), "red");
  tktest::click(f.Command3);
  EXPECT_EQ(listNames(), QStringList({"Madrid", "*otro.jpg"}));
  EXPECT_EQ(markerColours(), QStringList({"yellow", "blue"}));
  EXPECT_EQ(f.PPuntos[1].tag(), "1");
  EXPECT_EQ(f.PPuntos[1].left(), linkLeft);
  EXPECT_FLOAT_EQ(f.PuntoX[1], 0.8f);
  EXPECT_FALSE(f.PPuntos[2].visible());
  EXPECT_EQ(f.Label4.caption(), "2");
  EXPECT_EQ(f.Cambios, 1);

  // The item that moved into the removed place stays selected.
  EXPECT_EQ(f.List1.listIndex(), 1);
  f.List1.setListIndex(-1);
  tktest::click(f.Command3);
  EXPECT_EQ(f.UltimoPunto, 1) << "nothing selected, nothing removed";
  for (int left = 2; left > 0; --left) {
    f.List1.setListIndex(0);
    tktest::click(f.Command3);
  }
  EXPECT_EQ(f.UltimoPunto, -1);
  EXPECT_EQ(f.List1.listCount(), 0);
  EXPECT_EQ(f.Label4.caption(), "0");
  EXPECT_EQ(visibleMarkers(), 0);
}

// ---------------------------------------------------------------- saving

TEST_F(PointsTest, SavingBranches) {
  Form1& f = start();
  // No picture: nothing is written and the guard is cleared.
  f.Cambios = 1;
  tktest::click(f.Command2);
  EXPECT_EQ(f.Cambios, 0);
  EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.PTS")}).isEmpty());

  // No points: no points file remains, whether or not there was one.
  writeJpeg(QStringLiteral("mapa.jpg"), 100, 100);
  for (bool existed : {true, false}) {
    SCOPED_TRACE(existed);
    if (existed) writeBytes(QStringLiteral("mapa.PTS"), "\"a\",1,1\r\n");
    f.CargaGrafico(QStringLiteral("mapa.jpg"));
    if (existed) {
      f.List1.setListIndex(0);
      tktest::click(f.Command3);
    }
    tktest::click(f.Command2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("mapa.PTS"))));
    EXPECT_EQ(f.Cambios, 0);
  }
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(PointsTest, AFailedSaveKeepsTheGuardAndTheOldFile) {
  Form1& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 100, 100);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.CargaGrafico(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Nuevo"), 300, 300);

  // A folder that is really a file cannot take the points file.
  writeBytes(QStringLiteral("carpeta"), "x");
  f.GraficoActual = path(QStringLiteral("carpeta/mapa.jpg"));
  tktest::click(f.Command2);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "No se ha podido escribir el archivo en el disco");
  EXPECT_EQ(lastBox().title, "Error");
  EXPECT_EQ(lastBox().icon, tk::Icon::Exclamation);
  EXPECT_EQ(f.Cambios, 1);

  // A disk that fills up while writing leaves the old file whole.
  const QString disk = path(QStringLiteral("disco"));
  QDir().mkpath(disk);
  if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=8k", "tmpfs", disk}) != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  const QByteArray old = ThreePoints;
  {
    QFile existing(disk + QStringLiteral("/lleno.PTS"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    ASSERT_EQ(existing.write(old), old.size());
    existing.close();
    QFile filler(disk + QStringLiteral("/relleno"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(64 * 1024, 'x'));
  }
  f.GraficoActual = disk + QStringLiteral("/lleno.jpg");
  for (int i = 0; i < 40; ++i) addPoint(QStringLiteral("Punto con un nombre largo %1").arg(i), 300 + i * 30, 600);
  services.messageBoxes.clear();
  tktest::click(f.Command2);
  QFile check(disk + QStringLiteral("/lleno.PTS"));
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  const QByteArray after = check.readAll();
  check.close();
  QProcess::execute(QStringLiteral("umount"), {disk});
  EXPECT_EQ(after, old);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "No se ha podido escribir el archivo en el disco");
  EXPECT_EQ(f.Cambios, 1);
}

// ---------------------------------------------------------------- browser

TEST_F(PointsTest, OpeningAnotherFileAsksAboutUnsavedPoints) {
  struct Row {
    int answer;
    const char* shownAfter;
    int16_t cambiosAfter;
  };
  const Row rows[] = {{tk::ResultCancel, "a.jpg", 1}, {tk::ResultOk, "b.jpg", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shownAfter);
    writeJpeg(QStringLiteral("a.jpg"), 100, 100);
    writeJpeg(QStringLiteral("b.jpg"), 120, 100);
    Form1& f = start();
    tktest::clickFile(f.File1, QStringLiteral("a.jpg"));
    addPoint(QStringLiteral("Punto"), 300, 300);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {row.answer};
    tktest::clickFile(f.File1, QStringLiteral("b.jpg"));
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(lastBox().text, QString::fromUtf8("Hay cambios sin salvar, ¿Seguir de todos modos?"));
    EXPECT_EQ(lastBox().title, QString::fromUtf8("Atención"));
    EXPECT_EQ(f.GraficoActual, row.shownAfter);
    EXPECT_EQ(f.Cambios, row.cambiosAfter);
    EXPECT_EQ(f.UltimoPunto, row.answer == tk::ResultCancel ? 0 : -1);
    EXPECT_TRUE(f.File1.hasFocus() || row.answer == tk::ResultCancel);
  }
}

TEST_F(PointsTest, APictureNamedFromOutsideOpensInItsFolderAsIfClicked) {
  struct Row {
    const char* name;
    QString file;
    bool listed;
    const char* pointsRead;
  };
  const Row rows[] = {
      {"in another folder, shown by the file list", QStringLiteral("otra/mapa.jpg"), true, "3"},
      {"in the start folder", QStringLiteral("inicio.gif.jpg"), true, "3"},
      // Hidden files are never read, so its points file is not either.
      {"a name the list hides", QStringLiteral("otra/.oculta.jpg"), false, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QDir::setCurrent(folder.path());
    QDir(folder.path()).mkpath(QStringLiteral("otra"));
    writeJpeg(QStringLiteral("otra/a.jpg"), 100, 100);
    writeJpeg(row.file, 300, 200);
    const QString pointsFile = row.file.left(row.file.size() - 4) + QStringLiteral(".PTS");
    writeBytes(pointsFile, ThreePoints);
    Form1& f = start();
    f.AbreImagen(path(row.file));
    const QFileInfo info(path(row.file));
    EXPECT_EQ(f.Dir1.path(), tk::normalFolder(info.absolutePath()));
    EXPECT_EQ(f.File1.path(), tk::normalFolder(info.absolutePath()));
    EXPECT_EQ(f.File1.fileName(), row.listed ? info.fileName() : QString());
    EXPECT_EQ(f.GraficoActual, info.fileName());
    EXPECT_EQ(f.Label4.caption(), row.pointsRead);
    EXPECT_EQ(f.Cambios, 0);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
    // Saved beside the picture, wherever the program was started.
    addPoint(QStringLiteral("Nuevo"), 600, 600);
    tktest::click(f.Command2);
    EXPECT_TRUE(readBytes(pointsFile).contains("\"Nuevo\",40,40\r\n"));
  }
}

TEST_F(PointsTest, APictureNamedFromOutsideThatCannotHavePointsIsRefused) {
  QDir(folder.path()).mkpath(QStringLiteral("otra"));
  writeJpeg(QStringLiteral("otra/foto.jpeg"), 300, 200);
  Form1& f = start();
  const QString before = f.Dir1.path();
  f.AbreImagen(path(QStringLiteral("otra/foto.jpeg")));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, "Error cargando archivo");
  EXPECT_EQ(f.GraficoActual, QString());
  EXPECT_EQ(f.Dir1.path(), before);
}

TEST_F(PointsTest, ChangingFolderEmptiesThePointSetAfterAsking) {
  struct Row {
    bool unsaved;
    int answer;
    bool moves;
  };
  const Row rows[] = {{false, tk::ResultOk, true}, {true, tk::ResultCancel, false}, {true, tk::ResultOk, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.unsaved << row.answer);
    QDir::setCurrent(folder.path());
    QFile::remove(path(QStringLiteral("a.PTS")));
    QDir(folder.path()).mkpath(QStringLiteral("otra"));
    writeJpeg(QStringLiteral("a.jpg"), 100, 100);
    writeJpeg(QStringLiteral("otra/b.gif.jpg"), 100, 100);
    Form1& f = start();
    const QString here = f.Dir1.path();
    tktest::clickFile(f.File1, QStringLiteral("a.jpg"));
    addPoint(QStringLiteral("Punto"), 300, 300);
    if (!row.unsaved) tktest::click(f.Command2);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {row.answer};
    tktest::openFolder(f.Dir1, QStringLiteral("otra"));
    EXPECT_EQ(services.messageBoxes.size(), row.unsaved ? 1 : 0);
    if (row.moves) {
      EXPECT_EQ(f.Dir1.path(), QDir::toNativeSeparators(path(QStringLiteral("otra"))));
      EXPECT_EQ(f.File1.path(), f.Dir1.path());
      EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("otra")));
      EXPECT_EQ(f.File1.list(0), "b.gif.jpg");
      EXPECT_EQ(f.UltimoPunto, -1);
      EXPECT_EQ(f.Label4.caption(), "0");
      EXPECT_FALSE(f.Image1.hasPicture());
      EXPECT_EQ(f.GraficoActual, "");
      EXPECT_EQ(f.Cambios, 0);
    } else {
      EXPECT_EQ(f.Dir1.path(), here);
      EXPECT_EQ(f.File1.path(), here);
      EXPECT_EQ(f.UltimoPunto, 0);
      EXPECT_TRUE(f.Image1.hasPicture());
      EXPECT_EQ(f.Cambios, 1);
    }
  }
}

// A volume mounted for the test under /mnt, where the drive list looks.
class DriveTest : public PointsTest {
 protected:
  void SetUp() override {
    PointsTest::SetUp();
    volume = QStringLiteral("/mnt/brisoll-prueba-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(volume);
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", volume}) != 0) {
      QDir().rmdir(volume);
      GTEST_SKIP() << "no file system can be mounted here";
    }
    mounted = true;
    QDir(volume).mkpath(QStringLiteral("fotos"));
  }
  void TearDown() override {
    form.reset();
    QDir::setCurrent(previous);
    unmount();
    QDir().rmdir(volume);
    PointsTest::TearDown();
  }
  void unmount() {
    // Lazily, so that a folder still open on it cannot keep it mounted.
    if (mounted) QProcess::execute(QStringLiteral("umount"), {"-l", volume});
    mounted = false;
  }
  int driveIndex(Form1& f) {
    f.Drive1.refresh();
    const QList<tk::Volume> volumes = tk::mountedVolumes();
    for (int i = 0; i < volumes.size(); ++i)
      if (volumes[i].root == volume) return i;
    return -1;
  }
  QString volume;
  bool mounted = false;
};

TEST_F(DriveTest, ChoosingAnotherDriveMovesBothListsThere) {
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  Form1& f = start();
  tktest::clickFile(f.File1, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.GraficoActual, "a.jpg");
  const int index = driveIndex(f);
  ASSERT_GE(index, 0);
  tktest::chooseDrive(f.Drive1, index);
  EXPECT_EQ(f.Dir1.path(), volume);
  EXPECT_EQ(f.File1.path(), volume);
  EXPECT_EQ(QDir::currentPath(), volume);
  EXPECT_EQ(f.GraficoActual, "");
  EXPECT_FALSE(f.Image1.hasPicture());

  // Coming back to the first drive returns to the folder the user left.
  tktest::openFolder(f.Dir1, QStringLiteral("fotos"));
  tktest::chooseDrive(f.Drive1, 0);
  EXPECT_EQ(f.Dir1.path(), QDir::toNativeSeparators(folder.path()));
  tktest::chooseDrive(f.Drive1, index);
  EXPECT_EQ(f.Dir1.path(), volume + QStringLiteral("/fotos"));
}

TEST_F(DriveTest, KeepingUnsavedPointsKeepsBothListsAndThePoints) {
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  Form1& f = start();
  tktest::clickFile(f.File1, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.GraficoActual, "a.jpg");
  addPoint(QStringLiteral("Punto"), 300, 300);
  const QString here = f.Dir1.path();
  const int index = driveIndex(f);
  services.messageBoxAnswers = {tk::ResultCancel};
  tktest::chooseDrive(f.Drive1, index);
  EXPECT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(f.Dir1.path(), here);
  EXPECT_EQ(f.File1.path(), here);
  EXPECT_EQ(QDir::currentPath(), folder.path());
  EXPECT_EQ(f.Drive1.driveRoot(), tk::volumeRoot(here));
  EXPECT_EQ(f.UltimoPunto, 0);
  EXPECT_EQ(f.Cambios, 1);
}

TEST_F(DriveTest, ADriveThatIsGoneIsReportedAndNothingIsLost) {
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  Form1& f = start();
  tktest::clickFile(f.File1, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.GraficoActual, "a.jpg");
  addPoint(QStringLiteral("Punto"), 300, 300);
  const QString here = f.Dir1.path();
  const int index = driveIndex(f);
  unmount();
  QDir().rmdir(volume);
  tktest::chooseDrive(f.Drive1, index);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "Error tratando de acceder a la unidad");
  EXPECT_EQ(lastBox().title, "Error");
  EXPECT_EQ(f.Drive1.driveRoot(), tk::volumeRoot(here));
  EXPECT_EQ(f.Dir1.path(), here);
  EXPECT_EQ(f.UltimoPunto, 0);
  EXPECT_EQ(f.GraficoActual, "a.jpg");
}
