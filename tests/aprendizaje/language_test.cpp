// SPDX-License-Identifier: GPL-3.0-or-later
// The results and progress windows and the due line in the user's language: English
// where the English catalogue is installed, and the Spanish they were written in, byte
// for byte, where none is.

#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/ventana_progreso.h"
#include "aprendizaje/ventana_resultados.h"
#include "toolkit/testing/catalogue.h"
#include "toolkit/testing/fake_services.h"

#include <gtest/gtest.h>
#include <QWidget>
#include <algorithm>
#include <memory>

using namespace aprendizaje;

namespace {

using translations::Language;

// The catalogue of `idioma` for one test; none for Spanish.
std::unique_ptr<tktest::Catalogue> instala(Language idioma) {
  // Spanish needs no catalogue, because the program's own strings are already the Spanish text.
  if (idioma == Language::Spanish) return nullptr;
  auto catalogo = std::make_unique<tktest::Catalogue>(idioma);
  // This is EXPECT rather than ASSERT because the helper returns a value. A missing catalogue
  // fails the test here, and the case's English expectations fail after it.
  EXPECT_TRUE(catalogo->loaded());
  return catalogo;
}

// Ebro right by a blank-map click 3.4 px off at second 1, Tajo missed with nothing
// typed at second `segundos`, or right too.
historial::Ejecucion ejecucion(int aciertos, int segundos, const QString& modo) {
  historial::Ejecucion e;
  e.fecha = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
  e.preguntas = 2;
  e.aciertos = aciertos;
  // With two questions, this gives 0, 50 or 100, matching the "(50 %)" and "(100 %)" in the
  // expected summaries.
  e.porcentaje = aciertos * 50;
  e.segundos = segundos;
  e.modo = modo;
  // The fourth field is the second an answer was given, and the list shows the time since the one
  // before. With segundos 5, Tajo shows "(4 s)". With 0 or 1, max makes it second 1, so Tajo shows
  // "(0 s)". A distance of -1 leaves Tajo with no "a N px", and an empty typed answer shows as
  // "(nada)".
  e.respuestas = {{QStringLiteral("Ebro"), QStringLiteral("Ebro"), true, 1, 3.4},
                  {QStringLiteral("Tajo"), QString(), aciertos == 2, std::max(1, segundos), -1}};
  return e;
}

// The rows come back in list order, so a whole list can be compared in one expectation.
QStringList lineas(const tk::ListBox& lista) {
  QStringList todas;
  for (int i = 0; i < lista.listCount(); ++i) todas << lista.list(i);
  return todas;
}

// The cases test each count in the singular and in the plural, zero included. The summary follows
// e.aciertos while the list follows the answers, so the "none" cases still list Ebro as right.
// "Con marcas" adds no mode suffix, and "Dictado", which has no translation, is shown as it
// stands.
TEST(VentanaResultados, SpeaksTheCataloguesLanguageWithItsPlurals) {
  struct Caso {
    const char* nombre;
    Language idioma;
    int aciertos;
    int segundos;
    QString modo;
    QString titulo;
    QString resumen;
    QStringList respuestas;
    QStringList botones;
  };
  const QStringList botonesEs = {QStringLiteral("Repetir fallos"), QStringLiteral("Repaso"), QStringLiteral("Progreso"),
                                 QStringLiteral("Cerrar")};
  const QStringList botonesEn = {QStringLiteral("Retry misses"), QStringLiteral("Review"), QStringLiteral("Progress"),
                                 QStringLiteral("Close")};
  const Caso casos[] = {
      {"Spanish, one of each",
       Language::Spanish,
       1,
       1,
       QStringLiteral("Mapa mudo"),
       QStringLiteral("Resultados: 1 de 2 aciertos"),
       QStringLiteral("1 acierto de 2 (50 %) en 1 segundo · Mapa mudo"),
       {QStringLiteral("1. Ebro: acierto, a 3 px (1 s)"), QStringLiteral("2. Tajo: fallo, (nada) (0 s)")},
       botonesEs},
      {"Spanish, several, with markers",
       Language::Spanish,
       2,
       5,
       QStringLiteral("Con marcas"),
       QStringLiteral("Resultados: 2 de 2 aciertos"),
       QStringLiteral("2 aciertos de 2 (100 %) en 5 segundos"),
       {QStringLiteral("1. Ebro: acierto, a 3 px (1 s)"), QStringLiteral("2. Tajo: acierto (4 s)")},
       botonesEs},
      {"Spanish, none",
       Language::Spanish,
       0,
       0,
       QStringLiteral("Escribir nombre"),
       QStringLiteral("Resultados: 0 de 2 aciertos"),
       QStringLiteral("0 aciertos de 2 (0 %) en 0 segundos · Escribir nombre"),
       {QStringLiteral("1. Ebro: acierto, a 3 px (1 s)"), QStringLiteral("2. Tajo: fallo, (nada) (0 s)")},
       botonesEs},
      {"English, one of each",
       Language::English,
       1,
       1,
       QStringLiteral("Mapa mudo"),
       QStringLiteral("Results: 1 of 2 right"),
       QStringLiteral("1 right out of 2 (50%) in 1 second · Blank map"),
       {QStringLiteral("1. Ebro: right, 3 px away (1 s)"), QStringLiteral("2. Tajo: wrong, (nothing) (0 s)")},
       botonesEn},
      {"English, several, with markers",
       Language::English,
       2,
       5,
       QStringLiteral("Con marcas"),
       QStringLiteral("Results: 2 of 2 right"),
       QStringLiteral("2 right out of 2 (100%) in 5 seconds"),
       {QStringLiteral("1. Ebro: right, 3 px away (1 s)"), QStringLiteral("2. Tajo: right (4 s)")},
       botonesEn},
      {"English, none, a way of asking it does not know",
       Language::English,
       0,
       0,
       QStringLiteral("Dictado"),
       QStringLiteral("Results: 0 of 2 right"),
       QStringLiteral("0 right out of 2 (0%) in 0 seconds · Dictado"),
       {QStringLiteral("1. Ebro: right, 3 px away (1 s)"), QStringLiteral("2. Tajo: wrong, (nothing) (0 s)")},
       botonesEn},
  };
  // The services and the catalogue are built inside each case. The catalogue is dropped at the end
  // of its case, so the next case starts with none installed.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tktest::FakeServices services;
    const std::unique_ptr<tktest::Catalogue> catalogo = instala(c.idioma);
    VentanaResultados ventana;
    ventana.muestra(ejecucion(c.aciertos, c.segundos, c.modo));
    // Texts are compared as UTF-8 bytes, so a different space or middle dot makes the test fail.
    EXPECT_EQ(ventana.caption().toUtf8(), c.titulo.toUtf8());
    EXPECT_EQ(ventana.resumen.caption().toUtf8(), c.resumen.toUtf8());
    EXPECT_EQ(lineas(ventana.listaRespuestas), c.respuestas);
    const tk::Button* botones[] = {&ventana.botonRepetirFallos, &ventana.botonRepaso, &ventana.botonProgreso,
                                   &ventana.botonCerrar};
    const char* nombres[] = {"botonRepetirFallos", "botonRepaso", "botonProgreso", "botonCerrar"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(botones[i]->caption().toUtf8(), c.botones[i].toUtf8());
      // A screen reader reads the caption in the user's language; tests still find the
      // control by its name.
      EXPECT_EQ(botones[i]->widget()->accessibleName(), c.botones[i]);
      // The object name keeps its untranslated identifier in both languages.
      EXPECT_EQ(botones[i]->widget()->objectName(), QLatin1String(nombres[i]));
    }
  }
}

