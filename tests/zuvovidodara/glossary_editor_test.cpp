// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara_fixture.h"

#include "zuvovidodara/modelo/glossary_exchange.h"

#include <QDir>
#include <QFileInfo>
#include <QRectF>
#include <QTest>
#include <QWidget>

using namespace comun;

namespace zuvo {
namespace {

// The exact text of the notice that Enter in the term box raises for a term already present or an
// empty box.
const QString YaExiste = QStringLiteral("YA EXISTE ESTE TÉRMINO");

// The list sorts "  Barco" first (a space sorts before letters) and "Árbol" with
// the a's; the search looks past the leading spaces but not past the accent.
const Fichas Busqueda = {
    {"arco", "def arco"},   {"Árbol", "def Árbol"}, {"  Barco", "def Barco"},
    {"barca", "def barca"}, {"casa", "def casa"},   {"Casa grande", "def Casa grande"},
};

// Builds the bytes of a .DEF file: each entry becomes a quoted term, a comma, a quoted text and a
// CRLF, one byte per letter through Latin-1. For example, {"arco", "def arco"} becomes "arco","def
// arco" followed by \r\n.
QByteArray comoArchivo(const Fichas& fichas) {
  QByteArray bytes;
  for (const FichaDef& f : fichas) bytes += "\"" + f.Termino.toLatin1() + "\",\"" + f.Texto.toLatin1() + "\"\r\n";
  return bytes;
}

// Size minus one is the last index, so -1 means the glossary holds no entries.
TEST_F(Zuvovidodara, StartsEmptyWithTheFocusInTheTermBox) {
  EXPECT_EQ(form.caption(), "Zuvovidodara");
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), -1);
  EXPECT_EQ(form.listaTerminos.listCount(), 0);
  // The list comes first in the tab order and hands the focus on, once.
  EXPECT_TRUE(form.focoInicialDado);
  EXPECT_EQ(foco(), "cajaTermino");
  form.listaTerminos.setFocus();
  EXPECT_EQ(foco(), "listaTerminos");
}

// "  Barco" leads because the space sorts before letters, and "Árbol" sorts with the plain a's.
// The glossary itself still holds the file's order.
TEST_F(Zuvovidodara, TheListSortsIgnoringCaseAndAccents) {
  abreGlosario(comoArchivo(Busqueda));
  EXPECT_EQ(lista(), QStringList({"  Barco", "Árbol", "arco", "barca", "casa", "Casa grande"}));
  // Entries keep the file's order, whatever the list shows.
  EXPECT_EQ(glosario(), Busqueda);
}

// --- Incremental search ------------------------------------------------------

struct Busca {
  const char* nombre;
  QString tecleado;
  // The entry selected after each key; empty for none.
  QStringList seleccionadas;
};
// Lets gtest name a failing row by its nombre instead of dumping the struct's bytes.
void PrintTo(const Busca& fila, std::ostream* os) { *os << fila.nombre; }

class BusquedaIncremental : public Zuvovidodara, public testing::WithParamInterface<Busca> {};

// Types one character at a time and checks the selection after each key. It then erases everything
// and expects no selection and an empty definition.
TEST_P(BusquedaIncremental, SelectsTheFirstTermThatBeginsWithWhatIsTyped) {
  abreGlosario(comoArchivo(Busqueda));
  const Busca& fila = GetParam();
  // Precondition: one expected selection for each typed character.
  ASSERT_EQ(fila.tecleado.size(), fila.seleccionadas.size());
  for (int i = 0; i < fila.tecleado.size(); ++i) {
    tktest::type(form.cajaTermino, fila.tecleado.mid(i, 1));
    const QString esperada = fila.seleccionadas[i];
    SCOPED_TRACE(fila.tecleado.left(i + 1).toStdString());
    if (esperada.isEmpty()) {
      EXPECT_EQ(seleccion(), std::nullopt);
      EXPECT_EQ(form.cajaDefinicion.text(), "");
    } else {
      EXPECT_EQ(seleccion(), esperada);
      // The definitions in Busqueda drop the leading spaces of their term, so "  Barco" shows "def
      // Barco".
      EXPECT_EQ(form.cajaDefinicion.text(), "def " + esperada.trimmed());
    }
  }
  // One backspace for each typed character empties the box completely.
  tktest::pressBackspace(form.cajaTermino, static_cast<int>(fila.tecleado.size()));
  EXPECT_EQ(form.cajaTermino.text(), "");
  EXPECT_EQ(seleccion(), std::nullopt);
  EXPECT_EQ(form.cajaDefinicion.text(), "");
}

