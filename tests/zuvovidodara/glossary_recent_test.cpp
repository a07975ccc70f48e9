// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a glossary again: "Abrir Archivo" starts on the last one, chosen in its
// folder, and Ctrl+R offers those last opened or saved, from one start to the next.

#include "zuvovidodara/modelo/glosarios_recientes.h"
#include "zuvovidodara_fixture.h"

#include <QDir>
#include <QtTest/QTest>

using namespace comun;

namespace zuvo {

namespace {

using zuvovidodara::modelo::GlosariosRecientes;

TEST(GlosariosRecientes, ElUltimoVaPrimeroUnaSolaVezYLosMasViejosSeOlvidan) {
  QStringList ocho;
  // The eight paths run from /g/8.def down to /g/1.def, newest first.
  for (int i = 8; i >= 1; --i) ocho << QStringLiteral("/g/%1.def").arg(i);
  const struct {
    const char* nombre;
    QStringList antes;
    QString archivo;
    QStringList despues;
  } casos[] = {
      {"the first", {}, "/g/a.def", {"/g/a.def"}},
      {"a new one goes first", {"/g/a.def"}, "/g/Relieve", {"/g/Relieve", "/g/a.def"}},
      {"an old one moves first, once", {"/g/a.def", "/g/b.csv", "/g/c"}, "/g/c", {"/g/c", "/g/a.def", "/g/b.csv"}},
      {"another spelling of the same path", {"/g/a.def", "/g/b.csv"}, "/g/x/../b.csv", {"/g/b.csv", "/g/a.def"}},
      {"the oldest beyond eight goes", ocho, "/g/9.def",
       QStringList{"/g/9.def"} + ocho.mid(0, GlosariosRecientes::Maximo - 1)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(GlosariosRecientes::conArchivo(caso.antes, caso.archivo), caso.despues);
  }
}

class Recientes : public Zuvovidodara {
 protected:
  void pulsaCtrlR(std::optional<int> eleccion) {
    // Passing nullopt queues no answer, for the case where no choice dialog should open.
    if (eleccion) services.choiceAnswers.push_back(*eleccion);
    QTest::keyClick(form.widget(), Qt::Key_R, Qt::ControlModifier);
  }
};

TEST_F(Recientes, UnGlosarioSinExtensionSeEncuentraAlVolverAEmpezar) {
  anade("monte", "elevación");
  graba(ruta("Relieve"));
  ASSERT_EQ(contenido(ruta("Relieve")), QByteArray("\"monte\",\"elevaci\xF3n\"\r\n"));

  // The next start, in a window of its own.
  zuvovidodara::VentanaGlosario otra;
  // A second window, loaded with carga(), must open a file saved without an extension by the first
  // window.
  otra.carga();
  services.fileDialogAnswers.push_back(ruta("Relieve"));
  tktest::click(otra.botonAbrir);
  ASSERT_EQ(services.openDialogs.size(), 1);
  // The dialog's folder holds the full path of the last file, not just its folder.
  EXPECT_EQ(services.openDialogs[0].folder, ruta("Relieve"));
  ASSERT_EQ(otra.glosario.entradas().size(), 1);
  EXPECT_EQ(otra.glosario.entradas()[0].termino, "monte");
}

TEST_F(Recientes, ElDialogoEmpiezaEnElUltimoAbiertoOGrabado) {
  abre(std::nullopt);
  // Before anything has been opened or saved, the dialog starts with an empty folder.
  EXPECT_EQ(services.openDialogs.back().folder, "");
  guarda(ruta("a.def"), "\"sol\",\"estrella\"\r\n");
  abre(ruta("a.def"));
  abre(std::nullopt);
  EXPECT_EQ(services.openDialogs.back().folder, ruta("a.def"));
  graba(ruta("b"));
  abre(std::nullopt);
  EXPECT_EQ(services.openDialogs.back().folder, ruta("b"));
  // A file since taken away leaves its folder.
  ASSERT_TRUE(QFile::remove(ruta("b")));
  abre(std::nullopt);
  // Once the last file has been deleted, the dialog starts in its cleaned folder instead.
  EXPECT_EQ(services.openDialogs.back().folder, QDir::cleanPath(dir.path()));
}

TEST_F(Recientes, CtrlROfreceLosUltimosYAbreElElegido) {
  pulsaCtrlR(std::nullopt);
  EXPECT_TRUE(services.choices.isEmpty());
  EXPECT_EQ(mensajes(), QStringList({QString::fromUtf8("Todavía no se ha abierto ni grabado ningún glosario.")}));
  // The messages are cleared, so the check at the end sees only messages raised after this point.
  services.messageBoxes.clear();

  guarda(ruta("a.def"), "\"sol\",\"estrella\"\r\n");
  guarda(ruta("c.csv"), "luna,sat\xC3\xA9lite\r\n");
  abre(ruta("a.def"));
  graba(ruta("b.def"));
  abre(ruta("c.csv"));
  ASSERT_TRUE(QFile::remove(ruta("b.def")));

  pulsaCtrlR(1);
  ASSERT_EQ(services.choices.size(), 1);
  const QString carpeta = QDir::toNativeSeparators(QDir::cleanPath(dir.path()));
  // Newest first, each item showing the file name, two spaces and its folder in native form. The
  // deleted b.def is left out, and choice 1 opens a.def.
  EXPECT_EQ(services.choices[0].choices,
            QStringList({"c.csv  (" + carpeta + ")", "a.def  (" + carpeta + ")", "Cancelar"}));
  EXPECT_EQ(glosario(), Fichas({{"sol", "estrella"}}));

  // Cancelling changes nothing; the file chosen is read in its own format.
  pulsaCtrlR(2);
  EXPECT_EQ(glosario(), Fichas({{"sol", "estrella"}}));
  // Opening a.def made it the newest, so choice 1 is now c.csv, which is read as CSV.
  pulsaCtrlR(1);
  EXPECT_EQ(glosario(), Fichas({{"luna", QString::fromUtf8("satélite")}}));
  EXPECT_EQ(mensajes(), QStringList());
}

}  // namespace

}  // namespace zuvo
