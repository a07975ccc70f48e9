// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

QString catalogueFor(Language language) {
  return language == Language::English ? QStringLiteral(":/i18n/brisoll_en.qm") : QString();
}

QString pseudoLanguageCatalogue() { return QStringLiteral(":/i18n/brisoll_eo.qm"); }

void installTranslations(QCoreApplication& app, Language language) {
  // The layout test's longer texts stand in for any language's, over the Spanish.
  const QString ours = qEnvironmentVariableIsSet("BRISOLL_PSEUDOLANGUAGE") && language == Language::Spanish
                           ? pseudoLanguageCatalogue()
                           : catalogueFor(language);
  if (!ours.isEmpty()) {
    auto* translator = new QTranslator(&app);
    if (translator->load(ours)) QCoreApplication::installTranslator(translator);
  }
  // Qt's texts are English in its code, so only Spanish needs its catalogue.
  if (language == Language::Spanish) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(translator);
  }
}

}  // namespace translations
