// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/points_file.h"
#include "ventana_principal_fixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

// Adds readers over the window under test: the list control's names, the marker colours for as
// many markers as there are points, the count of visible markers over all 50 slots, and the last
// message box recorded in services. They read the screen rather than dibujo, so a test sees what
// the user would.
class PointsTest : public VentanaPrincipalTest {
 protected:
  QStringList listNames() const {
    QStringList names;
    for (int i = 0; i < form->edicion.listaPuntos.listCount(); ++i) names << form->edicion.listaPuntos.list(i);
    return names;
  }
  QStringList markerColours() const {
    QStringList colours;
    for (int i = 0; i < form->dibujo.cuantos(); ++i) colours << colourOf(form->marcadores[i]);
    return colours;
  }
  int visibleMarkers() const {
    int n = 0;
    // All 50 slots are scanned, not just cuantos(), so markers left showing from an earlier
    // picture would be counted.
    for (int i = 0; i < 50; ++i) n += form->marcadores[i].visible() ? 1 : 0;
    return n;
  }
  // Callers check that at least one box was recorded before calling this.
  const tk::MessageBoxCall& lastBox() const { return services.messageBoxes.last(); }
};

// Three records: a plain name; a name whose comma is protected by its quotes and whose x is
// fractional; and a link, marked by a leading *, whose x has no leading zero.
const QByteArray ThreePoints = "\"Madrid\",100,150\r\n\"Rio, Ebro\",200.4,20\r\n\"*otro.jpg\",.8,3\r\n";

}  // namespace

// ---------------------------------------------------------------- loading

TEST_F(PointsTest, LoadsThePictureWithItsPoints) {
  VentanaPrincipal& f = start();
  // Sizes are in pixels. On screen each pixel is 15 twips, so this picture is 6000 by 4500 twips.
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("mapa.jpg")));
  EXPECT_EQ(listNames(), QStringList({"Madrid", "Rio, Ebro", "*otro.jpg"}));
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "3");
  // Loading selects no point and leaves the name box empty.
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), -1);
  // Ordinary points show yellow markers and links show blue.
  EXPECT_EQ(markerColours(), QStringList({"yellow", "yellow", "blue"}));
  EXPECT_TRUE(f.dibujo.punto(2).esEnlace());
  EXPECT_EQ(visibleMarkers(), 3);
  // A picture smaller than the viewport is centred; the bars are off.
  EXPECT_EQ(f.imagen.width(), 6000);
  // The viewport is 12780 by 9975 twips. Left is trunc(6780 / 2) = 3390 and top is trunc(5475 / 2)
  // = 2737.
  EXPECT_EQ(f.imagen.left(), std::trunc((12780 - 6000) / 2.0));
  EXPECT_EQ(f.imagen.top(), std::trunc((9975 - 4500) / 2.0));
  EXPECT_FALSE(f.zoom.barraHorizontal.enabled());
  // A loaded marker's corner is the point's pixel times 15, less 127. For Madrid at (100, 150)
  // that is 1373 and 2123 twips from the picture's corner.
  EXPECT_EQ(f.marcadores[0].left(), f.imagen.left() + 100 * 15 - 127);
  EXPECT_EQ(f.marcadores[0].top(), f.imagen.top() + 150 * 15 - 127);
  EXPECT_FLOAT_EQ(f.dibujo.punto(1).x, 200.4f);
  EXPECT_EQ(f.edicion.cajaNombre.text(), "");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(PointsTest, OnlyJpgAndGifEndingsAreOpened) {
  struct Row {
    const char* file;
    bool opens;
  };
  // The ending's case does not matter, but .jpeg is refused even though the file is a JPEG.
  const Row rows[] = {{"Plano.Jpg", true}, {"Plano.GIF", true}, {"Plano.jpeg", false}, {"Plano.bmp", false}};
  VentanaPrincipal& f = start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    // The same form is reused across rows, so each row opens on top of the previous one.
    const QString name = QString::fromLatin1(row.file);
    if (name.endsWith(QLatin1String("GIF")))
      writeGif(name);
    else
      writeJpeg(name, 50, 40);
    f.cargaImagen(name);
    // A refused ending leaves no current picture at all, even after an earlier row opened one, and
    // no message box is shown.
    EXPECT_EQ(f.dibujo.imagenActual, row.opens ? path(name) : QString());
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
  // Sixty records, P0 to P59, each with x equal to its number and y of 1: ten more than a picture
  // may hold.
  for (int i = 0; i < 60; ++i) sixty += "\"P" + QByteArray::number(i) + "\"," + QByteArray::number(i) + ",1\r\n";
  const Row rows[] = {
      {"empty name in the middle", "\"a\",1,2\r\n\"\",3,4\r\n\"c\",5,6\r\n", {"a", "c"}},
      {"no last line end", "\"a\",1,2\r\n\"b\",3,4", {"a", "b"}},
  };
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 100, 100);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(QStringLiteral("m.PTS"), row.file);
    f.cargaImagen(QStringLiteral("m.jpg"));
    // An empty name is skipped as a record, and a last record with no CR LF is still read.
    EXPECT_EQ(listNames(), row.names);
  }
  // The point after the empty name keeps its own coordinates.
  writeBytes(QStringLiteral("m.PTS"), rows[0].file);
  f.cargaImagen(QStringLiteral("m.jpg"));
  // The point after the skipped record is read from its own fields, so c keeps 5 and 6.
  EXPECT_FLOAT_EQ(f.dibujo.punto(1).x, 5);
  EXPECT_EQ(f.dibujo.punto(1).y, 6);

  writeBytes(QStringLiteral("m.PTS"), sixty);
  f.cargaImagen(QStringLiteral("m.jpg"));
  // Reading stops at 50 points and keeps the first 50 in file order, so the last one kept is P49.
  EXPECT_EQ(f.dibujo.cuantos(), 50);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "50");
  EXPECT_EQ(f.edicion.listaPuntos.list(49), "P49");
}

TEST_F(PointsTest, APictureThatFailsChangesNothing) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("bueno.jpg"), 300, 200);
  writeBytes(QStringLiteral("bueno.PTS"), ThreePoints);
  // roto.PTS holds a point that must never be read, since its picture fails.
  writeBytes(QStringLiteral("roto.jpg"), "not a picture at all");
  writeBytes(QStringLiteral("roto.PTS"), "\"Otro\",1,1\r\n");
  f.cargaImagen(QStringLiteral("bueno.jpg"));
  // falta.gif is never written, so it tests a missing picture as well as a broken one.
  for (const char* bad : {"roto.jpg", "falta.gif"}) {
    SCOPED_TRACE(bad);
    services.messageBoxes.clear();
    f.cargaImagen(QString::fromLatin1(bad));
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(lastBox().text, "Error cargando archivo");
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_EQ(lastBox().icon, tk::Icon::Exclamation);
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("bueno.jpg")));
    EXPECT_EQ(listNames(), QStringList({"Madrid", "Rio, Ebro", "*otro.jpg"}));
    EXPECT_EQ(visibleMarkers(), 3);
    // The old picture's width, 300 pixels times 15, shows it was kept on screen.
    EXPECT_EQ(f.imagen.width(), 300 * 15);
  }
  // So a save still writes the points under their own picture's name.
  f.dibujo.hayCambios = true;
  // The saved points must go to bueno.PTS, so roto.PTS keeps its own single record.
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_EQ(readBytes(QStringLiteral("roto.PTS")), "\"Otro\",1,1\r\n");
}

