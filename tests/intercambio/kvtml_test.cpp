// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML files as Parley and KWordQuiz write them, and the broken ones a user may
// meet; what the writer produces reads back as it was.

#include "intercambio/kvtml.h"

#include "nombre_de_fila.h"

#include <gtest/gtest.h>

using namespace intercambio;

namespace {

// Wraps the given identifiers and entries in a complete KVTML 2.0 document, with an XML
// declaration, a DOCTYPE, a title and an empty lessons element.
QByteArray documento(const QByteArray& identificadores, const QByteArray& entradas) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
         "<kvtml version=\"2.0\"><information><title>t</title></information>\n<identifiers>" +
         identificadores + "</identifiers>\n<entries>" + entradas + "</entries><lessons/></kvtml>\n";
}

// Declares three languages with ids 0, 1 and 2; only id 0 has a locale.
const QByteArray TresIdiomas =
    "<identifier id=\"0\"><name>Español</name><locale>es</locale></identifier>"
    "<identifier id=\"1\"><name>English</name></identifier>"
    "<identifier id=\"2\"><name>Deutsch</name></identifier>";

struct CasoKvtml {
  const char* nombre;
  QByteArray datos;
  // Expected rows, one QStringList per entry.
  QList<QStringList> entradas;
  // Number of entries that held text in a language beyond the two that become the row's sides; it
  // defaults to 0.
  int conOtrosIdiomas = 0;
};

class LecturaKvtml : public testing::TestWithParam<CasoKvtml> {};

TEST_P(LecturaKvtml, DaLasEntradas) {
  const VocabularioKvtml leido = leeKvtml(GetParam().datos);
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.entradas, GetParam().entradas);
  EXPECT_EQ(leido.conOtrosIdiomas, GetParam().conOtrosIdiomas);
}

// "TresIdiomas" drops the German text and counts that entry once. An entry holding only an
// undeclared third language still gives an empty row {"", ""} and is counted. Columns follow the
// order of the header's identifiers, not their ids, so "sun" comes first. Entities and CDATA are
// decoded, while comment and conjugation text never replace the entry's own text. With a single
// declared language, its comment becomes the definition. Version 1 files use <o> for the first
// side and <t> for the rest, so a second <t> counts as another language.
INSTANTIATE_TEST_SUITE_P(
    Kvtml, LecturaKvtml,
    testing::Values(
        CasoKvtml{"TresIdiomas",
                  documento(TresIdiomas,
                            "<entry id=\"0\"><translation id=\"0\"><text>perro</text></translation>"
                            "<translation id=\"1\"><text>dog</text></translation>"
                            "<translation id=\"2\"><text>Hund</text></translation></entry>"),
                  {{"perro", "dog"}},
                  1},
        CasoKvtml{"TraduccionesVaciasOAusentes",
                  documento(TresIdiomas,
                            "<entry id=\"0\"><translation id=\"0\"><text>gato</text></translation>"
                            "<translation id=\"1\"><text/></translation></entry>"
                            "<entry id=\"1\"><translation id=\"2\"><text>Maus</text></translation></entry>"),
                  {{"gato", ""}, {"", ""}},
                  1},
        CasoKvtml{"OrdenDeLosIdentificadores",
                  documento("<identifier id=\"1\"><name>en</name></identifier><identifier id=\"0\"><name>es</name>"
                            "</identifier>",
                            "<entry id=\"0\"><translation id=\"0\"><text>sol</text></translation>"
                            "<translation id=\"1\"><text>sun</text></translation></entry>"),
                  {{"sun", "sol"}}},
        CasoKvtml{"EntidadesYCdata",
                  documento(TresIdiomas.left(TresIdiomas.indexOf("<identifier id=\"2\"")),
                            "<entry id=\"0\"><translation id=\"0\"><text>R&amp;D &lt;I+D&gt; &#233;</text>"
                            "</translation><translation id=\"1\"><text><![CDATA[a <b> & c]]></text></translation>"
                            "</entry>"),
                  {{"R&D <I+D> é", "a <b> & c"}}},
        CasoKvtml{"SaltosDeLineaComoCRLF",
                  documento("<identifier id=\"0\"/><identifier id=\"1\"/>",
                            "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                            "<translation id=\"1\"><text>uno\ndos</text></translation></entry>"),
                  {{"a", "uno\r\ndos"}}},
        CasoKvtml{"ComentariosYConjugacionesNoSonElTexto",
                  documento("<identifier id=\"0\"/><identifier id=\"1\"/>",
                            "<entry id=\"0\"><translation id=\"0\"><comment>nota</comment><text>ir</text>"
                            "<conjugation><tense>pres</tense><singular><firstperson><text>voy</text>"
                            "</firstperson></singular></conjugation></translation>"
                            "<translation id=\"1\"><text>to go</text></translation></entry>"),
                  {{"ir", "to go"}}},
        CasoKvtml{"UnIdiomaSinNombrarEnLaCabeceraEsUnLado",
                  documento("<identifier id=\"0\"/>",
                            "<entry id=\"0\"><translation id=\"0\"><text>uno</text></translation>"
                            "<translation id=\"7\"><text>one</text></translation>"
                            "<translation id=\"8\"><text>eins</text></translation></entry>"),
                  {{"uno", "one"}},
                  1},
        CasoKvtml{"UnSoloIdiomaDaElComentarioComoDefinicion",
                  documento("<identifier id=\"0\"><locale>el</locale></identifier>",
                            "<entry id=\"0\"><translation id=\"0\"><text>\xce\xb1\xcf\x81\xce\xba\xce\xbf\xcf\x8d"
                            "\xce\xb4\xce\xb1</text><comment>\xce\x96\xcf\x8e\xce\xbf</comment></translation></entry>"
                            "<entry id=\"1\"><translation id=\"0\"><text>x</text></translation></entry>"),
                  {{QStringLiteral("αρκούδα"), QStringLiteral("Ζώο")}, {"x", ""}}},
        CasoKvtml{"VersionUno",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml encoding=\"UTF-8\">"
                  "<e><o>bj\xc3\xb8rn</o><t>oso</t><t>bear</t></e>\n<e>\n\t<o>mus</o>\n\t<t></t>\n</e></kvtml>",
                  {{QStringLiteral("bjørn"), "oso"}, {"mus", ""}},
                  1},
        CasoKvtml{"SinEntradas", documento(TresIdiomas, ""), {}}),
    nombreDeFila<CasoKvtml>);

