// SPDX-License-Identifier: GPL-3.0-or-later
#include "links_fixture.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

TEST_F(LinksTest, APointsTextIsLookedUpInThePictureFileThenInTheCommonFile) {
  enum Via { List, Marker };
  struct Row {
    const char* name;
    QString pictureFile;
    QByteArray picture;  // null: no such file
    QString commonFile;
    QByteArray common;
    Via via;
    QString nameBox;  // typed before the list double-click
    QString caption;  // of the viewer; empty: not shown
    QString text;
    QString banner;
    QString nameBoxAfter;
  };
  const QByteArray madrid = bytesDeFichas({{"Sevilla", "la Giralda"}, {"Madrid", "del gráfico"}});
  const QByteArray comun = bytesDeFichas({{"Madrid", "de la carpeta"}});
  const Row rows[] = {
      {"picture file before the common one", "mapa.DEF", madrid, "comun.def", comun, List, "Madrid", " Madrid",
       "del gráfico", "Madrid", ""},
      {"only in the common file", "mapa.DEF", bytesDeFichas({{"Sevilla", "s"}}), "comun.def", comun, List, "Madrid",
       " Madrid (Comun.def)", "de la carpeta", "Madrid", ""},
      {"small letters find capitals; the caption as typed",
       "mapa.DEF",
       bytesDeFichas({{"MADRID", "m"}}),
       "comun.def",
       {},
       List,
       "madrid",
       " madrid",
       "m",
       "madrid",
       ""},
      {"accented capitals",
       "mapa.DEF",
       bytesDeFichas({{"ÁVILA", "murallas"}}),
       "comun.def",
       {},
       List,
       "ávila",
       " ávila",
       "murallas",
       "ávila",
       ""},
      {"a leading space makes another term",
       "mapa.DEF",
       bytesDeFichas({{" Madrid", "m"}}),
       "comun.def",
       {},
       List,
       "Madrid",
       "",
       "",
       "Madrid",
       ""},
      {"an empty picture file: the common one is searched", "mapa.DEF", QByteArray(""), "comun.def", comun, List,
       "Madrid", " Madrid (Comun.def)", "de la carpeta", "Madrid", ""},
      {"no file at all: the name moves to the banner",
       "mapa.DEF",
       {},
       "comun.def",
       {},
       List,
       "Madrid",
       "",
       "",
       "Madrid",
       ""},
      {"an empty name box", "mapa.DEF", madrid, "comun.def", comun, List, "", "", "", "", ""},
      {"files named in other letter case", "Mapa.def", bytesDeFichas({{"Sevilla", "s"}}), "COMUN.DEF", comun, List,
       "Madrid", " Madrid (Comun.def)", "de la carpeta", "Madrid", ""},
      {"a damaged picture file ends the lookup", "mapa.DEF", bytesDeFichas({{"Sevilla", "s"}}) + "\"Madrid\"",
       "comun.def", comun, List, "Madrid", "", "", "Ávila", "Madrid"},
      {"double-click on the marker",
       "mapa.DEF",
       madrid,
       "comun.def",
       {},
       Marker,
       "",
       " Madrid",
       "del gráfico",
       "Madrid",
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({QStringLiteral("Madrid"), QStringLiteral("Ávila")});
    if (!row.picture.isNull()) escribe(row.pictureFile, row.picture);
    if (!row.common.isNull()) escribe(row.commonFile, row.common);
    // Text shown before is replaced, not appended to.
    f.textos.visor().cajaTexto.setText(QStringLiteral("antes\r\n"));

    if (row.via == List) {
      f.edicion.cajaNombre.setText(row.nameBox);
      tktest::doubleClickItem(f.edicion.listaPuntos, 1);
    } else {
      tktest::doubleClick(f.marcadores[0]);
      EXPECT_EQ(f.edicion.listaPuntos.listIndex(), 0);
      EXPECT_EQ(colourOf(f.marcadores[0]), "red");
    }

    EXPECT_EQ(f.textos.visor().visible(), !row.caption.isEmpty());
    if (!row.caption.isEmpty()) {
      EXPECT_EQ(f.textos.visor().caption(), row.caption);
      EXPECT_EQ(f.textos.visor().cajaTexto.text(), row.text);
    }
    EXPECT_EQ(f.cartel.caption(), row.banner);
    EXPECT_EQ(f.edicion.cajaNombre.text(), row.nameBoxAfter);
    EXPECT_TRUE(services.messageBoxes.isEmpty());
  }
}

TEST_F(LinksTest, TheEditorWritesBackEveryRecord) {
  enum Action { Aceptar, Cancelar, CloseBox, NotOpened };
  struct Row {
    const char* name;
    QString file;       // the definitions file on disk, before and after
    QByteArray before;  // null: none
    QString point;      // right-clicked
    QString typed;      // replaces the editor's text; "\n" is the Enter key
    Action action;
    QByteArray after;  // null: no file afterwards
    QString caption;   // of the editor
    bool leaveAndReturn = false;
    bool folderChanges = false;
  };
  Fichas cinco{{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}};
  Fichas cincoCambiada = cinco;
  cincoCambiada[2].second = "nuevo";
  Fichas sesenta;
  for (int i = 1; i <= 60; ++i) sesenta.emplace_back(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')), "t");
  Fichas sesentaCambiada = sesenta;
  sesentaCambiada[1].second = "nuevo";
  Fichas sesentaYNueva(sesenta.begin(), sesenta.begin() + 50);
  sesentaYNueva.emplace_back("Madrid", "capital");
  sesentaYNueva.insert(sesentaYNueva.end(), sesenta.begin() + 50, sesenta.end());
  const QByteArray dos = bytesDeFichas({{"A", "a"}, {"B", "b"}});
  const QByteArray danado = dos + "\"C\"";

  const Row rows[] = {
      {"the third of five changed in place", "mapa.DEF", bytesDeFichas(cinco), "c", "nuevo", Aceptar,
       bytesDeFichas(cincoCambiada), " C"},
      {"a new record goes after the others", "mapa.DEF", dos, "Madrid", "capital", Aceptar,
       bytesDeFichas({{"A", "a"}, {"B", "b"}, {"Madrid", "capital"}}), "Madrid"},
      {"no file before: one record",
       "mapa.DEF",
       {},
       "Madrid",
       "capital",
       Aceptar,
       bytesDeFichas({{"Madrid", "capital"}}),
       "Madrid"},
      {"Cancelar with no file before leaves none", "mapa.DEF", {}, "Madrid", "capital", Cancelar, {}, "Madrid"},
      {"Cancelar keeps the file as it was", "mapa.DEF", dos, "B", "otro", Cancelar, dos, " B"},
      {"the close box is Cancelar, no file before", "mapa.DEF", {}, "Madrid", "capital", CloseBox, {}, "Madrid"},
      {"the close box is Cancelar, file before", "mapa.DEF", dos, "B", "otro", CloseBox, dos, " B"},
      {"sixty records: all kept, one changed", "mapa.DEF", bytesDeFichas(sesenta), "T02", "nuevo", Aceptar,
       bytesDeFichas(sesentaCambiada), " T02"},
      {"sixty records and a new point: the new record is found first", "mapa.DEF", bytesDeFichas(sesenta), "Madrid",
       "capital", Aceptar, bytesDeFichas(sesentaYNueva), "Madrid"},
      {"leaving the editor and coming back", "mapa.DEF", bytesDeFichas(cinco), "c", "nuevo", Aceptar,
       bytesDeFichas(cincoCambiada), " C", true},
      {"the working folder changes meanwhile", "mapa.DEF", dos, "Madrid", "capital", Aceptar,
       bytesDeFichas({{"A", "a"}, {"B", "b"}, {"Madrid", "capital"}}), "Madrid", false, true},
      {"a file named in small letters is the one edited", "mapa.def", dos, "B", "nuevo", Aceptar,
       bytesDeFichas({{"A", "a"}, {"B", "nuevo"}}), " B"},
      {"double quotes become apostrophes, lines end in CR LF",
       "mapa.DEF",
       {},
       "Madrid",
       "di \"hola\"\nadiós",
       Aceptar,
       bytesDeFichas({{"Madrid", "di 'hola'\r\nadiós"}}),
       "Madrid"},
      {"a damaged file is not opened and stays", "mapa.DEF", danado, "B", "", NotOpened, danado, " B"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({row.point});
    const QDir carpeta = QDir::current();
    if (!row.before.isNull()) escribe(row.file, row.before);

    tktest::mouseDown(f.marcadores[0], tk::RightButton, 150, 150);
    EXPECT_EQ(f.textos.editor().caption(), row.caption);
    EXPECT_EQ(f.textos.editor().visible(), row.action != NotOpened);
    if (row.action == NotOpened) {
      EXPECT_EQ(mensajes(), QStringList{"Error al tratar de leer los datos desde el disco"});
    } else {
      EXPECT_TRUE(services.messageBoxes.isEmpty());
      f.textos.editor().cajaTexto.setText(QString());
      const QStringList lineas = row.typed.split(QLatin1Char('\n'));
      for (int i = 0; i < lineas.size(); ++i) {
        if (i > 0) tktest::pressEnter(f.textos.editor().cajaTexto);
        tktest::type(f.textos.editor().cajaTexto, lineas[i]);
      }
      if (row.leaveAndReturn) {
        tktest::focusWindow(f);
        tktest::focusWindow(f.textos.editor());
      }
      if (row.folderChanges) QDir::setCurrent(nuevaCarpeta());
      switch (row.action) {
        case Aceptar:
          tktest::click(f.textos.editor().botonAceptar);
          break;
        case Cancelar:
          tktest::click(f.textos.editor().botonCancelar);
          break;
        case CloseBox:
          tktest::closeWindow(f.textos.editor());
          break;
        case NotOpened:
          break;
      }
      EXPECT_FALSE(f.textos.editor().visible());
      EXPECT_TRUE(services.messageBoxes.isEmpty());
    }

    QFile file(carpeta.filePath(row.file));
    EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), row.after);
    const QStringList expectedFiles = row.after.isNull() ? QStringList() : QStringList{row.file};
    EXPECT_EQ(carpeta.entryList({QStringLiteral("*.def")}, QDir::Files), expectedFiles);
    if (row.folderChanges) {
      EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.def")}, QDir::Files).isEmpty());
    }
  }
}

TEST_F(LinksTest, TheEditedTextIsWhatTheViewerShows) {
  VentanaPrincipal& f = abre({QStringLiteral("Madrid")});
  tktest::mouseDown(f.marcadores[0], tk::RightButton, 150, 150);
  tktest::type(f.textos.editor().cajaTexto, QStringLiteral("La capital"));
  tktest::click(f.textos.editor().botonAceptar);
  tktest::doubleClick(f.marcadores[0]);
  EXPECT_TRUE(f.textos.visor().visible());
  EXPECT_EQ(f.textos.visor().caption(), " Madrid");
  EXPECT_EQ(f.textos.visor().cajaTexto.text(), "La capital");
  // A second right click shows the text written.
  tktest::mouseDown(f.marcadores[0], tk::RightButton, 150, 150);
  EXPECT_EQ(f.textos.editor().cajaTexto.text(), "La capital");
  EXPECT_EQ(f.textos.editor().caption(), " Madrid");
}

// The editor by keys alone: Tab goes from the text to "Aceptar", then "Cancelar",
// and Enter presses the button it is on. A text typed and not accepted is asked
// about before another right click reads the file again over it.
TEST_F(LinksTest, TheEditorIsUsedByKeysAndAsksBeforeAnUnsavedTextIsReplaced) {
  VentanaPrincipal& f = abre({QStringLiteral("Madrid"), QStringLiteral("Sevilla")});
  tktest::mouseDown(f.marcadores[0], tk::RightButton, 150, 150);
  ASSERT_TRUE(f.textos.editor().visible());
  tktest::type(f.textos.editor().cajaTexto, QStringLiteral("La capital"));

  struct Row {
    const char* name;
    int answer;
    QString caption, text;
  };
  const Row rows[] = {
      {"cancelled: the typed text stays", tk::ResultCancel, QStringLiteral("Madrid"), QStringLiteral("La capital")},
      {"confirmed: the other point's text", tk::ResultOk, QStringLiteral("Sevilla"), QString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.messageBoxes.clear();
    services.messageBoxAnswers = {row.answer};
    tktest::mouseDown(f.marcadores[1], tk::RightButton, 150, 150);
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(services.messageBoxes[0].text,
              QStringLiteral("El texto de «Madrid» no está grabado y se perderá. ¿Seguir de todos modos?"));
    EXPECT_EQ(services.messageBoxes[0].title, QStringLiteral("Atención"));
    EXPECT_EQ(f.textos.editor().caption(), row.caption);
    EXPECT_EQ(f.textos.editor().cajaTexto.text(), row.text);
  }
  // Nothing typed since: the next point opens without a question.
  services.messageBoxes.clear();
  tktest::mouseDown(f.marcadores[0], tk::RightButton, 150, 150);
  EXPECT_TRUE(services.messageBoxes.isEmpty());

  tktest::focusWindow(f.textos.editor());
  tktest::type(f.textos.editor().cajaTexto, QStringLiteral("Río"));
  tktest::pressTab(f.textos.editor().cajaTexto);
  EXPECT_TRUE(f.textos.editor().botonAceptar.hasFocus());
  tktest::pressTab(f.textos.editor().botonAceptar);
  EXPECT_TRUE(f.textos.editor().botonCancelar.hasFocus());
  f.textos.editor().botonAceptar.setFocus();
  tktest::pressKey(Qt::Key_Return);
  EXPECT_FALSE(f.textos.editor().visible());
  EXPECT_EQ(lee(QStringLiteral("mapa.DEF")), bytesDeFichas({{QStringLiteral("Madrid"), QStringLiteral("Río")}}));
}

}  // namespace
