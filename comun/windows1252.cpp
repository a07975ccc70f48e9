// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/windows1252.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace comun {

namespace {

// Bytes 0x80..0x9F; every other byte maps to the code point of the same value.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> construyeTabla() {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = (b >= 0x80 && b < 0xA0) ? kAlto[b - 0x80] : char16_t(b);
  return t;
}

constexpr std::array<char16_t, 256> kTabla = construyeTabla();

constexpr char kSustituto = '?';

char codifica(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (int i = 0; i < 32; ++i) {
    if (kAlto[i] == u) return char(0x80 + i);
  }
  return kSustituto;
}

// Whether any of eight bytes lies from 0x80 to 0x9F: its top three bits are 100,
// which leaves a zero byte here.
bool hayControlC1(std::uint64_t ocho) {
  constexpr std::uint64_t Unos = 0x0101010101010101;
  constexpr std::uint64_t Altos = 0x8080808080808080;
  const std::uint64_t marcas = (ocho & 0xE0E0E0E0E0E0E0E0) ^ Altos;
  return ((marcas - Unos) & ~marcas & Altos) != 0;
}

}  // namespace

QString desdeWindows1252(QByteArrayView bytes) {
  // Every byte outside 0x80..0x9F is the Latin-1 character of its value, which Qt
  // widens many at a time; the table mends the few others, found eight at a time.
  QString texto = QString::fromLatin1(bytes);
  const qsizetype n = bytes.size();
  if (n == 0) return texto;
  const auto* origen = reinterpret_cast<const std::uint8_t*>(bytes.data());
  auto* destino = reinterpret_cast<char16_t*>(texto.data());
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t ocho = 0;
    std::memcpy(&ocho, origen + i, sizeof ocho);
    if (!hayControlC1(ocho)) continue;
    for (qsizetype k = i; k < i + 8; ++k) destino[k] = kTabla[origen[k]];
  }
  for (; i < n; ++i) destino[i] = kTabla[origen[i]];
  return texto;
}

QByteArray aWindows1252(QStringView text) {
  QByteArray bytes;
  anadeEnWindows1252(bytes, text);
  return bytes;
}

void anadeEnWindows1252(QByteArray& bytes, QStringView text) {
  const qsizetype n = text.size();
  const qsizetype inicio = bytes.size();
  if (QtPrivate::isLatin1(text)) {
    // Nearly every text: Qt narrows it many characters at a time, and only the C1
    // controls, found eight bytes at a time, need the table.
    bytes.append(text.toLatin1());
    auto* escritos = reinterpret_cast<std::uint8_t*>(bytes.data() + inicio);
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t ocho = 0;
      std::memcpy(&ocho, escritos + i, sizeof ocho);
      if (!hayControlC1(ocho)) continue;
      for (qsizetype k = i; k < i + 8; ++k) escritos[k] = std::uint8_t(codifica(escritos[k]));
    }
    for (; i < n; ++i) escritos[i] = std::uint8_t(codifica(escritos[i]));
    return;
  }
  // One byte at most for each UTF-16 unit.
  bytes.resize(inicio + n);
  const char16_t* origen = text.utf16();
  char* destino = bytes.data() + inicio;
  qsizetype j = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = origen[i];
    if (u < 0x80) {
      destino[j++] = char(u);
      continue;
    }
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(origen[i + 1])) {
      destino[j++] = kSustituto;
      ++i;
      continue;
    }
    destino[j++] = codifica(u);
  }
  bytes.truncate(inicio + j);
}

bool cabeEnWindows1252(QStringView text) {
  for (const QChar c : text)
    if (codifica(c.unicode()) == kSustituto && c != QLatin1Char(kSustituto)) return false;
  return true;
}

QStringList letrasFueraDeWindows1252(const QString& text) {
  QStringList fuera;
  const QString compuesto = text.normalized(QString::NormalizationForm_C);
  for (qsizetype i = 0; i < compuesto.size();) {
    const qsizetype largo =
        compuesto[i].isHighSurrogate() && i + 1 < compuesto.size() && compuesto[i + 1].isLowSurrogate() ? 2 : 1;
    const QString letra = compuesto.mid(i, largo);
    i += largo;
    if (!cabeEnWindows1252(letra) && !fuera.contains(letra)) fuera.append(letra);
  }
  return fuera;
}

namespace {

bool esDePalabra(char32_t c) {
  const QChar::Category categoria = QChar::category(c);
  return QChar::isLetterOrNumber(c) || categoria == QChar::Mark_NonSpacing ||
         categoria == QChar::Mark_SpacingCombining || categoria == QChar::Mark_Enclosing;
}

// Building a transliterator from its rules takes long; one is not to be shared
// between threads.
const icu::Transliterator* transliterador(const char* reglas) {
  UErrorCode estado = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> hecho(icu::Transliterator::createInstance(reglas, UTRANS_FORWARD, estado));
  return U_SUCCESS(estado) ? hecho.release() : nullptr;
}

QString translitera(const icu::Transliterator* latin, const QString& texto) {
  if (!latin) return {};
  icu::UnicodeString u(reinterpret_cast<const UChar*>(texto.utf16()), static_cast<int32_t>(texto.size()));
  latin->transliterate(u);
  return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}

}  // namespace

QString enLetrasLatinas(const QString& text, bool conMarcas) {
  thread_local const std::unique_ptr<const icu::Transliterator> conSusMarcas(transliterador("Any-Latin"));
  thread_local const std::unique_ptr<const icu::Transliterator> sinMarcas(transliterador("Any-Latin; Latin-ASCII"));
  if (conMarcas) {
    QString latino = translitera(conSusMarcas.get(), text);
    if (cabeEnWindows1252(latino)) return latino;
  }
  QString resultado;
  for (const QChar c : translitera(sinMarcas.get(), text))
    if (!c.isSurrogate() && cabeEnWindows1252(QStringView(&c, 1))) resultado += c;
  return resultado;
}

QString escrituraEnWindows1252(const QString& text) {
  QString compuesto = text.normalized(QString::NormalizationForm_C);
  if (cabeEnWindows1252(compuesto)) return compuesto;
  QString resultado;
  const QList<uint> puntos = compuesto.toUcs4();
  for (qsizetype i = 0; i < puntos.size();) {
    qsizetype fin = i + 1;
    if (esDePalabra(puntos[i]))
      while (fin < puntos.size() && esDePalabra(puntos[fin])) ++fin;
    const QString trozo = QString::fromUcs4(reinterpret_cast<const char32_t*>(puntos.constData() + i), fin - i);
    // A word is spelt in one way: half-transliterated ("Lódz") reads as neither.
    resultado += cabeEnWindows1252(trozo) ? trozo : enLetrasLatinas(trozo, false);
    i = fin;
  }
  return resultado;
}

}  // namespace comun
