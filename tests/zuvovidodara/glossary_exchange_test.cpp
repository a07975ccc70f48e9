// SPDX-License-Identifier: GPL-3.0-or-later
// "Abrir Archivo" and "Grabar en Archivo" with the other programs' formats: chosen
// by the dialog's filter or the file's extension, told once what did not fit, and
// a broken file changes nothing.

#include "intercambio/glossary_formats.h"
#include "zuvovidodara_fixture.h"

#include <sys/stat.h>

using namespace comun;

namespace zuvo {

namespace {

// The filters' places in the dialogs; the save dialog has one for flash cards and
// none for plain tab-separated text.
// Saving offers a web page for pupils just before every file.
enum Filtro { Definiciones = 0, Kvtml = 1, Csv = 2, Tarjetas = 3, TodosAlGrabar = 5 };
// Opening offers every glossary the program reads just after the first.
enum FiltroAlAbrir { Glosarios = 1, KvtmlAlAbrir = 2, CsvAlAbrir = 3, Tabulado = 4, TarjetasAlAbrir = 5, Todos = 6 };

// Adds to the shared fixture the step that every test here needs first: queueing the filter index
// that the file dialog will report, so that each open or save runs under a chosen filter.
class Intercambio : public Zuvovidodara {
 protected:
  // Writes the raw bytes into the fixture's folder, queues the filter, then opens. The filter has
  // to be queued before abre runs, because abre is where the dialog is asked.
  void abreConFiltro(const QString& nombre, const QByteArray& bytes, int filtro) {
    guarda(ruta(nombre), bytes);
    services.fileDialogFilters.push_back(filtro);
    abre(ruta(nombre));
  }