TEST(VentanaProgreso, SpeaksTheCataloguesLanguageWithItsPlurals) {
  struct Caso {
    const char* nombre;
    Language idioma;
    QString ventana;
    QStringList titulos;  // no runs, one run, two runs
    QStringList fallados;
    QString prevision;
    QString hoy;
    QStringList recuerdo;
    QString todos;
    QStringList rotulos;  // fallados, recuerdo, retencion, nuevos, alumno; then the close button
  };
  const Caso casos[] = {
      {"Spanish",
       Language::Spanish,
       QStringLiteral("Progreso: rios.gif"),
       {QStringLiteral("Aún no hay tests de rios.gif"), QStringLiteral("rios.gif: 1 test"),
        QStringLiteral("rios.gif: 2 tests")},
       {QStringLiteral("Tajo: 3 fallos de 3"), QStringLiteral("Ebro: 1 fallo de 2")},
       QStringLiteral("Para repasar: 3 hoy, 10 en 30 días"),
       QStringLiteral("hoy"),
       {QStringLiteral("Tajo (Mapa mudo): 45 %"), QStringLiteral("Ebro: 80 %")},
       QStringLiteral("Todos los alumnos"),
       {QStringLiteral("Los más fallados:"), QStringLiteral("Probabilidad de recordar hoy:"),
        QStringLiteral("Retención deseada:"), QStringLiteral("Nuevos por día:"), QStringLiteral("Alumno:"),
        QStringLiteral("Cerrar")}},
      {"English",
       Language::English,
       QStringLiteral("Progress: rios.gif"),
       {QStringLiteral("No tests of rios.gif yet"), QStringLiteral("rios.gif: 1 test"),
        QStringLiteral("rios.gif: 2 tests")},
       {QStringLiteral("Tajo: 3 misses out of 3"), QStringLiteral("Ebro: 1 miss out of 2")},
       QStringLiteral("Due: 3 today, 10 in 30 days"),
       QStringLiteral("today"),
       {QStringLiteral("Tajo (Blank map): 45%"), QStringLiteral("Ebro: 80%")},
       QStringLiteral("All pupils"),
       {QStringLiteral("Most missed:"), QStringLiteral("Chance of recall today:"), QStringLiteral("Desired retention:"),
        QStringLiteral("New per day:"), QStringLiteral("Pupil:"), QStringLiteral("Close")}},
  };
  const QString ruta = QStringLiteral("/mapas/rios.gif");
  // The first number is the answers and the second the misses. Tajo {3, 3} reads "3 fallos de 3",
  // and Ebro {2, 1} reads "1 fallo de 2".
  const QList<historial::Balance> balances = {{QStringLiteral("Tajo"), 3, 3, {}}, {QStringLiteral("Ebro"), 2, 1, {}}};
  // Tajo carries a mode, so its recall line names it, as in "Tajo (Mapa mudo)". Ebro has none and
  // is shown by name alone.
  const historial::Elemento tajo{historial::Programa::Brisoll, ruta, QStringLiteral("Tajo"),
                                 QStringLiteral("Mapa mudo")};
  const historial::Elemento ebro{historial::Programa::Brisoll, ruta, QStringLiteral("Ebro")};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tktest::FakeServices services;
    const std::unique_ptr<tktest::Catalogue> catalogo = instala(c.idioma);
    VentanaProgreso ventana;
    const historial::Ejecucion una = ejecucion(1, 1, QStringLiteral("Con marcas"));
    const QList<historial::Ejecucion> corridas[] = {{}, {una}, {una, una}};
    // The same window is shown again with 0, 1 and 2 runs, so the title must switch between its
    // plural forms each time.
    for (int i = 0; i < 3; ++i) {
      ventana.muestra(ruta, corridas[i], balances);
      EXPECT_EQ(ventana.titulo.caption().toUtf8(), c.titulos[i].toUtf8());
    }
    EXPECT_EQ(ventana.caption().toUtf8(), c.ventana.toUtf8());
    EXPECT_EQ(lineas(ventana.listaFallados), c.fallados);
    // The first entry, 3, is today's count, and the 10 in the line is the sum of all six entries.
    // Recall values of 0.454 and 0.8 are shown as whole percents: 45 and 80.
    ventana.muestraRepaso({3, 0, 0, 0, 0, 7}, {{tajo, 0.454}, {ebro, 0.8}}, historial::OpcionesRepaso{});
    EXPECT_EQ(ventana.rotuloPrevision.caption().toUtf8(), c.prevision.toUtf8());
    // The first bar of the forecast chart is labelled with the word for today.
    EXPECT_EQ(ventana.graficaPrevision.labels().value(0), c.hoy);
    EXPECT_EQ(lineas(ventana.listaRecuerdo), c.recuerdo);
    ventana.muestraAlumnos({QStringLiteral("Ana")}, QString());
    // The all-pupils choice is placed before the pupils' names.
    EXPECT_EQ(ventana.eleccionAlumno.items(), (QStringList{c.todos, QStringLiteral("Ana")}));
    const QStringList rotulos = {ventana.rotuloFallados.caption(),  ventana.rotuloRecuerdo.caption(),
                                 ventana.rotuloRetencion.caption(), ventana.rotuloNuevos.caption(),
                                 ventana.rotuloAlumno.caption(),    ventana.botonCerrar.caption()};
    EXPECT_EQ(rotulos, c.rotulos);
  }
}