class KvtmlRoto : public testing::TestWithParam<CasoKvtml> {};

// Every broken document must give a non-empty error and no entries.
TEST_P(KvtmlRoto, DaUnErrorYNingunaEntrada) {
  const VocabularioKvtml leido = leeKvtml(GetParam().datos);
  EXPECT_FALSE(leido.error.isEmpty());
  EXPECT_TRUE(leido.entradas.isEmpty());
}

const QByteArray UnaEntrada = "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation></entry>";

// The cases are: empty input, non-XML text, a different root, version 3.0, a document with its
// last ten bytes cut off (losing the closing root tag), an undeclared entity such as &nbsp;, and
// content after the root.
INSTANTIATE_TEST_SUITE_P(
    Kvtml, KvtmlRoto,
    testing::Values(CasoKvtml{"Vacio", "", {}}, CasoKvtml{"NoEsXml", "perro,dog\n", {}},
                    CasoKvtml{"OtraRaiz", "<?xml version=\"1.0\"?><html><body/></html>", {}},
                    CasoKvtml{"VersionTres", "<kvtml version=\"3.0\"><e><o>a</o><t>b</t></e></kvtml>", {}},
                    CasoKvtml{"SinCerrar", documento(TresIdiomas, UnaEntrada).chopped(10), {}},
                    CasoKvtml{"EntidadSinDeclarar",
                              "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>&nbsp;</text>"
                              "</translation></entry></entries></kvtml>",
                              {}},
                    CasoKvtml{"BasuraTrasLaRaiz", documento(TresIdiomas, UnaEntrada) + "<otra/>", {}}),
    nombreDeFila<CasoKvtml>);

// A reader that recursed once per element would need 100000 stack frames here. The test requires
// no error and the innermost "x" as the text.
TEST(KvtmlHostil, UnTextoAnidadoMilesDeNivelesSeLeeSinRecursion) {
  const int niveles = 100000;
  const QByteArray anidado = QByteArray("<b>").repeated(niveles) + "x" + QByteArray("</b>").repeated(niveles);
  const VocabularioKvtml leido =
      leeKvtml(documento("<identifier id=\"0\"/>",
                         "<entry id=\"0\"><translation id=\"0\"><text>" + anidado + "</text></translation></entry>"));
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  ASSERT_EQ(leido.entradas.size(), 1);
  EXPECT_EQ(leido.entradas[0].value(0), "x");
}