  // This is the saving counterpart, so nothing is written beforehand. The file that results may
  // carry an extension that the typed name lacked, so callers check the path with the extension
  // the filter adds.
  void grabaConFiltro(const QString& nombre, int filtro) {
    services.fileDialogFilters.push_back(filtro);
    graba(ruta(nombre));
  }
};

// One row of the table below: a name for the generated test, the file name whose extension may
// decide the format, and the filter index (Definiciones is 0 in both dialogs). It also holds the
// bytes on disk and the entries they must give.
struct Apertura {
  std::string nombre;
  QString archivo;
  int filtro;
  QByteArray bytes;
  Fichas esperado;
};

class AbreOtrosFormatos : public Intercambio, public testing::WithParamInterface<Apertura> {};

// A good file in any supported format opens without a message box. The entries equal the row's,
// the list has one row per entry, and focus is left in the term box.
TEST_P(AbreOtrosFormatos, LeeLasEntradasSinAvisar) {
  const Apertura& fila = GetParam();
  abreConFiltro(fila.archivo, fila.bytes, fila.filtro);
  EXPECT_EQ(mensajes(), QStringList());
  EXPECT_EQ(glosario(), fila.esperado);
  EXPECT_EQ(form.listaTerminos.listCount(), static_cast<int>(fila.esperado.size()));
  EXPECT_EQ(foco(), "cajaTermino");
}

// Worked rows: a quoted line break inside a .DEF field survives as CRLF, and lista.CSV's two lines
// give one entry, so its first line is taken as a header. A #separator: line gives no flash-card
// entry, and a bare LF inside a quoted tab-separated field comes back as CRLF. Under the
// all-glossaries filter, a .txt is read as flash cards while a .def keeps its quoted comma.
INSTANTIATE_TEST_SUITE_P(
    Intercambio, AbreOtrosFormatos,
    testing::Values(
        Apertura{"definitions_filter_whatever_the_name",
                 "notas.txt",
                 Definiciones,
                 "\"sol\",\"estrella\"\r\n\"mar\",\"agua\r\nsalada\"\r\n",
                 {{"sol", "estrella"}, {"mar", "agua\r\nsalada"}}},
        Apertura{"csv_by_extension",
                 "lista.CSV",
                 Todos,
                 "T\xC3\xA9rmino,Definici\xC3\xB3n\r\nsol,estrella\r\n",
                 {{"sol", "estrella"}}},
        Apertura{"kvtml_by_filter",
                 "vocabulario.xml",
                 KvtmlAlAbrir,
                 "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>ni\xC3\xB1o</text></translation>"
                 "<translation id=\"1\"><text>child</text></translation></entry></entries></kvtml>",
                 {{"niño", "child"}}},
        Apertura{"flash_cards_by_extension", "mazo.txt", Todos, "#separator:tab\nuno\tone\n", {{"uno", "one"}}},
        Apertura{"tab_separated_by_filter", "datos", Tabulado, "a\t\"b\nc\"\n", {{"a", "b\r\nc"}}},
        // Another program's extension wins over the filter; .def, .txt and bare names keep the filter's rule.
        Apertura{"kvtml_typed_under_the_definitions_filter",
                 "vocabulario.kvtml",
                 Definiciones,
                 "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>sol</text></translation>"
                 "<translation id=\"1\"><text>sun</text></translation></entry></entries></kvtml>",
                 {{"sol", "sun"}}},
        Apertura{"csv_typed_under_the_definitions_filter",
                 "lista.Csv",
                 Definiciones,
                 "ni\xC3\xB1o,child\r\n",
                 {{"niño", "child"}}},
        Apertura{"tab_typed_under_the_flash_card_filter", "datos.tab", TarjetasAlAbrir, "a\tb\n", {{"a", "b"}}},
        Apertura{"bare_name_under_the_definitions_filter",
                 "Relieve",
                 Definiciones,
                 "\"sol\",\"estrella\"\r\n",
                 {{"sol", "estrella"}}},
        Apertura{"def_under_every_glossary", "notas.def", Glosarios, "\"sol\",\"a,b\"\r\n", {{"sol", "a,b"}}},
        Apertura{"flash_cards_under_every_glossary", "mazo.txt", Glosarios, "uno\tone\n", {{"uno", "one"}}}),
    nombreDeFila<Apertura>);

// A file that fails to parse must leave the glossary and its list as they were. Two broken files
// in a row show that each failure is told once and that nothing from the first is left for the
// second.
TEST_F(Intercambio, UnArchivoRotoAvisaYNoCambiaNada) {
  anade("gato", "felino");
  abreConFiltro("roto.csv", "uno,\"dos\ntres,cuatro\n", Todos);
  abreConFiltro("roto.kvtml", "<kvtml version=\"2.0\"><entries>", KvtmlAlAbrir);
  ASSERT_EQ(mensajes().size(), 2);
  EXPECT_TRUE(mensajes()[0].startsWith("No se ha abierto el glosario.")) << mensajes()[0].toStdString();
  EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8("línea 1")));
  EXPECT_TRUE(mensajes()[1].startsWith("No se ha abierto el glosario."));
  EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}}));
  EXPECT_EQ(lista(), QStringList({"gato"}));
}

// Two kinds of loss in one file are gathered into a single message. What is kept keeps its text:
// doubled quotes become one quote, and the multibyte letters of the definition come through.
TEST_F(Intercambio, LoQueNoCabeSeDiceUnaVezYLasLetrasSeQuedan) {
  QByteArray csv = "\"con \"\"comillas\"\"\",\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n,sin t\xC3\xA9rmino\r\n";
  // Rows 2 to 1500 add 1499 entries. With the quoted first entry that makes 1500 with a term,
  // since the empty-term row is dropped. The limit of 1001 therefore keeps the first entry plus
  // rows 2 to 1001 and leaves 499.
  for (int i = 2; i <= 1500; ++i) csv += QByteArray::number(i) + ",d\r\n";
  abreConFiltro("grande.csv", csv, CsvAlAbrir);
  ASSERT_EQ(mensajes().size(), 1);
  const QString aviso = mensajes()[0];
  EXPECT_TRUE(aviso.contains("1001 entradas: las 499 siguientes no se han abierto")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QString::fromUtf8("Una entrada sin término no se ha abierto")));
  EXPECT_FALSE(aviso.contains(QString::fromUtf8(".DEF"))) << aviso.toStdString();
  ASSERT_EQ(form.glosario.entradas().size(), 1001);
  EXPECT_EQ(glosario().front(), FichaDef({"con \"comillas\"", QString::fromUtf8("Łódź")}));
  EXPECT_EQ(glosario().back(), FichaDef({"1001", "d"}));
}

