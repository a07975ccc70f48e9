// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English with the catalogue installed, and in Spanish, byte for
// byte as written, with none: captions, dialogs, the quiz and its end.

#include "translations/catalogues.h"
#include "zuvovidodara/modelo/glossary_exchange.h"
#include "zuvovidodara_fixture.h"

#include <QTranslator>
#include <QWidget>

namespace zuvo {
namespace {

// Installed before the window is made, taken away after it is gone, so that the
// other tests of the process keep their Spanish.
class CatalogoIngles {
 protected:
  CatalogoIngles() {
    cargado = traductor.load(translations::catalogueFor(translations::Language::English)) &&
              QCoreApplication::installTranslator(&traductor);
  }
  ~CatalogoIngles() { QCoreApplication::removeTranslator(&traductor); }

  QTranslator traductor;
  bool cargado = false;
};

// A one-entry glossary's quiz, answered wrongly: the end of the quiz in the
// definition box and what a screen reader says then.
struct FinDeQuiz {
  QString definicion;
  // What a screen reader hears at the miss, and at the end that Enter brings.
  QString dicho;
  QString alFinal;
};

class ConQuiz : public Zuvovidodara {
 protected:
  FinDeQuiz contestaMal() {
    abreGlosario(numerado(1));
    tktest::click(form.botonTest);
    tktest::type(form.cajaRespuesta, QStringLiteral("mal"));
    tktest::pressEnter(form.cajaRespuesta);
    const QString dicho = form.avisoLector.text();
    tktest::pressEnter(form.cajaRespuesta);
    return {form.cajaDefinicion.text(), dicho, form.avisoLector.text()};
  }
};

class EnIngles : protected CatalogoIngles, public ConQuiz {};

class EnEspanol : public ConQuiz {};

struct Rotulo {
  const char* control;
  const char* espanol;
  const char* ingles;
};

const Rotulo Rotulos[] = {
    {"rotuloTermino", "Término:", "Term:"},
    {"rotuloDefinicion", "Definición:", "Definition:"},
    {"botonAnadir", "Añadir", "Add"},
    {"botonBorrar", "Borrar", "Delete"},
    {"botonGrabar", "Grabar en Archivo", "Save to File"},
    {"botonAbrir", "Abrir Archivo", "Open File"},
    {"botonNuevo", "Nuevo", "New"},
    {"botonSalir", "Salir", "Exit"},
    {"rotuloCorreccion", "Corrección:", "Correction:"},
    {"botonComenzarDeNuevo", "Comenzar de Nuevo", "Start Again"},
    {"botonTerminarTest", "Terminar Test", "End Test"},
};

QString rotulo(const zuvovidodara::VentanaGlosario& form, const char* control) {
  const QWidget* w = form.widget()->findChild<QWidget*>(QLatin1String(control));
  return w ? w->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(control));
}

TEST_F(EnIngles, TheWindowsCaptionsAreEnglish) {
  ASSERT_TRUE(cargado);
  for (const Rotulo& r : Rotulos) EXPECT_EQ(rotulo(form, r.control), QString::fromUtf8(r.ingles)) << r.control;
}

TEST_F(EnEspanol, TheWindowsCaptionsAreTheSpanishOfTheCode) {
  for (const Rotulo& r : Rotulos) EXPECT_EQ(rotulo(form, r.control).toUtf8(), QByteArray(r.espanol)) << r.control;
}

// The end of the quiz is made when shown, after the catalogue is loaded.
TEST_F(EnIngles, TheQuizAndItsEndAreEnglish) {
  ASSERT_TRUE(cargado);
  const FinDeQuiz fin = contestaMal();
  EXPECT_EQ(fin.definicion, QStringLiteral(" Test  Finished"));
  EXPECT_EQ(fin.dicho, QStringLiteral("Wrong. It was t1. Press Enter or \u201cNext\u201d for the next question."));
  EXPECT_EQ(fin.alFinal, QStringLiteral("End of the test. 0 right out of 1, 0 percent."));
}

TEST_F(EnEspanol, TheQuizAndItsEndAreTheSpanishOfTheCode) {
  const FinDeQuiz fin = contestaMal();
  EXPECT_EQ(fin.definicion.toUtf8(), QByteArray(" Test  Finalizado"));
  EXPECT_EQ(fin.dicho.toUtf8(), QByteArray("Fallo. Era t1. Pulsa Intro o «Siguiente» para la siguiente pregunta."));
  EXPECT_EQ(fin.alFinal.toUtf8(), QByteArray("Fin del test. 0 aciertos de 1, 0 por ciento."));
}

// The labels follow the language; the patterns and the order, which say what a
// choice reads or writes, do not.
TEST_F(EnIngles, TheFileDialogsAreEnglishWithTheSamePatterns) {
  ASSERT_TRUE(cargado);
  tktest::click(form.botonGrabar);
  tktest::click(form.botonAbrir);
  ASSERT_EQ(services.saveDialogs.size(), 1);
  ASSERT_EQ(services.openDialogs.size(), 1);
  EXPECT_EQ(services.saveDialogs[0].title, QStringLiteral("Save to File"));
  EXPECT_EQ(services.saveDialogs[0].filter,
            QStringLiteral("Definitions files (*.def)|*.def|KVTML vocabulary (*.kvtml)|*.kvtml|UTF-8 CSV text "
                           "(*.csv)|*.csv|Tab-separated text, for flashcards (*.txt)|*.txt|Web page for pupils "
                           "(*.html)|*.html|All files (*)|*|"));
  EXPECT_EQ(services.openDialogs[0].title, QStringLiteral("Open File"));
  EXPECT_EQ(services.openDialogs[0].filter,
            QStringLiteral("Definitions files (*.def)|*.def;*.|All glossaries (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)|"
                           "*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt|KVTML vocabulary (*.kvtml)|*.kvtml|UTF-8 CSV text "
                           "(*.csv)|*.csv|Tab-separated text (*.tsv;*.tab)|*.tsv;*.tab|Flashcard text (*.txt)|*.txt|"
                           "All files (*)|*|"));
}

TEST_F(EnEspanol, TheFileDialogsAreTheSpanishOfTheCode) {
  tktest::click(form.botonGrabar);
  tktest::click(form.botonAbrir);
  ASSERT_EQ(services.saveDialogs.size(), 1);
  ASSERT_EQ(services.openDialogs.size(), 1);
  EXPECT_EQ(services.saveDialogs[0].title.toUtf8(), QByteArray("Grabar en Archivo"));
  EXPECT_EQ(services.saveDialogs[0].filter.toUtf8(),
            QByteArray("Archivos de definiciones (*.def)|*.def|Vocabulario KVTML (*.kvtml)|*.kvtml|Texto CSV UTF-8 "
                       "(*.csv)|*.csv|Texto separado por tabuladores, para tarjetas (*.txt)|*.txt|Página web para "
                       "los alumnos (*.html)|*.html|Todos los archivos (*)|*|"));
  EXPECT_EQ(services.openDialogs[0].title.toUtf8(), QByteArray("Abrir Archivo"));
  EXPECT_EQ(services.openDialogs[0].filter.toUtf8(),
            QByteArray("Archivos de definiciones (*.def)|*.def;*.|Todos los glosarios "
                       "(*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)|*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt|Vocabulario "
                       "KVTML (*.kvtml)|*.kvtml|Texto CSV UTF-8 (*.csv)|*.csv|Texto separado por tabuladores "
                       "(*.tsv;*.tab)|*.tsv;*.tab|Texto de tarjetas (*.txt)|*.txt|Todos los archivos (*)|*|"));
}

// What a file's entries lost on the way in: one entry or several, each a sentence
// of its own, with the counts where each language puts them.
struct Perdidas {
  qsizetype deMas;
  int sinTermino;
  const char* espanol;
  const char* ingles;
};

const Perdidas TablaDePerdidas[] = {
    {1, 1,
     "El glosario admite 1001 entradas: la siguiente no se ha abierto.\n"
     "Una entrada sin término no se ha abierto.",
     "A glossary holds 1001 entries: the next one was not opened.\n"
     "An entry without a term was not opened."},
    {7, 3,
     "El glosario admite 1001 entradas: las 7 siguientes no se han abierto.\n"
     "3 entradas sin término no se han abierto.",
     "A glossary holds 1001 entries: the next 7 were not opened.\n"
     "3 entries without a term were not opened."},
};

intercambio::GlosarioLeido leidoCon(const Perdidas& p) {
  intercambio::GlosarioLeido leido;
  for (qsizetype i = 0; i < zuvovidodara::modelo::Glosario::MaximoDeArchivo + p.deMas; ++i)
    leido.entradas.append({QStringLiteral("t%1").arg(i), QStringLiteral("d")});
  leido.sinTermino = p.sinTermino;
  return leido;
}

TEST_F(EnIngles, WhatAFileLostIsToldInEnglish) {
  ASSERT_TRUE(cargado);
  for (const Perdidas& p : TablaDePerdidas)
    EXPECT_EQ(zuvovidodara::modelo::adaptaAlGlosario(leidoCon(p)).aviso, QString::fromUtf8(p.ingles));
}

TEST_F(EnEspanol, WhatAFileLostIsToldInTheSpanishOfTheCode) {
  for (const Perdidas& p : TablaDePerdidas)
    EXPECT_EQ(zuvovidodara::modelo::adaptaAlGlosario(leidoCon(p)).aviso.toUtf8(), QByteArray(p.espanol));
}

}  // namespace
}  // namespace zuvo
