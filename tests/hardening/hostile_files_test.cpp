// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and broken files of every kind: each is reported as its feature reports a
// failure, or read as far as it goes, and no file or point the user had is lost.

#include "brisoll/enlaces/enlaces.h"
#include "comun/points_file.h"
#include "hardening_fixture.h"

#include <QDir>

using namespace comun;

using namespace brisoll;
using namespace brisoll::enlaces;

namespace {

using namespace hostile;

// Each test loads base.jpg with three points first, then checks that nothing a bad file does
// changes that picture, its points or base.PTS.
class HostileFiles : public VentanaPrincipalTest {
 protected:
  // A small picture with three points, on show: what must survive a bad file.
  VentanaPrincipal& startWithBase() {
    // A 40 by 30 picture, so it is shown 600 pixels wide at the scale of 15.
    writeJpeg(QStringLiteral("base.jpg"), 40, 30);
    writeBytes(QStringLiteral("base.PTS"), BasePoints);
    VentanaPrincipal& f = start();
    f.cargaImagen(QStringLiteral("base.jpg"));
    EXPECT_EQ(names(), BaseNames);
    // Cleared so that each test sees only its own messages.
    services.messageBoxes.clear();
    return f;
  }
  // Checks that the base picture is still current and shown at 40 times 15, that its three names
  // and markers are still there, and that base.PTS on disk is unchanged.
  void expectBaseKept() {
    VentanaPrincipal& f = *form;
    EXPECT_EQ(f.dibujo.imagenActual, path(QStringLiteral("base.jpg")));
    EXPECT_EQ(f.imagen.width(), 40 * 15);
    EXPECT_EQ(names(), BaseNames);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.marcadores[i].visible()) << i;
    EXPECT_EQ(readBytes(QStringLiteral("base.PTS")), BasePoints);
  }
  QStringList names() const {
    QStringList list;
    for (int i = 0; i < form->edicion.listaPuntos.listCount(); ++i) list << form->edicion.listaPuntos.list(i);
    return list;
  }
  QStringList messages() const {
    QStringList texts;
    for (const tk::MessageBoxCall& call : services.messageBoxes) texts << call.text;
    return texts;
  }

  // The point names include one that starts with an asterisk, and two coordinates are fractions
  // (20.4 and .8).
  const QByteArray BasePoints = "\"Madrid\",10,10\r\n\"*otro.jpg\",20.4,5\r\n\"Lugo\",.8,29\r\n";
  const QStringList BaseNames{"Madrid", "*otro.jpg", "Lugo"};
};

