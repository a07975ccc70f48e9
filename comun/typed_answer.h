// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one comparison of a typed answer with the name or term asked, in both programs
// and on the web page: what a pupil types on any keyboard counts when it is the same
// word.

#include <QString>

namespace comun {

// The form in which answers are compared: without spaces at the ends, with full case
// folding ("Straße" and "STRASSE" meet), and without the accents of Latin, Greek and
// Cyrillic letters (strokes and the dotless i included). Marks on the letters of
// other scripts are letters themselves and stay: Hindi "कल" is not "कुल".
QString formaComparable(const QString& texto);

// An answer is right when it is not empty and has the comparable form of the name asked.
bool respuestaEscritaCorrecta(const QString& preguntado, const QString& escrito);

}  // namespace comun
