// SPDX-License-Identifier: GPL-3.0-or-later
// A glossary through each format and back, the header line a spreadsheet may add,
// and the fitting of any text into what a .DEF file keeps.

#include "intercambio/glossary_formats.h"

#include "nombre_de_fila.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

using namespace intercambio;

namespace intercambio {
// These are defined inside namespace intercambio so that argument-dependent lookup finds them.
// EXPECT_EQ can then compare QList<Par> values, and gtest can print a differing entry.
bool operator==(const Par& a, const Par& b) { return a.termino == b.termino && a.definicion == b.definicion; }
void PrintTo(const Par& p, std::ostream* os) {
  *os << "{\"" << p.termino.toStdString() << "\", \"" << p.definicion.toStdString() << "\"}";
}
}  // namespace intercambio

namespace {

const Formato Externos[] = {Formato::Kvtml, Formato::Csv, Formato::Tabulado, Formato::TextoDeFichas};

TEST(FormatosDeGlosario, CadaFormatoDevuelveLoQueSeGrabo) {
  const QList<Par> variadas = {{"Madrid", "Capital de España"},
                               {"coma, y \"comillas\"", "dos\r\nlíneas\r\n"},
                               {"#etiqueta", "\tcon tabulador"},
                               {" espacio inicial", ""},
                               {"ünïcödé ő 日本", "😀"}};
  // First entries a reader could take for something else: a byte-order mark, a
  // header line.
  const QList<QList<Par>> glosarios = {variadas,
                                       {{"\xEF\xBB\xBFmarca al principio", "x"}, {"a", "b"}},
                                       {{"Término", "Definición"}, {"a", "b"}},
                                       {{"Front", "Back"}}};
  for (const QList<Par>& entradas : glosarios) {
    for (const Formato formato : Externos) {
      SCOPED_TRACE(extensionDe(formato).toStdString() + " " + entradas[0].termino.toStdString());
      // Each glossary is written in one format with title "t" and read back in the same format.
      const GlosarioLeido leido = leeGlosario(escribeGlosario(entradas, formato, QStringLiteral("t")), formato);
      EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
      EXPECT_EQ(leido.entradas, entradas);
      // Both counters must stay at zero, meaning no written entry was dropped or trimmed on the
      // way back.
      EXPECT_EQ(leido.sinTermino, 0);
      EXPECT_EQ(leido.conDatosDeMas, 0);
    }
  }
}

// One raw file with the entries expected from it and the two counts of rows the reader did not
// keep whole.
struct CasoDeFormato {
  const char* nombre;
  Formato formato;
  QByteArray datos;
  QList<Par> entradas;
  // Number of rows dropped because their term is empty or only spaces.
  int sinTermino;
  // Number of rows that held data beyond the term and its definition.
  int conDatosDeMas;
};

class LecturaDeGlosario : public testing::TestWithParam<CasoDeFormato> {};

TEST_P(LecturaDeGlosario, DaLasEntradasYCuentaLoQueDeja) {
  const CasoDeFormato& caso = GetParam();
  const GlosarioLeido leido = leeGlosario(caso.datos, caso.formato);
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.entradas, caso.entradas);
  EXPECT_EQ(leido.sinTermino, caso.sinTermino);
  EXPECT_EQ(leido.conDatosDeMas, caso.conDatosDeMas);
}