// Each entry in a language of its own: a column per language in every entry
// grows with the square of the entries (a 645 KB file took 800 MB).
TEST(KvtmlHostil, UnIdiomaNuevoEnCadaEntradaNoAnadeColumnas) {
  // Each entry uses a new translation id and the header declares none, so 3000 languages are
  // counted. Id 0 and id 1 take the two columns: entry 0 gives {"t0", ""} and entry 1 gives {"",
  // "t1"}. The other 2998 entries each count under conOtrosIdiomas.
  const int entradas = 3000;
  QByteArray cuerpo;
  for (int i = 0; i < entradas; ++i)
    cuerpo += "<entry><translation id=\"" + QByteArray::number(i) + "\"><text>t" + QByteArray::number(i) +
              "</text></translation></entry>";
  const VocabularioKvtml leido = leeKvtml(documento({}, cuerpo));
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.idiomas, entradas);
  ASSERT_EQ(leido.entradas.size(), entradas);
  EXPECT_EQ(leido.entradas[0], (QStringList{"t0", ""}));
  EXPECT_EQ(leido.entradas[1], (QStringList{"", "t1"}));
  for (const QStringList& entrada : leido.entradas) ASSERT_EQ(entrada.size(), 2);
  EXPECT_EQ(leido.conOtrosIdiomas, entradas - 2);
}

// 5000 languages are declared, yet every row stays two columns wide. Entry 0 fills the first side,
// and the 2000 entries after it fill the second.
TEST(KvtmlHostil, MilesDeIdiomasEnLaCabeceraNoSeGuardanEnCadaEntrada) {
  QByteArray identificadores;
  for (int i = 0; i < 5000; ++i) identificadores += "<identifier id=\"" + QByteArray::number(i) + "\"/>";
  const QByteArray entradas =
      "<entry><translation id=\"0\"><text>a</text></translation></entry>" +
      QByteArray("<entry><translation id=\"1\"><text>b</text></translation></entry>").repeated(2000);
  const VocabularioKvtml leido = leeKvtml(documento(identificadores, entradas));
  EXPECT_EQ(leido.idiomas, 5000);
  ASSERT_EQ(leido.entradas.size(), 2001);
  EXPECT_EQ(leido.entradas[0], (QStringList{"a", ""}));
  EXPECT_EQ(leido.entradas[2000], (QStringList{"", "b"}));
}

// Each input fails at a different point: a document cut short, mismatched tags and content after
// the root. The message must start with the Spanish prefix and its line number and contain none of
// the parser's English phrases.
TEST(KvtmlHostil, LosErroresDeXmlSeDicenEnEspanol) {
  for (const QByteArray& datos : {QByteArray("<kvtml version=\"2.0\"><entries>"), QByteArray("<kvtml><a></b></kvtml>"),
                                  documento(TresIdiomas, UnaEntrada) + "<otra/>"}) {
    const QString error = leeKvtml(datos).error;
    EXPECT_TRUE(error.startsWith(QStringLiteral("El archivo no es XML válido (línea "))) << error.toStdString();
    for (const char* ingles : {"Premature", "Expected", "Extra content", "end of document", "tag"})
      EXPECT_FALSE(error.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << error.toStdString();
  }
}

TEST(EscrituraKvtml, LoEscritoSeLeeIgual) {
  // The entries include XML specials, a CDATA terminator, a CRLF, empty sides, edge spaces and
  // characters beyond the BMP, and all must come back unchanged.
  const QList<QStringList> entradas = {{"perro", "dog"},
                                       {"R&D <x>", "\"comillas\" 'y' ]]> fin"},
                                       {"dos\r\nlíneas", ""},
                                       {"", "sin término"},
                                       {"  espacios  ", "日本語 😀"}};
  const VocabularioKvtml leido = leeKvtml(escribeKvtml(QStringLiteral("Lección"), {"es", "en"}, entradas));
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.idiomas, 2);
  EXPECT_EQ(leido.entradas, entradas);
}

TEST(EscrituraKvtml, LosCaracteresQueXmlNoAdmiteSonEspacios) {
  // U+0001 and U+001F cannot appear in XML 1.0, so the writer turns each into a space and the file
  // still parses.
  const VocabularioKvtml leido = leeKvtml(escribeKvtml(QStringLiteral("t"), {"a", "b"}, {{"a\x01z", "b\x1f"}}));
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.entradas, (QList<QStringList>{{"a z", "b "}}));
}

// The writer places the entries in a lesson container that refers to each one by an empty entry
// element carrying its id.
TEST(EscrituraKvtml, CadaEntradaEstaEnLaLeccion) {
  const QByteArray datos = escribeKvtml(QStringLiteral("Capitales"), {"a", "b"}, {{"x", "y"}, {"z", "w"}});
  EXPECT_TRUE(datos.contains("<container>"));
  EXPECT_TRUE(datos.contains("<entry id=\"1\"/>"));
  EXPECT_TRUE(datos.contains("<kvtml version=\"2.0\">"));
}

}  // namespace
