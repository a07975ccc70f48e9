// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a disk that fails: points, a point's text and a glossary, each into a
// read-only folder, onto a full file system, and after the file or its folder was
// deleted under the program between loading and saving. A save that cannot happen
// says so, keeps the unsaved-changes guard and leaves the old file whole; a deleted
// file is simply written again.

#include "hardening_fixture.h"

#include <QCoreApplication>

using namespace brisoll;
using namespace comun;

using namespace comun;

namespace {

// The four ways a save is made to fail; each test below meets all of them in turn.
enum class Fault { ReadOnlyFolder, FullDisk, FileDeleted, FolderDeleted };

struct Condition {
  const char* name;
  Fault fault;
};
// Every test loops over these rows, mounting a fresh disk for each row, so one fault never carries
// over into the next.
const Condition Conditions[] = {
    {"read-only folder", Fault::ReadOnlyFolder},
    {"full file system", Fault::FullDisk},
    {"file deleted between loading and saving", Fault::FileDeleted},
    {"folder deleted between loading and saving", Fault::FolderDeleted},
};

class FailingDisks : public VentanaPrincipalTest {
 protected:
  // A small disk of its own for each condition, with the folder "fotos" on it.
  std::unique_ptr<SmallDisk> mountDisk() {
    // The counter gives each disk its own folder (disco1, disco2, and so on), each 256 KB in size.
    auto disk = std::make_unique<SmallDisk>(path(QStringLiteral("disco%1").arg(++disks_)), 256);
    // The folder is only made on a mounted disk; on an unmounted one the test is skipped right
    // after.
    if (disk->mounted()) QDir(disk->path(QString())).mkpath(QStringLiteral("fotos"));
    return disk;
  }
  void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An assertion failure inside a void helper returns only from the helper, but it still fails
    // the test.
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray read(const QString& file) const {
    QFile f(file);
    // A missing file reads as a marker text, so it never compares equal to any expected content,
    // not even empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  void jpeg(const QString& file) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(file, "JPG"));
  }
  // Brings the fault about on the disk, for the file `target`.
  void breakDisk(SmallDisk& disk, Fault fault, const QString& target) {
    switch (fault) {
      case Fault::ReadOnlyFolder:
        ASSERT_TRUE(disk.makeReadOnly());
        break;
      case Fault::FullDisk:
        // Not asserted: fill stops when writes fail, and the save then has to fail on the full
        // disk.
        disk.fill();
        break;
      case Fault::FileDeleted:
        // Only the file goes; its folder stays, so the save can write it again.
        ASSERT_TRUE(QFile::remove(target));
        break;
      case Fault::FolderDeleted:
        // Removes the picture together with the points or text file, so nothing under fotos is
        // left to write into.
        ASSERT_TRUE(QDir(disk.path(QStringLiteral("fotos"))).removeRecursively());
        break;
    }
  }
  // Texts of the message boxes recorded by the fake services, in the order they were shown.
  QStringList messages() const {
    QStringList texts;
    for (const tk::MessageBoxCall& call : services.messageBoxes) texts << call.text;
    return texts;
  }