// In "ColumnasDeMas", "a\tb\tc" counts as extra data but "d\te\t" does not, because its third
// column is empty, so the count is 1. In "SinTerminoYFilasVacias", ",huerfana" and "  ,x" count as
// having no term, while the all-empty ",," is dropped without being counted, which gives 2. Bytes
// that are not valid UTF-8 are expected back as the Windows-1252 characters shown. A bare LF
// inside a field comes back as CRLF. In the KVTML case, the three-language entry counts as extra
// data and the entry holding only id 1 counts as lacking a term.
INSTANTIATE_TEST_SUITE_P(
    Formatos, LecturaDeGlosario,
    testing::Values(
        CasoDeFormato{"CsvConBomYCabecera",
                      Formato::Csv,
                      "\xEF\xBB\xBFT\xC3\xA9rmino,Definici\xC3\xB3n\r\nsol,estrella\r\n",
                      {{"sol", "estrella"}},
                      0,
                      0},
        CasoDeFormato{"CabeceraEnIngles", Formato::Csv, "Front,Back\nsun,star\n", {{"sun", "star"}}, 0, 0},
        CasoDeFormato{"SinCabecera", Formato::Csv, "perro,dog\n", {{"perro", "dog"}}, 0, 0},
        CasoDeFormato{"CabeceraSoloEnLaPrimeraFila",
                      Formato::Csv,
                      "a,b\nTermino,Definicion\n",
                      {{"a", "b"}, {"Termino", "Definicion"}},
                      0,
                      0},
        CasoDeFormato{"SaltosLFComoCRLF", Formato::Csv, "\"uno\ndos\",x\n", {{"uno\r\ndos", "x"}}, 0, 0},
        CasoDeFormato{"UnaColumna", Formato::Tabulado, "solo\n", {{"solo", ""}}, 0, 0},
        CasoDeFormato{"ColumnasDeMas", Formato::Tabulado, "a\tb\tc\nd\te\t\n", {{"a", "b"}, {"d", "e"}}, 0, 1},
        CasoDeFormato{"SinTerminoYFilasVacias", Formato::Csv, ",huerfana\n,,\n  ,x\nok,1\n", {{"ok", "1"}}, 2, 0},
        CasoDeFormato{"Windows1252SiNoEsUtf8", Formato::Csv, "espa\xF1ol,\x80\n", {{"español", "€"}}, 0, 0},
        CasoDeFormato{"TarjetasDeAnki",
                      Formato::TextoDeFichas,
                      "#separator:tab\n#html:false\n#columns:Front\tBack\nhola\thello\n",
                      {{"hola", "hello"}},
                      0,
                      0},
        CasoDeFormato{"KvtmlDeTresIdiomas",
                      Formato::Kvtml,
                      "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>a</text></translation>"
                      "<translation id=\"1\"><text>b</text></translation><translation id=\"2\"><text>c</text>"
                      "</translation></entry><entry><translation id=\"1\"><text>sin</text></translation></entry>"
                      "</entries></kvtml>",
                      {{"a", "b"}},
                      1,
                      1}),
    nombreDeFila<CasoDeFormato>);

TEST(FormatosDeGlosario, UnArchivoRotoDaUnErrorYNingunaEntrada) {
  // Each input has an unclosed or misplaced quote, or a KVTML document cut short. Every one must
  // give a non-empty error and no entries at all.
  const std::pair<Formato, QByteArray> rotos[] = {{Formato::Csv, "a,\"b\nc,d\n"},
                                                  {Formato::Tabulado, "\"a\"b\tc\n"},
                                                  {Formato::TextoDeFichas, "#x\n\"sin cerrar\tb\n"},
                                                  {Formato::Kvtml, "<kvtml version=\"2.0\"><entries>"}};
  for (const auto& [formato, datos] : rotos) {
    const GlosarioLeido leido = leeGlosario(datos, formato);
    EXPECT_FALSE(leido.error.isEmpty()) << datos.toStdString();
    EXPECT_TRUE(leido.entradas.isEmpty());
  }
}

