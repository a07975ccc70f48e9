// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/preferencias.h"
#include "brisoll/puntos/navegacion.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_bienvenida.h"
#include "translations/catalogues.h"
#include "ventana_principal_fixture.h"

#include <QTranslator>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

// The main window built in Spanish and in English: the catalogue reaches every kind
// of text the window shows, and what it stores stays Spanish either way.
class Idioma : public VentanaPrincipalTest, public ::testing::WithParamInterface<translations::Language> {
 protected:
  // Runs the base fixture's setup first, then installs the catalogue for this instance's language.
  // When catalogueFor gives an empty name, no translator is installed and every text stays as the
  // source writes it.
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    const QString catalogue = translations::catalogueFor(GetParam());
    if (!catalogue.isEmpty()) {
      // An ASSERT here ends the test if the catalogue cannot be loaded or installed, so a missing
      // catalogue fails the English run instead of quietly checking the Spanish texts again.
      ASSERT_TRUE(translator.load(catalogue));
      ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
  }
  // The base teardown runs while the translator is still installed. For the Spanish instance
  // nothing was installed, so removeTranslator just returns false and changes nothing.
  void TearDown() override {
    VentanaPrincipalTest::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  bool english() const { return GetParam() == translations::Language::English; }
  // Picks the expected text for this instance's language. Callers pass UTF-8 literals such as
  // "Añadir", so each result goes through QString::fromUtf8 before it is compared.
  const char* either(const char* espanol, const char* ingles) const { return english() ? ingles : espanol; }

  // The translator is a member so that it lives as long as the fixture. installTranslator keeps
  // only a pointer to it and does not take ownership.
  QTranslator translator;
};

TEST_P(Idioma, CaptionsTipsAndPlacesFollowTheLanguage) {
  VentanaPrincipal& f = start();
  struct Row {
    QString shown;
    const char* espanol;
    const char* ingles;
  };
  // Each row pairs a text read from the running window with its two expected forms. The
  // LugarAproximado rows check that computed place descriptions go through the catalogue just as
  // captions and tooltips do.
  const Row rows[] = {
      {f.edicion.botonAnadir.caption(), "Añadir", "Add"},
      {f.edicion.botonGrabarPuntos.caption(), "Grabar Archivo .PTS", "Save .PTS File"},
      {f.botonMandos.caption(), "Ocultar Mandos", "Hide Controls"},
      {f.edicion.rotuloNombre.caption(), "Nombre del Punto:", "Point Name:"},
      {f.rotulosTest[2].caption(), "Porcentaje Aciertos", "Percent Right"},
      {f.zoom.botonVerEntera.caption(), "Entera", "Fit"},
      {f.leccion.exportarLeccion.caption(), "Exportar Lección", "Export Lesson"},
      {f.modos.opcionesModo[1].caption(), "Mapa mudo", "Blank map"},
      {f.botonTest.toolTip(), "Realiza un test con los puntos memorizados.", "Take a test on the points learnt."},
      {LugarAproximado({10, 10}, {300, 300}), "arriba a la izquierda", "top left"},
      {LugarAproximado({290, 150}, {300, 300}), "a la derecha", "on the right"},
  };
  // EXPECT rather than ASSERT, so every mismatching row is reported in a single run.
  for (const Row& row : rows) EXPECT_EQ(row.shown, QString::fromUtf8(either(row.espanol, row.ingles)));
}

TEST_P(Idioma, TheBannerAndMessagesFollowTheLanguage) {
  VentanaPrincipal& f = start();
  // A name starting with '*' is what the banner treats as a link to a text file. Its caption is
  // then checked in both languages.
  tktest::type(f.edicion.cajaNombre, QStringLiteral("*rios.txt"));
  EXPECT_EQ(f.cartel.caption(), QString::fromUtf8(either("Enlace a archivo de texto", "Link to a text file")));
  // Clearing the name and then clicking the add button raises the missing-name error. The message
  // is recorded in services.messageBoxes rather than shown.
  f.edicion.cajaNombre.setText(QString());
  tktest::click(f.edicion.botonAnadir);
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(
      services.messageBoxes[0].text,
      QString::fromUtf8(either("Es necesario escribir el nombre del punto primero.", "Type the point's name first.")));
  // The title is expected to be "Error" whatever the language.
  EXPECT_EQ(services.messageBoxes[0].title, QStringLiteral("Error"));
}

// The way of asking is remembered by its Spanish name, which the history also keeps:
// an English caption must not change what is written.
TEST_P(Idioma, TheChosenWayOfAskingIsStoredInSpanish) {
  VentanaPrincipal& f = start();
  // The second option is the blank-map way of asking. Selecting it writes the "ModoTest"
  // preference, which must hold the Spanish name even under the English catalogue.
  f.modos.opcionesModo[1].setValue(true);
  EXPECT_EQ(preferencias().value(QStringLiteral("ModoTest")).toString(), QStringLiteral("Mapa mudo"));
}

// The welcome picture has its words drawn in: each language shows its own drawing.
TEST_P(Idioma, TheWelcomePictureIsDrawnInTheLanguage) {
  // Both drawings are read from the resources and checked directly, so the window comparison
  // further down has a meaningful reference.
  const QImage espanol(QStringLiteral(":/assets/bienvenida.gif"));
  const QImage ingles(QStringLiteral(":/assets/bienvenida_en.gif"));
  ASSERT_FALSE(espanol.isNull());
  ASSERT_FALSE(ingles.isNull());
  ASSERT_EQ(ingles.size(), espanol.size()) << "the same layout, in English words";
  // Both images are converted to RGB32 so that pixels are compared, whatever indexed format the
  // GIF decoder produced.
  ASSERT_NE(ingles.convertToFormat(QImage::Format_RGB32), espanol.convertToFormat(QImage::Format_RGB32));
  VentanaPrincipal& f = start({1024, 768}, false);
  EXPECT_EQ(f.bienvenida.imagen.picture().convertToFormat(QImage::Format_RGB32),
            (english() ? ingles : espanol).convertToFormat(QImage::Format_RGB32));
}

// Names the two instances "Spanish" and "English", so a failing case reads as
// SpanishAndEnglish/Idioma.<test>/English.
INSTANTIATE_TEST_SUITE_P(SpanishAndEnglish, Idioma,
                         ::testing::Values(translations::Language::Spanish, translations::Language::English),
                         [](const ::testing::TestParamInfo<translations::Language>& fila) {
                           return fila.param == translations::Language::English ? "English" : "Spanish";
                         });

// The layout check's pseudo-language has no drawing of its own: the Spanish one stays.
TEST(WelcomePicture, ACatalogueWithoutItsOwnDrawingKeepsTheSpanishOne) {
  // A plain TEST with no fixture, so the pseudo-language translator is installed and removed by
  // hand.
  QTranslator pseudo;
  ASSERT_TRUE(pseudo.load(translations::pseudoLanguageCatalogue()));
  ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
  // Texto::tr applied to the resource path is how a catalogue names its own drawing. The pseudo
  // catalogue is expected to map it to a different name.
  const QString named = brisoll::Texto::tr(":/assets/bienvenida.gif");
  const VentanaBienvenida ventana;
  // The translator is removed right after the window is built and before any expectation. The
  // other tests therefore never see the pseudo catalogue, even when a check below fails.
  QCoreApplication::removeTranslator(&pseudo);
  EXPECT_NE(named, QStringLiteral(":/assets/bienvenida.gif")) << "the catalogue names a drawing it does not have";
  // Although the catalogue names another drawing, the window still shows the Spanish picture pixel
  // for pixel.
  EXPECT_EQ(ventana.imagen.picture().convertToFormat(QImage::Format_RGB32),
            QImage(QStringLiteral(":/assets/bienvenida.gif")).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
