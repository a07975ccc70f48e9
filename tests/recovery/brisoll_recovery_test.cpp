// SPDX-License-Identifier: GPL-3.0-or-later
// Brisoll's recovery copy follows the unsaved points and the point text being
// written: there once the write delay after a change has passed, gone when the work is saved or
// given up, and a copy that cannot be brought back never stops a start.

#include "recovery_fixture.h"

#include "comun/points_file.h"

#include <QJsonArray>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// Both pictures exist as 200 by 150 JPEGs, so opening either succeeds.
class BrisollRecovery : public RecoveryTest {
 protected:
  void SetUp() override {
    RecoveryTest::SetUp();
    writeJpeg(QStringLiteral("mapa.jpg"), 200, 150);
    writeJpeg(QStringLiteral("otro.jpg"), 200, 150);
  }
  // Brisoll on mapa.jpg with one point added and its copy written.
  VentanaPrincipal& withUnsavedPoint() {
    // The point is placed at 300, 450 in twips; the copy holds it converted by PuntoXDesdeTwips
    // and PuntoYDesdeTwips.
    VentanaPrincipal& f = startBrisoll();
    f.navegador.abreImagen(path(QStringLiteral("mapa.jpg")));
    addPoint(QStringLiteral("Lugo"), 300, 450);
    return f;
  }
  // The "work" object of the copy on disk, or an empty object when there is no copy, so every
  // lookup gives an empty value.
  QJsonObject work() const {
    QFile file(recovery->archivo.path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("work")).toObject();
  }
};

// This test waits for the timed write, up to copyDueMs, where the others force it with writeNow.
TEST_F(BrisollRecovery, TheCopyHoldsWhatASaveWouldWriteOnceItIsDue) {
  withUnsavedPoint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return recovery->archivo.exists(); }, copyDueMs));
  const QJsonObject w = work();
  EXPECT_EQ(w.value(QStringLiteral("imagen")).toString(), path(QStringLiteral("mapa.jpg")));
  const QJsonArray points = w.value(QStringLiteral("puntos")).toArray();
  ASSERT_EQ(points.size(), 1);
  EXPECT_EQ(points[0][QStringLiteral("nombre")].toString(), QStringLiteral("Lugo"));
  // x is compared as a double and y as an int: x may be fractional, y is whole.
  EXPECT_EQ(points[0][QStringLiteral("x")].toDouble(), double(PuntoXDesdeTwips(300)));
  EXPECT_EQ(points[0][QStringLiteral("y")].toInt(), PuntoYDesdeTwips(450));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("mapa.PTS")))) << "the points file is the user's to write";
}

TEST_F(BrisollRecovery, SavingOrGivingUpThePointsRemovesTheCopy) {
  struct Row {
    const char* name;
    std::function<void(VentanaPrincipal&)> act;
    bool kept;
  };
  const Row rows[] = {
      {"Grabar Archivo .PTS", [](VentanaPrincipal& f) { tktest::click(f.edicion.botonGrabarPuntos); }, false},
      {"OK to the question before another picture",
       [this](VentanaPrincipal& f) {
         // The queued answer goes to the question asked before another picture: OK lets the points
         // go, Cancel keeps them and their copy.
         services.messageBoxAnswers = {tk::ResultOk};
         f.navegador.abreImagen(path(QStringLiteral("otro.jpg")));
       },
       false},
      {"Cancel to the question before another picture",
       [this](VentanaPrincipal& f) {
         services.messageBoxAnswers = {tk::ResultCancel};
         f.navegador.abreImagen(path(QStringLiteral("otro.jpg")));
       },
       true},
      {"deleting the point still leaves a change from the file",
       [](VentanaPrincipal& f) {
         // Deleting leaves no points, as the undo below does, yet the copy stays: it follows
         // unsaved change, not the number of points.
         f.edicion.listaPuntos.setListIndex(0);
         tktest::click(f.edicion.botonEliminar);
       },
       true},
      {"undoing the addition goes back to the file",
       [](VentanaPrincipal& f) { QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier); },
       false},
      {"undoing and redoing it",
       [](VentanaPrincipal& f) {
         QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Y, Qt::ControlModifier);
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No points file and no copy left from an earlier row, so each row starts from the same state.
    QFile::remove(path(QStringLiteral("mapa.PTS")));
    clearRecoveryFolder();
    VentanaPrincipal& f = withUnsavedPoint();
    // Forces the pending write instead of waiting for the delay, before the act and after it.
    recovery->archivo.writeNow();
    ASSERT_TRUE(recovery->archivo.exists());
    row.act(f);
    recovery->archivo.writeNow();
    EXPECT_EQ(recovery->archivo.exists(), row.kept);
  }
}

