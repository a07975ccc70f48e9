// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/kvtml.h"
#include "paginaweb/glossary_page.h"
#include "translations/catalogues.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTranslator>

using namespace tk;

namespace {

// Installs a catalogue for one test and takes it away after, so that the other
// tests of the process keep the Spanish they assert.
class Catalogue {
 public:
  explicit Catalogue(Language language) {
    const QString file = catalogueFor(language);
    loaded_ = !file.isEmpty() && translator_.load(file) && QCoreApplication::installTranslator(&translator_);
  }
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

TEST(Translations, EnglishIsEmbeddedAndReachesTheLibrariesMessages) {
  Catalogue english(Language::English);
  ASSERT_TRUE(english.loaded());
  EXPECT_EQ(intercambio::leeKvtml("<nada/>").error, QStringLiteral("The file is not a KVTML vocabulary."));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 1), QStringLiteral("1 term"));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 3), QStringLiteral("3 terms"));
}

// A web page speaks the language of the program that writes it.
TEST(Translations, AWebPageWrittenInEnglishIsEnglish) {
  Catalogue english(Language::English);
  ASSERT_TRUE(english.loaded());
  const QByteArray pagina = paginaweb::escribePaginaDeGlosario(QStringLiteral("Rivers"), {});
  EXPECT_TRUE(pagina.contains("<html lang=\"en\">"));
  EXPECT_TRUE(pagina.contains(">Term:</label>"));
  EXPECT_TRUE(pagina.contains("' Test  Finished'"));
  EXPECT_FALSE(pagina.contains("Término"));
}

TEST(Translations, SpanishIsTheTextInTheCodeByteForByte) {
  EXPECT_TRUE(catalogueFor(Language::Spanish).isEmpty());
  EXPECT_EQ(intercambio::leeKvtml("<nada/>").error.toUtf8(), QByteArray("El archivo no es un vocabulario KVTML."));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 1).toUtf8(), QByteArray("1 términos"));
}

}  // namespace