// This list is global because a Qt message handler is a plain function pointer and cannot capture
// a test's local list.
QStringList avisosDeQt;
void guardaAviso(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (tipo != QtDebugMsg) avisosDeQt << texto;
}

// Dropping 499 rows must leave Qt silent. Any non-debug message Qt logs during the open is
// collected and fails the test, while the count still reaches the user's message.
TEST_F(Intercambio, LasFilasQueNoCabenSeCuentanSinAvisosDeQt) {
  QByteArray csv;
  for (int i = 1; i <= 1500; ++i) csv += QByteArray::number(i) + ",d\r\n";
  avisosDeQt.clear();
  // The handler is installed only around the open and restored right after it, so the rest of the
  // process keeps the previous handler.
  const QtMessageHandler anterior = qInstallMessageHandler(guardaAviso);
  abreConFiltro("grande.csv", csv, CsvAlAbrir);
  qInstallMessageHandler(anterior);
  EXPECT_EQ(avisosDeQt, QStringList());
  ASSERT_EQ(mensajes().size(), 1);
  EXPECT_TRUE(mensajes()[0].contains("las 499 siguientes no se han abierto")) << mensajes()[0].toStdString();
}

// A term and a definition of 3,000,000 characters each are cut to different limits: 32767 for the
// term and 1,000,000 for the definition. The entry is kept and the cut is told once. The rows
// around it open whole, including corto,largo, which is not taken as a header.
TEST_F(Intercambio, UnCampoEnormeSeRecortaYSeDice) {
  const QByteArray enorme(3 * 1000 * 1000, 'x');
  abreConFiltro("enorme.csv", "corto,largo\r\n" + enorme + "," + enorme + "\r\nsol,estrella\r\n", CsvAlAbrir);
  ASSERT_EQ(mensajes().size(), 1);
  EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8("Una entrada tenía un texto demasiado largo: se ha recortado.")))
      << mensajes()[0].toStdString();
  ASSERT_EQ(form.glosario.entradas().size(), 3);
  EXPECT_EQ(form.glosario.entradas()[0].definicion, "largo");
  EXPECT_EQ(form.glosario.entradas()[1].termino, QString(32767, QLatin1Char('x')));
  EXPECT_EQ(form.glosario.entradas()[1].definicion, QString(1000000, QLatin1Char('x')));
  EXPECT_EQ(form.glosario.entradas()[2].termino, "sol");
}

// Special files are refused before any reader touches them, since /dev/zero never ends and opening
// a FIFO for reading waits for a writer. Each one gets a single message naming the cause, and the
// glossary stays as it was.
TEST_F(Intercambio, LoQueNoEsUnArchivoCorrienteSeDiceYNoSeLee) {
  anade("gato", "felino");
  const QString tuberia = ruta("tuberia.csv");
  // The FIFO has a .csv name, so the extension alone would pick the CSV reader. Mode 0600 gives
  // the owner read and write, and failing to create it stops the test.
  ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
  struct Caso {
    QString nombre;
    int filtro;
    const char* causa;
  };
  // Each special file is tried under a format filter and under the .DEF filter, so both routes
  // must check the file's kind. The folder case is the fixture's own folder, reached through an
  // empty name.
  const Caso casos[] = {
      {QStringLiteral("/dev/zero"), Todos, "no es un archivo corriente"},
      {QStringLiteral("/dev/zero"), Definiciones, "no es un archivo corriente"},
      {tuberia, CsvAlAbrir, "no es un archivo corriente"},
      {tuberia, Definiciones, "no es un archivo corriente"},
      {ruta(""), KvtmlAlAbrir, "es una carpeta"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre.toStdString());
    // Cleared for each case so that the size check counts only this open's message.
    services.messageBoxes.clear();
    services.fileDialogFilters.push_back(caso.filtro);
    abre(caso.nombre);
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].contains(QLatin1String(caso.causa))) << mensajes()[0].toStdString();
    EXPECT_EQ(glosario(), Fichas({{"gato", "felino"}}));
  }
}

