// SPDX-License-Identifier: GPL-3.0-or-later
// The delimited-text reader against RFC 4180's cases and the files spreadsheets and
// flash-card programs write; the writer's output reads back as the rows it was given.

#include "intercambio/delimited_text.h"

#include "nombre_de_fila.h"

#include <gtest/gtest.h>

using namespace intercambio;

namespace {

struct Caso {
  const char* nombre;
  const char* texto;
  char separador;
  bool comentarios;
  QList<QStringList> filas;
};

class LecturaDelimitada : public testing::TestWithParam<Caso> {};

// Each case must read with an empty error and give exactly the expected rows, so an extra empty
// row or a lost empty field fails the case.
TEST_P(LecturaDelimitada, DaLasFilas) {
  const Caso& caso = GetParam();
  const TextoDelimitado leido =
      leeTextoDelimitado(QString::fromUtf8(caso.texto), QLatin1Char(caso.separador), caso.comentarios);
  EXPECT_TRUE(leido.error.isEmpty()) << leido.error.toStdString();
  EXPECT_EQ(leido.filas, caso.filas);
}

// LF, CRLF and a lone CR each end a row, and so does the end of the text without a terminator.
// Blank lines give no row, so "a,\n\n,b\n\r\n" yields two rows, not four. A quote inside an
// unquoted field is plain data, and spaces around fields are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Csv, LecturaDelimitada,
    testing::Values(
        Caso{"LineasLF", "a,b\nc,d\n", ',', false, {{"a", "b"}, {"c", "d"}}},
        Caso{"LineasCRLFSinFinal", "a,b\r\nc,d", ',', false, {{"a", "b"}, {"c", "d"}}},
        Caso{"LineasCRSolas", "a,b\rc,d\r", ',', false, {{"a", "b"}, {"c", "d"}}},
        Caso{"ComasEntreComillas", "\"Madrid, capital\",\"España\"\n", ',', false, {{"Madrid, capital", "España"}}},
        Caso{"ComillasDobladas", "\"di \"\"hola\"\"\",x\n", ',', false, {{"di \"hola\"", "x"}}},
        Caso{"SaltoDeLineaDentro",
             "\"uno\r\ndos\",\"tres\nc\"\r\nz,w\r\n",
             ',',
             false,
             {{"uno\r\ndos", "tres\nc"}, {"z", "w"}}},
        Caso{"CamposVaciosYLineasEnBlanco", "a,\n\n,b\n\r\n", ',', false, {{"a", ""}, {"", "b"}}},
        Caso{"ComillasEnCampoSinComillas", "pie 5\" ,x\n", ',', false, {{"pie 5\" ", "x"}}},
        Caso{"EspaciosSeConservan", " a , b \n", ',', false, {{" a ", " b "}}},
        Caso{"TresColumnas", "a,b,c\n", ',', false, {{"a", "b", "c"}}}),
    nombreDeFila<Caso>);

// With a tab separator a comma is data. A '#' line is skipped only when the comments flag is on
// and the '#' opens the line outside quotes: "#uno" stays as data when the flag is off, when
// quoted, or when it sits inside a field.
INSTANTIATE_TEST_SUITE_P(
    Tabulado, LecturaDelimitada,
    testing::Values(Caso{"Tabuladores", "perro\tdog\ngato\tcat\n", '\t', false, {{"perro", "dog"}, {"gato", "cat"}}},
                    Caso{"ComaNoSepara", "a,b\tc\n", '\t', false, {{"a,b", "c"}}},
                    Caso{"AlmohadillaEsDato", "#uno\tdos\n", '\t', false, {{"#uno", "dos"}}},
                    Caso{"ComentariosDeTarjetas",
                         "#separator:tab\n#html:false\nfront\tback\n# otro\nx\ty\n",
                         '\t',
                         true,
                         {{"front", "back"}, {"x", "y"}}},
                    Caso{"AlmohadillaEntreComillas", "\"#uno\"\tdos\n", '\t', true, {{"#uno", "dos"}}},
                    Caso{"AlmohadillaDentroDeUnCampo", "do#\tre\n", '\t', true, {{"do#", "re"}}}),
    nombreDeFila<Caso>);

// A malformed input together with the fragment, such as "línea 2", that the error message must
// contain.
struct Roto {
  const char* nombre;
  const char* texto;
  const char* linea;
};

class TextoDelimitadoRoto : public testing::TestWithParam<Roto> {};

TEST_P(TextoDelimitadoRoto, DiceDondeYNoDaFilas) {
  const TextoDelimitado leido = leeTextoDelimitado(QString::fromUtf8(GetParam().texto), QLatin1Char(','), false);
  EXPECT_TRUE(leido.filas.isEmpty());
  EXPECT_TRUE(leido.error.contains(QString::fromUtf8(GetParam().linea))) << leido.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Csv, TextoDelimitadoRoto,
                         testing::Values(Roto{"ComillasSinCerrar", "a,b\nc,\"de\nf,g\n", "línea 2"},
                                         Roto{"TextoTrasLasComillas", "a,b\n\"c\"x,d\n", "línea 2"},
                                         Roto{"SoloUnaComilla", "\"", "línea 1"}),
                         nombreDeFila<Roto>);

// The rows cover a separator, a quote, a CRLF, a tab, a leading '#', edge spaces and an empty
// first field. Each must come back unchanged with either separator, even when the reader skips '#'
// lines.
TEST(EscrituraDelimitada, LoEscritoSeLeeIgual) {
  const QList<QStringList> filas = {{"simple", ""},
                                    {"con, coma", "con \"comillas\""},
                                    {"dos\r\nlíneas", "tab\there"},
                                    {"#almohadilla", " espacios "},
                                    {"", "sin término"}};
  for (const char separador : {',', '\t'}) {
    for (const bool comentarios : {false, true}) {
      // Every row ends with the given terminator, including the last one.
      const QString texto = escribeTextoDelimitado(filas, QLatin1Char(separador), QStringLiteral("\r\n"));
      const TextoDelimitado leido = leeTextoDelimitado(texto, QLatin1Char(separador), comentarios);
      EXPECT_TRUE(leido.error.isEmpty());
      EXPECT_EQ(leido.filas, filas) << texto.toStdString();
    }
  }
}

TEST(EscrituraDelimitada, SoloEntrecomillaLoQueLoNecesita) {
  // "b c" has only a space and stays bare, while "d,e" holds the separator and gets quoted.
  EXPECT_EQ(escribeTextoDelimitado({{"a", "b c"}, {"d,e", "f"}}, QLatin1Char(','), QStringLiteral("\r\n")),
            QStringLiteral("a,b c\r\n\"d,e\",f\r\n"));
}

}  // namespace