// Traced rows: for "barca", each of b, ba, bar and barc matches "  Barco" first (leading spaces
// skipped, and it sorts first), and only the fifth key reaches "barca". For "arco", "a" selects
// "arco" although "Árbol" sorts earlier, because the accent is not skipped. For " b", no entry
// matches a leading space. For "cx", "c" selects "casa" and "x" then matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Editor, BusquedaIncremental,
    testing::Values(
        Busca{"plain_letters_skip_the_accented_entry", "arco", {"arco", "arco", "arco", "arco"}},
        Busca{"accented_capitals", "ÁRB", {"Árbol", "Árbol", "Árbol"}},
        Busca{"leading_spaces_of_entries_ignored", "barca", {"  Barco", "  Barco", "  Barco", "  Barco", "barca"}},
        Busca{"any_case", "CASA G", {"casa", "casa", "casa", "casa", "Casa grande", "Casa grande"}},
        Busca{"search_beginning_with_a_space", " b", {"", ""}}, Busca{"no_entry_begins_so", "cx", {"casa", ""}}),
    nombreDeFila<Busca>);

// --- Enter in the term box -----------------------------------------------------

struct EnterTermino {
  const char* nombre;
  QString tecleado;
  bool yaExiste;
};
void PrintTo(const EnterTermino& fila, std::ostream* os) { *os << fila.nombre; }

class EnterEnElTermino : public Zuvovidodara, public testing::WithParamInterface<EnterTermino> {};

// For an existing term, or an empty box, Enter shows the notice and keeps the selection and the
// focus. For a new term, Enter clears the selection and the definition and sends the focus to the
// definition box. In both cases the typed text stays and the glossary is unchanged.
TEST_P(EnterEnElTermino, RefusesAnExistingTermOrStartsANewOne) {
  abreGlosario(comoArchivo(Busqueda));
  const EnterTermino& fila = GetParam();
  tktest::type(form.cajaTermino, fila.tecleado);
  // Captured before Enter so the refusal can be shown to leave the selection where it was.
  const auto antes = seleccion();
  tktest::pressEnter(form.cajaTermino);

  if (fila.yaExiste) {
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(services.messageBoxes[0].text, YaExiste);
    EXPECT_EQ(services.messageBoxes[0].title, "Zuvovidodara");
    EXPECT_EQ(services.messageBoxes[0].buttons, tk::Buttons::Ok);
    EXPECT_EQ(services.messageBoxes[0].icon, tk::Icon::None);
    EXPECT_EQ(seleccion(), antes);
    EXPECT_EQ(foco(), "cajaTermino");
  } else {
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(seleccion(), std::nullopt);
    EXPECT_EQ(form.cajaDefinicion.text(), "");
    EXPECT_EQ(foco(), "cajaDefinicion");
  }
  EXPECT_EQ(form.cajaTermino.text(), fila.tecleado);
  EXPECT_EQ(glosario(), Busqueda);
}

// "ARCO" and "ÁRBOL" count as existing whatever their case, and so does an empty box. The prefix
// "arc" is new. "barco" is also new, because the check, unlike the search, does not skip the
// entry's leading spaces.
INSTANTIATE_TEST_SUITE_P(Editor, EnterEnElTermino,
                         testing::Values(EnterTermino{"same_term_other_case", "ARCO", true},
                                         EnterTermino{"accented_capitals", "ÁRBOL", true},
                                         EnterTermino{"empty_box", "", true}, EnterTermino{"new_term", "perro", false},
                                         EnterTermino{"beginning_of_a_longer_term", "arc", false},
                                         EnterTermino{"entry_with_leading_spaces_typed_without", "barco", false}),
                         nombreDeFila<EnterTermino>);

