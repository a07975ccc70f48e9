// SPDX-License-Identifier: GPL-3.0-or-later
#include "links_fixture.h"

#include "brisoll/enlaces/enlaces.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <optional>

using namespace comun;

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace {

// Banner captions for the three followable link kinds.
const QString Grafico = QStringLiteral("Enlace a otro gráfico");
const QString Texto = QStringLiteral("Enlace a archivo de texto");
const QString Sonido = QStringLiteral("Enlace a archivo de sonido");

TEST_F(LinksTest, MarkerClicksSelectThePointAndSetTheBanner) {
  struct Row {
    const char* name;
    QString point;
    int button;
    QString banner;  // after the click
    bool selected;   // the point is selected, its marker red and the place mark gone
    bool editor;     // the point-text editor opened
  };
  // A left click selects any point. The banner shows a plain point's name, or the kind for
  // .gif/.jpg (in any case), .txt and .wav links, and stays empty for .rtf or a bare "*". A right
  // click opens the editor only on a plain point, and the middle button does nothing.
  const Row rows[] = {
      {"plain point, left", "Madrid", tk::LeftButton, "Madrid", true, false},
      {"picture link in capitals", "*MAPA.GIF", tk::LeftButton, Grafico, true, false},
      {"jpg link", "*otro.jpg", tk::LeftButton, Grafico, true, false},
      {"text link", "*notas.txt", tk::LeftButton, Texto, true, false},
      {"sound link", "*campana.WAV", tk::LeftButton, Sonido, true, false},
      {"rtf link: no followable kind", "*notas.rtf", tk::LeftButton, "", true, false},
      {"asterisk alone", "*", tk::LeftButton, "", true, false},
      {"plain point, right", "Madrid", tk::RightButton, "Madrid", true, true},
      {"link point, right: nothing", "*otro.jpg", tk::RightButton, "", false, false},
      {"middle button: nothing", "Madrid", tk::MiddleButton, "", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's point is index 1 and Sevilla index 0. imagen places them at x = 20 + 40·i, so at
    // (20,50) and (60,50).
    VentanaPrincipal& f = abre({QStringLiteral("Sevilla"), row.point});
    // A place marked for the next point, which a click on a marker takes away.
    tktest::type(f.edicion.cajaNombre, QStringLiteral("x"));
    tktest::mouseDown(f.imagen, tk::LeftButton, 3000, 2000);
    ASSERT_TRUE(f.marcaLugar.visible());
    ASSERT_EQ(f.cartel.caption(), "");

    // The place mark set above must vanish exactly when the click selects, while the name box
    // keeps its "x".
    tktest::mouseDown(f.marcadores[1], row.button, 150, 150);

    EXPECT_EQ(f.cartel.caption(), row.banner);
    EXPECT_EQ(f.edicion.listaPuntos.listIndex(), row.selected ? 1 : -1);
    // An unselected marker is blue for a link point and yellow otherwise; a selected one is red.
    EXPECT_EQ(colourOf(f.marcadores[1]), row.selected ? "red" : row.point.startsWith('*') ? "blue" : "yellow");
    EXPECT_EQ(colourOf(f.marcadores[0]), "yellow");
    EXPECT_EQ(f.marcaLugar.visible(), !row.selected);
    EXPECT_EQ(f.edicion.cajaNombre.text(), "x");
    EXPECT_EQ(f.textos.editor().visible(), row.editor);
    if (row.editor) {
      EXPECT_EQ(f.textos.editor().caption(), row.point);
    }
    EXPECT_TRUE(services.messageBoxes.isEmpty());
  }
}

TEST_F(LinksTest, FollowingALinkByItsKind) {
  const QString Pregunta = QStringLiteral("Hay cambios sin salvar ¿Realizar el enlace de todos modos?");
  const QString NoReconocido = QStringLiteral("Tipo de archivo no reconocido");
  enum Result { Loaded, Kept };
  struct Row {
    const char* name;
    QString link;
    int16_t cambios;
    int answer;  // to the unsaved-changes question
    QStringList messages;
    Result picture;
    int16_t cambiosAfter;
    QString viewer;  // the viewer's text; empty: not shown
    QStringList sounds;
  };
  // Pictures replace the points and ask first when there are unsaved changes. Cancel keeps the
  // picture and its changes. Text and sound never ask. An .rtf asks and then reports an unknown
  // type, and accepting clears the change count. notas.txt is written without a final line ending,
  // but the viewer shows one.
  const Row rows[] = {
      {"picture", "*otro.jpg", 0, tk::ResultOk, {}, Loaded, 0, {}, {}},
      {"picture named in capitals", "*MAPA2.JPG", 0, tk::ResultOk, {}, Loaded, 0, {}, {}},
      {"picture with changes, OK", "*otro.jpg", 1, tk::ResultOk, {Pregunta}, Loaded, 0, {}, {}},
      {"picture with changes, Cancel", "*otro.jpg", 1, tk::ResultCancel, {Pregunta}, Kept, 1, {}, {}},
      {"text with changes: no question", "*notas.txt", 1, tk::ResultOk, {}, Kept, 1, "uno\r\ndos\r\n", {}},
      {"sound with changes: no question", "*campana.wav", 1, tk::ResultOk, {}, Kept, 1, {}, {"campana.wav"}},
      {"rtf with changes, OK", "*notas.rtf", 1, tk::ResultOk, {Pregunta, NoReconocido}, Kept, 0, {}, {}},
      {"rtf with changes, Cancel", "*notas.rtf", 1, tk::ResultCancel, {Pregunta}, Kept, 1, {}, {}},
      {"asterisk alone", "*", 0, tk::ResultOk, {NoReconocido}, Kept, 0, {}, {}},
      {"missing text file",
       "*falta.txt",
       0,
       tk::ResultOk,
       {QStringLiteral("Error tratando de mostrar el archivo de texto")},
       Kept,
       0,
       {},
       {}},
      {"a named pipe is no text file",
       "*tuberia.txt",
       0,
       tk::ResultOk,
       {QStringLiteral("Error tratando de mostrar el archivo de texto")},
       Kept,
       0,
       {},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = abre({QStringLiteral("Sevilla"), row.link});
    // Link targets are written after abre has made and entered this row's fresh folder. That is
    // also why mkfifo cannot find an older tuberia.txt and fail.
    imagen(QStringLiteral("otro.jpg"), {QStringLiteral("Lisboa")});
    imagen(QStringLiteral("MAPA2.JPG"), {QStringLiteral("Lisboa")});
    escribe(QStringLiteral("notas.txt"), "uno\r\ndos");
    escribe(QStringLiteral("notas.rtf"), "{\\rtf1 uno}");
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir::current().filePath(QStringLiteral("tuberia.txt"))).constData(), 0600),
              0);
    // Setting hayCambios directly stands for unsaved edits.
    f.dibujo.hayCambios = row.cambios;
    // One answer queued, used only if the question appears.
    services.messageBoxAnswers = {row.answer};
    // Following any link must leave the working folder unchanged.
    const QString folderBefore = QDir::currentPath();

    tktest::doubleClick(f.marcadores[1]);

    EXPECT_EQ(mensajes(), row.messages);
    EXPECT_EQ(f.dibujo.hayCambios, row.cambiosAfter);
    if (row.picture == Loaded) {
      // The loaded picture is the link target, the text after '*', taken against the working
      // folder.
      EXPECT_EQ(f.dibujo.imagenActual, QDir::current().absoluteFilePath(row.link.mid(1)));
      EXPECT_EQ(puntos(), QStringList{"Lisboa"});
      EXPECT_EQ(f.cartel.caption(), "");
    } else {
      // Otherwise mapa.jpg stays with both of its points.
      EXPECT_EQ(f.dibujo.imagenActual, QDir::current().absoluteFilePath(QStringLiteral("mapa.jpg")));
      EXPECT_EQ(puntos(), QStringList({"Sevilla", row.link}));
    }
    EXPECT_EQ(f.textos.visor().visible(), !row.viewer.isEmpty());
    EXPECT_EQ(f.textos.visor().cajaTexto.text(), row.viewer);
    if (!row.viewer.isEmpty()) {
      EXPECT_EQ(f.textos.visor().caption(), row.link.mid(1));
    }
    EXPECT_EQ(services.soundsPlayed, row.sounds);
    EXPECT_EQ(QDir::currentPath(), folderBefore);
    // services persists across rows, so its records are cleared here.
    services.messageBoxes.clear();
    services.soundsPlayed.clear();
  }
}