// Under each format filter a bare name gets that format's extension, a name that already has one
// keeps it, and under all files the typed .tsv decides. Reopening each file after New proves the
// comma, accent and line break come back unchanged.
TEST_F(Intercambio, GrabaEnElFormatoDelFiltroYLeAnadeSuExtension) {
  anade("perro", "can");
  anade("coma, y tilde", "dos\nlíneas");
  const Fichas esperado = glosario();
  const struct {
    const char* nombre;
    int filtro;
    const char* grabado;
  } casos[] = {{"voc", Kvtml, "voc.kvtml"},
               {"hoja", Csv, "hoja.csv"},
               {"mazo", Tarjetas, "mazo.txt"},
               {"todos.tsv", TodosAlGrabar, "todos.tsv"},
               {"otro.kvtml", Kvtml, "otro.kvtml"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    grabaConFiltro(caso.nombre, caso.filtro);
    ASSERT_TRUE(QFile::exists(ruta(caso.grabado)));
    // None of these files may be in .DEF form, whose lines begin with the quoted term.
    EXPECT_FALSE(contenido(ruta(caso.grabado)).startsWith("\"perro\""));
    // New empties the glossary, so the comparison after reopening sees only what the file held.
    tktest::click(form.botonNuevo);
    services.fileDialogFilters.push_back(Todos);
    abre(ruta(caso.grabado));
    EXPECT_EQ(glosario(), esperado);
  }
  EXPECT_EQ(mensajes(), QStringList());
  // The CSV gets a byte order mark, a header line and CRLF endings. The field with a comma is
  // quoted, and the stored line break inside the definition is written as CRLF within quotes.
  EXPECT_EQ(contenido(ruta("hoja.csv")), QByteArray("\xEF\xBB\xBFT\xC3\xA9rmino,Definici\xC3\xB3n\r\nperro,"
                                                    "can\r\n\"coma, y tilde\",\"dos\r\nl\xC3\xADneas\"\r\n"));
}

// Another program's extension says the format whatever the filter; a .def, .txt or
// bare name under the .DEF filter is a .DEF file under the name as typed.
TEST_F(Intercambio, ElNombreDiceElFormatoYSinExtensionMandaElFiltro) {
  anade("perro", "can");
  // Each file is written under the name exactly as typed, with no extension added. The CSV gets a
  // byte order mark and a header. The .tsv gets a header and LF endings but no byte order mark,
  // even under the flash-card filter. The .DEF files are written as quoted pairs ending in CRLF.
  const struct {
    const char* nombre;
    int filtro;
    QByteArray contenido;
  } casos[] = {
      {"notas.csv", Definiciones, "\xEF\xBB\xBFT\xC3\xA9rmino,Definici\xC3\xB3n\r\nperro,can\r\n"},
      {"notas.tsv", Tarjetas, "T\xC3\xA9rmino\tDefinici\xC3\xB3n\nperro\tcan\n"},
      {"sin_extension", Definiciones, "\"perro\",\"can\"\r\n"},
      {"notas.txt", Definiciones, "\"perro\",\"can\"\r\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    grabaConFiltro(caso.nombre, caso.filtro);
    EXPECT_EQ(contenido(ruta(caso.nombre)), caso.contenido);
  }
  // A .kvtml name under the .DEF filter is written as KVTML, and when opened again under that same
  // filter it is still read as KVTML.
  grabaConFiltro("voc.kvtml", Definiciones);
  EXPECT_TRUE(contenido(ruta("voc.kvtml")).contains("<kvtml version=\"2.0\">"));
  tktest::click(form.botonNuevo);
  services.fileDialogFilters.push_back(Definiciones);
  abre(ruta("voc.kvtml"));
  EXPECT_EQ(glosario(), Fichas({{"perro", "can"}}));
}

}  // namespace

}  // namespace zuvo