TEST(FormatosDeGlosario, ElTextoUtf16SeLeePorSuMarcaDeOrden) {
  for (const Formato formato : {Formato::Csv, Formato::Tabulado, Formato::TextoDeFichas}) {
    // Csv uses a comma, while the tab-separated formats get a tab in its place.
    const QString texto = QStringLiteral("Árbol,Planta leñosa €\nÉter,Ñandú\n")
                              .replace(QLatin1Char(','), formato == Formato::Csv ? u',' : u'\t');
    for (const bool alReves : {false, true}) {
      SCOPED_TRACE(alReves ? "UTF-16BE" : "UTF-16LE");
      // The mark is FE FF for big-endian and FF FE for little-endian. A reader can only tell the
      // two apart by this mark.
      QByteArray datos = alReves ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
      for (const QChar c : texto) {
        // Each UTF-16 code unit is split into a high and a low byte. For 'Á', U+00C1, alto is 0x00
        // and bajo is 0xC1, so little-endian writes C1 00 and big-endian writes 00 C1. Every
        // character here fits in one unit.
        const char alto = char(c.unicode() >> 8), bajo = char(c.unicode() & 0xFF);
        datos += alReves ? alto : bajo;
        datos += alReves ? bajo : alto;
      }
      const GlosarioLeido leido = leeGlosario(datos, formato);
      EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
      EXPECT_EQ(leido.entradas, QList<Par>({{QStringLiteral("Árbol"), QStringLiteral("Planta leñosa €")},
                                            {QStringLiteral("Éter"), QStringLiteral("Ñandú")}}));
    }
  }
}

// The extension is matched without regard to case, and only the last path component counts.
// "carpeta.csv/glosario" and a name with no extension both fall to Definiciones.
TEST(FormatosDeGlosario, LaExtensionDiceElFormato) {
  EXPECT_EQ(formatoDeArchivo("/a/b.KVTML"), Formato::Kvtml);
  EXPECT_EQ(formatoDeArchivo("lista.Csv"), Formato::Csv);
  EXPECT_EQ(formatoDeArchivo("x.tsv"), Formato::Tabulado);
  EXPECT_EQ(formatoDeArchivo("x.tab"), Formato::Tabulado);
  EXPECT_EQ(formatoDeArchivo("anki.txt"), Formato::TextoDeFichas);
  EXPECT_EQ(formatoDeArchivo("mapa.DEF"), Formato::Definiciones);
  EXPECT_EQ(formatoDeArchivo("sin_extension"), Formato::Definiciones);
  EXPECT_EQ(formatoDeArchivo("carpeta.csv/glosario"), Formato::Definiciones);
}

// Text that Windows-1252 can already hold comes back unchanged. Other characters are replaced by
// the equivalents shown, and anything without one, such as the emoji or a lone surrogate, becomes
// '?'.
TEST(FormatosDeGlosario, AjusteAWindows1252) {
  const struct {
    QString texto;
    QString ajustado;
    bool cambiado;
  } casos[] = {
      {QStringLiteral("Año «€» ¿ß?"), QStringLiteral("Año «€» ¿ß?"), false},
      {QStringLiteral("Łódź ő ā"), QStringLiteral("Lódz o a"), true},
      {QStringLiteral("Москва, Жук"), QStringLiteral("Moskva, Žuk"), true},
      {QStringLiteral("Αθήνα"), QStringLiteral("Athena"), true},
      {QStringLiteral("ﬁn ²"), QStringLiteral("fin ²"), true},
      {QStringLiteral("日本 😀!"), QStringLiteral("rìben ?!"), true},
      {QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("?x"), true},
  };
  for (const auto& caso : casos) {
    // The flag starts as the opposite of the expected value, so the test fails unless
    // ajustaAWindows1252 writes it in both directions.
    bool cambiado = !caso.cambiado;
    EXPECT_EQ(ajustaAWindows1252(caso.texto, cambiado), caso.ajustado) << caso.texto.toStdString();
    EXPECT_EQ(cambiado, caso.cambiado) << caso.texto.toStdString();
  }
}