TEST_F(PointsTest, ADamagedPointsFileKeepsThePointsBeforeTheFault) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("m.jpg"), 100, 100);
  // The third record has an x that is not a number, so c is lost, and so is d, which comes after
  // the fault.
  writeBytes(QStringLiteral("m.PTS"), "\"a\",1,2\r\n\"b\",3,4\r\n\"c\",x,6\r\n\"d\",7,8\r\n");
  f.cargaImagen(QStringLiteral("m.jpg"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "Error cargando archivo");
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("m.jpg")));
  EXPECT_EQ(listNames(), QStringList({"a", "b"}));
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "2");
  EXPECT_EQ(visibleMarkers(), 2);
}

TEST_F(PointsTest, ASecondPictureHidesTheMarkersOfTheFirst) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  writeBytes(QStringLiteral("a.PTS"), ThreePoints);
  writeJpeg(QStringLiteral("b.jpg"), 100, 100);
  writeBytes(QStringLiteral("b.PTS"), "\"Solo\",5,5\r\n");
  f.cargaImagen(QStringLiteral("a.jpg"));
  f.cargaImagen(QStringLiteral("b.jpg"));
  EXPECT_EQ(visibleMarkers(), 1);
  // The hidden third slot no longer carries the blue of a's link.
  EXPECT_EQ(colourOf(f.marcadores[2]), "yellow");
  writeJpeg(QStringLiteral("c.jpg"), 100, 100);
  f.cargaImagen(QStringLiteral("c.jpg"));
  // A picture with no points file hides every marker and shows a count of 0.
  EXPECT_EQ(visibleMarkers(), 0);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "0");
}

TEST_F(PointsTest, WallMapsBeyondQtsDefaultLimitLoad) {
  VentanaPrincipal& f = start();
  // 8000 by 6000 pixels is 120000 by 90000 twips, far wider than the 12780-twip viewport.
  writeJpeg(QStringLiteral("mural.jpg"), 8000, 6000);
  f.cargaImagen(QStringLiteral("mural.jpg"));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(f.imagen.width(), 8000 * 15);
  // A larger picture starts at its corner, both bars on and at 0.
  EXPECT_EQ(f.imagen.left(), 0);
  EXPECT_EQ(f.imagen.top(), 0);
  EXPECT_TRUE(f.zoom.barraHorizontal.enabled());
  EXPECT_TRUE(f.zoom.barraVertical.enabled());
  EXPECT_EQ(f.zoom.barraHorizontal.value(), 0);
}

// ---------------------------------------------------------------- viewport

TEST_F(PointsTest, ScrollingMovesThePictureAndItsMarkers) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("ancho.jpg"), 1400, 900);
  writeBytes(QStringLiteral("ancho.PTS"), "\"Madrid\",100,150\r\n");
  f.cargaImagen(QStringLiteral("ancho.jpg"));
  // Widened by hand to 20000 twips so the horizontal travel is known: 20000 - 12780 + 100 = 7320
  // twips, the extra 100 leaving a margin at the right.
  f.imagen.setWidth(20000);
  struct Row {
    int value;
    double imageLeft, markerLeft;
  };
  // Bar values run from 0 to 100 over that travel, so 50 gives -3660 and 100 gives -7320. The
  // marker stays 1373 twips right of the picture's left. Its top stays at 2123 because the
  // 13500-twip-tall picture sits at top 0.
  const Row rows[] = {{50, -3660, -2287}, {100, -7320, -5947}, {0, 0, 1373}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    f.zoom.barraHorizontal.setValue(row.value);
    EXPECT_NEAR(f.imagen.left(), row.imageLeft, 0.01);
    EXPECT_NEAR(f.marcadores[0].left(), row.markerLeft, 0.01);
    EXPECT_EQ(f.marcadores[0].top(), 2123);
  }
  // At 100 the picture's right edge stands 100 twips inside the viewport's.
  f.zoom.barraHorizontal.setValue(100);
  EXPECT_NEAR(f.imagen.left() + f.imagen.width(), 12680, 0.01);
}

TEST_F(PointsTest, ScrollingTakesThePlaceMarkAwayAndFocusesTheNameBox) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("grande.jpg"), 2000, 1500);
  f.cargaImagen(QStringLiteral("grande.jpg"));
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  // With a name typed, a left press marks the place and shows marcaLugar.
  tktest::mouseDown(f.imagen, tk::LeftButton, 3000, 3000);
  ASSERT_TRUE(f.marcaLugar.visible());
  // Focus is moved away first, so the check shows that scrolling brings it back to the name box.
  f.edicion.listaPuntos.setFocus();
  tktest::wheel(f.imagen, 2);
  EXPECT_GT(f.zoom.barraVertical.value(), 0);
  EXPECT_FALSE(f.marcaLugar.visible());
  EXPECT_TRUE(f.edicion.cajaNombre.hasFocus());
  EXPECT_EQ(f.vista.clicX, 3000) << "the marked place itself is kept";
  // With the third argument set, the wheel moves the horizontal bar.
  tktest::wheel(f.imagen, 1, true);
  EXPECT_GT(f.zoom.barraHorizontal.value(), 0);
  // A large backward turn stops at 0 and goes no lower.
  tktest::wheel(f.imagen, -50);
  EXPECT_EQ(f.zoom.barraVertical.value(), 0);
}

// ---------------------------------------------------------------- editing

TEST_F(PointsTest, AddedPointsAreSavedByteForByteAndReopenWhereTheyWere) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // Positions are twips on the picture; divided by 15 they give the pixels saved. (1500, 2250)
  // becomes (100, 150), (600, 3000) becomes (40, 200) and (4500, 300) becomes (300, 20).
  addPoint(QStringLiteral("Madrid"), 1500, 2250);
  addPoint(QString::fromUtf8("Cádiz"), 600, 3000);
  addPoint(QStringLiteral("*otro.gif"), 4500, 300);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "3");
  EXPECT_TRUE(f.dibujo.hayCambios);
  EXPECT_EQ(markerColours(), QStringList({"yellow", "yellow", "blue"}));
  // A new marker stands where the place mark stood, centred on the click.
  EXPECT_EQ(f.marcadores[0].left(), f.imagen.left() + 1500 - 150);
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_FALSE(f.dibujo.hayCambios);
  // One byte is written per letter, so the á of Cádiz is the single byte shown, and each record
  // ends in CR LF.
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), QByteArray("\"Madrid\",100,150\r\n\"C\xE1"
                                                              "diz\",40,200\r\n\"*otro.gif\",300,20\r\n"));

  f.cargaImagen(QStringLiteral("mapa.jpg"));
  EXPECT_EQ(listNames(), QStringList({"Madrid", QString::fromUtf8("Cádiz"), "*otro.gif"}));
  // Reloaded markers stand 23 twips right of and below where they were added.
  EXPECT_EQ(f.marcadores[0].left(), f.imagen.left() + 1500 - 127);
}

TEST_F(PointsTest, PointsAreSavedBesideThePictureWhateverTheCurrentFolderBecomes) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Madrid"), 1500, 2250);
  QDir(folder.path()).mkpath(QStringLiteral("otra"));
  // The current folder moves away from the picture's folder before saving, so a path built from
  // the current folder would miss.
  QDir::setCurrent(path(QStringLiteral("otra")));
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), QByteArray("\"Madrid\",100,150\r\n"));
  // A relative name looks in the new current folder, where nothing may be written.
  EXPECT_FALSE(QFile::exists(QStringLiteral("mapa.PTS")));
}

