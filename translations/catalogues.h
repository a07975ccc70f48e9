// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translations/language.h"

#include <QString>

class QCoreApplication;

namespace translations {

// The programs' texts and Qt's own dialogs in `language`. Spanish is the text in the
// code, so only Qt's own catalogue is loaded for it.
void installTranslations(QCoreApplication& app, Language language);

// The embedded catalogue of the programs' texts for a language, empty for Spanish.
QString catalogueFor(Language language);

// Every text accented and 40 % longer, for the layout test: what
// BRISOLL_PSEUDOLANGUAGE=1 installs in place of the Spanish.
QString pseudoLanguageCatalogue();

}  // namespace translations
