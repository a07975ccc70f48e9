// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/windows1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace comun;

namespace {

QByteArray todosLosBytes() {
  QByteArray bytes(256, Qt::Uninitialized);
  for (int b = 0; b < 256; ++b) bytes[b] = char(b);
  return bytes;
}

// glibc's own CP1252 converter, as an independent reference; it rejects the
// five undefined bytes, hence the optional.
std::optional<char16_t> segunIconv(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1252");
  if (cd == iconv_t(-1)) return std::nullopt;
  char entrada = char(byte);
  unsigned char salida[4] = {};
  char* pe = &entrada;
  char* ps = reinterpret_cast<char*>(salida);
  size_t quedanE = 1;
  size_t quedanS = sizeof salida;
  const size_t r = iconv(cd, &pe, &quedanE, &ps, &quedanS);
  iconv_close(cd);
  if (r == size_t(-1) || sizeof salida - quedanS != 2) return std::nullopt;
  return char16_t(salida[0] | (salida[1] << 8));
}

}  // namespace

TEST(Windows1252, EveryByteSurvivesDecodeThenEncode) {
  const QByteArray bytes = todosLosBytes();
  const QString texto = desdeWindows1252(bytes);
  ASSERT_EQ(texto.size(), 256);
  EXPECT_EQ(aWindows1252(texto), bytes);
}

TEST(Windows1252, RandomBuffersSurviveDecodeThenEncode) {
  std::mt19937 azar(1252);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const int largo : {1, 7, 64, 1000, 100000}) {
    QByteArray bytes(largo, Qt::Uninitialized);
    for (char& c : bytes) c = char(byte(azar));
    SCOPED_TRACE(largo);
    const QString texto = desdeWindows1252(bytes);
    EXPECT_EQ(texto.size(), largo);
    EXPECT_EQ(aWindows1252(texto), bytes);
  }
}

TEST(Windows1252, DecodesLikeTheSystemConverter) {
  if (!segunIconv('A')) GTEST_SKIP() << "iconv has no WINDOWS-1252 converter here";
  const QString texto = desdeWindows1252(todosLosBytes());
  const std::vector<int> indefinidos = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const auto esperado = segunIconv(static_cast<unsigned char>(b));
    const bool indefinido = std::find(indefinidos.begin(), indefinidos.end(), b) != indefinidos.end();
    if (indefinido) {
      EXPECT_FALSE(esperado.has_value());
      EXPECT_EQ(texto[b].unicode(), b) << "undefined bytes keep their value";
    } else {
      ASSERT_TRUE(esperado.has_value());
      EXPECT_EQ(texto[b].unicode(), *esperado);
    }
  }
}

TEST(Windows1252, ACharacterPastLatin1GoesBothWaysWhereverItFallsInPlainText) {
  // The euro (0x80), a dash (0x96) and "Ÿ" (0x9F), at every place of a long line
  // of letters, accented ones (0xE9, 0xF1) among them.
  for (const auto& [byte, caracter] : {std::pair{'\x80', u'\u20AC'}, {'\x96', u'\u2013'}, {'\x9F', u'\u0178'}}) {
    for (int sitio = 0; sitio < 21; ++sitio) {
      SCOPED_TRACE(sitio);
      QByteArray bytes(
          "Monta\xf1"
          "a del caf\xe9, r\xedo");
      bytes[sitio] = byte;
      QString esperado = QString::fromLatin1(QByteArrayView(bytes));
      esperado[sitio] = QChar(caracter);
      EXPECT_EQ(desdeWindows1252(bytes), esperado);
      EXPECT_EQ(aWindows1252(esperado), bytes);
    }
  }
  // C1 controls among Latin-1 letters: the five the code page leaves undefined keep
  // their byte, the others have none.
  for (const auto& [control, byte] : {std::pair{u'\u0080', '?'}, {u'\u008D', '\x8D'}, {u'\u0095', '?'}}) {
    for (int sitio = 0; sitio < 21; ++sitio) {
      SCOPED_TRACE(sitio);
      QString texto = QStringLiteral("Montaña del café, río");
      texto[sitio] = QChar(control);
      QByteArray esperado(
          "Monta\xf1"
          "a del caf\xe9, r\xedo");
      esperado[sitio] = byte;
      EXPECT_EQ(aWindows1252(texto), esperado);
    }
  }
  // A character outside the code page, made of two UTF-16 units, one '?' wherever it falls.
  for (int sitio = 0; sitio < 40; ++sitio) {
    SCOPED_TRACE(sitio);
    QString texto(40, QLatin1Char('a'));
    texto.replace(sitio, 1, QStringLiteral("\U0001F30D"));
    QByteArray esperado(41, 'a');
    esperado.remove(sitio, 1);
    esperado[sitio] = '?';
    EXPECT_EQ(aWindows1252(texto), esperado);
  }
}

struct ParCodigo {
  const char* nombre;
  char16_t caracter;
  unsigned char byte;
};
void PrintTo(const ParCodigo& fila, std::ostream* os) { *os << fila.nombre; }

class Windows1252Par : public testing::TestWithParam<ParCodigo> {};

TEST_P(Windows1252Par, MapsBothWays) {
  const ParCodigo& par = GetParam();
  const QString texto(QChar(par.caracter));
  const QByteArray byte(1, char(par.byte));
  EXPECT_EQ(aWindows1252(texto), byte);
  EXPECT_EQ(desdeWindows1252(byte), texto);
}