TEST_F(PointsTest, AddingChecksNameAndPlace) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // This first point is what makes MADRID a clash in the third row.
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
  // Each row starts from an empty name box. A missing name or place is refused under the Error
  // title with an exclamation, and whatever was typed is kept. A clash uses the program's own
  // title with a critical icon and clears the box. A trailing space is not trimmed, so Madrid with
  // a space becomes a second point.
  const Row rows[] = {
      {"empty name", "", true, "Es necesario escribir el nombre del punto primero.", "Error", tk::Icon::Exclamation, 1,
       ""},
      {"no place marked", "Toledo", false, "Es necesario marcar un punto en el gráfico primero.", "Error",
       tk::Icon::Exclamation, 1, "Toledo"},
      {"same name in other letters", "MADRID", true, "El nombre indicado para el nuevo punto ya existe", "Brisoll",
       tk::Icon::Critical, 1, ""},
      {"a trailing space makes another name", "Madrid ", true, nullptr, nullptr, tk::Icon::None, 2, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.messageBoxes.clear();
    f.edicion.cajaNombre.setText(QString());
    tktest::type(f.edicion.cajaNombre, QString::fromUtf8(row.typed));
    if (row.markPlace) tktest::mouseDown(f.imagen, tk::LeftButton, 3000, 3000);
    tktest::click(f.edicion.botonAnadir);
    if (row.message) {
      ASSERT_EQ(services.messageBoxes.size(), 1);
      EXPECT_EQ(lastBox().text, QString::fromUtf8(row.message));
      EXPECT_EQ(lastBox().title, row.title);
      EXPECT_EQ(lastBox().icon, row.icon);
      EXPECT_EQ(lastBox().buttons, tk::Buttons::Ok);
    } else {
      EXPECT_TRUE(services.messageBoxes.isEmpty());
    }
    EXPECT_EQ(f.dibujo.cuantos(), row.points);
    EXPECT_EQ(f.edicion.cajaNombre.text(), row.nameBoxAfter);
    // Every outcome, refusal or addition, takes the place mark away.
    EXPECT_FALSE(f.marcaLugar.visible());
  }
}

TEST_F(PointsTest, ANameThePointsFileCannotHoldIsOfferedItsNearestSpelling) {
  struct Row {
    const char* name;
    const char* typed;
    std::optional<int> choice;  // 0 takes the spelling offered, 1 goes back; none: no offer
    const char* offered;
    QStringList points;  // after "Añadir"
    const char* nameBoxAfter;
    bool markStays;
  };
  // The offered spelling replaces only the letters the file cannot hold, so Cádiz y Gdańsk keeps
  // its á. Taking an offer that equals another point's name adds nothing and clears the box. Going
  // back keeps the typed name and the mark. A name with nothing to offer gets no question and is
  // not added.
  const Row rows[] = {
      {"Polish letters, spelling taken", "Łódź", 0, "Lodz", {"Lago", "Lodz"}, "", false},
      {"Polish letters, back to writing", "Łódź", 1, "Lodz", {"Lago"}, "Łódź", true},
      {"Cyrillic, spelling taken", "Рим", 0, "Rim", {"Lago", "Rim"}, "", false},
      {"only the word that needs it changes",
       "Cádiz y Gdańsk",
       0,
       "Cádiz y Gdansk",
       {"Lago", "Cádiz y Gdansk"},
       "",
       false},
      {"a spelling that is another point's name is refused", "Łago", 0, "Lago", {"Lago"}, "", false},
      {"letters the file holds need no question", "Cádiz", std::nullopt, nullptr, {"Lago", "Cádiz"}, "", false},
      {"nothing to offer", "☃", std::nullopt, nullptr, {"Lago"}, "☃", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh form per row, so each row starts with Lago as the only point.
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    addPoint(QStringLiteral("Lago"), 1500, 1500);
    services.messageBoxes.clear();
    services.choices.clear();
    // The answer is queued before the dialog opens. A row with no answer expects no question at
    // all.
    if (row.choice) services.choiceAnswers.push_back(*row.choice);
    addPoint(QString::fromUtf8(row.typed), 3000, 1500);
    EXPECT_EQ(listNames(), row.points);
    EXPECT_EQ(f.edicion.cajaNombre.text(), QString::fromUtf8(row.nameBoxAfter));
    EXPECT_EQ(f.marcaLugar.visible(), row.markStays);
    if (row.offered) {
      ASSERT_EQ(services.choices.size(), 1);
      EXPECT_EQ(services.choices[0].title, "Brisoll");
      EXPECT_TRUE(services.choices[0].text.contains(QString::fromUtf8(row.typed)))
          << services.choices[0].text.toStdString();
      // The offer appears in «» quotes and is also the first choice's label.
      EXPECT_TRUE(services.choices[0].text.contains(QStringLiteral("«%1»").arg(QString::fromUtf8(row.offered))))
          << services.choices[0].text.toStdString();
      EXPECT_EQ(services.choices[0].choices.first(), QStringLiteral("Usar «%1»").arg(QString::fromUtf8(row.offered)));
    } else {
      EXPECT_TRUE(services.choices.isEmpty());
    }
  }
  // The letters the file cannot hold are named; those it holds are not.
  VentanaPrincipal& f = *form;
  services.choices.clear();
  services.choiceAnswers.push_back(1);
  addPoint(QStringLiteral("Łódź"), 3000, 3000);
  ASSERT_EQ(services.choices.size(), 1);
  // ó is a letter the file holds, so only Ł and ź are listed.
  EXPECT_TRUE(services.choices[0].text.contains(QStringLiteral(": Ł, ź."))) << services.choices[0].text.toStdString();
  EXPECT_EQ(f.dibujo.cuantos(), 1);
}

TEST_F(PointsTest, TheFiftyFirstPointIsRefused) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // Fifty points 90 twips apart, starting at 150, all inside the 6000-twip width: the last stands
  // at 4560.
  for (int i = 0; i < 50; ++i) addPoint(QStringLiteral("P%1").arg(i), 150 + i * 90, 1500);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "50");
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  addPoint(QStringLiteral("Uno mas"), 3000, 3000);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  // The two sentences are joined by a single CR.
  EXPECT_EQ(
      lastBox().text,
      QString::fromUtf8("Se ha alcanzado el número máximo de puntos\rSólo están permitidos un máximo de 50 puntos."));
  EXPECT_EQ(lastBox().title, "Brisoll");
  EXPECT_EQ(f.dibujo.cuantos(), 50);
  // A refused fifty-first point keeps its typed name but loses the mark.
  EXPECT_EQ(f.edicion.cajaNombre.text(), "Uno mas");
  EXPECT_FALSE(f.marcaLugar.visible());
}

TEST_F(PointsTest, TheNameMustBeTypedBeforeThePlaceIsMarked) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // With no name the press still records clicX, but no mark is shown.
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  EXPECT_EQ(f.vista.clicX, 1500);
  EXPECT_FALSE(f.marcaLugar.visible());
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  tktest::click(f.edicion.botonAnadir);
  EXPECT_EQ(lastBox().text, QString::fromUtf8("Es necesario marcar un punto en el gráfico primero."));

  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  EXPECT_TRUE(f.marcaLugar.visible());
  // A right press hides the mark and leaves clicX at 1500.
  tktest::mouseDown(f.imagen, tk::RightButton, 600, 600);
  EXPECT_FALSE(f.marcaLugar.visible()) << "a right click takes the mark away";
  EXPECT_EQ(f.vista.clicX, 1500) << "and changes nothing else";
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  // Clearing the box also hides the mark.
  f.edicion.cajaNombre.setText(QString());
  EXPECT_FALSE(f.marcaLugar.visible()) << "emptying the name takes the mark away";
}