TEST_F(HostileFiles, APictureIsShownOnlyWhenItIsAWholeGifOrJpegOfASizeThatFits) {
  struct Row {
    const char* name;
    const char* file;
    QByteArray bytes;
    int shownWidth;  // 0: "Error cargando archivo"
  };
  // A 64 by 48 JPEG, shown 64 times 15, or 960, pixels wide when it loads.
  const QByteArray jpeg = jpegBytes(64, 48);
  const QByteArray gif = gifBytes();
  // The GIF comes from the program's resources; with it missing, the GIF rows would test nothing.
  ASSERT_FALSE(gif.isEmpty());
  // The one-pixel row test declares a height of 16385, one over 16384. The GIF named .jpg expects
  // 550, the width of the resource GIF.
  const Row rows[] = {
      {"truncated JPEG", "cortada.jpg", jpeg.left(jpeg.size() * 3 / 4), 0},
      {"truncated GIF", "cortado.gif", gif.left(gif.size() / 2), 0},
      {"GIF with a wrong header", "cabecera.gif", "GIF77a" + gif.mid(6), 0},
      {"PNG named .gif", "png.gif", pngBytes(30, 20), 0},
      {"JPEG bomb declaring 60000 x 60000", "bomba.jpg", jpegDeclaring(60000, 60000), 0},
      {"GIF bomb declaring 60000 x 60000", "bomba.gif", gifDeclaring(60000, 60000), 0},
      {"one pixel row over 16384 x 16384", "enorme.jpg", jpegDeclaring(16384, 16385), 0},
      {"NUL bytes named .jpg", "ceros.jpg", QByteArray(5000, '\0'), 0},
      {"text with invalid UTF-8 named .gif", "texto.gif", "GIF? \xC3\x28 \xFF\xFE\r\n", 0},
      {"empty file", "vacio.jpg", "", 0},
      {"JPEG named .gif", "foto.gif", jpeg, 64},
      {"GIF named .jpg", "dibujo.jpg", gif, 550},
      {"JPEG with bytes after its end", "cola.jpg", jpeg + QByteArray(300, '\0'), 64},
      {"GIF of one pixel", "punto.gif", gifDeclaring(1, 1), 1},
  };
  VentanaPrincipal& f = startWithBase();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.messageBoxes.clear();
    // Reloads the base before every row, so each row starts from the same picture and points.
    f.cargaImagen(QStringLiteral("base.jpg"));
    writeBytes(QString::fromLatin1(row.file), row.bytes);
    f.cargaImagen(QString::fromLatin1(row.file));
    if (row.shownWidth > 0) {
      EXPECT_EQ(messages(), QStringList());
      EXPECT_EQ(f.dibujo.imagenActual, path(row.file));
      // Pictures are shown 15 times their width, so 64 gives 960.
      EXPECT_EQ(f.imagen.width(), row.shownWidth * 15);
      continue;
    }
    EXPECT_EQ(messages(), QStringList{"Error cargando archivo"});
    // With the wrong number of messages, the checks that follow would only repeat the same
    // failure.
    if (services.messageBoxes.size() != 1) continue;
    EXPECT_EQ(services.messageBoxes[0].title, "Error");
    EXPECT_EQ(services.messageBoxes[0].icon, tk::Icon::Exclamation);
    expectBaseKept();
    // A save still writes the points under their own picture's name.
    f.dibujo.hayCambios = true;
    tktest::click(f.edicion.botonGrabarPuntos);
    // The save clears the flag even though the bad picture was never shown.
    EXPECT_FALSE(f.dibujo.hayCambios);
    // The name loses its four-character extension, so cortada.jpg would give cortada.PTS; no such
    // file may appear.
    EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(row.file).left(strlen(row.file) - 4) + ".PTS")));
    // The save went to base.PTS and wrote the same bytes back.
    expectBaseKept();
  }
}

TEST_F(HostileFiles, AFolderNamedLikeAPictureIsReported) {
  VentanaPrincipal& f = startWithBase();
  // A directory, not a file, that has a picture's extension.
  QDir(folder.path()).mkpath(QStringLiteral("carpeta.gif"));
  f.cargaImagen(QStringLiteral("carpeta.gif"));
  EXPECT_EQ(messages(), QStringList{"Error cargando archivo"});
  expectBaseKept();
}

