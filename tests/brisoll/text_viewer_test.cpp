// SPDX-License-Identifier: GPL-3.0-or-later
#include "links_fixture.h"

#include "brisoll/enlaces/enlaces.h"

#include <QTest>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace {

// Reads a text file of about three times LimiteArchivoTexto and checks that only about one limit's
// worth is kept, cut at a line end and closed by a "[...]" line.
TEST_F(LinksTest, AHugeTextFileIsShownUpToALineEnd) {
  nuevaCarpeta();
  // Each line is 101 bytes: 99 'x' characters plus CR LF.
  const QByteArray linea = QByteArray(99, 'x') + "\r\n";
  // The integer division gives the number of whole 101-byte lines that fit in three times the
  // limit.
  escribe(QStringLiteral("grande.txt"), linea.repeated(3 * LimiteArchivoTexto / linea.size()));
  QStringList lineas;
  ASSERT_TRUE(LeeArchivoDeTexto(QStringLiteral("grande.txt"), lineas));
  ASSERT_GT(lineas.size(), 2);
  // The lines kept, counted at 101 bytes each, may pass the limit by at most one line.
  EXPECT_LE(lineas.size() * linea.size(), LimiteArchivoTexto + linea.size());
  // Every line except the last comes back as the 99 'x' characters, with no CR LF left on it.
  for (int i = 0; i + 1 < lineas.size(); ++i) ASSERT_EQ(lineas[i], QString(99, 'x')) << i;
  EXPECT_TRUE(lineas.last().startsWith("[...]")) << lineas.last().toStdString();
}

TEST_F(LinksTest, TheViewerAppendsUntilItIsEmptied) {
  enum Between { Nothing, Aceptar, CloseBox, Escape };
  struct Row {
    const char* name;
    Between between;
    QString text;
  };
  const Row rows[] = {
      {"a second file goes below the first", Nothing, "uno\r\ndos\r\ntres\r\n"},
      {"after Aceptar the box starts empty", Aceptar, "tres\r\n"},
      {"after the close box the box starts empty", CloseBox, "tres\r\n"},
      {"Escape is Aceptar", Escape, "tres\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row opens a new window, and its first three markers link to the three files written
    // below.
    VentanaPrincipal& f = abre({QStringLiteral("*uno.txt"), QStringLiteral("*vacio.txt"), QStringLiteral("*tres.txt")});
    escribe(QStringLiteral("uno.txt"), "uno\r\ndos\r\n");
    escribe(QStringLiteral("vacio.txt"), "");
    escribe(QStringLiteral("tres.txt"), "tres");
    tktest::doubleClick(f.marcadores[0]);
    ASSERT_TRUE(f.textos.visor().visible());
    switch (row.between) {
      case Nothing:
        break;
      case Aceptar:
        tktest::click(f.textos.visor().botonAceptar);
        break;
      case CloseBox:
        tktest::closeWindow(f.textos.visor());
        break;
      case Escape:
        tktest::focusWindow(f.textos.visor());
        QTest::keyClick(f.textos.visor().cajaTexto.widget(), Qt::Key_Escape);
        break;
    }
    // Only the row that does nothing between the clicks leaves the viewer open.
    EXPECT_EQ(f.textos.visor().visible(), row.between == Nothing);
    // An empty file shows the viewer and adds nothing.
    tktest::doubleClick(f.marcadores[1]);
    EXPECT_TRUE(f.textos.visor().visible());
    EXPECT_EQ(f.textos.visor().caption(), "vacio.txt");
    tktest::doubleClick(f.marcadores[2]);
    // Without a close, "tres" goes below "uno" and "dos", and it gains a CR LF even though its
    // file has none.
    EXPECT_EQ(f.textos.visor().cajaTexto.text(), row.text);
    EXPECT_EQ(f.textos.visor().caption(), "tres.txt");
    // The main window still takes clicks while the viewer is open.
    tktest::mouseDown(f.marcadores[0], tk::LeftButton, 150, 150);
    EXPECT_EQ(f.cartel.caption(), "Enlace a archivo de texto");
  }
}

}  // namespace