TEST_F(PointsTest, AClickWithNoNameShowsAHintForAWhile) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  EXPECT_FALSE(f.edicion.pistaNombre.visible());
  tktest::mouseDown(f.imagen, tk::RightButton, 1500, 1500);
  EXPECT_FALSE(f.edicion.pistaNombre.visible()) << "a right click only takes the mark away";
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  // A left press with no name shows the hint and starts relojPista.
  EXPECT_TRUE(f.edicion.pistaNombre.visible());
  EXPECT_EQ(f.edicion.pistaNombre.caption(),
            QString::fromUtf8("Escribe primero el nombre y después pulsa en su lugar"));
  EXPECT_TRUE(tktest::captionFits(f.edicion.pistaNombre, f.edicion.pistaNombre.caption()));
  EXPECT_TRUE(f.edicion.relojPista.enabled());
  // Firing the timer by hand hides the hint and stops the timer.
  f.edicion.relojPista.onTimer();
  EXPECT_FALSE(f.edicion.pistaNombre.visible());
  EXPECT_FALSE(f.edicion.relojPista.enabled());

  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  EXPECT_FALSE(f.edicion.pistaNombre.visible()) << "with a name the click marks the place";
  EXPECT_TRUE(f.marcaLugar.visible());
}

TEST_F(PointsTest, EnterInTheNameBoxAddsThePointAsAnadirDoes) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  // Enter with no place marked gives the same refusal as the button and keeps the name.
  tktest::pressEnter(f.edicion.cajaNombre);
  ASSERT_EQ(services.messageBoxes.size(), 1) << "no place yet: the same refusal as the button";
  EXPECT_EQ(lastBox().text, QString::fromUtf8("Es necesario marcar un punto en el gráfico primero."));
  EXPECT_EQ(f.edicion.cajaNombre.text(), "Lago");

  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 750);
  // No new box appears. This Enter adds Lago at 1500 / 15 = 100 and 750 / 15 = 50, and the box is
  // empty afterwards.
  tktest::pressEnter(f.edicion.cajaNombre);
  EXPECT_EQ(services.messageBoxes.size(), 1);
  ASSERT_EQ(f.dibujo.cuantos(), 1);
  EXPECT_EQ(f.dibujo.punto(0).nombre, "Lago");
  EXPECT_EQ(f.dibujo.punto(0).x, 100);
  EXPECT_EQ(f.dibujo.punto(0).y, 50);
  EXPECT_EQ(f.edicion.listaPuntos.listCount(), 1);
  EXPECT_TRUE(f.edicion.cajaNombre.text().isEmpty()) << "the Enter key itself typed nothing";
}

TEST_F(PointsTest, ClickPositionsBecomePixels) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  struct Row {
    float x, y;
    float puntoX;
    int32_t puntoY;
  };
  // x is kept as a float and y is rounded. 1506 / 15 = 100.4, and 2257 / 15 = 150.47 gives 150.
  // 562.5 / 15 = 37.5 gives 38 and 547.5 / 15 = 36.5 gives 36, so halves go to the even whole
  // number.
  const Row rows[] = {{1506, 2257, 100.4f, 150}, {30, 562.5f, 2, 38}, {30, 547.5f, 2, 36}};
  for (const Row& row : rows) {
    // Each row's name is built from its y so that no two rows clash.
    f.edicion.cajaNombre.setText(QStringLiteral("P%1").arg(row.y));
    // alPulsarImagen is called directly so that fractional twips can be passed.
    f.alPulsarImagen(tk::LeftButton, 0, row.x, row.y);
    tktest::click(f.edicion.botonAnadir);
    EXPECT_FLOAT_EQ(f.dibujo.punto(f.dibujo.cuantos() - 1).x, row.puntoX);
    EXPECT_EQ(f.dibujo.punto(f.dibujo.cuantos() - 1).y, row.puntoY);
  }
}

TEST_F(PointsTest, ThePlaceMarkCanBeDraggedOntoThePicture) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Lago"));
  tktest::mouseDown(f.imagen, tk::LeftButton, 1500, 1500);
  // Dropping the mark on the picture moves the marked place to the drop point and centres the mark
  // there.
  tktest::dragDrop(f.marcaLugar, f.imagen, 3000, 2400);
  EXPECT_EQ(f.vista.clicX, 3000);
  EXPECT_EQ(f.vista.clicY, 2400);
  EXPECT_EQ(f.marcaLugar.left(), f.imagen.left() + 3000 - 150);
  tktest::click(f.edicion.botonAnadir);
  // 3000 / 15 = 200 and 2400 / 15 = 160.
  EXPECT_FLOAT_EQ(f.dibujo.punto(0).x, 200);
  EXPECT_EQ(f.dibujo.punto(0).y, 160);
}

TEST_F(PointsTest, TheBannerFollowsTheNameBox) {
  struct Row {
    const char* typed;
    const char* banner;
  };
  // A link's banner depends on its ending, whatever the case: RTF and txt are text, GIF is another
  // picture and wav is sound. An unknown ending or a bare * gives an empty banner, and a plain
  // name shows itself.
  const Row rows[] = {
      {"*Notas.RTF", "Enlace a archivo de texto"},
      {"*x.doc", ""},
      {"*", ""},
      {"*mapa.GIF", "Enlace a otro gráfico"},
      {"*s.wav", "Enlace a archivo de sonido"},
      {"*t.txt", "Enlace a archivo de texto"},
      {"Toledo", "Toledo"},
  };
  VentanaPrincipal& f = start();
  for (const Row& row : rows) {
    f.edicion.cajaNombre.setText(QString::fromUtf8(row.typed));
    EXPECT_EQ(f.cartel.caption(), QString::fromUtf8(row.banner)) << row.typed;
  }
}

TEST_F(PointsTest, ADoubleQuoteInTheNameBecomesAnApostrophe) {
  VentanaPrincipal& f = start();
  tktest::type(f.edicion.cajaNombre, QStringLiteral("Rio \"Ebro\" bajo"));
  // The points file encloses each name in double quotes, and the box turns each one typed into an
  // apostrophe as it is typed.
  EXPECT_EQ(f.edicion.cajaNombre.text(), "Rio 'Ebro' bajo");
}

TEST_F(PointsTest, TypingAKnownNameSelectsItsPoint) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // Matching ignores case, so madrid selects Madrid and turns its marker red.
  tktest::type(f.edicion.cajaNombre, QStringLiteral("madrid"));
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 0);
  EXPECT_EQ(colourOf(f.marcadores[0]), "red");
  EXPECT_EQ(f.cartel.caption(), "Madrid") << "the banner shows the name as the list spells it";
  // Typing on until the text matches no name does not clear the selection.
  tktest::type(f.edicion.cajaNombre, QStringLiteral("x"));
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 0);
  EXPECT_EQ(colourOf(f.marcadores[0]), "red");
  // A click on the picture repaints the markers and clears the selection.
  tktest::mouseDown(f.imagen, tk::LeftButton, 30, 30);
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), -1);
  EXPECT_EQ(colourOf(f.marcadores[0]), "yellow");
}

TEST_F(PointsTest, RemovingMovesTheLaterPointsDownWhole) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // Remembered to show that the link's marker moves to slot 1 with its place on the picture
  // unchanged.
  const double linkLeft = f.marcadores[2].left();
  tktest::clickItem(f.edicion.listaPuntos, 1);
  EXPECT_EQ(colourOf(f.marcadores[1]), "red");
  // Removing Rio, Ebro shifts the link down one slot with its flag, colour and x.
  tktest::click(f.edicion.botonEliminar);
  EXPECT_EQ(listNames(), QStringList({"Madrid", "*otro.jpg"}));
  EXPECT_EQ(markerColours(), QStringList({"yellow", "blue"}));
  EXPECT_TRUE(f.dibujo.punto(1).esEnlace());
  EXPECT_EQ(f.marcadores[1].left(), linkLeft);
  EXPECT_FLOAT_EQ(f.dibujo.punto(1).x, 0.8f);
  // The emptied third slot is hidden.
  EXPECT_FALSE(f.marcadores[2].visible());
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "2");
  EXPECT_TRUE(f.dibujo.hayCambios);

  // The item that moved into the removed place stays selected.
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 1);
  // With no selection, Eliminar does nothing.
  f.edicion.listaPuntos.setListIndex(-1);
  tktest::click(f.edicion.botonEliminar);
  EXPECT_EQ(f.dibujo.cuantos(), 2) << "nothing selected, nothing removed";
  for (int left = 2; left > 0; --left) {
    f.edicion.listaPuntos.setListIndex(0);
    tktest::click(f.edicion.botonEliminar);
  }
  EXPECT_EQ(f.dibujo.cuantos(), 0);
  EXPECT_EQ(f.edicion.listaPuntos.listCount(), 0);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "0");
  EXPECT_EQ(visibleMarkers(), 0);
}