TEST_F(HostileFiles, APointsFileIsReadAsFarAsItGoesAndSavedBackByteForByte) {
  struct Row {
    const char* name;
    QByteArray file;
    QStringList names;
    bool reported;       // "Error cargando archivo"
    QByteArray savedAs;  // what "Grabar Archivo .PTS" then writes; nothing: not saved
  };
  // Each file here is about 10 MB; the expectations show the reader dealing with it without
  // loading everything as points.
  const int tenMegabytes = 10 * 1024 * 1024;
  QByteArray records;
  // Records of three fields each, separated only by commas, with no line end at all, until 10 MB.
  // Only the first fifty are expected to be read, with no message, and saving writes them back one
  // per line.
  for (int i = 0; records.size() < tenMegabytes; ++i) records += "\"p" + QByteArray::number(i) + "\",1,2,";
  QStringList fifty;
  QByteArray fiftyLines;
  for (int i = 0; i < 50; ++i) {
    fifty << QStringLiteral("p%1").arg(i);
    fiftyLines += "\"p" + QByteArray::number(i) + "\",1,2\r\n";
  }
  // QByteArrayLiteral keeps the embedded NUL bytes; a QByteArray built from a plain C string would
  // stop at the first one.
  const QByteArray nulNames = QByteArrayLiteral("\"a\0b\",1,2\r\n\"\0\",3,4\r\n");
  // A name exactly LargoMaximoNombre characters long is read and saved back whole.
  const QByteArray longestName = "\"" + QByteArray(LargoMaximoNombre, 'n') + "\",1,2\r\n";
  // These bytes are expected to be read as Windows-1252 through desdeWindows1252, and saved back
  // identical.
  const QByteArray notUtf8 = "\"\xC3\x28\xFF\x81 \xE9\",1.5,-2\r\n";
  // In the damaged rows, the reader keeps the records before the bad one, reports it, and the file
  // is not saved.
  const Row rows[] = {
      {"10 MB on one line with no separator", QByteArray(tenMegabytes, 'x'), {}, true, {}},
      {"10 MB on one line in an unclosed quote", "\"a\",1,2\r\n\"" + QByteArray(tenMegabytes, 'x'), {"a"}, true, {}},
      {"10 MB of records on one line", records, fifty, false, fiftyLines},
      {"10 MB name", "\"a\",1,2\r\n\"" + QByteArray(tenMegabytes, 'n') + "\",1,2\r\n", {"a"}, true, {}},
      {"the longest name", longestName, {QString(LargoMaximoNombre, 'n')}, false, longestName},
      {"1000-character x", "\"a\",1,2\r\n\"b\"," + QByteArray(1000, '9') + ",3\r\n\"c\",4,5\r\n", {"a"}, true, {}},
      {"1000-character y", "\"a\",1,2\r\n\"b\",3," + QByteArray(1000, '9') + "\r\n", {"a"}, true, {}},
      {"NUL bytes in names", nulNames, {QString("a") + QChar(0) + "b", QString(QChar(0))}, false, nulNames},
      {"bytes that are not UTF-8 in a name", notUtf8, {desdeWindows1252("\xC3\x28\xFF\x81 \xE9")}, false, notUtf8},
      {"NUL bytes for a number", QByteArrayLiteral("\"a\",1,2\r\n\"b\",\0\0,2\r\n"), {"a"}, true, {}},
  };
  VentanaPrincipal& f = startWithBase();
  // Loading m.jpg also loads m.PTS beside it, which each row rewrites first.
  writeJpeg(QStringLiteral("m.jpg"), 50, 40);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.messageBoxes.clear();
    writeBytes(QStringLiteral("m.PTS"), row.file);
    f.cargaImagen(QStringLiteral("m.jpg"));
    EXPECT_EQ(messages(), row.reported ? QStringList{"Error cargando archivo"} : QStringList());
    EXPECT_EQ(names(), row.names);
    // The count label has to agree with the list.
    EXPECT_EQ(f.edicion.cuentaPuntos.caption(), QString::number(row.names.size()));
    // Loading, even with a report, must leave the points file's bytes as they were.
    EXPECT_EQ(readBytes(QStringLiteral("m.PTS")), row.file) << "reading changes nothing";
    // Rows with nothing in savedAs are not saved, since saving would write back only the records
    // that were read.
    if (row.savedAs.isEmpty()) continue;
    tktest::click(f.edicion.botonGrabarPuntos);
    EXPECT_EQ(readBytes(QStringLiteral("m.PTS")), row.savedAs);
  }
}