TEST_F(BrisollRecovery, TheCopyHoldsThePointsAnUndoLeaves) {
  VentanaPrincipal& f = withUnsavedPoint();
  addPoint(QStringLiteral("Vigo"), 600, 450);
  QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier);
  recovery->archivo.writeNow();
  QJsonArray points = work().value(QStringLiteral("puntos")).toArray();
  ASSERT_EQ(points.size(), 1);
  EXPECT_EQ(points[0][QStringLiteral("nombre")].toString(), QStringLiteral("Lugo"));
  // Ctrl+Shift+Z redoes here, as Ctrl+Y does in the row above.
  QTest::keyClick(f.edicion.cajaNombre.widget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  recovery->archivo.writeNow();
  points = work().value(QStringLiteral("puntos")).toArray();
  ASSERT_EQ(points.size(), 2);
  EXPECT_EQ(points[1][QStringLiteral("nombre")].toString(), QStringLiteral("Vigo"));
}

TEST_F(BrisollRecovery, ThePointTextBeingWrittenComesBack) {
  const QByteArray saved = "\"Lugo\",\"Muralla\"\r\n";
  writeBytes(QStringLiteral("mapa.DEF"), saved);
  VentanaPrincipal& f = startBrisoll();
  f.navegador.abreImagen(path(QStringLiteral("mapa.jpg")));
  f.textos.editaTextoDelPunto(QStringLiteral("Lugo"));
  ASSERT_TRUE(f.textos.editor().visible());
  tktest::type(f.textos.editor().cajaTexto, QStringLiteral(" romana"));
  // The text as the box holds it after typing, compared after the restart.
  const QString written = f.textos.editor().cajaTexto.text();
  crashBrisoll();

  // OK to the one question the restart asks, to bring the text back.
  services.messageBoxAnswers = {tk::ResultOk};
  VentanaPrincipal& again = startBrisoll();
  ASSERT_EQ(questions().size(), 1);
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("«mapa.DEF»"))) << questions()[0].toStdString();
  EXPECT_TRUE(again.textos.editor().visible());
  EXPECT_EQ(again.textos.editor().cajaTexto.text(), written);
  // Restoring reopens the editor but writes nothing; the .DEF holds its old bytes until "Aceptar".
  EXPECT_EQ(readBytes(QStringLiteral("mapa.DEF")), saved);
  // "Aceptar" writes it, and the copy has nothing left to keep.
  tktest::click(again.textos.editor().botonAceptar);
  EXPECT_FALSE(recovery->archivo.exists());
  // The record is written back in Latin-1, quoted, with the restored text as its definition.
  EXPECT_EQ(readBytes(QStringLiteral("mapa.DEF")), "\"Lugo\",\"" + written.toLatin1() + "\"\r\n");
}

// The text windows are built when first opened: until then there is no text to keep,
// and the copy follows the points alone.
TEST_F(BrisollRecovery, AnEditorNeverOpenedIsNotBuiltAndKeepsNothing) {
  writeBytes(QStringLiteral("mapa.DEF"), "\"Lugo\",\"Muralla\"\r\n");
  VentanaPrincipal& f = startBrisoll();
  f.navegador.abreImagen(path(QStringLiteral("mapa.jpg")));
  EXPECT_EQ(f.textos.editorAbierto(), nullptr);
  EXPECT_FALSE(f.textos.textoSinGrabar());
  // Before any change there is nothing in the copy at all.
  EXPECT_TRUE(recovery->copia().isEmpty());
  addPoint(QStringLiteral("Vigo"), 600, 450);
  recovery->archivo.writeNow();
  ASSERT_TRUE(work().contains(QStringLiteral("puntos")));
  EXPECT_FALSE(work().contains(QStringLiteral("editor")));
  EXPECT_EQ(f.textos.editorAbierto(), nullptr) << "keeping the copy must not build the editor";
}