// ---------------------------------------------------------------- saving

// The keys are pressed where the focus usually is, the name box, which would
// otherwise take Ctrl+Z for its own text.
TEST_F(PointsTest, UndoAndRedoKeysBringPointsBackOnScreen) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  // Marks the state just read as the saved one, which is where undo comes back to.
  f.dibujo.hayCambios = false;
  const QStringList leidos = listNames();
  QWidget* caja = f.edicion.cajaNombre.widget();

  tktest::clickItem(f.edicion.listaPuntos, 0);
  tktest::click(f.edicion.botonEliminar);
  tktest::clickItem(f.edicion.listaPuntos, 0);
  tktest::click(f.edicion.botonEliminar);
  ASSERT_EQ(listNames(), QStringList{"*otro.jpg"});
  const double leftOfLink = f.marcadores[0].left();

  // Each Ctrl+Z restores one removal, the last one first.
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(listNames(), (QStringList{"Rio, Ebro", "*otro.jpg"}));
  EXPECT_TRUE(f.dibujo.hayCambios);
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(listNames(), leidos);
  EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "3");
  EXPECT_EQ(visibleMarkers(), 3);
  EXPECT_EQ(markerColours(), (QStringList{"yellow", "yellow", "blue"}));
  // The link's marker returns to slot 2 at the same left it had in slot 0, since a marker's place
  // follows its point.
  EXPECT_EQ(f.marcadores[2].left(), leftOfLink) << "every marker back at its own point";
  // Undoing back to the read state clears the flag.
  EXPECT_FALSE(f.dibujo.hayCambios) << "back to the file as read";

  // Ctrl+Y and Ctrl+Shift+Z both redo.
  QTest::keyClick(caja, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(listNames(), (QStringList{"Rio, Ebro", "*otro.jpg"}));
  EXPECT_TRUE(f.dibujo.hayCambios);
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(listNames(), QStringList{"*otro.jpg"});
  EXPECT_EQ(visibleMarkers(), 1);

  tktest::click(f.edicion.botonGrabarPuntos);
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(listNames(), QStringList{"*otro.jpg"}) << "a save is where undoing stops";

  addPoint(QStringLiteral("Lago"), 1500, 1500);
  // With a test running, Ctrl+Z removes nothing.
  tktest::click(f.botonTest);
  ASSERT_TRUE(f.examen.enCurso());
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.dibujo.cuantos(), 2) << "a test keeps the points it asks";
}

TEST_F(PointsTest, AShiftDragMovesABallAndAPlainDragOnlySelectsIt) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Lago"), 1500, 1500);
  f.dibujo.hayCambios = false;
  const double left = f.marcadores[0].left();

  // A plain drag only selects the point; x, marker and flag stay as they were.
  tktest::dragDrop(f.marcadores[0], f.imagen, 3000, 750);
  EXPECT_EQ(f.dibujo.punto(0).x, 100);
  EXPECT_EQ(f.marcadores[0].left(), left);
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 0) << "the press selected the point, as described";
  EXPECT_FALSE(f.dibujo.hayCambios);

  // With Shift held, the drop at (3000, 750) moves the point to (200, 50) and sets the flag.
  tktest::dragDrop(f.marcadores[0], f.imagen, 3000, 750, true);
  EXPECT_EQ(f.dibujo.punto(0).x, 200);
  EXPECT_EQ(f.dibujo.punto(0).y, 50);
  // Where reopening the saved file would put it.
  EXPECT_EQ(f.marcadores[0].left(), LeftMarcador(static_cast<float>(f.imagen.left()), 200));
  // The move is 100 pixels, 1500 twips. The lower bound allows for the different offsets of an
  // added marker and a reloaded one.
  EXPECT_GT(f.marcadores[0].left(), left + 1400);
  EXPECT_TRUE(f.dibujo.hayCambios);

  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), "\"Lago\",200,50\r\n");
}

TEST_F(PointsTest, AMovedBallGoesBackOnUndo) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Lago"), 1500, 1500);
  tktest::dragDrop(f.marcadores[0], f.imagen, 3000, 750, true);
  // One undo reverts the move alone, back to x 100 with the marker where a reopen would put it.
  QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.dibujo.punto(0).x, 100);
  EXPECT_EQ(f.marcadores[0].left(), LeftMarcador(static_cast<float>(f.imagen.left()), 100));
  EXPECT_TRUE(f.dibujo.hayCambios) << "the addition itself is still unsaved";
}

// Types into the list's own editor, opened by Shift+F2 on the chosen point, and
// ends the edit with Enter.
void renombraEnLaLista(VentanaPrincipal& f, int fila, const QString& nombre) {
  // Choosing the row first makes it the one Shift+F2 edits.
  tktest::clickItem(f.edicion.listaPuntos, fila);
  QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_F2, Qt::ShiftModifier);
  QLineEdit* editor = nullptr;
  // Of the list's line editors, the visible one is the open editor.
  for (auto* e : f.edicion.listaPuntos.widget()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  // An ASSERT here returns only from this helper; the calling test goes on.
  ASSERT_NE(editor, nullptr) << "Shift+F2 opened no editor in the list";
  // Selecting all first makes insert replace the old name.
  editor->selectAll();
  editor->insert(nombre);
  QTest::keyClick(editor, Qt::Key_Return);
  // Qt commits the typed text and closes the editor at the next turn of the event loop.
  QCoreApplication::processEvents();
  // processEvents does not deliver deferred deletions, so this removes the closed editor before
  // the next search for a visible one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PointsTest, ShiftF2RenamesTheChosenPointInTheListWithUndo) {
  struct Caso {
    const char* nombre;
    QString escrito;
    QStringList lista;  // after the edit
    bool aviso;
  };
  // Rows: a fresh name; the point's own name in other letters, which does not clash with itself; a
  // double quote turned into an apostrophe; another point's name in other letters, refused with a
  // box; and a blank name, which keeps the old one with no box.
  const Caso casos[] = {
      {"a new name", QStringLiteral("Río Ebro"), {"Madrid", "Río Ebro", "*otro.jpg"}, false},
      {"the same name in other letters", QStringLiteral("RIO, EBRO"), {"Madrid", "RIO, EBRO", "*otro.jpg"}, false},
      {"a double quote, as the name box takes it",
       QStringLiteral("El \"Ebro\""),
       {"Madrid", "El 'Ebro'", "*otro.jpg"},
       false},
      {"another point's name is refused", QStringLiteral("madrid"), {"Madrid", "Rio, Ebro", "*otro.jpg"}, true},
      {"an empty name keeps the old one", QStringLiteral("   "), {"Madrid", "Rio, Ebro", "*otro.jpg"}, false},
  };
  for (const Caso& c : casos) {
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
    writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    // The read state counts as saved, so the flag shows whether the rename counted as a change.
    f.dibujo.hayCambios = false;
    services.messageBoxes.clear();
    renombraEnLaLista(f, 1, c.escrito);
    EXPECT_EQ(listNames(), c.lista) << c.nombre;
    EXPECT_EQ(f.dibujo.punto(1).nombre, c.lista[1]) << c.nombre;
    EXPECT_EQ(services.messageBoxes.size(), c.aviso ? 1 : 0) << c.nombre;
    // A row renamed the point exactly when its expected name differs from the old one.
    const bool renombrado = c.lista[1] != QStringLiteral("Rio, Ebro");
    EXPECT_EQ(static_cast<bool>(f.dibujo.hayCambios), renombrado) << c.nombre;
    if (!renombrado) continue;
    EXPECT_EQ(markerColours(), (QStringList{"yellow", "red", "blue"})) << c.nombre << ": still the chosen point";
    // One Ctrl+Z undoes the rename, and the flag clears since the state is back to the one read.
    QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(listNames(), (QStringList{"Madrid", "Rio, Ebro", "*otro.jpg"})) << c.nombre << ": undone";
    EXPECT_FALSE(f.dibujo.hayCambios) << c.nombre;
  }
}