// --- Adding ------------------------------------------------------------------

struct Anadir {
  const char* nombre;
  QString termino;
  QString definicion;  // '\n' is typed as Ctrl+Enter
  bool conEnter;       // Enter in the definition box, or the "Añadir" button
  Fichas esperado;     // after the entry {"gato", "felino"}
};
void PrintTo(const Anadir& fila, std::ostream* os) { *os << fila.nombre; }

class Anade : public Zuvovidodara, public testing::WithParamInterface<Anadir> {};

// Every row starts from the single entry {"gato", "felino"}. The term is then typed, the
// definition written, and the entry added by Enter or by the button.
TEST_P(Anade, AddsOnlyANewNonBlankTerm) {
  anade("gato", "felino");
  ASSERT_EQ(glosario(), Fichas({{"gato", "felino"}}));
  const Anadir& fila = GetParam();

  tktest::type(form.cajaTermino, fila.termino);
  // A '\n' in the row arrives as Ctrl+Enter, which inserts a line break; a plain Enter adds the
  // entry instead.
  escribeDefinicion(fila.definicion);
  if (fila.conEnter)
    tktest::pressEnter(form.cajaDefinicion);
  else
    tktest::click(form.botonAnadir);

  // A line break typed in the definition is stored as "\r\n".
  EXPECT_EQ(glosario(), fila.esperado);
  EXPECT_EQ(form.listaTerminos.listCount(), static_cast<int>(fila.esperado.size()));
  EXPECT_EQ(mensajes(), QStringList());
  // Only a successful add, which leaves two entries, clears both boxes and returns the focus to
  // the term box. A refused add raises no message either way.
  if (fila.esperado.size() == 2) {
    EXPECT_EQ(form.cajaTermino.text(), "");
    EXPECT_EQ(form.cajaDefinicion.text(), "");
    EXPECT_EQ(seleccion(), std::nullopt);
    EXPECT_EQ(foco(), "cajaTermino");
  }
}

// A term of spaces only is refused, but leading and trailing spaces on a real term are kept.
// "GATO" is refused because it selects the existing "gato".
INSTANTIATE_TEST_SUITE_P(
    Editor, Anade,
    testing::Values(
        Anadir{"new_term_by_the_button", "perro", "ladra", false, {{"gato", "felino"}, {"perro", "ladra"}}},
        Anadir{"enter_leaves_no_line_break", "perro", "ladra", true, {{"gato", "felino"}, {"perro", "ladra"}}},
        Anadir{"line_breaks_by_ctrl_enter", "perro", "uno\ndos", true, {{"gato", "felino"}, {"perro", "uno\r\ndos"}}},
        Anadir{"leading_space_is_kept", " gato", "otro", false, {{"gato", "felino"}, {" gato", "otro"}}},
        Anadir{"trailing_space_is_kept", "perro ", "", true, {{"gato", "felino"}, {"perro ", ""}}},
        Anadir{"spaces_only", "   ", "nada", false, {{"gato", "felino"}}},
        Anadir{"spaces_only_by_enter", "  ", "nada", true, {{"gato", "felino"}}},
        Anadir{"term_that_selects_an_entry", "GATO", "otro", false, {{"gato", "felino"}}}),
    nombreDeFila<Anadir>);

// With 1000 entries (last index 999), a further add changes nothing, and the typed term stays in
// its box.
TEST_F(Zuvovidodara, AddsNoEntryBeyondTheThousandth) {
  abreGlosario(numerado(1000));
  ASSERT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), 999);
  tktest::type(form.cajaTermino, "nuevo");
  tktest::type(form.cajaDefinicion, "no cabe");
  tktest::click(form.botonAnadir);
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), 999);
  EXPECT_EQ(form.listaTerminos.listCount(), 1000);
  EXPECT_EQ(form.cajaTermino.text(), "nuevo");
}

// --- Double quotes -----------------------------------------------------------

