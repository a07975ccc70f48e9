// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+P in Zuvovidodara: a real PDF of the glossary as a list or as an exam, read
// back with pdftotext.

#include "zuvovidodara_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace comun;

namespace zuvo {

namespace {

// Every test in this fixture prints to glosario.pdf in the fixture's folder and reads that PDF
// back as text. A test is skipped before anything is set up when pdftotext cannot be found.
class Impresion : public Zuvovidodara {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
    // With printPdf set, a print writes a real file, so paginas() can read the same path
    // afterwards.
    services.printPdf = ruta("glosario.pdf");
  }

  void imprime(int eleccion) {
    services.choiceAnswers.push_back(eleccion);
    QTest::keyClick(form.widget(), Qt::Key_P, Qt::ControlModifier);
  }

  // The text of each page.
  QStringList paginas() {
    QProcess proceso;
    // The "-" argument makes pdftotext write to standard output, which is read back below.
    proceso.start(QStringLiteral("pdftotext"), {ruta("glosario.pdf"), QStringLiteral("-")});
    proceso.waitForFinished(60000);
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page. For
    // example, "p1\fp2\f" becomes ["p1", "p2", ""].
    QStringList textos = QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\f'));
    // This drops the empty piece after the last form feed, so a one-page PDF gives exactly one
    // element.
    if (!textos.isEmpty() && textos.last().trimmed().isEmpty()) textos.removeLast();
    return textos;
  }
};

TEST_F(Impresion, LaListaDaCadaTerminoConSuDefinicion) {
  anade("zorro", "animal astuto");
  anade("árbol", "planta con tronco\nleñoso");
  imprime(0);
  ASSERT_EQ(services.choices.size(), 1);
  EXPECT_EQ(services.choices[0].choices, QStringList({"Lista", "Examen", "Cancelar"}));
  const QStringList texto = paginas();
  ASSERT_EQ(texto.size(), 1);
  // "árbol" was added after "zorro" yet must come first, so the printout follows the list's order
  // and not the order of adding.
  EXPECT_LT(texto[0].indexOf("árbol"), texto[0].indexOf("zorro")) << "in the list's order";
  // Both lines of the two-line definition must appear, so a line break inside a definition loses
  // no text.
  for (const char* parte : {"animal astuto", "planta con tronco", "leñoso"}) EXPECT_TRUE(texto[0].contains(parte));
}

// The count under the title agrees with its number.
TEST_F(Impresion, LaCuentaDeTerminosDiceUnoOVarios) {
  anade("zorro", "animal astuto");
  imprime(0);
  const QString uno = paginas().value(0);
  EXPECT_TRUE(uno.contains("1 término") && !uno.contains("1 términos")) << uno.toStdString();
  anade("lobo", "animal");
  // The second print writes over the same PDF, and paginas() reads it again.
  imprime(0);
  EXPECT_TRUE(paginas().value(0).contains("2 términos")) << paginas().value(0).toStdString();
}

TEST_F(Impresion, ElExamenPoneLosTerminosSoloEnLaUltimaPagina) {
  // Forty entries are enough to push the questions past one page, so the key can be told apart as
  // the last page.
  for (int i = 1; i <= 40; ++i)
    anade(QStringLiteral("termino%1").arg(i), QStringLiteral("explicacion numero %1 del glosario").arg(i));
  imprime(1);
  const QStringList texto = paginas();
  ASSERT_GE(texto.size(), 2);
  const QString clave = texto.last();
  // All pages but the last are joined into the question text.
  const QString preguntas = texto.mid(0, texto.size() - 1).join(QLatin1Char('\n'));
  EXPECT_TRUE(clave.contains("Soluciones"));
  for (int i = 1; i <= 40; ++i) {
    // The trailing newline anchors each term, so "termino1" cannot match inside "termino10" or in
    // a longer line.
    EXPECT_FALSE(preguntas.contains(QStringLiteral("termino%1\n").arg(i))) << i;
    EXPECT_TRUE(clave.contains(QStringLiteral("termino%1\n").arg(i))) << i;
    // The trailing " del" stops "numero 1" from matching inside "numero 10".
    EXPECT_TRUE(preguntas.contains(QStringLiteral("explicacion numero %1 del").arg(i))) << i;
  }
  // The key's numbers are the questions' numbers.
  const QRegularExpression pregunta(QStringLiteral("(\\d+)\\.\\s*explicacion numero (\\d+) "));
  // The first question gives both its printed number and its entry number. If it reads "3.
  // explicacion numero 17 ", the key must have a line starting "3. termino17".
  const QRegularExpressionMatch primera = pregunta.match(preguntas);
  ASSERT_TRUE(primera.hasMatch());
  EXPECT_TRUE(clave.contains(
      QRegularExpression(QStringLiteral("(^|\\n)%1\\.\\s*termino%2\\n").arg(primera.captured(1), primera.captured(2)))))
      << clave.toStdString();
}

// The page's DejaVu Sans has every letter of these alphabets; a glyph missing
// would come out of pdftotext as nothing or as a box.
TEST_F(Impresion, LaListaYElExamenLlevanLasLetrasDeCadaAlfabeto) {
  // These are Cyrillic, Greek, Polish, Hebrew and Turkish letters, including the dotted capital İ.
  const QStringList terminos = {QStringLiteral("Щука"), QStringLiteral("θάλασσα"), QStringLiteral("Łódź"),
                                QStringLiteral("ספר"), QStringLiteral("İstanbul")};
  for (const QString& termino : terminos) anade(termino, QStringLiteral("def ") + termino);
  // The list (0) and the exam (1) are each printed and read back before the next one is printed.
  for (const int eleccion : {0, 1}) {
    SCOPED_TRACE(eleccion);
    imprime(eleccion);
    const QString texto = paginas().join(QLatin1Char('\n'));
    for (const QString& termino : terminos) EXPECT_TRUE(texto.contains(termino)) << texto.toStdString();
  }
}

TEST_F(Impresion, NadaQueImprimirOCancelado) {
  // With nothing in the glossary, Ctrl+P shows a message and no choice dialog, which is why no
  // answer is queued here.
  QTest::keyClick(form.widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(mensajes(), QStringList({"El glosario está vacío: no hay nada que imprimir."}));
  anade("gato", "felino");
  // Choosing cancel (2) prints nothing.
  imprime(2);
  EXPECT_EQ(services.printed, QStringList());
  tktest::click(form.botonTest);
  // During a quiz, Ctrl+P opens no dialog, so only the earlier cancelled one is counted.
  QTest::keyClick(form.widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(services.choices.size(), 1) << "the quiz's answers stay off paper";
}

// The button prints as Ctrl+P does, by a click or by Enter, and rests during a quiz.
TEST_F(Impresion, ElBotonImprimeComoCtrlP) {
  anade("zorro", "animal astuto");
  ASSERT_TRUE(tktest::onScreen(form.botonImprimir));
  EXPECT_TRUE(tktest::captionFits(form.botonImprimir, form.botonImprimir.caption(), 8));
  // The answer is queued before the click, as in imprime().
  services.choiceAnswers.push_back(0);
  tktest::click(form.botonImprimir);
  ASSERT_EQ(services.printed.size(), 1);
  EXPECT_TRUE(paginas().join(QString()).contains(QStringLiteral("zorro")));
  services.choiceAnswers.push_back(2);
  form.botonImprimir.setFocus();
  // Enter on the focused button opens a second dialog, and the queued 2 cancels it.
  tktest::pressKey(Qt::Key_Return);
  EXPECT_EQ(services.choices.size(), 2);
  tktest::click(form.botonTest);
  // The button is disabled while a quiz runs and enabled again once the quiz is ended.
  EXPECT_FALSE(form.botonImprimir.enabled());
  tktest::click(form.botonTerminarTest);
  EXPECT_TRUE(form.botonImprimir.enabled());
}

}  // namespace

}  // namespace zuvo
