// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tk {

QString catalogueFor(Language language) {
  return language == Language::English ? QStringLiteral(":/i18n/brisoll_en.qm") : QString();
}

void installTranslations(QCoreApplication& app, Language language) {
  const QString ours = catalogueFor(language);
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

}  // namespace tk