struct Comillas {
  const char* nombre;
  bool enDefinicion;
  bool pegado;  // set as a paste would, not typed
};
void PrintTo(const Comillas& fila, std::ostream* os) { *os << fila.nombre; }

class ComillasDobles : public Zuvovidodara, public testing::WithParamInterface<Comillas> {};

// A double quote becomes an apostrophe whether it is typed or pasted, in either box, and the
// cursor lands just after it.
TEST_P(ComillasDobles, BecomeApostrophesWhereTheUserTypes) {
  const Comillas& fila = GetParam();
  tk::TextInput& caja = fila.enDefinicion ? static_cast<tk::TextInput&>(form.cajaDefinicion) : form.cajaTermino;
  tktest::type(caja, "ab");
  // Puts the cursor between "a" and "b" with nothing selected.
  caja.setSelection(1, 0);
  if (fila.pegado) {
    // A paste is simulated by replacing the whole text and placing the cursor after the quote.
    caja.setText("a\"b");
    caja.setSelection(2, 0);
  } else {
    tktest::type(caja, "\"");
  }
  EXPECT_EQ(caja.text(), "a'b");
  // Cursor position 2 is after the apostrophe, so the next key inserts "c" between it and "b".
  EXPECT_EQ(caja.cursorPosition(), 2);
  tktest::type(caja, "c");
  EXPECT_EQ(caja.text(), "a'cb");
  if (!fila.pegado) {
    // A typed quote is an ordinary keystroke: the box keeps its undo history, and
    // undoing takes the apostrophe back with the keys typed after it.
    QTest::keyClick(caja.widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(caja.text().contains(QLatin1Char('\''))) << caja.text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, ComillasDobles,
                         testing::Values(Comillas{"typed_in_the_term", false, false},
                                         Comillas{"typed_in_the_definition", true, false},
                                         Comillas{"pasted_in_the_term", false, true},
                                         Comillas{"pasted_in_the_definition", true, true}),
                         nombreDeFila<Comillas>);

// Quotes given through anade also become apostrophes, and a line break is saved and read back as
// "\r\n".
TEST_F(Zuvovidodara, AGlossaryWithQuotesSavesAndReadsBackWhole) {
  anade("\"hola\"", "di \"hola\"");
  anade("adiós", "di \"adiós\"\ny vete");
  graba(ruta("comillas.def"));
  form.alPulsarNuevo();
  abre(ruta("comillas.def"));
  EXPECT_EQ(glosario(), Fichas({{"'hola'", "di 'hola'"}, {"adiós", "di 'adiós'\r\ny vete"}}));
}

// --- Deleting and saving -----------------------------------------------------

TEST_F(Zuvovidodara, SavesInTheOrderAddedAfterADeletion) {
  // Entries are added as zeta, mu, alfa, beta, so the file keeps that order minus zeta even though
  // the list shows them sorted.
  anade("zeta", "última");
  anade("mu", "doce");
  anade("alfa", "primera");
  anade("beta", "segunda");
  // The list is sorted, so "zeta" is found by its text rather than by its adding position.
  tktest::clickItem(form.listaTerminos, static_cast<int>(lista().indexOf("zeta")));
  ASSERT_EQ(seleccion(), "zeta");
  ASSERT_EQ(form.cajaDefinicion.text(), "última");

  tktest::click(form.botonBorrar);
  EXPECT_EQ(seleccion(), std::nullopt);
  EXPECT_EQ(form.cajaDefinicion.text(), "");
  EXPECT_EQ(lista(), QStringList({"alfa", "beta", "mu"}));

  // The file holds the entries in the order they were added, not the list's sorted order.
  graba(ruta("orden.def"));
  EXPECT_EQ(contenido(ruta("orden.def")), QByteArray("\"mu\",\"doce\"\r\n"
                                                     "\"alfa\",\"primera\"\r\n"
                                                     "\"beta\",\"segunda\"\r\n"));
  EXPECT_EQ(services.saveDialogs.size(), 1);
  // The .def files stay the first, default choice; every file is still offered.
  EXPECT_TRUE(services.saveDialogs[0].filter.startsWith("Archivos de definiciones (*.def)|*.def|"));
  EXPECT_TRUE(services.saveDialogs[0].filter.endsWith("|Todos los archivos (*)|*|"));
}

// With nothing selected, the delete button leaves the glossary as it was.
TEST_F(Zuvovidodara, DeletesNothingWithoutASelection) {
  anade("gato", "felino");
  tktest::click(form.botonBorrar);
  EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}}));
}

