// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson for a school's platform from the "Lección" menu: a SCORM package, a
// Moodle question, and that question opened again by "Abrir Lección" as a
// picture with its points and its tolerance.

#include "intercambio/lesson_package.h"
#include "ventana_principal_fixture.h"

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

class Plataformas : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    ASSERT_TRUE(QDir(folder.path()).mkpath("entrega"));
    writeJpeg("mapa.jpg", 200, 150);
    writeBytes("mapa.PTS", "\"Madrid\",100.,70\r\n\"*Rios.txt\",20.,5\r\n\"Sevilla\",60.,120\r\n");
  }
};

TEST_F(Plataformas, UnaPreguntaDeMoodleVuelveComoImagenConSusPuntosYSuTolerancia) {
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  form->modos.cajaTolerancia.setText(QStringLiteral("25"));
  services.fileDialogAnswers.emplace_back(path("entrega/pregunta"));
  tktest::click(form->leccion.exportarMoodle);
  ASSERT_TRUE(QFile::exists(path("entrega/pregunta.xml")));
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(form->edicion.avisoGrabado.caption(), QString::fromUtf8("Pregunta de Moodle grabada en «pregunta.xml»"));
  EXPECT_TRUE(readBytes("entrega/pregunta.xml").contains("<coords>100,70;25</coords>"));

  services.fileDialogAnswers.emplace_back(path("entrega/pregunta.xml"));
  tktest::click(form->leccion.abrirLeccion);
  EXPECT_TRUE(services.messageBoxes.isEmpty());
  EXPECT_EQ(form->dibujo.imagenActual, path("entrega/pregunta/mapa.jpg"));
  ASSERT_EQ(form->dibujo.cuantos(), 2);
  EXPECT_EQ(form->dibujo.punto(0).nombre, QStringLiteral("Madrid"));
  EXPECT_EQ(form->dibujo.punto(1).nombre, QStringLiteral("Sevilla"));
  EXPECT_EQ(form->modos.cajaTolerancia.text(), QStringLiteral("25"));
}

TEST_F(Plataformas, UnPaqueteScormLlevaSuManifiestoYLaPagina) {
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  services.fileDialogAnswers.emplace_back(path("entrega/paquete"));
  tktest::click(form->leccion.exportarScorm);
  const intercambio::LeccionDesempaquetada paquete = intercambio::desempaquetaLeccion(path("entrega/paquete.zip"));
  ASSERT_EQ(paquete.error, QString());
  EXPECT_EQ(QSet<QString>(paquete.archivos.begin(), paquete.archivos.end()),
            QSet<QString>({QStringLiteral("imsmanifest.xml"), QStringLiteral("index.html")}));
  EXPECT_EQ(form->edicion.avisoGrabado.caption(), QString::fromUtf8("Paquete SCORM grabado en «paquete.zip»"));
  // The link it cannot carry is told, as the web page tells it.
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_TRUE(services.messageBoxes[0].text.contains(QStringLiteral("Rios.txt")));
}

// Both are made from the points file: unsaved points are saved first, or nothing is made.
TEST_F(Plataformas, LosPuntosSinGrabarSeGrabanAntesONoSeExporta) {
  for (const int respuesta : {tk::ResultCancel, tk::ResultOk}) {
    SCOPED_TRACE(respuesta);
    QFile::remove(path("entrega/pregunta.xml"));
    start();
    form->navegador.abreImagen(path("mapa.jpg"));
    form->dibujo.anade({QStringLiteral("Toledo"), 90, 90});
    form->dibujo.hayCambios = true;
    services.messageBoxAnswers.push_back(respuesta);
    services.fileDialogAnswers.emplace_back(path("entrega/pregunta"));
    tktest::click(form->leccion.exportarMoodle);
    ASSERT_FALSE(services.messageBoxes.isEmpty());
    EXPECT_TRUE(services.messageBoxes[0].text.startsWith(QStringLiteral("Se exporta con los puntos grabados")));
    EXPECT_EQ(QFile::exists(path("entrega/pregunta.xml")), respuesta == tk::ResultOk);
    EXPECT_EQ(readBytes("entrega/pregunta.xml").contains("Toledo"), respuesta == tk::ResultOk);
    services.messageBoxes.clear();
    services.fileDialogAnswers.clear();
    services.messageBoxAnswers.clear();
    form.reset();
  }
}

}  // namespace