TEST_F(HostileFiles, ALinkThatCannotBeFollowedIsReportedAndNothingIsLost) {
  enum class Make { Nothing, Folder, File };
  struct Row {
    const char* name;
    QString link;  // the point's name
    Make make;
    QByteArray bytes;
    const char* message;  // nullptr: none
    QString viewerText;   // what the text viewer then shows; empty: it stays hidden
  };
  const QString nul(QChar(0));
  const Row rows[] = {
      {"text link to a folder", "*carpeta.txt", Make::Folder, {}, "Error tratando de mostrar el archivo de texto", {}},
      {"picture link to a folder", "*carpeta.gif", Make::Folder, {}, "Error cargando archivo", {}},
      {"sound link to a folder", "*carpeta.wav", Make::Folder, {}, nullptr, {}},
      {"text link to a file that does not exist",
       "*falta.txt",
       Make::Nothing,
       {},
       "Error tratando de mostrar el archivo de texto",
       {}},
      {"picture link to a file that does not exist", "*falta.jpg", Make::Nothing, {}, "Error cargando archivo", {}},
      {"sound link to a file that does not exist", "*falta.wav", Make::Nothing, {}, nullptr, {}},
      {"sound link to a file that is not a .wav", "*cancion.wav", Make::File, pngBytes(4, 4), nullptr, {}},
      {"sound link to text with NUL bytes",
       "*nulos.wav",
       Make::File,
       QByteArrayLiteral("RIFF\0\0\0\0WAVE\0"),
       nullptr,
       {}},
      {"text link to NUL bytes", "*nulos.txt", Make::File, QByteArrayLiteral("a\0b\r\n\0"), nullptr,
       "a" + nul + "b\r\n" + nul + "\r\n"},
      {"text link to bytes that are not UTF-8", "*latin.txt", Make::File,
       "C\xE1"
       "diz\r\n\x81\xFF",
       nullptr,
       desdeWindows1252("C\xE1"
                        "diz\r\n\x81\xFF\r\n")},
      {"link whose name holds a NUL byte",
       "*a" + nul + "b.txt",
       Make::Nothing,
       {},
       "Error tratando de mostrar el archivo de texto",
       {}},
  };
  VentanaPrincipal& f = startWithBase();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The file the link names: the point's name without its leading asterisk.
    const QString reference = row.link.mid(1);
    if (row.make == Make::Folder) {
      ASSERT_TRUE(QDir(folder.path()).mkpath(reference));
    }
    if (row.make == Make::File) writeBytes(reference, row.bytes);
    services.messageBoxes.clear();
    services.soundsPlayed.clear();
    // Closes the viewer left open by the last row, so its visibility below reflects this row
    // alone.
    tktest::click(f.textos.visor().botonAceptar);
    f.textos.sigueEnlace(row.link);

    // Sound links never show a message, whatever they point at.
    EXPECT_EQ(messages(), row.message ? QStringList{QString::fromUtf8(row.message)} : QStringList());
    EXPECT_EQ(f.textos.visor().visible(), !row.viewerText.isEmpty());
    // A viewer that shows text adds a final line end, so a file ending in NUL shows NUL followed
    // by CRLF.
    EXPECT_EQ(f.textos.visor().cajaTexto.text(), row.viewerText);
    expectBaseKept();
    // Only sound links go on to the checks of the sound they played.
    if (ClaseDeEnlace(row.link) != ClaseEnlace::Sonido) continue;
    // The sound is requested exactly once, with the bare file name.
    EXPECT_EQ(services.soundsPlayed, QStringList{reference});
    // The desktop's own player gives up on such a file at once, without a word.
    tk::setServices(nullptr);
    tk::services().playSound(reference);
    // The fixture's fake services come back straight away, so later rows keep recording their
    // messages and sounds.
    tk::setServices(&services);
  }
}

TEST_F(HostileFiles, A200MegabyteTextShowsItsBeginningAndSaysSo) {
  struct Row {
    const char* name;
    QByteArray beginning;  // the first bytes; the rest of the 200 MB is a hole of NUL bytes
    QString firstLine;
  };
  QByteArray lines;
  // Lines of about 2 MB in all, written in Windows-1252 bytes, so the first line must read as
  // firstLine.
  for (int i = 0; lines.size() < 2 * 1024 * 1024; ++i) lines += "l\xEDnea " + QByteArray::number(i) + "\r\n";
  const Row rows[] = {
      {"lines", lines, QString::fromUtf8("línea 0")},
      {"no line end at all", {}, {}},
  };
  VentanaPrincipal& f = startWithBase();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    {
      QFile file(path(QStringLiteral("grande.txt")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(row.beginning);
      // 200 times 1024 KB, or 204800 KB, the size the viewer's closing note names.
      ASSERT_TRUE(file.resize(qint64(200) * 1024 * 1024));
    }
    services.messageBoxes.clear();
    tktest::click(f.textos.visor().botonAceptar);
    f.textos.sigueEnlace(QStringLiteral("*grande.txt"));

    EXPECT_EQ(messages(), QStringList());
    ASSERT_TRUE(f.textos.visor().visible());
    const QString shown = f.textos.visor().cajaTexto.text();
    // Only the beginning is shown: up to LimiteArchivoTexto characters, plus room for the note
    // that follows.
    EXPECT_LE(shown.size(), LimiteArchivoTexto + 200);
    if (!row.firstLine.isEmpty()) {
      EXPECT_TRUE(shown.startsWith(row.firstLine + "\r\n"));
    }
    // The note says how much of the 204800 KB was shown, without any message box.
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" de 204800 KB del archivo.)\r\n"))) << shown.right(80).toStdString();
    expectBaseKept();
  }
}