TEST_F(PointsTest, ARenamedPointIsSavedAndATestKeepsItsNames) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Lago"), 1500, 1500);
  addPoint(QStringLiteral("Monte"), 3000, 1500);
  // 1500 / 15 and 3000 / 15 give 100 and 200.
  renombraEnLaLista(f, 0, QStringLiteral("Lago Azul"));
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), "\"Lago Azul\",100,100\r\n\"Monte\",200,100\r\n");

  tktest::click(f.botonTest);
  ASSERT_TRUE(f.examen.enCurso());
  tktest::clickItem(f.edicion.listaPuntos, 0);
  // During a test Shift+F2 opens no editor, so the name cannot change.
  QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_F2, Qt::ShiftModifier);
  for (auto* e : f.edicion.listaPuntos.widget()->findChildren<QLineEdit*>())
    EXPECT_FALSE(e->isVisible()) << "no editor during a test";
  EXPECT_EQ(f.dibujo.punto(0).nombre, QStringLiteral("Lago Azul"));
}

TEST_F(PointsTest, ARenameThePointsFileCannotHoldIsOfferedItsNearestSpelling) {
  const struct {
    const char* name;
    int choice;
    const char* after;
  } rows[] = {{"spelling taken", 0, "Gdansk"}, {"back to writing", 1, "Rio, Ebro"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
    writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    services.choices.clear();
    services.choiceAnswers.push_back(row.choice);
    // ń is offered as n. Going back keeps the old name, since the list's editor has already
    // closed.
    renombraEnLaLista(f, 1, QStringLiteral("Gdańsk"));
    EXPECT_EQ(services.choices.size(), 1);
    EXPECT_EQ(f.dibujo.punto(1).nombre, QString::fromUtf8(row.after));
    EXPECT_EQ(f.edicion.listaPuntos.list(1), QString::fromUtf8(row.after));
  }
}

TEST_F(PointsTest, ASaveRefusesNamesThatWouldNotReadBackAndWritesNothing) {
  for (const QString& perdido : {QStringLiteral("Łódź"), QString()}) {
    SCOPED_TRACE(perdido.toStdString());
    VentanaPrincipal& f = start();
    writeJpeg(QStringLiteral("mapa.jpg"), 400, 300);
    writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    // As a recovery copy brings them back: not through the name box.
    f.restauraPuntosSinGrabar({{QStringLiteral("Lodz"), 1, 1}, {perdido, 2, 2}});
    services.messageBoxes.clear();
    tktest::click(f.edicion.botonGrabarPuntos);
    ASSERT_EQ(services.messageBoxes.size(), 1);
    // The box quotes the name in «», which shows as «» for the empty name.
    EXPECT_TRUE(lastBox().text.contains(QStringLiteral("«%1»").arg(perdido))) << lastBox().text.toStdString();
    EXPECT_EQ(lastBox().title, "Brisoll");
    // A refused save writes nothing, not even the good points.
    EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), ThreePoints) << "the file is left as it was";
    EXPECT_TRUE(f.dibujo.hayCambios) << "the points stay unsaved, and their recovery copy with them";
    // Renaming the bad point lets the next save write both points.
    renombraEnLaLista(f, 1, QStringLiteral("Lublin"));
    tktest::click(f.edicion.botonGrabarPuntos);
    EXPECT_EQ(readBytes(QStringLiteral("mapa.PTS")), "\"Lodz\",1,1\r\n\"Lublin\",2,2\r\n");
    EXPECT_FALSE(f.dibujo.hayCambios);
  }
}

TEST_F(PointsTest, SavingBranches) {
  VentanaPrincipal& f = start();
  // No picture: nothing is written and the guard is cleared.
  f.dibujo.hayCambios = true;
  tktest::click(f.edicion.botonGrabarPuntos);
  EXPECT_FALSE(f.dibujo.hayCambios);
  EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.PTS")}).isEmpty());

  // No points: no points file remains, whether or not there was one.
  writeJpeg(QStringLiteral("mapa.jpg"), 100, 100);
  for (bool existed : {true, false}) {
    SCOPED_TRACE(existed);
    // When a file exists its one point is removed before saving, so both cases save an empty set.
    if (existed) writeBytes(QStringLiteral("mapa.PTS"), "\"a\",1,1\r\n");
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    if (existed) {
      f.edicion.listaPuntos.setListIndex(0);
      tktest::click(f.edicion.botonEliminar);
    }
    tktest::click(f.edicion.botonGrabarPuntos);
    // An empty set leaves no .PTS file either way.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("mapa.PTS"))));
    EXPECT_FALSE(f.dibujo.hayCambios);
  }
  EXPECT_TRUE(services.messageBoxes.isEmpty());
}

TEST_F(PointsTest, ASaveIsConfirmedForAFewSecondsNamingTheFile) {
  struct Row {
    const char* what;
    const char* points;
    const char* confirmation;
  };
  // Rows: no picture, so no confirmation; a point written; and an empty file read as no points,
  // whose save removes it. Both screen sizes are tried, so the label must fit and stay clear of
  // other controls on each.
  const Row rows[] = {
      {"no picture: nothing written", nullptr, nullptr},
      {"points written", "\"Lago\",1,1\r\n", "Puntos grabados en «mapa.PTS»"},
      {"no points: the file removed", "", "Sin puntos: borrado «mapa.PTS»"},
  };
  for (const QSizeF screen : {QSizeF(1024, 768), QSizeF(1920, 1080)}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      VentanaPrincipal& f = start(screen);
      if (row.points) {
        writeJpeg(QStringLiteral("mapa.jpg"), 100, 100);
        writeBytes(QStringLiteral("mapa.PTS"), row.points);
        f.cargaImagen(QStringLiteral("mapa.jpg"));
      }
      tktest::click(f.edicion.botonGrabarPuntos);
      EXPECT_EQ(f.edicion.avisoGrabado.visible(), row.confirmation != nullptr);
      if (!row.confirmation) continue;
      EXPECT_EQ(f.edicion.avisoGrabado.caption(), QString::fromUtf8(row.confirmation));
      EXPECT_TRUE(tktest::captionFits(f.edicion.avisoGrabado, f.edicion.avisoGrabado.caption()));
      // The tooltip holds the full path.
      EXPECT_EQ(f.edicion.avisoGrabado.toolTip(), path(QStringLiteral("mapa.PTS")));
      // Under the viewport, left of the zoom buttons: over no other control.
      EXPECT_GE(f.edicion.avisoGrabado.top(), f.zoom.barraHorizontal.top() + f.zoom.barraHorizontal.height());
      EXPECT_GE(f.edicion.avisoGrabado.left(), f.visor.left());
      EXPECT_LE(f.edicion.avisoGrabado.left() + f.edicion.avisoGrabado.width(), f.zoom.botonReducir.left());
      // Firing relojAvisoGrabado hides the label.
      f.edicion.relojAvisoGrabado.onTimer();
      EXPECT_FALSE(f.edicion.avisoGrabado.visible());
    }
  }
}

