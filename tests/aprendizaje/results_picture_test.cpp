// SPDX-License-Identifier: GPL-3.0-or-later
// A blank-map answer's line in the results, "no lo sabía" apart from a miss, and the
// misses on the picture, shown and printed with the lines.

#include "aprendizaje/ventana_resultados.h"
#include "toolkit/testing/fake_services.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace aprendizaje;

namespace {

// Every answer takes 4 seconds, which each expected line ends with. Tolerance is set after the
// brace initialisation, and -1 for distance or tolerance marks a value the line must leave out.
historial::Respuesta respuesta(const QString& pregunta, const QString& dada, bool acierto, double distancia,
                               double tolerancia, bool noLoSabia = false) {
  historial::Respuesta r{pregunta, dada, acierto, 4, distancia, noLoSabia};
  r.tolerancia = tolerancia;
  return r;
}

// The distance is rounded (12.4 gives 12 px). The tolerance shows only when it is not negative.
// "más cerca de" appears only when the given point is not empty and differs from the one asked. A
// distance of -1 gives the marker form with the given name as it stands. No lo sabía overrides
// every other part.
TEST(LineaDeRespuesta, ABlankMapClickTellsItsDistanceTheToleranceAndANearerPointOnly) {
  const struct {
    const char* caso;
    historial::Respuesta respuesta;
    const char* linea;
  } casos[] = {
      {"right", respuesta("Atenas", "Atenas", true, 12.4, 40), "1. Atenas: acierto, a 12 px (tolerancia 40 px) (4 s)"},
      {"too far, nearest the point asked: no name given again", respuesta("Atenas", "Atenas", false, 46, 40),
       "1. Atenas: fallo, a 46 px (tolerancia 40 px) (4 s)"},
      {"nearer another point", respuesta("Atenas", "Esparta", false, 46, 40),
       "1. Atenas: fallo, más cerca de Esparta, a 46 px (tolerancia 40 px) (4 s)"},
      {"no plain point at all", respuesta("Atenas", "", false, 46, 40),
       "1. Atenas: fallo, a 46 px (tolerancia 40 px) (4 s)"},
      {"a run read back keeps no tolerance", respuesta("Atenas", "Esparta", false, 46, -1),
       "1. Atenas: fallo, más cerca de Esparta, a 46 px (4 s)"},
      {"a marker test", respuesta("Atenas", "Esparta", false, -1, -1), "1. Atenas: fallo, Esparta (4 s)"},
      {"no lo sabía, in any way", respuesta("Atenas", "", false, -1, 40, true), "1. Atenas: no lo sabía (4 s)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(lineaDeRespuesta(1, c.respuesta, 0), QString::fromUtf8(c.linea));
  }
}

// A two-question run. With conFallo, Tajo is wrong and marked no lo sabía, so aciertos is 1 and
// porcentaje 50; without it both are right and porcentaje is 100.
historial::Ejecucion ejecucion(const QString& ruta, bool conFallo) {
  historial::Ejecucion e;
  e.ruta = ruta;
  e.fecha = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
  e.preguntas = 2;
  e.aciertos = conFallo ? 1 : 2;
  e.porcentaje = conFallo ? 50 : 100;
  e.respuestas = {respuesta("Ebro", "Ebro", true, -1, -1), respuesta("Tajo", "", !conFallo, -1, -1, conFallo)};
  return e;
}

TEST(VerEnLaImagen, OnlyAProgramWithAPictureOffersItAndOnlyAfterAMiss) {
  // The fake services record every message box and print job for the whole test, and they supply
  // answers queued in advance.
  tktest::FakeServices services;
  VentanaResultados sinImagen;
  // A glossary path with no onPintaFallos set: the picture button stays hidden.
  sinImagen.muestra(ejecucion(QStringLiteral("/x/glosario.def"), true));
  EXPECT_FALSE(sinImagen.botonVerEnImagen.visible());
  // The four buttons of a glossary's results stay where they always were.
  EXPECT_EQ(sinImagen.botonCerrar.left() + sinImagen.botonCerrar.width(),
            sinImagen.listaRespuestas.left() + sinImagen.listaRespuestas.width());

  VentanaResultados conImagen;
  // A null image from onPintaFallos stands for a picture that can no longer be drawn.
  conImagen.onPintaFallos = [] { return QImage(); };
  conImagen.muestra(ejecucion(QStringLiteral("/x/mapa.jpg"), false));
  ASSERT_TRUE(conImagen.botonVerEnImagen.visible());
  EXPECT_FALSE(conImagen.botonVerEnImagen.enabled()) << "nothing missed, nothing to show";
  // With the extra button shown, the right edge of Close must still not pass the right edge of the
  // list.
  EXPECT_LE(conImagen.botonCerrar.left() + conImagen.botonCerrar.width(),
            conImagen.listaRespuestas.left() + conImagen.listaRespuestas.width());
  // The same window is given a run with a miss, and this enables the button.
  conImagen.muestra(ejecucion(QStringLiteral("/x/mapa.jpg"), true));
  EXPECT_TRUE(conImagen.botonVerEnImagen.enabled());
  // The picture gone meanwhile: the user is told, and no empty window opens.
  services.messageBoxAnswers.push_back(tk::ResultOk);
  conImagen.botonVerEnImagen.click();
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_FALSE(conImagen.fallosEnImagen.visible());
}

// The picture is white with one red pixel, so the equality check below proves that the window
// holds the very image onPintaFallos returned.
TEST(VerEnLaImagen, ShowsTheProgramsPictureAndPrintsItWithTheLines) {
  QTemporaryDir carpeta;
  tktest::FakeServices services;
  VentanaResultados ventana;
  QImage dibujo(800, 500, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  dibujo.setPixelColor(100, 100, Qt::red);
  ventana.onPintaFallos = [&] { return dibujo; };
  ventana.muestra(ejecucion(QStringLiteral("/x/mapa.jpg"), true));
  ventana.botonVerEnImagen.click();
  VentanaFallosEnImagen& v = ventana.fallosEnImagen;
  ASSERT_TRUE(v.visible());
  EXPECT_EQ(v.imagen.picture(), dibujo);
  // The caption names the run's file by its base name, without folder or extension.
  EXPECT_EQ(v.caption(), QStringLiteral("Ver en la imagen: mapa"));
  // Shrunk to fit a school laptop's screen, never stretched out of shape.
  EXPECT_LE(v.width(), 1024 * 15.0);
  EXPECT_LE(v.height(), 740 * 15.0);
  // The picture's ratio must stay within 0.01 of 800/500 = 1.6, so it is scaled evenly and not
  // stretched.
  EXPECT_NEAR(v.imagen.width() / v.imagen.height(), 800.0 / 500.0, 0.01);
  EXPECT_GE(v.botonCerrar.top(), v.imagen.top() + v.imagen.height());

  // The printPdf path has the fake services print to that file, and printed records each job's
  // title.
  services.printPdf = carpeta.filePath(QStringLiteral("fallos.pdf"));
  v.botonImprimir.click();
  EXPECT_EQ(services.printed, QStringList{QStringLiteral("Fallos de mapa")});
  QFile pdf(services.printPdf);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A real PDF file begins with the bytes %PDF.
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
  // The close key's handler hides the window, as the Close button would.
  v.teclaCerrar.onActivated();
  EXPECT_FALSE(v.visible());
}

}  // namespace
