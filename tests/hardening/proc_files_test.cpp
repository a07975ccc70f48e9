// SPDX-License-Identifier: GPL-3.0-or-later
// Files under /proc report a size of 0 and hold gigabytes: /proc/self/pagemap maps
// the whole address space. A link to one, named as each reader expects, is refused
// by every reader instead of being read until memory runs out.

#include "brisoll/graficos_admisibles.h"
#include "comun/deffile.h"
#include "comun/lamina.h"
#include "hardening_fixture.h"
#include "intercambio/lesson_package.h"
#include "paginaweb/lesson_page.h"
#include "paginaweb/results_file.h"
#include "toolkit/picture_file.h"

#include <functional>

using namespace brisoll;

namespace {

class ProcFiles : public VentanaPrincipalTest {
 protected:
  // A link named `name` in the test's folder to a file that never ends.
  QString procLink(const QString& name) {
    const QString link = path(name);
    QFile::remove(link);
    EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), link));
    return link;
  }
};

TEST_F(ProcFiles, EveryReaderRefusesALinkToAFileThatNeverEnds) {
  ASSERT_TRUE(QFileInfo(QStringLiteral("/proc/self/pagemap")).isFile());
  struct Row {
    const char* name;
    const char* file;
    // True when the reader refused the file.
    std::function<bool(const QString&)> refused;
  };
  const Row rows[] = {
      {"points file", "mapa.PTS", [](const QString& f) { return !comun::Lamina().lee(f); }},
      {"picture", "mapa.gif", [](const QString& f) { return !tk::readPictureFile(f); }},
      {"picture for a lesson", "mapa.jpg", [](const QString& f) { return !LeeGraficoAdmisible(f); }},
      {"definitions file", "mapa.DEF", [](const QString& f) { return !comun::LectorDef().open(f); }},
      {"results file", "resultados.json",
       [](const QString& f) { return !paginaweb::leeArchivoResultado(f, f, {}).error.isEmpty(); }},
      {"picture of a web page", "pagina.gif",
       [](const QString& f) { return !paginaweb::reuneLeccion(f).error.isEmpty(); }},
      {"file of a lesson packed", "texto.txt",
       [this](const QString& f) {
         return !intercambio::escribeLeccion(path(QStringLiteral("leccion.zip")), {{f, QStringLiteral("texto.txt")}})
                     .isEmpty();
       }},
      {"lesson package", "leccion2.zip",
       [](const QString& f) { return !intercambio::desempaquetaLeccion(f).error.isEmpty(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.refused(procLink(QString::fromLatin1(row.file))));
  }
}

TEST_F(ProcFiles, TheGlossaryImportSaysTheFileIsTooLarge) {
  zuvovidodara::VentanaGlosario glossary;
  glossary.carga();
  for (const auto& [file, format] : {std::pair{"glosario.csv", intercambio::Formato::Csv},
                                     std::pair{"glosario.kvtml", intercambio::Formato::Kvtml}}) {
    SCOPED_TRACE(file);
    services.messageBoxes.clear();
    glossary.abreGlosarioComo(procLink(QString::fromLatin1(file)), format);
    ASSERT_EQ(services.messageBoxes.size(), 1);
    EXPECT_EQ(services.messageBoxes[0].text, "El archivo es demasiado grande para ser un glosario.");
  }
}

TEST_F(ProcFiles, BrisollReportsAPictureLinkedToProcAsItReportsAnyBadPicture) {
  VentanaPrincipal& f = start();
  procLink(QStringLiteral("mapa.gif"));
  f.cargaImagen(QStringLiteral("mapa.gif"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_EQ(services.messageBoxes[0].text, "Error cargando archivo");
}

}  // namespace
