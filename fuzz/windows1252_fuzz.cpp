// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 conversion both ways over arbitrary bytes and arbitrary text.

#include "comun/windows1252.h"
#include "fuzz/fuzz_targets.h"

#include <QSet>
#include <QString>
#include <cstring>

using namespace comun;

namespace {

// The characters a file can hold: what the 256 bytes read as.
const QSet<QChar>& readableCharacters() {
  static const QSet<QChar> characters = [] {
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    QSet<QChar> set;
    for (QChar c : desdeWindows1252(all)) set.insert(c);
    return set;
  }();
  return characters;
}

}  // namespace

int fuzzWindows1252(const uint8_t* bytes, size_t size) {
  const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));

  // Any byte read from a file is written back as the same byte: one character each.
  const QString decoded = desdeWindows1252(data);
  FUZZ_CHECK(decoded.size() == data.size());
  FUZZ_CHECK(aWindows1252(decoded) == data);

  // Any text typed (the same bytes taken as UTF-16): a character the code page holds
  // is written as the byte that reads back as it; any other becomes one '?', a whole
  // surrogate pair included.
  QString text(qsizetype(size / 2), Qt::Uninitialized);
  std::memcpy(text.data(), bytes, size_t(text.size()) * 2);
  const QString back = desdeWindows1252(aWindows1252(text));
  qsizetype i = 0, j = 0;
  while (i < text.size() && j < back.size()) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const QChar expected = !pair && readableCharacters().contains(text[i]) ? text[i] : QLatin1Char('?');
    FUZZ_CHECK(back[j] == expected);
    i += pair ? 2 : 1;
    ++j;
  }
  FUZZ_CHECK(i == text.size() && j == back.size());
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzWindows1252)
