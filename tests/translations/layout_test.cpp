// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the programs' windows fits its control in Spanish, English and
// the pseudo-language. The windows are laid out in fixed twips, so a longer text is
// cut, not given room.

#include "aprendizaje/ventana_progreso.h"
#include "aprendizaje/ventana_resultados.h"
#include "brisoll/editor_texto.h"
#include "brisoll/ventana_bienvenida.h"
#include "brisoll/ventana_clase.h"
#include "brisoll/ventana_principal.h"
#include "brisoll/visor_texto.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"
#include "translations/catalogues.h"
#include "zuvovidodara/ventana_glosario.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>

using namespace tk;
using namespace translations;

namespace {

// Room a control's frame or indicator takes beside its text, in pixels.
constexpr int ButtonMargin = 8;
constexpr int IndicatorRoom = 22;
// A line edit's margins, each side, and its frame where it has one.
constexpr int EditMargin = 2;
constexpr int EditFrame = 2;

// The name a report gives a control: its own, or its owner's for the parts Qt makes
// (a combo box's line edit).
QString nombreDe(const QWidget& w) {
  return w.objectName().isEmpty() && w.parentWidget() ? w.parentWidget()->objectName() : w.objectName();
}

// "objectName: «caption» needs N px, has M" for each caption wider than its control,
// each wrapped label taller than its own, and each hint of an empty box wider than it.
QStringList cutCaptions(const QWidget& window) {
  QStringList cut;
  const auto check = [&](const QWidget& w, const QString& caption, int reserved) {
    const QFontMetrics metrics(w.font());
    int needed = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
      needed = std::max(needed, metrics.horizontalAdvance(line));
    needed += reserved;
    if (needed > w.width())
      cut << QStringLiteral("%1: «%2» needs %3 px, has %4").arg(nombreDe(w), caption).arg(needed).arg(w.width());
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
    if (!label->wordWrap()) {
      check(*label, label->text(), 0);
      continue;
    }
    // A wrapped label is cut at its foot, or at its side by a word longer than a line.
    const QRect room = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
    if (needed.height() > room.height() || needed.width() > room.width())
      cut << QStringLiteral("%1: «%2» needs %3 x %4 px, has %5 x %6")
                 .arg(nombreDe(*label), label->text())
                 .arg(needed.width())
                 .arg(needed.height())
                 .arg(room.width())
                 .arg(room.height());
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    const bool indicator = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
    check(*button, QString(button->text()).remove(QLatin1Char('&')), indicator ? IndicatorRoom : ButtonMargin);
  }
  for (const QLineEdit* caja : window.findChildren<QLineEdit*>()) {
    if (caja->placeholderText().isEmpty() || !caja->text().isEmpty()) continue;
    check(*caja, caja->placeholderText(), 2 * EditMargin + (caja->hasFrame() ? 2 * EditFrame : 0));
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
  // Wrapped over two lines: room for both, and for one only.
  const int alto = metrics.boundingRect(QRect(0, 0, ancho / 2 + 20, 1 << 20), Qt::TextWordWrap, texto).height();
  ASSERT_GT(alto, metrics.height());
  for (const auto& [nombre, altura] : {std::pair{"parrafoJusto", alto}, std::pair{"parrafoCorto", alto - 1}}) {
    auto* parrafo = new QLabel(texto, &ventana);
    parrafo->setWordWrap(true);
    parrafo->setObjectName(QLatin1String(nombre));
    parrafo->setFixedSize(ancho / 2 + 20, altura);
  }
  // The hint of an empty box; a box with text shows no hint.
  for (const auto& [nombre, anchura, contenido] :
       {std::tuple{"cajaJusta", ancho + 2 * EditMargin + 2 * EditFrame, ""},
        std::tuple{"cajaCorta", ancho + 2 * EditMargin + 2 * EditFrame - 1, ""}, std::tuple{"cajaLlena", 10, "x"}}) {
    auto* caja = new QLineEdit(QLatin1String(contenido), &ventana);
    caja->setPlaceholderText(texto);
    pon(caja, nombre, anchura);
  }
  const QStringList cortados = cutCaptions(ventana);
  ASSERT_EQ(cortados.size(), 5) << cortados.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(cortados[0].startsWith(QStringLiteral("rotuloCorto: «Grabar Archivo .PTS» needs")));
  EXPECT_TRUE(cortados[1].startsWith(QStringLiteral("parrafoCorto:")));
  EXPECT_TRUE(cortados[2].startsWith(QStringLiteral("botonCorto:")));
  EXPECT_TRUE(cortados[3].startsWith(QStringLiteral("casillaCorta:")));
  EXPECT_TRUE(cortados[4].startsWith(QStringLiteral("cajaCorta:")));
}

enum class Idioma { Espanol, Ingles, Pseudo };

struct Fila {
  const char* nombre;
  Idioma idioma;
};

// A failure names the language, not the row's bytes.
void PrintTo(const Fila& fila, std::ostream* salida) { *salida << fila.nombre; }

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

  // A cut caption fails in every language. `rotulos` is how many labels and buttons
  // the window has at least, so that a window whose controls are no longer Qt's own
  // cannot pass unchecked.
  void revisa(const QWidget& ventana, qsizetype rotulos = 8) {
    ASSERT_GE(ventana.findChildren<QLabel*>().size() + ventana.findChildren<QAbstractButton*>().size(), rotulos);
    EXPECT_EQ(cutCaptions(ventana), QStringList());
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
  revisa(*ventana.widget());
}

TEST_P(Maquetacion, ZuvovidodarasWindow) {
  zuvovidodara::VentanaGlosario ventana;
  ventana.carga();
  ventana.show();
  revisa(*ventana.widget());
}

TEST_P(Maquetacion, ZuvovidodarasQuiz) {
  zuvovidodara::VentanaGlosario ventana;
  ventana.carga();
  ventana.show();
  ventana.muestraPantallaTest();
  revisa(*ventana.widget());
}

TEST_P(Maquetacion, BrisollsWelcomeWindow) {
  brisoll::VentanaBienvenida ventana;
  ventana.show();
  revisa(*ventana.widget(), 2);
}

TEST_P(Maquetacion, BrisollsTextViewerAndEditor) {
  brisoll::VisorTexto visor;
  visor.show();
  revisa(*visor.widget(), 1);
  brisoll::EditorTexto editor;
  editor.show();
  revisa(*editor.widget(), 2);
}

TEST_P(Maquetacion, BrisollsClassWindow) {
  brisoll::VentanaClase ventana;
  ventana.show();
  revisa(*ventana.widget(), 4);
}

historial::Ejecucion ejecucionDeMuestra() {
  historial::Ejecucion e;
  e.ruta = QStringLiteral("/tmp/Mundo.jpg");
  e.fecha = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
  e.preguntas = 12;
  e.aciertos = 11;
  e.porcentaje = 91;
  e.segundos = 125;
  e.modo = QStringLiteral("Escribir nombre");
  e.respuestas = {{QStringLiteral("Tajo"), QStringLiteral("Ebro"), false, 4},
                  {QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 9}};
  return e;
}

TEST_P(Maquetacion, ResultsWindow) {
  aprendizaje::VentanaResultados ventana;
  ventana.muestra(ejecucionDeMuestra());
  ventana.show();
  revisa(*ventana.widget(), 5);
}

// The progress with its review settings and the choice of pupil on show.
TEST_P(Maquetacion, ProgressWindow) {
  aprendizaje::VentanaProgreso ventana;
  const historial::Ejecucion e = ejecucionDeMuestra();
  ventana.muestra(e.ruta, {e, e}, {{QStringLiteral("Tajo"), 2, 1, e.fecha}});
  historial::Recuerdo recuerdo;
  recuerdo.elemento.ruta = e.ruta;
  recuerdo.elemento.pregunta = QStringLiteral("Tajo");
  recuerdo.probabilidad = 0.45;
  ventana.muestraRepaso({1, 0, 2, 3}, {recuerdo}, historial::OpcionesRepaso{});
  ventana.muestraAlumnos({QStringLiteral("Ana"), QStringLiteral("Luis")}, QString());
  ventana.show();
  revisa(*ventana.widget(), 8);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Maquetacion,
                         ::testing::Values(Fila{"Espanol", Idioma::Espanol}, Fila{"English", Idioma::Ingles},
                                           Fila{"Pseudo", Idioma::Pseudo}),
                         [](const ::testing::TestParamInfo<Fila>& fila) { return std::string(fila.param.nombre); });

}  // namespace