TEST_F(HostileFiles, ADefinitionsFileIsReadAsFarAsItGoesByBothPrograms) {
  struct Row {
    const char* name;
    QByteArray file;  // its second record is Lugo's
    QString firstTerm, firstText;
    bool damaged;  // from the second record on
  };
  const QString nul(QChar(0));
  const Row rows[] = {
      {"unclosed quote", "\"Madrid\",\"Capital\"\r\n\"Lugo\",\"Mura", "Madrid", "Capital", true},
      {"NUL bytes in a term and its text", QByteArrayLiteral("\"Ma\0drid\",\"Cap\0ital\"\r\n\"Lugo\",\"Muralla\"\r\n"),
       "Ma" + nul + "drid", "Cap" + nul + "ital", false},
      {"bytes that are not UTF-8",
       "\"C\xE1"
       "diz\",\"\x81\x8D\xFF\xC3\x28\"\r\n\"Lugo\",\"Muralla\"\r\n",
       QString::fromUtf8("Cádiz"), desdeWindows1252("\x81\x8D\xFF\xC3\x28"), false},
  };
  // Loading mapa.jpg each row also reads the mapa.DEF written just before it.
  writeJpeg(QStringLiteral("mapa.jpg"), 40, 30);
  VentanaPrincipal& f = start();
  zuvovidodara::VentanaGlosario glossary;
  // The glossary is loaded but never shown.
  glossary.carga();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(QStringLiteral("mapa.DEF"), row.file);
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    services.messageBoxes.clear();

    // Brisoll's lookup finds what comes before the damage and shows nothing after it.
    tktest::click(f.textos.visor().botonAceptar);
    f.edicion.cajaNombre.setText(row.firstTerm);
    f.textos.muestraTextoDelPunto(row.firstTerm);
    EXPECT_EQ(f.textos.visor().cajaTexto.text(), row.firstText);
    tktest::click(f.textos.visor().botonAceptar);
    f.edicion.cajaNombre.setText(QStringLiteral("Lugo"));
    f.textos.muestraTextoDelPunto(QStringLiteral("Lugo"));
    // Lugo's text shows only when the file is whole; after the damage the lookup finds nothing,
    // yet says nothing.
    EXPECT_EQ(f.textos.visor().visible(), !row.damaged);
    EXPECT_EQ(messages(), QStringList());

    // Zuvovidodara opens the records before the damage; a whole file saves back
    // byte for byte.
    services.fileDialogAnswers = {path(QStringLiteral("mapa.DEF"))};
    tktest::click(glossary.botonAbrir);
    // The size less one: a damaged file keeps only its first record, giving 0; a whole one gives
    // 1.
    EXPECT_EQ((static_cast<int>(glossary.glosario.entradas().size()) - 1), row.damaged ? 0 : 1);
    EXPECT_EQ(glossary.glosario.entradas()[0].termino, row.firstTerm);
    EXPECT_EQ(glossary.glosario.entradas()[0].definicion, row.firstText);
    // The copy goes to a new file, so mapa.DEF stays as it was for the editor below.
    services.fileDialogAnswers = {path(QStringLiteral("copia.def"))};
    tktest::click(glossary.botonGrabar);
    if (!row.damaged) {
      EXPECT_EQ(readBytes(QStringLiteral("copia.def")), row.file);
    }

    // Brisoll's editor refuses a damaged file rather than write back part of it, and
    // keeps every other byte of a whole one.
    f.textos.editaTextoDelPunto(QStringLiteral("Lugo"));
    // The editor reads the whole file before it opens.
    if (row.damaged) {
      EXPECT_EQ(messages(), QStringList{"Error al tratar de leer los datos desde el disco"});
      EXPECT_FALSE(f.textos.editor().visible());
    } else {
      EXPECT_EQ(messages(), QStringList());
      ASSERT_TRUE(f.textos.editor().visible());
      EXPECT_EQ(f.textos.editor().cajaTexto.text(), "Muralla");
      f.textos.editor().cajaTexto.setText(QStringLiteral("Romana"));
      tktest::click(f.textos.editor().botonAceptar);
      // Only Lugo's text may differ; the NUL bytes and the non-UTF-8 bytes of the first record
      // must survive the save.
      QByteArray expected = row.file;
      expected.replace("Muralla", "Romana");
      EXPECT_EQ(readBytes(QStringLiteral("mapa.DEF")), expected);
      continue;
    }
    // A refused edit leaves the damaged file byte for byte as it was.
    EXPECT_EQ(readBytes(QStringLiteral("mapa.DEF")), row.file);
  }
}

}  // namespace