// Each run is a step labelled with its date and its questions; other ways of asking
// are series of their own, named in the user's language.
TEST(VentanaProgreso, LabelsItsStepsInTheCataloguesLanguage) {
  struct Caso {
    const char* nombre;
    Language idioma;
    QString etiqueta;
    QString serie;
  };
  const Caso casos[] = {
      {"Spanish", Language::Spanish, QStringLiteral("05/03/26 14:07\n2 preguntas"),
       QStringLiteral("Porcentaje de aciertos (Mapa mudo)")},
      // A day and a month's name cannot be read the other way round, in Britain or America.
      {"English", Language::English, QStringLiteral("5 Mar 26 14:07\n2 questions"),
       QStringLiteral("Percent correct (Blank map)")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::unique_ptr<tktest::Catalogue> catalogo = instala(c.idioma);
    // The run is on 5 March 2026 at 14:07, so the Spanish label puts the day first and the English
    // one names the month.
    historial::Ejecucion una = ejecucion(1, 1, QStringLiteral("Mapa mudo"));
    historial::Ejecucion sola = una;
    // A second run with one question checks the singular of the question count.
    sola.preguntas = 1;
    const QList<tk::Chart::Point> pasos = pasosDeProgreso({una, sola});
    ASSERT_EQ(pasos.size(), 2);
    EXPECT_EQ(pasos[0].label.toUtf8(), c.etiqueta.toUtf8());
    // The series is named after the run's mode, translated where the catalogue knows it.
    EXPECT_EQ(pasos[0].series, c.serie);
    EXPECT_TRUE(pasos[1].label.endsWith(c.idioma == Language::English ? QStringLiteral("\n1 question")
                                                                      : QStringLiteral("\n1 pregunta")));
  }
}

TEST(LineaDeRepaso, SpeaksTheCataloguesLanguage) {
  // An entry with an empty path is shown as "(unsaved)".
  const QList<historial::VencidosEnArchivo> dos = {
      {historial::Programa::Brisoll, QStringLiteral("/mapas/Inicio.gif"), 12},
      {historial::Programa::Zuvovidodara, QString(), 4}};
  const tktest::Catalogue catalogo(Language::English);
  ASSERT_TRUE(catalogo.loaded());
  // The plain text and the parts given a width of 80 must read the same when both fit.
  EXPECT_EQ(textoDeRepaso(dos), QStringLiteral("Due today: 12 in Inicio.gif, 4 in (unsaved)"));
  QString linea;
  for (const tk::LinkLabel::Part& parte : tramosDeRepaso(dos, true, 80)) linea += parte.text;
  EXPECT_EQ(linea, textoDeRepaso(dos));
  // Cut to what fits, counted in the English words.
  linea.clear();
  for (const tk::LinkLabel::Part& parte : tramosDeRepaso(dos, true, 30)) linea += parte.text;
  // The cut line is exactly 30 characters: 11 for "Due today: ", 16 for "12 in Inicio.gif", 2 for
  // the comma and space, and 1 for the ellipsis.
  EXPECT_EQ(linea, QStringLiteral("Due today: 12 in Inicio.gif, …"));
  // An empty list still gives one part, holding the nothing-due sentence.
  ASSERT_EQ(tramosDeRepaso({}, true, 80).size(), 1);
  EXPECT_EQ(tramosDeRepaso({}, true, 80)[0].text, QStringLiteral("Nothing to review today."));
}

}  // namespace