TEST_F(BrisollRecovery, ADamagedCopyIsSetAsideAndTheProgramStarts) {
  const QJsonObject picture{{QStringLiteral("imagen"), path(QStringLiteral("mapa.jpg"))}};
  const auto withPoints = [&](const QJsonArray& points) {
    QJsonObject w = picture;
    w.insert(QStringLiteral("puntos"), points);
    return copyOf(QStringLiteral("brisoll"), w);
  };
  const QJsonObject point{
      {QStringLiteral("nombre"), QStringLiteral("Lugo")}, {QStringLiteral("x"), 1.5}, {QStringLiteral("y"), 2}};
  QJsonArray tooMany;
  // One point more than a picture holds.
  for (int i = 0; i <= comun::Lamina::Capacidad; ++i) tooMany.append(point);
  QJsonObject halfPixel = point;
  // x 1.5 passes in every other row, so only this fractional y is refused.
  halfPixel.insert(QStringLiteral("y"), 2.5);
  // Past what the points file reads back: its reader refuses both.
  QJsonObject farAway = point;
  // Beyond the range of a float.
  farAway.insert(QStringLiteral("x"), 1e300);
  QJsonObject longName = point;
  longName.insert(QStringLiteral("nombre"), QString(comun::LargoMaximoNombre + 1, QLatin1Char('a')));
  struct Row {
    const char* name;
    QByteArray bytes;
  };
  const Row rows[] = {
      {"cut short", withPoints({point}).left(40)},
      {"not JSON", QByteArray("\x00\xff garbage", 10)},
      {"another program's", copyOf(QStringLiteral("zuvovidodara"), picture)},
      {"points not a list", copyOf(QStringLiteral("brisoll"), QJsonObject{{QStringLiteral("imagen"), 1}})},
      {"more points than a picture holds", withPoints(tooMany)},
      {"a point between pixels", withPoints({halfPixel})},
      {"an x no float holds", withPoints({farAway})},
      {"a name longer than a points file holds", withPoints({longName})},
      {"a nameless point", withPoints({QJsonObject{{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Copies and questions of the row before are cleared, so each row is judged alone.
    clearRecoveryFolder();
    services.messageBoxes.clear();
    writeCopy(QStringLiteral("brisoll"), row.bytes);
    VentanaPrincipal& f = startBrisoll();
    ASSERT_EQ(questions().size(), 1);
    // One question telling of the damaged copy, whose set-aside name it includes; the window
    // shows, no picture is opened and no copy is left in place.
    EXPECT_TRUE(questions()[0].contains(QStringLiteral("dañada"))) << questions()[0].toStdString();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.dibujo.imagenActual.isEmpty());
    EXPECT_TRUE(copies(QStringLiteral("brisoll")).isEmpty());
    ASSERT_EQ(setAside().size(), 1);
    EXPECT_TRUE(questions()[0].contains(setAside()[0]));
  }
}

TEST_F(BrisollRecovery, ARestoredNameWithADoubleQuoteIsSavedAsTheNameBoxWouldHaveIt) {
  const QJsonObject point{{QStringLiteral("nombre"), QStringLiteral("Río \"Miño\"")},
                          {QStringLiteral("x"), 10.5},
                          {QStringLiteral("y"), 20}};
  writeCopy(QStringLiteral("brisoll"),
            copyOf(QStringLiteral("brisoll"), {{QStringLiteral("imagen"), path(QStringLiteral("mapa.jpg"))},
                                               {QStringLiteral("puntos"), QJsonArray{point}}}));
  services.messageBoxAnswers = {tk::ResultOk};
  VentanaPrincipal& f = startBrisoll();
  // The double quotes are restored as apostrophes, as the name box would have them.
  ASSERT_EQ(pointNames(), QStringList{QStringLiteral("Río 'Miño'")});
  tktest::click(f.edicion.botonGrabarPuntos);
  QFile saved(path(QStringLiteral("mapa.PTS")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Written in Latin-1: í and ñ as single bytes, and x kept as 10.5.
  EXPECT_EQ(saved.readAll(), QByteArray("\"R\xEDo 'Mi\xF1o'\",10.5,20\r\n"));
}

TEST_F(BrisollRecovery, AnAreaGoesIntoTheCopyAndComesBackToBeSaved) {
  VentanaPrincipal& f = withUnsavedPoint();
  f.dibujo.ponZona(0, Zona{{Figura::rectangulo(QRect(5, 6, 30, 20)), Figura::circulo({100, 90}, 8)}});
  // Waits until the copy's first point carries its "zona".
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QJsonArray puntos = work().value(QStringLiteral("puntos")).toArray();
        return !puntos.isEmpty() && puntos.at(0).toObject().contains(QStringLiteral("zona"));
      },
      copyDueMs));
  crashBrisoll();

  services.messageBoxAnswers = {tk::ResultOk};
  VentanaPrincipal& g = startBrisoll();
  ASSERT_EQ(pointNames(), QStringList{QStringLiteral("Lugo")});
  ASSERT_NE(g.dibujo.punto(0).zona(), nullptr);
  EXPECT_EQ(g.dibujo.punto(0).zona()->partes.size(), 2U);
  tktest::click(g.edicion.botonGrabarPuntos);
  QFile saved(path(QStringLiteral("mapa.ZON")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // One line per part in order: the rectangle as x,y;width,height and the circle as x,y;radius.
  EXPECT_EQ(saved.readAll(), QByteArray("\"Lugo\",rectangle,5,6;30,20\r\n\"Lugo\",circle,100,90;8\r\n"));
}

TEST_F(BrisollRecovery, RestoredNamesThePointsFileCannotHoldAreToldOfAndKeepTheCopyUntilMended) {
  const auto point = [](const QString& name, int x) {
    return QJsonObject{{QStringLiteral("nombre"), name}, {QStringLiteral("x"), x}, {QStringLiteral("y"), 20}};
  };
  writeCopy(QStringLiteral("brisoll"),
            copyOf(QStringLiteral("brisoll"),
                   {{QStringLiteral("imagen"), path(QStringLiteral("mapa.jpg"))},
                    {QStringLiteral("puntos"), QJsonArray{point(QStringLiteral("Łódź"), 1), point(QString(), 2),
                                                          point(QStringLiteral("Lugo"), 3)}}}));
  services.messageBoxAnswers = {tk::ResultOk};
  VentanaPrincipal& f = startBrisoll();
  ASSERT_EQ(pointNames(), (QStringList{QStringLiteral("Łódź"), QString(), QStringLiteral("Lugo")}));
  // Two questions: the restore, then one naming the names a points file cannot hold, "Łódź" and
  // the empty one, but not "Lugo".
  ASSERT_EQ(questions().size(), 2);
  EXPECT_TRUE(questions()[1].contains(QStringLiteral("«Łódź», «»"))) << questions()[1].toStdString();
  EXPECT_FALSE(questions()[1].contains(QStringLiteral("Lugo"))) << questions()[1].toStdString();

  tktest::click(f.edicion.botonGrabarPuntos);
  // Saving with those names writes nothing, and the copy is kept.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("mapa.PTS")))) << "nothing written with letters lost";
  recovery->archivo.writeNow();
  EXPECT_EQ(copies(QStringLiteral("brisoll")).size(), 1) << "the copy stays until the names are mended";

  // With both names mended the save writes all three, í as a Latin-1 byte, and removes the copy.
  f.dibujo.renombra(0, QStringLiteral("Lodz"));
  f.dibujo.renombra(1, QStringLiteral("Lalín"));
  tktest::click(f.edicion.botonGrabarPuntos);
  QFile saved(path(QStringLiteral("mapa.PTS")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("\"Lodz\",1,20\r\n\"Lal\xEDn\",2,20\r\n\"Lugo\",3,20\r\n"));
  EXPECT_TRUE(copies(QStringLiteral("brisoll")).isEmpty());
}

TEST_F(BrisollRecovery, ADamagedCopyBesideAGoodOneIsToldOfBeforeTheRestore) {
  withUnsavedPoint();
  crashBrisoll();
  // A damaged copy written beside the good copy left by the crash.
  writeCopy(QStringLiteral("brisoll"), "{");
  services.messageBoxAnswers = {tk::ResultOk, tk::ResultOk};
  startBrisoll();
  ASSERT_EQ(questions().size(), 2);
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("dañada"))) << questions()[0].toStdString();
  // The damaged copy is told of first, then the good one is offered for restoring and set nothing
  // aside but the damaged one.
  EXPECT_TRUE(questions()[1].contains(QStringLiteral("«mapa.jpg»"))) << questions()[1].toStdString();
  EXPECT_EQ(pointNames(), QStringList{QStringLiteral("Lugo")});
  EXPECT_EQ(setAside().size(), 1);
}

TEST_F(BrisollRecovery, ACopyWhosePictureIsGoneIsSetAside) {
  withUnsavedPoint();
  crashBrisoll();
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("mapa.jpg"))));
  VentanaPrincipal& f = startBrisoll();
  ASSERT_EQ(questions().size(), 1);
  // A copy whose picture no longer exists is told of, nothing is opened and the copy is set aside.
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("ya no existe"))) << questions()[0].toStdString();
  EXPECT_TRUE(f.dibujo.imagenActual.isEmpty());
  EXPECT_EQ(setAside().size(), 1);
  startBrisoll();
  EXPECT_EQ(questions().size(), 1) << "offered again";
}

}  // namespace