TEST_F(PointsTest, AFailedSaveKeepsTheGuardAndTheOldFile) {
  VentanaPrincipal& f = start();
  writeJpeg(QStringLiteral("mapa.jpg"), 100, 100);
  writeBytes(QStringLiteral("mapa.PTS"), ThreePoints);
  f.cargaImagen(QStringLiteral("mapa.jpg"));
  addPoint(QStringLiteral("Nuevo"), 300, 300);

  // A folder that is really a file cannot take the points file.
  writeBytes(QStringLiteral("carpeta"), "x");
  // carpeta is a file, so nothing can be written inside it.
  f.dibujo.imagenActual = path(QStringLiteral("carpeta/mapa.jpg"));
  tktest::click(f.edicion.botonGrabarPuntos);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "No se ha podido escribir el archivo en el disco");
  EXPECT_EQ(lastBox().title, "Error");
  EXPECT_EQ(lastBox().icon, tk::Icon::Exclamation);
  EXPECT_TRUE(f.dibujo.hayCambios);
  EXPECT_FALSE(f.edicion.avisoGrabado.visible()) << "a refusal is never confirmed";

  // A disk that fills up while writing leaves the old file whole.
  const QString disk = path(QStringLiteral("disco"));
  QDir().mkpath(disk);
  // Skips the rest where mount fails; the checks made before still count.
  if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=8k", "tmpfs", disk}) != 0)
    GTEST_SKIP() << "no small file system can be mounted here (mounting a tmpfs needs root)";
  const QByteArray old = ThreePoints;
  {
    QFile existing(disk + QStringLiteral("/lleno.PTS"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    ASSERT_EQ(existing.write(old), old.size());
    existing.close();
    QFile filler(disk + QStringLiteral("/relleno"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // 64 KiB of filler is more than the 8k volume holds, so the volume ends full. The short write
    // is expected and is not checked.
    filler.write(QByteArray(64 * 1024, 'x'));
  }
  f.dibujo.imagenActual = disk + QStringLiteral("/lleno.jpg");
  // Forty long names make the new file larger than the space left.
  for (int i = 0; i < 40; ++i) addPoint(QStringLiteral("Punto con un nombre largo %1").arg(i), 300 + i * 30, 600);
  services.messageBoxes.clear();
  tktest::click(f.edicion.botonGrabarPuntos);
  QFile check(disk + QStringLiteral("/lleno.PTS"));
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  const QByteArray after = check.readAll();
  check.close();
  QProcess::execute(QStringLiteral("umount"), {disk});
  // The old bytes survive whole, so the failed save did not cut the existing file short.
  EXPECT_EQ(after, old);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "No se ha podido escribir el archivo en el disco");
  EXPECT_TRUE(f.dibujo.hayCambios);
}

// ---------------------------------------------------------------- browser

TEST_F(PointsTest, OpeningAnotherFileAsksAboutUnsavedPoints) {
  struct Row {
    int answer;
    const char* shownAfter;
    int16_t cambiosAfter;
  };
  // Cancel keeps a.jpg with its point and flag. OK opens b.jpg with no points and clears the flag.
  const Row rows[] = {{tk::ResultCancel, "a.jpg", 1}, {tk::ResultOk, "b.jpg", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shownAfter);
    writeJpeg(QStringLiteral("a.jpg"), 100, 100);
    writeJpeg(QStringLiteral("b.jpg"), 120, 100);
    VentanaPrincipal& f = start();
    tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
    addPoint(QStringLiteral("Punto"), 300, 300);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {row.answer};
    tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("b.jpg"));
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(lastBox().text, QString::fromUtf8("Hay cambios sin salvar, ¿Seguir de todos modos?"));
    EXPECT_EQ(lastBox().title, QString::fromUtf8("Atención"));
    EXPECT_EQ(f.dibujo.imagenActual, path(QString::fromLatin1(row.shownAfter)));
    EXPECT_EQ(f.dibujo.hayCambios, row.cambiosAfter);
    EXPECT_EQ(f.dibujo.cuantos(), row.answer == tk::ResultCancel ? 1 : 0);
    // After OK the file list has focus; after Cancel focus is not checked.
    EXPECT_TRUE(f.navegador.listaArchivos.hasFocus() || row.answer == tk::ResultCancel);
  }
}

TEST_F(PointsTest, APictureThatFailsAfterTheUserAgreedToGoOnLeavesThePointsUnsaved) {
  // Three routes to a broken picture: the file list, abreImagen on a hidden name, and a link
  // followed from textos.
  const std::function<void(VentanaPrincipal&)> opens[] = {
      [](VentanaPrincipal& f) { tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("roto.jpg")); },
      [this](VentanaPrincipal& f) { f.navegador.abreImagen(path(QStringLiteral(".oculto.jpg"))); },
      [](VentanaPrincipal& f) { f.textos.sigueEnlace(QStringLiteral("*roto.jpg")); },
  };
  for (const auto& open : opens) {
    writeJpeg(QStringLiteral("a.jpg"), 100, 100);
    writeBytes(QStringLiteral("roto.jpg"), "not a picture at all");
    writeBytes(QStringLiteral(".oculto.jpg"), "not a picture either");
    VentanaPrincipal& f = start();
    tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
    addPoint(QStringLiteral("Punto"), 300, 300);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {tk::ResultOk};
    open(f);
    // Two boxes appear: the question about unsaved points, answered OK, then the load error.
    ASSERT_EQ(services.messageBoxes.size(), 2);
    EXPECT_EQ(lastBox().text, "Error cargando archivo");
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("a.jpg")));
    EXPECT_EQ(f.dibujo.cuantos(), 1);
    EXPECT_TRUE(f.dibujo.hayCambios) << "the point on screen was never saved";
  }
}

TEST_F(PointsTest, APictureNamedFromOutsideOpensInItsFolderAsIfClicked) {
  struct Row {
    const char* name;
    QString file;
    bool listed;
    const char* pointsRead;
  };
  // Rows: a picture in another folder; one with .gif before its final .jpg, which still opens; and
  // a hidden name.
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
    // Swaps the four-character .jpg for .PTS, giving the points file beside the picture.
    const QString pointsFile = row.file.left(row.file.size() - 4) + QStringLiteral(".PTS");
    writeBytes(pointsFile, ThreePoints);
    VentanaPrincipal& f = start();
    f.navegador.abreImagen(path(row.file));
    const QFileInfo info(path(row.file));
    EXPECT_EQ(f.navegador.listaCarpetas.path(), tk::normalFolder(info.absolutePath()));
    EXPECT_EQ(f.navegador.listaArchivos.path(), tk::normalFolder(info.absolutePath()));
    // The file list selects the picture's name unless the list hides it.
    EXPECT_EQ(f.navegador.listaArchivos.fileName(), row.listed ? info.fileName() : QString());
    EXPECT_EQ(f.dibujo.imagenActual, info.absoluteFilePath());
    EXPECT_EQ(f.edicion.cuentaPuntos.caption(), row.pointsRead);
    EXPECT_FALSE(f.dibujo.hayCambios);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
    // Saved beside the picture, wherever the program was started.
    addPoint(QStringLiteral("Nuevo"), 600, 600);
    tktest::click(f.edicion.botonGrabarPuntos);
    // 600 / 15 = 40 on both axes.
    EXPECT_TRUE(readBytes(pointsFile).contains("\"Nuevo\",40,40\r\n"));
  }
}

