// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace comun {

// Definitions files hold one byte per character in Windows-1252.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls with the same value, so any byte sequence survives
// a decode/encode round trip unchanged.

QString desdeWindows1252(QByteArrayView bytes);

// Characters the code page cannot hold become '?': one per QChar, and one for a
// whole surrogate pair.
QByteArray aWindows1252(QStringView text);
// The same, appended to `destino`: a file is encoded straight into its buffer.
void anadeEnWindows1252(QByteArray& destino, QStringView text);

// Whether the code page holds every character of the text, as it stands.
bool cabeEnWindows1252(QStringView text);

// The characters of the text the code page cannot hold, each once, in the order
// they first appear (a letter and its separate accent as one when they compose).
QStringList letrasFueraDeWindows1252(const QString& text);

// The nearest spelling the code page can hold: each word with a character it
// cannot hold is transliterated whole into plain Latin letters ("Łódź" becomes
// "Lodz", "Рим" "Rim"), and every other word is left as it is ("Cádiz"). What has
// no such spelling is left out, so the result may be empty.
QString escrituraEnWindows1252(const QString& text);

// Text of any alphabet in the Latin letters the code page holds: keeping the
// marks it can hold ("Ж" is "Ž") when `conMarcas` and the whole of it fits,
// otherwise plain ("Łódź" is "Lodz", "θ" "th"). What has no such spelling is
// left out.
QString enLetrasLatinas(const QString& text, bool conMarcas);

}  // namespace comun
