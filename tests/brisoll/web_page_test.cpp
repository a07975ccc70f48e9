// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's web page from the main window, and the pupils' results read back
// into the history with the class window that follows.

#include "brisoll/ventana_clase.h"
#include "paginaweb/results_file.h"
#include "ventana_principal_fixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// A finished run over Madrid and Sevilla as the page saves it: Madrid answered
// with `madrid`, Sevilla right.
QByteArray resultado(const QString& alumno, const QString& madrid) {
  // ResultadoDeAlumno holds the same fields as the JSON below, and the checking code is worked out
  // from it, so every field written to the JSON must match r.
  paginaweb::ResultadoDeAlumno r;
  r.imagen = QStringLiteral("mapa.jpg");
  r.alumno = alumno;
  r.modo = QStringLiteral("Con marcas");
  historial::Ejecucion& e = r.ejecucion;
  e.huella = historial::huellaDe({QStringLiteral("Madrid"), QStringLiteral("Sevilla")});
  // Madrid counts as right only when the answer given is "Madrid". The last number of each answer
  // is its second (2 and 5).
  e.respuestas = {{QStringLiteral("Madrid"), madrid, madrid == QLatin1String("Madrid"), 2},
                  {QStringLiteral("Sevilla"), QStringLiteral("Sevilla"), true, 5}};
  e.preguntas = 2;
  // Sevilla is always right, so there are 2 or 1 hits, and the percent is 100 or 50.
  e.aciertos = e.respuestas[0].acierto ? 2 : 1;
  e.porcentaje = e.aciertos * 50;
  e.segundos = 6;
  // A fixed timestamp keeps the code the same on every run. The same string must go both into
  // textoVerificado and into the JSON.
  const QString fecha = QStringLiteral("2026-12-02T10:00:00.000Z");
  QJsonArray respuestas;
  for (const historial::Respuesta& x : e.respuestas)
    respuestas.append(QJsonObject{{QStringLiteral("pregunta"), x.pregunta},
                                  {QStringLiteral("respuesta"), x.respuesta},
                                  {QStringLiteral("acierto"), x.acierto},
                                  {QStringLiteral("segundo"), x.segundo}});
  // The code is the SHA-256 of textoVerificado(r, fecha) in upper-case hex. Its first eight digits
  // are kept as XXXX-XXXX.
  const QByteArray hex =
      QCryptographicHash::hash(paginaweb::textoVerificado(r, fecha).toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .toUpper();
  // The huella field ties the file to the lesson's points. The second test swaps it to make a file
  // for another lesson.
  return QJsonDocument(QJsonObject{{QStringLiteral("formato"), QStringLiteral("brisoll-resultados")},
                                   {QStringLiteral("version"), 1},
                                   {QStringLiteral("imagen"), r.imagen},
                                   {QStringLiteral("huella"), e.huella},
                                   {QStringLiteral("alumno"), alumno},
                                   {QStringLiteral("modo"), r.modo},
                                   {QStringLiteral("fecha"), fecha},
                                   {QStringLiteral("preguntas"), e.preguntas},
                                   {QStringLiteral("aciertos"), e.aciertos},
                                   {QStringLiteral("porcentaje"), e.porcentaje},
                                   {QStringLiteral("segundos"), e.segundos},
                                   {QStringLiteral("respuestas"), respuestas},
                                   {QStringLiteral("codigo"), QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4))}})
      .toJson();
}

class PaginaWeb : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    // Points the history store at a file in the test folder. TearDown clears the variable only
    // after the base TearDown has run.
    qputenv("BRISOLL_HISTORIAL", path("historial.sqlite").toLocal8Bit());
    writeJpeg("mapa.jpg", 60, 40);
    // Two plain points (Madrid, Sevilla), a link to a text file beside the picture, and a link
    // that leads out of the folder.
    writeBytes("mapa.PTS",
               "\"Madrid\",30.,20\r\n\"*Rios.txt\",20.,5\r\n\"*../fuera.txt\",5.,5\r\n\"Sevilla\",10.,30\r\n");
    // Written with CRLF; the page embeds it as "Ebro\n".
    writeBytes("Rios.txt", "Ebro\r\n");
  }
  void TearDown() override {
    VentanaPrincipalTest::TearDown();
    qunsetenv("BRISOLL_HISTORIAL");
  }
  // Queues the file-dialog answer before the click, since the dialog is answered from that queue.
  void importa(const QString& archivo) {
    services.fileDialogAnswers.emplace_back(path(archivo));
    tktest::click(form->leccion.importarResultados);
  }
  QStringList lineas(const tk::ListBox& lista) const {
    QStringList todas;
    for (int i = 0; i < lista.listCount(); ++i) todas << lista.list(i);
    return todas;
  }
};

}  // namespace