TEST_F(LinksTest, InTestModeAMarkerDoubleClickFollowsNothing) {
  VentanaPrincipal& f = abre({QStringLiteral("Madrid"), QStringLiteral("*campana.wav")});
  // An empty test is enough to switch the window into test mode.
  f.examen.comienza({});
  f.textos.alDobleClicMarcador(1);
  f.textos.alDobleClicMarcador(0);
  EXPECT_TRUE(services.soundsPlayed.isEmpty());
  EXPECT_EQ(f.edicion.cajaNombre.text(), "");
  EXPECT_EQ(f.edicion.listaPuntos.listIndex(), -1);
}

// The chosen file becomes "*" plus a path relative to the working folder only when it is really
// inside it. A folder sharing only a prefix, or differing in case, gives the absolute path. A
// symlink to the same folder counts as inside, and cancelling leaves "*" with no banner.
TEST_F(LinksTest, TheNameBoxDoubleClickPicksALinkFile) {
  struct Row {
    const char* name;
    QString folder;                 // the working folder, under the test's folder ("/" for the root)
    std::optional<QString> chosen;  // under the test's folder unless absolute; nothing: cancelled
    QString nameBox;                // "@" stands for the test's folder
    QString banner;
  };
  const Row rows[] = {
      {"inside the working folder", "fotos", "fotos/sub/foto.gif", "*sub/foto.gif", Grafico},
      {"a folder that only shares the beginning", "fotos", "fotos2/foto.gif", "*@/fotos2/foto.gif", Grafico},
      {"another folder differing in letter case", "fotos", "Fotos/sub/foto.gif", "*@/Fotos/sub/foto.gif", Grafico},
      {"the same folder reached in other letters", "fotos", "FOTOS/sub/foto.gif", "*sub/foto.gif", Grafico},
      {"the root as working folder", "/", "notas.txt", "*@/notas.txt", Texto},
      {"cancelled", "fotos", std::nullopt, "*", ""},
  };
  // base is canonical, so the expected paths built from it contain no symlinked parts.
  const QString base = QDir(folder.path()).canonicalPath();
  QDir(base).mkpath(QStringLiteral("fotos/sub"));
  QDir(base).mkpath(QStringLiteral("fotos2"));
  QDir(base).mkpath(QStringLiteral("Fotos/sub"));
  // On a disk that ignores letter case "FOTOS" is "fotos"; a link stands in for one.
  ASSERT_TRUE(QFile::link(base + QStringLiteral("/fotos"), base + QStringLiteral("/FOTOS")));
  // Only the files' existence matters, so a bare GIF header is enough.
  for (const char* file : {"fotos/sub/foto.gif", "fotos2/foto.gif", "Fotos/sub/foto.gif", "notas.txt"})
    writeBytes(QString::fromLatin1(file), "GIF89a");
  VentanaPrincipal& f = start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString working = row.folder == "/" ? QStringLiteral("/") : base + QLatin1Char('/') + row.folder;
    ASSERT_TRUE(QDir::setCurrent(working));
    f.edicion.cajaNombre.setText(QString());
    services.openDialogs.clear();
    // An absolute path under base, or nothing for a cancelled dialog.
    services.fileDialogAnswers = {row.chosen ? std::optional(base + QLatin1Char('/') + *row.chosen) : std::nullopt};
    if (row.folder == "/") {
      // From the root the reference is the whole path without its first "/".
      QString expected = row.nameBox;
      // For example, with base "/tmp/t" the text "*@/notas.txt" becomes "*tmp/t/notas.txt".
      expected.replace(QStringLiteral("*@/"), QStringLiteral("*") + base.mid(1) + QLatin1Char('/'));
      tktest::doubleClick(f.edicion.cajaNombre);
      EXPECT_EQ(f.edicion.cajaNombre.text(), expected);
    } else {
      tktest::doubleClick(f.edicion.cajaNombre);
      QString expected = row.nameBox;
      expected.replace(QLatin1Char('@'), base);
      EXPECT_EQ(f.edicion.cajaNombre.text(), expected);
    }
    EXPECT_EQ(f.cartel.caption(), row.banner);
    ASSERT_EQ(services.openDialogs.size(), 1);
    EXPECT_EQ(services.openDialogs[0].filter,
              "Gráfico (*.jpg;*.gif)|*.jpg;*.gif|Texto (*.txt)|*.txt|Sonido (*.wav)|*.wav|");
    // The dialog opens in the working folder, and picking a file does not change it.
    EXPECT_EQ(services.openDialogs[0].folder, working);
    EXPECT_EQ(QDir::currentPath(), working);
  }
  // Leaves a folder of the test current instead of "/".
  QDir::setCurrent(base);
}