// What a .DEF file cannot hold is named once each, composed first, the double
// quote with it; fitted, the text holds none of it.
TEST(FormatosDeGlosario, LoQueUnDefNoAdmite) {
  // textos holds the input texts, fuera the characters expected to be reported as unsupported, and
  // primeroAjustado the expected fitted form of the first text.
  const struct {
    QStringList textos;
    QStringList fuera;
    QString primeroAjustado;
  } casos[] = {
      {{QStringLiteral("Año «€» ¿ß? Œ"), QStringLiteral("")}, {}, QStringLiteral("Año «€» ¿ß? Œ")},
      {{QStringLiteral("e\u0301"), QStringLiteral("x")}, {}, QStringLiteral("é")},
      {{QStringLiteral("кот \"кіт\""), QStringLiteral("кит")},
       {QStringLiteral("к"), QStringLiteral("о"), QStringLiteral("т"), QStringLiteral("\""), QStringLiteral("і"),
        QStringLiteral("и")},
       QStringLiteral("kot 'kít'")},
      {{QStringLiteral("😀")}, {QStringLiteral("😀")}, QStringLiteral("?")},
      // Longer than the sixteen units read at a time, and all Latin-1 but one.
      {{QStringLiteral("Una definición más larga con \"comillas\"")},
       {QStringLiteral("\"")},
       QStringLiteral("Una definición más larga con 'comillas'")},
      {{QStringLiteral("Latin-1 entero salvo un control C1: \u0085")},
       {QStringLiteral("\u0085")},
       QStringLiteral("Latin-1 entero salvo un control C1: ?")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.textos.join('|').toStdString());
    // The report covers all texts of the case, but only textos[0] is fitted and compared.
    EXPECT_EQ(caracteresFueraDeDef(caso.textos), caso.fuera);
    const QString ajustado = ajustaADef(caso.textos[0]);
    EXPECT_EQ(ajustado, caso.primeroAjustado);
    // Whatever the fitting produces must itself report nothing, so a fitted text can always be
    // written to a .DEF file.
    EXPECT_EQ(caracteresFueraDeDef({ajustado}), QStringList());
  }
}

// UTF-16 with its mark or without it reads the same; UTF-32 and other NULs are
// refused with a reason, never read as entries full of NULs.
TEST(FormatosDeGlosario, CodificacionesConCeros) {
  const QString texto = QStringLiteral("sol,зоря\r\nmar,θάλασσα\r\n");
  // Encodes the text in the given encoding, with a byte-order mark when marca is set. It also
  // serves for UTF-8 and UTF-32.
  const auto utf16 = [&](QStringConverter::Encoding codificacion, bool marca) {
    QStringEncoder codificador(codificacion, marca ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return QByteArray(codificador(texto));
  };
  const QList<Par> esperado = {{"sol", QStringLiteral("зоря")}, {"mar", QStringLiteral("θάλασσα")}};
  // Each encoding, with or without its mark, must give the same two entries.
  for (const auto codificacion : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf8}) {
    for (const bool marca : {true, false}) {
      SCOPED_TRACE(std::to_string(int(codificacion)) + (marca ? " with its mark" : " without a mark"));
      const GlosarioLeido leido = leeGlosario(utf16(codificacion, marca), Formato::Csv);
      EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
      EXPECT_EQ(leido.entradas, esperado);
    }
  }
  const struct {
    const char* nombre;
    QByteArray datos;
    const char* causa;
  } rechazados[] = {
      {"utf32_with_its_mark", utf16(QStringConverter::Utf32LE, true), "UTF-32"},
      {"utf32_big_endian", utf16(QStringConverter::Utf32BE, true), "UTF-32"},
      {"utf32_without_a_mark", utf16(QStringConverter::Utf32LE, false), "UTF-32"},
      {"nuls_here_and_there", QByteArray("a\0\0b,c\0d\0\0\0e\r\n", 14), "bytes nulos"},
  };
  for (const auto& caso : rechazados) {
    SCOPED_TRACE(caso.nombre);
    for (const Formato formato : {Formato::Csv, Formato::Tabulado, Formato::TextoDeFichas}) {
      const GlosarioLeido leido = leeGlosario(caso.datos, formato);
      // The error must name the cause, "UTF-32" or "bytes nulos", and the same refusal applies in
      // all three text formats.
      EXPECT_TRUE(leido.error.contains(QLatin1String(caso.causa))) << leido.error.toStdString();
      EXPECT_TRUE(leido.entradas.isEmpty());
    }
  }
}

}  // namespace