// Exports from the picture opened in the navigator.
TEST_F(PaginaWeb, ExportsThePictureOnShowAndSaysWhichLinksStayOut) {
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  // The answer has no extension; the page is written as clase.html.
  services.fileDialogAnswers.emplace_back(path("clase"));
  tktest::click(form->leccion.exportarPaginaWeb);
  QFile pagina(path("clase.html"));
  ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
  const QByteArray html = pagina.readAll();
  // The picture goes into the page as base64 data, and the linked text inline.
  EXPECT_TRUE(html.contains("data:image/jpeg;base64,"));
  EXPECT_TRUE(html.contains("\"texto\":\"Ebro\\n\""));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  // One message lists the links left out, here the one outside the folder.
  EXPECT_TRUE(services.messageBoxes[0].text.endsWith("\n../fuera.txt"));
  EXPECT_TRUE(form->edicion.avisoGrabado.visible());
  EXPECT_EQ(form->edicion.avisoGrabado.caption(), QString::fromUtf8("Página web grabada en «clase.html»"));
  ASSERT_EQ(services.saveDialogs.size(), 1);
  EXPECT_EQ(services.saveDialogs[0].title, QStringLiteral("Exportar Página Web"));
}

TEST_F(PaginaWeb, ResultsComeInOnceAndTheClassShowsWhoMissedWhat) {
  // A name with markup checks that it is shown literally, wrapped in Unicode isolate marks (U+2068
  // … U+2069).
  writeBytes("ana.json", resultado(QStringLiteral("Ana <b>"), QStringLiteral("Sevilla")));
  writeBytes("luis.json", resultado(QStringLiteral("Luis"), QStringLiteral("Madrid")));
  const QByteArray estaLeccion = historial::huellaDe({QStringLiteral("Madrid"), QStringLiteral("Sevilla")}).toLatin1();
  const QByteArray otraLeccion = historial::huellaDe({QStringLiteral("Roma")}).toLatin1();
  // Eva's file is marked with another lesson's fingerprint, so it is reported as not belonging
  // here and adds no row.
  writeBytes("otra.json", resultado(QStringLiteral("Eva"), QStringLiteral("Madrid")).replace(estaLeccion, otraLeccion));
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  importa("ana.json");
  // More files at once, as dropped on the class window.
  form->leccion.ventanaClase().importa({path("luis.json"), path("ana.json")});
  VentanaClase& clase = form->leccion.ventanaClase();
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_TRUE(clase.informe.visible());
  EXPECT_EQ(clase.informe.rotuloResumen.caption(),
            QStringLiteral("Resultados nuevos: 1. Ya importados antes: 1. Archivos no importados: 0."));
  EXPECT_TRUE(clase.visible());
  const tk::Grid& rejilla = clase.rejilla;
  ASSERT_EQ(rejilla.rowCount(), 2);
  ASSERT_EQ(rejilla.columnCount(), 2);
  // The column percent is the share who missed that question: Ana missed Madrid and Luis did not,
  // so 50; nobody missed Sevilla, so 0. The row percent is the pupil's own score.
  EXPECT_EQ(rejilla.columnCaption(0), QStringLiteral("Madrid\n50 %"));
  EXPECT_EQ(rejilla.columnCaption(1), QStringLiteral("Sevilla\n0 %"));
  EXPECT_EQ(rejilla.rowCaption(0), QStringLiteral("\u2068Ana <b>\u2069  50 %"));
  EXPECT_EQ(rejilla.cell(0, 0).text, QStringLiteral("✗"));
  EXPECT_EQ(rejilla.cell(0, 0).spoken, QStringLiteral("\u2068Ana <b>\u2069, Madrid: fallo, pulsó Sevilla"));
  EXPECT_EQ(rejilla.cell(1, 0).text, QStringLiteral("✓"));
  EXPECT_EQ(rejilla.cell(1, 0).spoken, QStringLiteral("\u2068Luis\u2069, Madrid: acierto"));
  EXPECT_NE(rejilla.cell(0, 0).back, rejilla.cell(1, 0).back);
  // Column 0 is current, so the miss list shows Madrid's misses with what was clicked instead.
  EXPECT_EQ(rejilla.currentColumn(), 0);
  EXPECT_EQ(lineas(clase.listaFallos), QStringList{QStringLiteral("\u2068Ana <b>\u2069: pulsó Sevilla")});

  // Importing the same file again adds nothing.
  importa("ana.json");
  EXPECT_EQ(clase.informe.rotuloResumen.caption(),
            QStringLiteral("Resultados nuevos: 0. Ya importados antes: 1. Archivos no importados: 0."));
  importa("otra.json");
  EXPECT_TRUE(clase.informe.textoInforme.text().contains(QStringLiteral("otra.json: Estos resultados son de otra")));
  EXPECT_EQ(rejilla.rowCount(), 2);

  services.fileDialogAnswers.emplace_back(path("clase"));
  tktest::click(clase.botonExportar);
  QFile csv(path("clase.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // One column per question, 0 for a miss and 1 for a hit, with Ana's row first.
  EXPECT_TRUE(csv.readAll().startsWith("Alumno,Madrid,Sevilla,Porcentaje,Fecha\r\nAna <b>,0,1,50,"));
  services.printPdf = path("clase.pdf");
  // Printing goes to the PDF path set in services.
  tktest::click(clase.botonImprimir);
  EXPECT_GT(QFileInfo(path("clase.pdf")).size(), 0);
  // One store: each pupil's own progress holds the runs answered on the page.
  EXPECT_EQ(form->seguimiento.historia()
                .ejecuciones(historial::Programa::Brisoll, form->dibujo.imagenActual, QStringLiteral("Luis"))
                .size(),
            1);
}

// Pupils are chosen by name, so Eva serves as a pupil with nothing answered.
TEST_F(PaginaWeb, APupilsAnswersOnThePageCountInTheirProgressAndDueLine) {
  writeBytes("luis.json", resultado(QStringLiteral("Luis"), QStringLiteral("Sevilla")));
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  form->seguimiento.eligeAlumno(QStringLiteral("Eva"));
  EXPECT_EQ(form->practica.lineaRepaso.caption(), QString()) << "nothing answered yet";
  importa("luis.json");
  form->seguimiento.eligeAlumno(QStringLiteral("Luis"));
  // Madrid missed and Sevilla right, on the 2nd of December: both are due by now.
  EXPECT_EQ(form->practica.lineaRepaso.caption(), QStringLiteral("Para repasar hoy: 2 en mapa.jpg"));
  form->practica.teclaProgreso.onActivated();
  aprendizaje::VentanaProgreso& progreso = form->seguimiento.progreso();
  ASSERT_TRUE(progreso.visible());
  // The run imported from the page counts as one run in Luis's progress; the recall list has one
  // line per question.
  EXPECT_EQ(progreso.grafica.pointCount(), 1) << "the run answered on the page";
  EXPECT_EQ(progreso.listaRecuerdo.listCount(), 2);
  // Another pupil sees none of it.
  form->seguimiento.eligeAlumno(QStringLiteral("Eva"));
  // Eva's due line and chart stay empty after Luis's import.
  EXPECT_EQ(form->practica.lineaRepaso.caption(), QString());
  form->practica.teclaProgreso.onActivated();
  EXPECT_EQ(progreso.grafica.pointCount(), 0);
}

TEST_F(PaginaWeb, NeedsAPictureOpenFirst) {
  start();
  tktest::click(form->leccion.importarResultados);
  tktest::click(form->leccion.exportarPaginaWeb);
  // Both actions answer with a message and open no file dialog, since no picture is on show.
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_EQ(services.messageBoxes[0].text,
            QStringLiteral("Abre primero la imagen de la lección cuyos resultados quieres importar."));
  EXPECT_EQ(services.messageBoxes[1].text, QStringLiteral("Abre primero la imagen de la lección."));
  EXPECT_TRUE(services.openDialogs.isEmpty());
  EXPECT_TRUE(services.saveDialogs.isEmpty());
}

// Pupils' results are read against the points on show: a page made from an older
// points file would have every one of them refused.
TEST_F(PaginaWeb, UnsavedPointsAreSavedFirstOrThePageIsNotMade) {
  // The message-box answer decides: Cancel makes no page, OK saves the points and then makes the
  // page.
  struct Caso {
    const char* nombre;
    int respuesta;
    bool hecha;
  };
  const Caso casos[] = {{"cancelled", tk::ResultCancel, false}, {"saved first", tk::ResultOk, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(path("clase.html"));
    start();
    form->navegador.abreImagen(path("mapa.jpg"));
    // Adds an unsaved point, so the points in memory differ from the file.
    form->dibujo.anade({QStringLiteral("Toledo"), 40, 12});
    form->dibujo.hayCambios = true;
    services.messageBoxAnswers.push_back(c.respuesta);
    services.fileDialogAnswers.emplace_back(path("clase"));
    tktest::click(form->leccion.exportarPaginaWeb);
    ASSERT_FALSE(services.messageBoxes.isEmpty());
    EXPECT_TRUE(services.messageBoxes[0].text.startsWith(QStringLiteral("La página se hace con los puntos grabados")));
    EXPECT_EQ(QFile::exists(path("clase.html")), c.hecha);
    // Saving clears the changes flag; cancelling leaves it set.
    EXPECT_EQ(static_cast<bool>(form->dibujo.hayCambios), !c.hecha);
    if (c.hecha) {
      QFile pagina(path("clase.html"));
      ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
      // The fingerprint covers the plain names only, Toledo included, so the page matches the
      // points just saved.
      const QString enMemoria =
          historial::huellaDe({QStringLiteral("Madrid"), QStringLiteral("Sevilla"), QStringLiteral("Toledo")});
      EXPECT_TRUE(pagina.readAll().contains(("\"huella\":\"" + enMemoria + "\"").toUtf8()));
    }
    services.messageBoxes.clear();
    services.fileDialogAnswers.clear();
    services.messageBoxAnswers.clear();
    form.reset();
    // The save in the OK case rewrote mapa.PTS, so the original is written back before the next
    // case.
    writeBytes("mapa.PTS",
               "\"Madrid\",30.,20\r\n\"*Rios.txt\",20.,5\r\n\"*../fuera.txt\",5.,5\r\n\"Sevilla\",10.,30\r\n");
  }
}