// Text typed into the definition box of a selected entry is not stored: selecting the entry again
// shows "can".
TEST_F(Zuvovidodara, ClickingAnItemShowsItsDefinitionWithoutChangingIt) {
  anade("gato", "felino");
  anade("perro", "can");
  tktest::clickItem(form.listaTerminos, 1);
  EXPECT_EQ(form.cajaDefinicion.text(), "can");
  tktest::type(form.cajaDefinicion, " fiel");
  tktest::clickItem(form.listaTerminos, 0);
  tktest::clickItem(form.listaTerminos, 1);
  EXPECT_EQ(form.cajaDefinicion.text(), "can");
}

// Each duplicate row is bound to its own entry. Deleting row 1 removes only {"gato",
// "herramienta"} and leaves "felino" on row 0.
TEST_F(Zuvovidodara, ATermTheFileBringsTwiceHasTwoRowsEachWithItsOwnEntry) {
  abreGlosario("\"gato\",\"felino\"\r\n\"perro\",\"can\"\r\n\"gato\",\"herramienta\"\r\n");
  ASSERT_EQ(lista(), QStringList({"gato", "gato", "perro"}));
  tktest::clickItem(form.listaTerminos, 0);
  EXPECT_EQ(form.cajaDefinicion.text(), "felino");
  tktest::clickItem(form.listaTerminos, 1);
  EXPECT_EQ(form.cajaDefinicion.text(), "herramienta");

  tktest::click(form.botonBorrar);
  EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}, {"perro", "can"}}));
  tktest::clickItem(form.listaTerminos, 0);
  EXPECT_EQ(form.cajaDefinicion.text(), "felino");
}

// Nuevo empties the glossary, and saving over an existing file then writes zero bytes.
TEST_F(Zuvovidodara, NewThenSaveWritesAnEmptyFile) {
  guarda(ruta("viejo.def"), "\"a\",\"b\"\r\n");
  anade("gato", "felino");
  tktest::click(form.botonNuevo);
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), -1);
  EXPECT_EQ(form.listaTerminos.listCount(), 0);
  EXPECT_EQ(foco(), "cajaTermino");
  graba(ruta("viejo.def"));
  EXPECT_EQ(contenido(ruta("viejo.def")), QByteArray());
}

// A nullopt answer stands for the dialog being cancelled: no file appears and no save notice
// shows.
TEST_F(Zuvovidodara, CancellingTheSaveDialogWritesNothing) {
  anade("gato", "felino");
  services.fileDialogAnswers.push_back(std::nullopt);
  tktest::click(form.botonGrabar);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
  EXPECT_FALSE(form.avisoGrabado.visible());
}

// The notice names the file, carries the full path as its tooltip, fits its caption, stays within
// the client area and overlaps no control.
TEST_F(Zuvovidodara, ASaveIsConfirmedForAFewSecondsNamingTheFileOverNoControl) {
  anade("gato", "felino");
  graba(ruta("Relieve"));
  ASSERT_TRUE(form.avisoGrabado.visible());
  EXPECT_EQ(form.avisoGrabado.caption(), QString::fromUtf8("Grabado «Relieve»"));
  EXPECT_EQ(form.avisoGrabado.toolTip(), ruta("Relieve"));
  EXPECT_TRUE(tktest::captionFits(form.avisoGrabado, form.avisoGrabado.caption()));
  const QRectF aviso(form.avisoGrabado.left(), form.avisoGrabado.top(), form.avisoGrabado.width(),
                     form.avisoGrabado.height());
  EXPECT_LE(aviso.right(), form.clientWidth());
  for (const tk::Control* c : std::initializer_list<const tk::Control*>{
           &form.rotuloTermino, &form.cajaTermino, &form.cajaDefinicion, &form.botonAnadir, &form.botonBorrar,
           &form.listaTerminos, &form.botonGrabar, &form.botonAbrir, &form.botonNuevo, &form.botonTest,
           &form.botonSalir}) {
    EXPECT_FALSE(aviso.intersects(QRectF(c->left(), c->top(), c->width(), c->height()))) << c->name().toStdString();
  }
  // Calling onTimer directly fires the timer that hides the notice.
  form.relojAvisoGrabado.onTimer();
  EXPECT_FALSE(form.avisoGrabado.visible());

  // A refusal of the disk is told as before, never confirmed.
  services.messageBoxes.clear();
  // The folders in this path do not exist, so the save fails. A single message box reports it, and
  // the save notice stays hidden.
  graba(ruta("no/existe/Relieve"));
  EXPECT_FALSE(form.avisoGrabado.visible());
  EXPECT_EQ(services.messageBoxes.size(), 1);
}