// The companion program is first started from "definiciones" beside the application. If that start
// fails, it is tried from the start folder, and each start gets the current folder as its working
// folder. processStarts = false makes every start fail.
TEST_F(LinksTest, ZuvovidodaraStartsBesideTheProgramThenFromTheStartFolder) {
  struct Row {
    const char* name;
    bool starts;
    QStringList programs;
    bool reasonLogged;
  };
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("definiciones"));
  const Row rows[] = {
      {"found beside brisoll", true, {beside}, false},
      {"not there: the start folder, then nothing", false, {beside, "@/definiciones"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VentanaPrincipal& f = start();
    const QString working = nuevaCarpeta();
    services.processStarts = row.starts;
    services.processesStarted.clear();
    // Static because only a lambda without captures converts to the QtMessageHandler function
    // pointer, so the handler cannot capture a local list.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler earlierHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
          if (type == QtWarningMsg) warnings << text;
        });
    tktest::click(f.textos.botonZuvovidodara);
    // The previous handler is restored before any check, so gtest output is handled as usual.
    qInstallMessageHandler(earlierHandler);
    QStringList programs;
    for (const tktest::ProcessCall& call : services.processesStarted) {
      programs << call.program;
      EXPECT_EQ(call.workingFolder, working);
    }
    QStringList expected = row.programs;
    // "@" in the row stands for the start folder.
    expected.replaceInStrings(QStringLiteral("@"), f.navegador.carpetas.inicio);
    EXPECT_EQ(programs, expected);
    // Silent on screen; the reason goes to standard error, naming both places tried.
    EXPECT_TRUE(services.messageBoxes.isEmpty());
    // Exactly one warning names the companion program on failure, and none on success.
    const QStringList reasons = warnings.filter(QStringLiteral("Zuvovidodara"));
    EXPECT_EQ(reasons.size(), row.reasonLogged ? 1 : 0) << warnings.join('\n').toStdString();
    if (row.reasonLogged) {
      EXPECT_TRUE(reasons.first().contains(beside));
      EXPECT_TRUE(reasons.first().contains(f.navegador.carpetas.inicio));
    }
  }
}

}  // namespace