  int disks_ = 0;
};

TEST_F(FailingDisks, SavingPoints) {
  const QByteArray old = "\"Madrid\",10,10\r\n\"Lugo\",20,5\r\n";
  VentanaPrincipal& f = start();
  // One main window serves every row; each row loads a new picture from its own disk.
  for (const Condition& row : Conditions) {
    SCOPED_TRACE(row.name);
    auto disk = mountDisk();
    // GTEST_SKIP ends the whole test, so on a machine that cannot mount, no row runs at all.
    if (!disk->mounted()) GTEST_SKIP() << "no file system can be mounted here (mounting a tmpfs needs root)";
    const QString picture = disk->path(QStringLiteral("fotos/mapa.jpg"));
    const QString points = disk->path(QStringLiteral("fotos/mapa.PTS"));
    jpeg(picture);
    write(points, old);
    f.cargaImagen(picture);
    // The two points read from the old file.
    ASSERT_EQ(f.dibujo.cuantos(), 2);
    // Stored as 30,20 in the saved line below: 450 and 300 divided by 15, the scale the picture is
    // shown at.
    addPoint(QStringLiteral("Toledo"), 450, 300);
    ASSERT_EQ(f.dibujo.hayCambios, 1);
    // Cleared so that only messages from the save are counted.
    services.messageBoxes.clear();
    // The fault comes after loading and editing, so loading itself still works on the healthy
    // disk.
    breakDisk(*disk, row.fault, points);

    tktest::click(f.edicion.botonGrabarPuntos);
    // A deleted file is written again with all three points, and the unsaved-changes flag is
    // cleared.
    if (row.fault == Fault::FileDeleted) {
      EXPECT_EQ(messages(), QStringList());
      EXPECT_FALSE(f.dibujo.hayCambios);
      EXPECT_EQ(read(points), old + "\"Toledo\",30,20\r\n");
      continue;
    }
    // Any other fault shows exactly one message, keeps the flag set and keeps all three points in
    // memory.
    EXPECT_EQ(messages(), QStringList{"No se ha podido escribir el archivo en el disco"});
    EXPECT_TRUE(f.dibujo.hayCambios);
    EXPECT_EQ(f.dibujo.cuantos(), 3);
    // The old file is compared only where it can still exist; the folder fault removed it.
    if (row.fault != Fault::FolderDeleted) {
      EXPECT_EQ(read(points), old);
    }
  }
}

TEST_F(FailingDisks, SavingAPointsText) {
  const QByteArray old = "\"Madrid\",\"Capital\"\r\n\"Lugo\",\"Muralla\"\r\n";
  VentanaPrincipal& f = start();
  for (const Condition& row : Conditions) {
    SCOPED_TRACE(row.name);
    auto disk = mountDisk();
    if (!disk->mounted()) GTEST_SKIP() << "no file system can be mounted here (mounting a tmpfs needs root)";
    const QString picture = disk->path(QStringLiteral("fotos/mapa.jpg"));
    const QString texts = disk->path(QStringLiteral("fotos/mapa.DEF"));
    jpeg(picture);
    write(texts, old);
    f.cargaImagen(picture);
    // A right click on the point Lugo.
    f.textos.editaTextoDelPunto(QStringLiteral("Lugo"));
    ASSERT_TRUE(f.textos.editor().visible());
    ASSERT_EQ(f.textos.editor().cajaTexto.text(), "Muralla");
    f.textos.editor().cajaTexto.setText(QStringLiteral("Romana"));
    services.messageBoxes.clear();
    breakDisk(*disk, row.fault, texts);

    tktest::click(f.textos.editor().botonAceptar);
    // The editor closes whether or not the save worked.
    EXPECT_FALSE(f.textos.editor().visible());
    if (row.fault == Fault::FileDeleted) {
      EXPECT_EQ(messages(), QStringList());
      // Only Lugo's text changes; Madrid's record is written back as it was.
      EXPECT_EQ(read(texts), "\"Madrid\",\"Capital\"\r\n\"Lugo\",\"Romana\"\r\n");
      continue;
    }
    // The text editor reports with its own wording, not the one used for points and glossaries.
    EXPECT_EQ(messages(), QStringList{"Error al tratar de escribir los datos en disco"});
    if (row.fault != Fault::FolderDeleted) {
      EXPECT_EQ(read(texts), old);
    }
  }
}

TEST_F(FailingDisks, SavingAGlossary) {
  const QByteArray old = "\"gato\",\"felino\"\r\n\"perro\",\"can\"\r\n";
  // Built, loaded and shown once, then reused for every row.
  zuvovidodara::VentanaGlosario glossary;
  glossary.carga();
  glossary.show();
  for (const Condition& row : Conditions) {
    SCOPED_TRACE(row.name);
    auto disk = mountDisk();
    if (!disk->mounted()) GTEST_SKIP() << "no file system can be mounted here (mounting a tmpfs needs root)";
    const QString file = disk->path(QStringLiteral("fotos/glosario.def"));
    write(file, old);
    // The path the open dialog answers with.
    services.fileDialogAnswers = {file};
    tktest::click(glossary.botonAbrir);
    // The size less one is compared: the two records in the old file give 1, and adding an entry
    // raises it to 2.
    ASSERT_EQ((static_cast<int>(glossary.glosario.entradas().size()) - 1), 1);
    addEntry(glossary, QStringLiteral("vaca"), QStringLiteral("bovino"));
    ASSERT_EQ((static_cast<int>(glossary.glosario.entradas().size()) - 1), 2);
    services.messageBoxes.clear();
    breakDisk(*disk, row.fault, file);

    // The save dialog answers with the same path, so the save goes back over the old file.
    services.fileDialogAnswers = {file};
    tktest::click(glossary.botonGrabar);
    // A failed save leaves the entries in memory untouched.
    EXPECT_EQ((static_cast<int>(glossary.glosario.entradas().size()) - 1), 2) << "the glossary on show stays whole";
    if (row.fault == Fault::FileDeleted) {
      EXPECT_EQ(messages(), QStringList());
      // The new entry is added after the two old records.
      EXPECT_EQ(read(file), old + "\"vaca\",\"bovino\"\r\n");
      continue;
    }
    EXPECT_EQ(messages(), QStringList{"No se ha podido escribir el archivo en el disco"});
    if (row.fault != Fault::FolderDeleted) {
      EXPECT_EQ(read(file), old);
    }
  }
}

}  // namespace