// --- Opening -----------------------------------------------------------------

enum class Dialogo { Archivo, Carpeta, NoExiste, Cancelado };

struct Abrir {
  const char* nombre;
  QByteArray bytes;
  Dialogo dialogo;
  Fichas esperado;  // in entry order; the glossary before is {"previo", "antes"}
};
void PrintTo(const Abrir& fila, std::ostream* os) { *os << fila.nombre; }

class AbreArchivo : public Zuvovidodara, public testing::WithParamInterface<Abrir> {};

// Before opening, the glossary holds {"previo", "antes"}; only a file that can be read replaces
// it.
TEST_P(AbreArchivo, ReplacesTheGlossaryOnlyWithAReadableFile) {
  anade("previo", "antes");
  const Abrir& fila = GetParam();
  guarda(ruta("g.def"), fila.bytes);
  switch (fila.dialogo) {
    case Dialogo::Archivo:
      abre(ruta("g.def"));
      break;
    case Dialogo::Carpeta:
      abre(dir.path());
      break;
    case Dialogo::NoExiste:
      abre(ruta("falta.def"));
      break;
    case Dialogo::Cancelado:
      abre(std::nullopt);
      break;
  }
  EXPECT_EQ(glosario(), fila.esperado);
  EXPECT_EQ(form.listaTerminos.listCount(), static_cast<int>(fila.esperado.size()));
  ASSERT_EQ(services.openDialogs.size(), 1);
  // The .def files stay the first, default choice, with the names saved without
  // extension; every file is still offered.
  EXPECT_TRUE(services.openDialogs[0].filter.startsWith("Archivos de definiciones (*.def)|*.def;*.|"));
  EXPECT_TRUE(services.openDialogs[0].filter.endsWith("|Todos los archivos (*)|*|"));
  // Next comes every format the program reads at once.
  EXPECT_EQ(services.openDialogs[0].filter.section(QLatin1Char('|'), 2, 3),
            "Todos los glosarios (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)|*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt");
  EXPECT_EQ(mensajes(), QStringList());
}

// An empty file replaces the glossary with nothing. A damaged last record is dropped and the
// records before it are kept. A missing name, a folder or a cancel keeps the old glossary, and
// none of them shows a message.
INSTANTIATE_TEST_SUITE_P(
    Editor, AbreArchivo,
    testing::Values(Abrir{"empty_file", "", Dialogo::Archivo, {}},
                    Abrir{"file_order_kept",
                          "\"zeta\",\"z\"\r\n\"alfa\",\"a\r\nb\"\r\n",
                          Dialogo::Archivo,
                          {{"zeta", "z"}, {"alfa", "a\r\nb"}}},
                    Abrir{"damaged_last_record", "\"uno\",\"1\"\r\n\"dos\"", Dialogo::Archivo, {{"uno", "1"}}},
                    Abrir{"name_that_does_not_exist", "", Dialogo::NoExiste, {{"previo", "antes"}}},
                    Abrir{"a_folder", "", Dialogo::Carpeta, {{"previo", "antes"}}},
                    Abrir{"cancelled", "", Dialogo::Cancelado, {{"previo", "antes"}}}),
    nombreDeFila<Abrir>);

