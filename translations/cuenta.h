// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace translations {

// A count in the user's language. Spanish, the text in the code, keeps a source of
// its own for each form, both with %n: `uno` for 1, `varios` for any other number
// (0 included); another language's catalogue gives each source its numerus forms.
// Both sources are marked where they are written, with QT_TRANSLATE_N_NOOP.
QString cuenta(const char* contexto, int n, const char* uno, const char* varios);

}  // namespace translations
