// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the programs' windows fits its control in Spanish, English and
// the pseudo-language. The windows are laid out in fixed twips, so a longer text is
// cut, not given room. Windows of folders not yet translated are only reported.

#include "brisoll/ventana_principal.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"
#include "translations/catalogues.h"
#include "zuvovidodara/ventana_glosario.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <iostream>
#include <memory>

using namespace tk;

namespace {

// Room a control's frame or indicator takes beside its text, in pixels.
constexpr int ButtonMargin = 8;
constexpr int IndicatorRoom = 22;

// "objectName: «caption» needs N px, has M" for each caption wider than its control.
QStringList cutCaptions(const QWidget& window) {
  QStringList cut;
  const auto check = [&](const QWidget& w, const QString& caption, int reserved) {
    const QFontMetrics metrics(w.font());
    int needed = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
      needed = std::max(needed, metrics.horizontalAdvance(line));
    needed += reserved;
    if (needed > w.width())
      cut << QStringLiteral("%1: «%2» needs %3 px, has %4").arg(w.objectName(), caption).arg(needed).arg(w.width());
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
    check(*label, label->text(), 0);
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    const bool indicator = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
    check(*button, QString(button->text()).remove(QLatin1Char('&')), indicator ? IndicatorRoom : ButtonMargin);
  }
  return cut;
}

// The check itself: a caption is cut when its text and its control's frame or
// indicator are wider than the control; a label needs only its text.
TEST(CutCaptions, FindsEachCaptionWiderThanItsControl) {
  QWidget ventana;
  const QFontMetrics metrics(ventana.font());
  const QString texto = QStringLiteral("Grabar Archivo .PTS");
  const int ancho = metrics.horizontalAdvance(texto);
  const auto pon = [&](QWidget* w, const char* nombre, int anchura) {
    w->setObjectName(QLatin1String(nombre));
    w->setFixedWidth(anchura);
  };
  pon(new QLabel(texto, &ventana), "rotuloJusto", ancho);
  pon(new QLabel(texto, &ventana), "rotuloCorto", ancho - 1);
  pon(new QPushButton(texto, &ventana), "botonJusto", ancho + ButtonMargin);
  pon(new QPushButton(texto, &ventana), "botonCorto", ancho + ButtonMargin - 1);
  pon(new QCheckBox(texto, &ventana), "casillaCorta", ancho + ButtonMargin);
  pon(new QCheckBox(QStringLiteral("&") + texto, &ventana), "casillaJusta", ancho + IndicatorRoom);
  const QStringList cortados = cutCaptions(ventana);
  ASSERT_EQ(cortados.size(), 3) << cortados.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(cortados[0].startsWith(QStringLiteral("rotuloCorto: «Grabar Archivo .PTS» needs")));
  EXPECT_TRUE(cortados[1].startsWith(QStringLiteral("botonCorto:")));
  EXPECT_TRUE(cortados[2].startsWith(QStringLiteral("casillaCorta:")));
}

enum class Idioma { Espanol, Ingles, Pseudo };

struct Fila {
  const char* nombre;
  Idioma idioma;
};

class Maquetacion : public ::testing::TestWithParam<Fila> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, carpeta.filePath(QStringLiteral("ajustes")));
    anterior = QDir::currentPath();
    QDir::setCurrent(carpeta.path());
    const Idioma idioma = GetParam().idioma;
    if (idioma == Idioma::Espanol) return;
    const QString catalogo = idioma == Idioma::Ingles ? catalogueFor(Language::English) : pseudoLanguageCatalogue();
    ASSERT_TRUE(traductor.load(catalogo));
    ASSERT_TRUE(QCoreApplication::installTranslator(&traductor));
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&traductor);
    QDir::setCurrent(anterior);
  }

  // Spanish is what the windows were laid out for: a cut caption fails there. In
  // another language only the folders already translated fail; the others report.
  void revisa(const QWidget& ventana, const char* carpetaDeCodigo) {
    // Each window has its labels and buttons as Qt's own, or nothing here is checked.
    ASSERT_GE(ventana.findChildren<QLabel*>().size() + ventana.findChildren<QAbstractButton*>().size(), 8);
    const QStringList cortados = cutCaptions(ventana);
    if (GetParam().idioma == Idioma::Espanol || carpetasTraducidas().contains(QLatin1String(carpetaDeCodigo))) {
      EXPECT_EQ(cortados, QStringList());
    } else if (!cortados.isEmpty()) {
      std::cout << carpetaDeCodigo << " (not yet translated), " << GetParam().nombre << ":\n  "
                << cortados.join(QStringLiteral("\n  ")).toStdString() << '\n';
    }
  }

  static QStringList carpetasTraducidas() {
    QFile lista(QStringLiteral(BRISOLL_SOURCE_DIR "/translations/enforced.txt"));
    if (!lista.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList carpetas;
    QTextStream texto(&lista);
    while (!texto.atEnd()) {
      const QString linea = texto.readLine().trimmed();
      if (!linea.isEmpty() && !linea.startsWith(QLatin1Char('#'))) carpetas << linea;
    }
    return carpetas;
  }

  tktest::FakeServices services;
  QTemporaryDir carpeta;
  QString anterior;
  QTranslator traductor;
};

TEST_P(Maquetacion, BrisollsMainWindow) {
  services.screen = QSizeF(1024, 768) * 15.0;
  brisoll::VentanaPrincipal ventana;
  ventana.arranca();
  revisa(*ventana.widget(), "brisoll");
}

TEST_P(Maquetacion, ZuvovidodarasWindow) {
  zuvovidodara::VentanaGlosario ventana;
  ventana.carga();
  ventana.show();
  revisa(*ventana.widget(), "zuvovidodara");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Maquetacion,
                         ::testing::Values(Fila{"Espanol", Idioma::Espanol}, Fila{"English", Idioma::Ingles},
                                           Fila{"Pseudo", Idioma::Pseudo}),
                         [](const ::testing::TestParamInfo<Fila>& fila) { return std::string(fila.param.nombre); });

}  // namespace