// Opening reads one record more than adding allows: 1500 records give 1001 entries, indices 0 to
// 1000. Adding a term afterwards is refused.
TEST_F(Zuvovidodara, OpensTheFirst1001RecordsOfALongerFile) {
  abreGlosario(numerado(1500));
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), 1000);
  EXPECT_EQ(form.listaTerminos.listCount(), 1001);
  EXPECT_EQ(form.glosario.entradas()[0].termino, "t1");
  EXPECT_EQ(form.glosario.entradas()[1000].termino, "t1001");
  EXPECT_EQ(form.glosario.entradas()[1000].definicion, "d1001");

  tktest::type(form.cajaTermino, "nuevo");
  tktest::click(form.botonAnadir);
  EXPECT_EQ((static_cast<int>(form.glosario.entradas().size()) - 1), 1000);
  EXPECT_EQ(form.listaTerminos.listCount(), 1001);
}

// Opening clears both boxes and the selection left by the typed "ga".
TEST_F(Zuvovidodara, OpeningClearsTheBoxesAndFocusesTheTermBox) {
  anade("gato", "felino");
  tktest::type(form.cajaTermino, "ga");
  ASSERT_EQ(form.cajaDefinicion.text(), "felino");
  abreGlosario("\"perro\",\"can\"\r\n");
  EXPECT_EQ(form.cajaTermino.text(), "");
  EXPECT_EQ(form.cajaDefinicion.text(), "");
  EXPECT_EQ(seleccion(), std::nullopt);
  EXPECT_EQ(foco(), "cajaTermino");
}

// --- Window ------------------------------------------------------------------

struct Tamano {
  const char* nombre;
  double ancho, alto;
  double anchoEsperado, altoEsperado;
};
void PrintTo(const Tamano& fila, std::ostream* os) { *os << fila.nombre; }

class TamanoDeVentana : public Zuvovidodara, public testing::WithParamInterface<Tamano> {};

// Resizing clamps each side to the design size on its own and leaves smaller sides as asked.
TEST_P(TamanoDeVentana, NeverGrowsBeyondTheDesignSize) {
  const Tamano& fila = GetParam();
  form.resize(fila.ancho, fila.alto);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.clientWidth(), fila.anchoEsperado);
  EXPECT_EQ(form.clientHeight(), fila.altoEsperado);
}

// For example, 11000 x 6000 becomes 9975 x 3885, while 6000 x 4500 keeps its width of 6000 and
// only the height is clamped to 3885.
INSTANTIATE_TEST_SUITE_P(Editor, TamanoDeVentana,
                         testing::Values(Tamano{"wider_and_taller", 11000, 6000, 9975, 3885},
                                         Tamano{"wider", 11000, 3000, 9975, 3000},
                                         Tamano{"taller", 6000, 4500, 6000, 3885},
                                         Tamano{"smaller", 6000, 3000, 6000, 3000}),
                         nombreDeFila<Tamano>);

// The Salir button and the window's close box each end the program once, so two calls are counted
// in total.
TEST_F(Zuvovidodara, SalirAndTheCloseBoxEndTheProgram) {
  tktest::click(form.botonSalir);
  EXPECT_EQ(services.endProgramCalls, 1);
  tktest::closeWindow(form);
  EXPECT_EQ(services.endProgramCalls, 2);
}

// Under the web-page filter, the name "clase" gets ".html" and the entry is written as JSON. No
// glossary file is written, so the glossary stays marked unsaved.
TEST_F(Zuvovidodara, AWebPageForPupilsIsNoSavedCopyOfTheGlossary) {
  anade("gato", "felino");
  services.fileDialogFilters.push_back(zuvovidodara::modelo::FiltroPaginaWeb);
  graba(ruta("clase"));
  EXPECT_TRUE(contenido(ruta("clase.html")).contains(R"({"definicion":"felino","termino":"gato"})"));
  EXPECT_FALSE(QFileInfo::exists(ruta("clase")));
  EXPECT_TRUE(form.glosario.sinGrabar);
}

}  // namespace
}  // namespace zuvo
