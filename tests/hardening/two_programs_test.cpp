// SPDX-License-Identifier: GPL-3.0-or-later
// Brisoll's point-text editor and Zuvovidodara open the same definitions file and
// save it one after the other, with no coordination: the last save wins whole, and
// at every moment the file is one program's whole file, never a mix.

#include "comun/deffile.h"
#include "hardening_fixture.h"

using namespace brisoll;
using namespace comun;

using namespace comun;

namespace {

enum class Saver { Brisoll, Zuvovidodara };

class TwoPrograms : public VentanaPrincipalTest {
 protected:
  QByteArray read(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  // Every record of the file, read as both programs read it; false when one is damaged.
  bool readable(const QString& file, int& records) const {
    LectorDef reader;
    records = 0;
    if (!reader.open(file)) return false;
    while (!reader.atEnd()) {
      FichaDef record;
      if (!reader.next(record)) return false;
      ++records;
    }
    return true;
  }
};

TEST_F(TwoPrograms, TheLastSaveWinsWhole) {
  const QByteArray old = "\"Madrid\",\"Capital\"\r\n\"Lugo\",\"Muralla\"\r\n";
  const QByteArray brisollSaves = "\"Madrid\",\"Capital\"\r\n\"Lugo\",\"Romana\"\r\n";
  const QByteArray zuvovidodaraSaves = old + "\"Toledo\",\"Imperial\"\r\n";
  struct Row {
    const char* name;
    Saver first, last;
  };
  const Row rows[] = {
      {"Zuvovidodara saves, then the point-text editor", Saver::Zuvovidodara, Saver::Brisoll},
      {"the point-text editor saves, then Zuvovidodara", Saver::Brisoll, Saver::Zuvovidodara},
  };
  writeJpeg(QStringLiteral("mapa.jpg"), 60, 40);
  VentanaPrincipal& f = start();
  zuvovidodara::VentanaGlosario glossary;
  glossary.carga();
  glossary.show();
  const QString file = path(QStringLiteral("mapa.DEF"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(QStringLiteral("mapa.DEF"), old);
    // Both programs open the file before either saves.
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    f.textos.editaTextoDelPunto(QStringLiteral("Lugo"));
    ASSERT_TRUE(f.textos.editor().visible());
    f.textos.editor().cajaTexto.setText(QStringLiteral("Romana"));
    services.fileDialogAnswers = {file};
    tktest::click(glossary.botonAbrir);
    ASSERT_EQ((static_cast<int>(glossary.glosario.entradas().size()) - 1), 1);
    addEntry(glossary, QStringLiteral("Toledo"), QStringLiteral("Imperial"));

    for (Saver saver : {row.first, row.last}) {
      // One that has the file open while it is replaced still reads the old file whole.
      QFile openBefore(file);
      ASSERT_TRUE(openBefore.open(QIODevice::ReadOnly));
      const QByteArray before = read(file);
      if (saver == Saver::Brisoll) {
        tktest::click(f.textos.editor().botonAceptar);
      } else {
        services.fileDialogAnswers = {file};
        tktest::click(glossary.botonGrabar);
      }
      EXPECT_EQ(openBefore.readAll(), before);
      EXPECT_EQ(read(file), saver == Saver::Brisoll ? brisollSaves : zuvovidodaraSaves);
      int records = 0;
      EXPECT_TRUE(readable(file, records));
      EXPECT_EQ(records, saver == Saver::Brisoll ? 2 : 3);
    }
    EXPECT_TRUE(services.messageBoxes.isEmpty());
  }
}

}  // namespace