INSTANTIATE_TEST_SUITE_P(
    Caracteres, Windows1252Par,
    testing::Values(ParCodigo{"nul", u'\0', 0x00}, ParCodigo{"letra", u'A', 0x41}, ParCodigo{"e_aguda", u'é', 0xE9},
                    ParCodigo{"a_aguda_mayuscula", u'Á', 0xC1}, ParCodigo{"enie", u'ñ', 0xF1},
                    ParCodigo{"enie_mayuscula", u'Ñ', 0xD1}, ParCodigo{"apertura_interrogacion", u'¿', 0xBF},
                    ParCodigo{"apertura_exclamacion", u'¡', 0xA1}, ParCodigo{"espacio_duro", u'\u00A0', 0xA0},
                    ParCodigo{"y_dieresis", u'ÿ', 0xFF}, ParCodigo{"euro", u'€', 0x80},
                    ParCodigo{"comilla_simple_izquierda", u'‘', 0x91}, ParCodigo{"comilla_simple_derecha", u'’', 0x92},
                    ParCodigo{"comilla_doble_izquierda", u'“', 0x93}, ParCodigo{"comilla_doble_derecha", u'”', 0x94},
                    ParCodigo{"guion_corto", u'–', 0x96}, ParCodigo{"guion_largo", u'—', 0x97},
                    ParCodigo{"puntos_suspensivos", u'…', 0x85}, ParCodigo{"vineta", u'•', 0x95},
                    ParCodigo{"marca_comercial", u'™', 0x99}, ParCodigo{"oe_mayuscula", u'Œ', 0x8C},
                    ParCodigo{"z_caron_mayuscula", u'Ž', 0x8E}, ParCodigo{"y_dieresis_mayuscula", u'Ÿ', 0x9F},
                    ParCodigo{"indefinido_81", u'\u0081', 0x81}, ParCodigo{"indefinido_8D", u'\u008D', 0x8D},
                    ParCodigo{"indefinido_8F", u'\u008F', 0x8F}, ParCodigo{"indefinido_90", u'\u0090', 0x90},
                    ParCodigo{"indefinido_9D", u'\u009D', 0x9D}),
    [](const testing::TestParamInfo<ParCodigo>& p) { return std::string(p.param.nombre); });

struct SinLugar {
  const char* nombre;
  QString texto;
  QByteArray esperado;
};
void PrintTo(const SinLugar& fila, std::ostream* os) { *os << fila.nombre; }

class Windows1252SinLugar : public testing::TestWithParam<SinLugar> {};

TEST_P(Windows1252SinLugar, BecomesQuestionMark) { EXPECT_EQ(aWindows1252(GetParam().texto), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Caracteres, Windows1252SinLugar,
                         testing::Values(SinLugar{"ideograma", QStringLiteral(u"日本"), "??"},
                                         SinLugar{"fuera_del_plano_basico", QStringLiteral(u"a😀b"), "a?b"},
                                         SinLugar{"sustituto_alto_suelto", QString(QChar(0xD83D)) + u'x', "?x"},
                                         SinLugar{"sustituto_bajo_suelto", u'x' + QString(QChar(0xDE00)), "x?"},
                                         SinLugar{"control_c1_ocupado_por_el_euro", QString(QChar(0x0080)), "?"},
                                         SinLugar{"control_c1_ocupado_por_una_comilla", QString(QChar(0x0093)), "?"},
                                         SinLugar{"a_macron", QStringLiteral(u"Ā"), "?"},
                                         SinLugar{"mezcla", QStringLiteral(u"Cádiz → “sur”"),
                                                  "C\xE1"
                                                  "diz ? \x93sur\x94"}),
                         [](const testing::TestParamInfo<SinLugar>& p) { return std::string(p.param.nombre); });

TEST(Windows1252, EmptyInput) {
  EXPECT_TRUE(desdeWindows1252(QByteArrayView()).isEmpty());
  EXPECT_TRUE(aWindows1252(QStringView()).isEmpty());
}

TEST(Windows1252, TheNearestSpellingChangesOnlyTheWordsThatNeedIt) {
  const struct {
    const char* texto;
    const char* fuera;  // the letters named, in order
    const char* escritura;
  } filas[] = {
      {"Łódź", "Ł ź", "Lodz"},
      {"Gdańsk", "ń", "Gdansk"},
      {"București", "ș", "Bucuresti"},
      {"İstanbul", "İ", "Istanbul"},
      {"Рим", "Р и м", "Rim"},
      {"Αθήνα", "Α θ ή ν α", "Athena"},
      {"Cádiz y Gdańsk", "ń", "Cádiz y Gdansk"},
      {"Cádiz", "", "Cádiz"},
      {"Œuvre “€”", "", "Œuvre “€”"},
      // A letter and its accent typed apart are one letter the file holds.
      {"Ca\u0301diz", "", "Cádiz"},
      {"a😀b", "😀", "ab"},
      {"😀", "😀", ""},
  };
  for (const auto& fila : filas) {
    const QString texto = QString::fromUtf8(fila.texto);
    EXPECT_EQ(letrasFueraDeWindows1252(texto).join(QLatin1Char(' ')), QString::fromUtf8(fila.fuera)) << fila.texto;
    const QString escritura = escrituraEnWindows1252(texto);
    EXPECT_EQ(escritura, QString::fromUtf8(fila.escritura)) << fila.texto;
    EXPECT_TRUE(cabeEnWindows1252(escritura)) << fila.texto;
  }
  EXPECT_TRUE(cabeEnWindows1252(u"?"));
  EXPECT_FALSE(cabeEnWindows1252(u"Ł"));
  EXPECT_FALSE(cabeEnWindows1252(QString(QChar(0xD83D))));
}