namespace {

// The companion gets "--" and the absolute path of the picture's own .DEF, found even when written
// in other letter case. With no picture, no glossary, or only another picture's glossary, it gets
// no arguments.
TEST_F(LinksTest, ZuvovidodaraOpensThePicturesOwnGlossary) {
  struct Row {
    const char* name;
    bool picture;          // a picture on show
    const char* glossary;  // the definitions file beside it, or none
    const char* opened;    // what the companion is given, or nothing
  };
  const Row rows[] = {
      {"no picture: an empty glossary", false, nullptr, nullptr},
      {"picture without glossary", true, nullptr, nullptr},
      {"its .DEF", true, "mapa.DEF", "mapa.DEF"},
      {"written in another case, as from Windows", true, "Mapa.def", "Mapa.def"},
      {"another picture's glossary is not taken", true, "otro.DEF", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The comma operator makes a fresh folder and then starts the window without a picture.
    VentanaPrincipal& f = row.picture ? abre({QStringLiteral("Sevilla")}) : (nuevaCarpeta(), start());
    if (row.glossary) escribe(QString::fromUtf8(row.glossary), bytesDeFichas({{"Sevilla", "Ciudad"}}));
    services.processesStarted.clear();
    tktest::click(f.textos.botonZuvovidodara);
    ASSERT_EQ(services.processesStarted.size(), 1);
    // Built from the current folder, which is the row's case folder where the glossary was
    // written.
    const QStringList expected =
        row.opened ? QStringList{"--", QDir::current().absoluteFilePath(QString::fromUtf8(row.opened))} : QStringList{};
    EXPECT_EQ(services.processesStarted[0].arguments, expected);
  }
}

}  // namespace