TEST_F(PointsTest, APictureNamedFromOutsideThatCannotHavePointsIsRefused) {
  QDir(folder.path()).mkpath(QStringLiteral("otra"));
  writeJpeg(QStringLiteral("otra/foto.jpeg"), 300, 200);
  VentanaPrincipal& f = start();
  const QString before = f.navegador.listaCarpetas.path();
  // A .jpeg picture named from outside is refused: an error box is shown and the folder list stays
  // where it was.
  f.navegador.abreImagen(path(QStringLiteral("otra/foto.jpeg")));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, "Error cargando archivo");
  EXPECT_EQ(f.dibujo.imagenActual, QString());
  EXPECT_EQ(f.navegador.listaCarpetas.path(), before);
}

TEST_F(PointsTest, ChangingFolderEmptiesThePointSetAfterAsking) {
  struct Row {
    bool unsaved;
    int answer;
    bool moves;
  };
  // Rows: saved points, so no question and a move; unsaved points and Cancel, so no move; unsaved
  // points and OK, so a move that drops the picture and its points.
  const Row rows[] = {{false, tk::ResultOk, true}, {true, tk::ResultCancel, false}, {true, tk::ResultOk, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.unsaved << row.answer);
    QDir::setCurrent(folder.path());
    // Removes the .PTS a saving row left behind, so each row's picture starts with no points.
    QFile::remove(path(QStringLiteral("a.PTS")));
    QDir(folder.path()).mkpath(QStringLiteral("otra"));
    writeJpeg(QStringLiteral("a.jpg"), 100, 100);
    writeJpeg(QStringLiteral("otra/b.gif.jpg"), 100, 100);
    VentanaPrincipal& f = start();
    const QString here = f.navegador.listaCarpetas.path();
    tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
    addPoint(QStringLiteral("Punto"), 300, 300);
    if (!row.unsaved) tktest::click(f.edicion.botonGrabarPuntos);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {row.answer};
    tktest::openFolder(f.navegador.listaCarpetas, QStringLiteral("otra"));
    EXPECT_EQ(services.messageBoxes.size(), row.unsaved ? 1 : 0);
    if (row.moves) {
      EXPECT_EQ(f.navegador.listaCarpetas.path(), QDir::toNativeSeparators(path(QStringLiteral("otra"))));
      EXPECT_EQ(f.navegador.listaArchivos.path(), f.navegador.listaCarpetas.path());
      // The move also sets the process's current folder.
      EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("otra")));
      EXPECT_EQ(f.navegador.listaArchivos.list(0), "b.gif.jpg");
      EXPECT_EQ(f.dibujo.cuantos(), 0);
      EXPECT_EQ(f.edicion.cuentaPuntos.caption(), "0");
      EXPECT_FALSE(f.imagen.hasPicture());
      EXPECT_EQ(f.dibujo.imagenActual, "");
      EXPECT_FALSE(f.dibujo.hayCambios);
    } else {
      EXPECT_EQ(f.navegador.listaCarpetas.path(), here);
      EXPECT_EQ(f.navegador.listaArchivos.path(), here);
      EXPECT_EQ(f.dibujo.cuantos(), 1);
      EXPECT_TRUE(f.imagen.hasPicture());
      EXPECT_TRUE(f.dibujo.hayCambios);
    }
  }
}

// A volume mounted for the test under /mnt, where the drive list looks.
class DriveTest : public PointsTest {
 protected:
  void SetUp() override {
    PointsTest::SetUp();
    // The process id keeps the folder unique to this run.
    volume = QStringLiteral("/mnt/brisoll-prueba-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(volume);
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", volume}) != 0) {
      // The empty folder is removed before skipping, and mounted stays false, so TearDown unmounts
      // nothing.
      QDir().rmdir(volume);
      GTEST_SKIP() << "no file system can be mounted here (mounting a tmpfs needs root)";
    }
    mounted = true;
    QDir(volume).mkpath(QStringLiteral("fotos"));
  }
  void TearDown() override {
    // The window is destroyed and the current folder restored before unmounting, so the test's own
    // state no longer points at the volume.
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
  int driveIndex(VentanaPrincipal& f) {
    // The drive list is refreshed so it includes the new volume. The index is taken to match the
    // order of tk::mountedVolumes, or -1 if the volume is absent.
    f.navegador.listaUnidades.refresh();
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
  VentanaPrincipal& f = start();
  tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.dibujo.imagenActual, path(QStringLiteral("a.jpg")));
  const int index = driveIndex(f);
  ASSERT_GE(index, 0);
  tktest::chooseDrive(f.navegador.listaUnidades, index);
  EXPECT_EQ(f.navegador.listaCarpetas.path(), volume);
  EXPECT_EQ(f.navegador.listaArchivos.path(), volume);
  EXPECT_EQ(QDir::currentPath(), volume);
  EXPECT_EQ(f.dibujo.imagenActual, "");
  EXPECT_FALSE(f.imagen.hasPicture());

  // Coming back to the first drive returns to the folder the user left.
  tktest::openFolder(f.navegador.listaCarpetas, QStringLiteral("fotos"));
  // Drive 0 returns to the folder last used there, and going back to the volume returns to fotos.
  tktest::chooseDrive(f.navegador.listaUnidades, 0);
  EXPECT_EQ(f.navegador.listaCarpetas.path(), QDir::toNativeSeparators(folder.path()));
  tktest::chooseDrive(f.navegador.listaUnidades, index);
  EXPECT_EQ(f.navegador.listaCarpetas.path(), volume + QStringLiteral("/fotos"));
}

TEST_F(DriveTest, KeepingUnsavedPointsKeepsBothListsAndThePoints) {
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  VentanaPrincipal& f = start();
  tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.dibujo.imagenActual, path(QStringLiteral("a.jpg")));
  addPoint(QStringLiteral("Punto"), 300, 300);
  const QString here = f.navegador.listaCarpetas.path();
  const int index = driveIndex(f);
  // Cancel on the unsaved-points question keeps both lists, the current folder and the points. The
  // drive choice goes back to the current folder's root.
  services.messageBoxAnswers = {tk::ResultCancel};
  tktest::chooseDrive(f.navegador.listaUnidades, index);
  EXPECT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(f.navegador.listaCarpetas.path(), here);
  EXPECT_EQ(f.navegador.listaArchivos.path(), here);
  EXPECT_EQ(QDir::currentPath(), folder.path());
  EXPECT_EQ(f.navegador.listaUnidades.driveRoot(), tk::volumeRoot(here));
  EXPECT_EQ(f.dibujo.cuantos(), 1);
  EXPECT_TRUE(f.dibujo.hayCambios);
}

TEST_F(DriveTest, ADriveThatIsGoneIsReportedAndNothingIsLost) {
  writeJpeg(QStringLiteral("a.jpg"), 100, 100);
  VentanaPrincipal& f = start();
  tktest::clickFile(f.navegador.listaArchivos, QStringLiteral("a.jpg"));
  ASSERT_EQ(f.dibujo.imagenActual, path(QStringLiteral("a.jpg")));
  addPoint(QStringLiteral("Punto"), 300, 300);
  const QString here = f.navegador.listaCarpetas.path();
  const int index = driveIndex(f);
  // The volume is gone after the drive list was filled, so choosing it fails.
  unmount();
  QDir().rmdir(volume);
  tktest::chooseDrive(f.navegador.listaUnidades, index);
  // Only one box appears, the error, so the drive is checked before any question about the unsaved
  // point.
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(lastBox().text, "Error tratando de acceder a la unidad");
  EXPECT_EQ(lastBox().title, "Error");
  EXPECT_EQ(f.navegador.listaUnidades.driveRoot(), tk::volumeRoot(here));
  EXPECT_EQ(f.navegador.listaCarpetas.path(), here);
  EXPECT_EQ(f.dibujo.cuantos(), 1);
  EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("a.jpg")));
}
