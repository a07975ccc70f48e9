// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/kvtml.h"
#include "paginaweb/glossary_page.h"
#include "translations/catalogues.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTranslator>

using namespace translations;

namespace {

// Installs a catalogue for one test and takes it away after, so that the other
// tests of the process keep the Spanish they assert.
class Catalogue {
 public:
  // catalogueFor gives an empty name for a language with no catalogue, and the && chain then skips
  // the load and the install, so loaded_ stays false. loaded_ is true only when the file loads and
  // the application accepts the translator.
  explicit Catalogue(Language language) {
    const QString file = catalogueFor(language);
    loaded_ = !file.isEmpty() && translator_.load(file) && QCoreApplication::installTranslator(&translator_);
  }
  // Removing runs whether or not the install succeeded, so later tests in the same process see the
  // Spanish source text again.
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

// The catalogue reaches text translated inside other libraries, and it picks the plural by the
// count: 1 gives "1 term" and 3 gives "3 terms".
TEST(Translations, EnglishIsEmbeddedAndReachesTheLibrariesMessages) {
  Catalogue english(Language::English);
  ASSERT_TRUE(english.loaded());
  EXPECT_EQ(intercambio::leeKvtml("<nada/>").error, QStringLiteral("The file is not a KVTML vocabulary."));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 1), QStringLiteral("1 term"));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 3), QStringLiteral("3 terms"));
}

// The pseudo-language keeps what the code fills in and lengthens the rest.
TEST(Translations, ThePseudoLanguageIsLongerAndKeepsPlaceHolders) {
  // Queried directly and never installed, so this translator changes no other test's text.
  QTranslator pseudo;
  ASSERT_TRUE(pseudo.load(pseudoLanguageCatalogue()));
  struct Row {
    const char* context;
    const char* text;
  };
  const Row rows[] = {
      {"intercambio", "El archivo .zip está dañado."},
      {"intercambio", "No se ha podido desempaquetar «%1»: %2."},
      {"paginaweb", "Estos resultados son de otra lección, o de esta con otros puntos:\n%1"},
      {"comun", "Test  Finalizado"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const QString source = QString::fromUtf8(row.text);
    const QString texto = pseudo.translate(row.context, row.text);
    // Integer arithmetic gives the lower bound: a 28-character source must become at least 28 * 14
    // / 10 = 39 characters.
    EXPECT_GE(texto.size(), source.size() * 14 / 10);
    EXPECT_NE(texto, source);
    for (const QString& kept : {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("\n")})
      EXPECT_EQ(texto.count(kept), source.count(kept));
  }
  // Plural entries keep the %n that QCoreApplication::translate fills with the count, and keep it
  // exactly once.
  EXPECT_EQ(pseudo.translate("hojas", "%n términos", nullptr, 2).count(QStringLiteral("%n")), 1);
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

// With no catalogue installed, translate returns the source untouched, with no plural handling
// either, so a count of 1 still reads "1 términos".
TEST(Translations, SpanishIsTheTextInTheCodeByteForByte) {
  EXPECT_TRUE(catalogueFor(Language::Spanish).isEmpty());
  EXPECT_EQ(intercambio::leeKvtml("<nada/>").error.toUtf8(), QByteArray("El archivo no es un vocabulario KVTML."));
  EXPECT_EQ(QCoreApplication::translate("hojas", "%n términos", nullptr, 1).toUtf8(), QByteArray("1 términos"));
}

}  // namespace
