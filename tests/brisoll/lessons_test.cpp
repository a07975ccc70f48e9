// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons in one .zip: what goes in, where it comes out, and archives whose paths
// would reach outside their folder, which are refused whole.

#include "intercambio/lesson_package.h"
#include "toolkit/part_library.h"
#include "ventana_principal_fixture.h"

#include <zip.h>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSet>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// A .zip written by libzip with entries named exactly as given.
void escribeZip(const QString& ruta, const QList<std::pair<QByteArray, QByteArray>>& entradas) {
  // Names are stored with ZIP_FL_ENC_RAW, so libzip writes their bytes unchanged, and backslashes,
  // control bytes or "../" reach the archive exactly as the hostile cases need. A failed ASSERT
  // here returns only from this helper, not from the calling test.
  int error = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  for (const auto& [nombre, datos] : entradas) {
    // A freep of 0 means libzip does not take or free the buffer. The QByteArray in entradas must
    // therefore stay alive until zip_close, and it does, because the caller's list outlives this
    // call.
    zip_source_t* fuente = zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0);
    ASSERT_GE(zip_file_add(z, nombre.constData(), fuente, ZIP_FL_ENC_RAW), 0) << nombre.constData();
  }
  // zip_close is the step that writes the archive to disk and reads each buffer added above.
  ASSERT_EQ(zip_close(z), 0);
}

// Returns the entry names of an archive, decoded as UTF-8. An archive that cannot be opened yields
// an empty set, so a .zip that was never written compares equal to one with no entries.
QSet<QString> entradasDe(const QString& ruta) {
  QSet<QString> nombres;
  int error = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error);
  if (!z) return nombres;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
    nombres.insert(QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0)));
  // zip_discard closes the read-only archive without writing anything back.
  zip_discard(z);
  return nombres;
}

// Lists every file and folder under carpeta, hidden ones included and at any depth, as paths
// relative to carpeta. A folder has an entry of its own, such as "sub" before "sub/OTRA.zon".
// Sorting makes two listings comparable whatever order the iterator used.
QStringList todoLoQueHay(const QString& carpeta) {
  QStringList rutas;
  QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) rutas << QDir(carpeta).relativeFilePath(it.next());
  rutas.sort();
  return rutas;
}

class Leccion : public VentanaPrincipalTest {
 protected:
  // Gives mapa.jpg five points. Madrid is plain. "*sub/otra.gif" and "*Rios.txt" link to files
  // inside origen, "*../fuera.txt" links outside it, and "*falta.wav" links to a file that does
  // not exist. Companion files are written in mixed letter case, and fuera.txt and
  // sin_relacion.txt exist so the export can be seen to leave them out.
  void preparaLeccion() {
    ASSERT_TRUE(QDir(folder.path()).mkpath("origen/sub"));
    writeJpeg("origen/mapa.jpg", 60, 40);
    writeBytes("origen/mapa.PTS",
               "\"Madrid\",30.,20\r\n\"*sub/otra.gif\",10.,10\r\n\"*Rios.txt\",20.,5\r\n"
               "\"*../fuera.txt\",5.,5\r\n\"*falta.wav\",6.,6\r\n");
    writeBytes("origen/mapa.DEF", "\"Madrid\",\"Capital\"\r\n");
    writeBytes("origen/mapa.ZON", "\"Madrid\",circle,30,20;8\r\n");
    writeBytes("origen/sub/OTRA.zon", "\"Pico\",rectangle,0,0;3,3\r\n");
    writeBytes("origen/COMUN.DEF", "\"Rios\",\"Agua\"\r\n");
    writeBytes("origen/Rios.txt", "Ebro\r\n");
    writeBytes("origen/sub/otra.PTS", "\"Pico\",1.,1\r\n");
    writeBytes("origen/sub/comun.def", "\"Pico\",\"Alto\"\r\n");
    writeGif("origen/sub/otra.gif");
    writeBytes("fuera.txt", "no va");
    writeBytes("origen/sin_relacion.txt", "no va");
  }
};

TEST_F(Leccion, ExportaLaImagenConTodoLoQueUsaYSeAbreJuntoAlZip) {
  preparaLeccion();
  start();
  form->navegador.abreImagen(path("origen/mapa.jpg"));
  // The five points come from mapa.PTS, the two bad links included.
  ASSERT_EQ(form->dibujo.cuantos(), 5);
  ASSERT_TRUE(QDir(folder.path()).mkpath("entrega"));
  // The dialog answers a name without ".zip", and the archive is expected as "capitales.zip".
  services.fileDialogAnswers.emplace_back(path("entrega/capitales"));
  tktest::click(form->leccion.exportarLeccion);

  // Packed: the picture with its PTS, ZON and DEF, COMUN.DEF, the linked Rios.txt, and the linked
  // gif with its own PTS, zon and def. Left out: fuera.txt, which lies outside origen, falta.wav,
  // which is missing, and sin_relacion.txt, which no point refers to.
  EXPECT_EQ(entradasDe(path("entrega/capitales.zip")),
            QSet<QString>({"mapa.jpg", "mapa.PTS", "mapa.ZON", "mapa.DEF", "COMUN.DEF", "Rios.txt", "sub/otra.gif",
                           "sub/otra.PTS", "sub/OTRA.zon", "sub/comun.def"}));
  // Exporting shows a single message, and it names both the link that leaves the folder and the
  // missing file.
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_TRUE(services.messageBoxes[0].text.contains("../fuera.txt"));
  EXPECT_TRUE(services.messageBoxes[0].text.contains("falta.wav"));
  EXPECT_TRUE(form->edicion.avisoGrabado.visible());
  EXPECT_EQ(form->edicion.avisoGrabado.caption(), QString::fromUtf8("Lección grabada en «capitales.zip»"));

  // Opening the same archive twice unpacks it first into "capitales" beside the zip. The second
  // time, with that folder already there, it goes into "capitales (2)". Each time the working
  // folder becomes the new folder.
  for (const char* carpeta : {"entrega/capitales", "entrega/capitales (2)"}) {
    SCOPED_TRACE(carpeta);
    services.fileDialogAnswers.emplace_back(path("entrega/capitales.zip"));
    tktest::click(form->leccion.abrirLeccion);
    EXPECT_EQ(todoLoQueHay(path(carpeta)),
              QStringList({"COMUN.DEF", "Rios.txt", "mapa.DEF", "mapa.PTS", "mapa.ZON", "mapa.jpg", "sub",
                           "sub/OTRA.zon", "sub/comun.def", "sub/otra.PTS", "sub/otra.gif"}));
    EXPECT_EQ(QFileInfo(form->dibujo.imagenActual).fileName(), "mapa.jpg");
    EXPECT_EQ(QDir::currentPath(), path(carpeta));
    EXPECT_EQ(form->dibujo.cuantos(), 5);
    // The unpacked companions match the originals byte for byte.
    EXPECT_EQ(readBytes(QString(carpeta) + "/mapa.DEF"), readBytes("origen/mapa.DEF"));
    EXPECT_EQ(readBytes(QString(carpeta) + "/mapa.ZON"), readBytes("origen/mapa.ZON"));
    // The lesson opens with its areas: a blank-map test on it answers by them.
    const comun::Zona* zona = form->dibujo.objetivos()[0].zona();
    ASSERT_NE(zona, nullptr);
    // Madrid's area is a circle centred on (30,20) with radius 8. The point (36,20) is 6 from the
    // centre, so it lies inside.
    EXPECT_TRUE(zona->contiene(QPointF(36, 20)));
  }
  // Still only the export's message: neither opening added one.
  EXPECT_EQ(services.messageBoxes.size(), 1);
}

// Started from a fresh build, the program may be on screen before the archives' part
// is: packing and unpacking then say so and write nothing, and work once it is there.
TEST_F(Leccion, SinLaParteDeLosZipSeDiceQueFaltaYNoSeEscribeNadaHastaQueEsta) {
  preparaLeccion();
  start();
  form->navegador.abreImagen(path("origen/mapa.jpg"));
  // The list of files the drawing needs, taken once while the usual part folder is in place.
  const intercambio::ContenidoDeLeccion contenido = intercambio::contenidoDeLeccion(form->dibujo);
  ASSERT_TRUE(QDir(folder.path()).mkpath("entrega"));
  // An archive made outside the program, for the unpacking half of the test.
  escribeZip(path("entrega/recibida.zip"), {{"mapa.PTS", "\"Madrid\",30.,20\r\n"}});
  // Kept so the guard below can restore it.
  const QString usual = tk::partFolder();
  {
    QTemporaryDir sinPartes;
    ASSERT_TRUE(sinPartes.isValid());
    tk::setPartFolder(sinPartes.path());
    // The guard is declared after sinPartes, so it runs first and restores the folder before the
    // temporary one is deleted. It also runs if an ASSERT leaves the block early, so later tests
    // still find the part.
    const auto vuelve = qScopeGuard([&] { tk::setPartFolder(usual); });
    const QString falta = QStringLiteral("Falta una parte del programa");
    EXPECT_TRUE(intercambio::escribeLeccion(path("entrega/capitales.zip"), contenido.archivos).startsWith(falta));
    EXPECT_TRUE(intercambio::escribeZip(path("entrega/paquete.zip"), {{"a.txt", "1"}}).startsWith(falta));
    const intercambio::LeccionDesempaquetada sinAbrir = intercambio::desempaquetaLeccion(path("entrega/recibida.zip"));
    EXPECT_TRUE(sinAbrir.error.startsWith(falta));
    // Only the prepared archive is present: none of the three calls wrote a file or unpacked
    // anything.
    EXPECT_EQ(todoLoQueHay(path("entrega")), QStringList({"recibida.zip"}));
  }
  // An empty string means success, and the same call now writes the archive.
  EXPECT_EQ(intercambio::escribeLeccion(path("entrega/capitales.zip"), contenido.archivos), QString());
  EXPECT_TRUE(entradasDe(path("entrega/capitales.zip")).contains("mapa.jpg"));
  const intercambio::LeccionDesempaquetada abierta = intercambio::desempaquetaLeccion(path("entrega/recibida.zip"));
  EXPECT_EQ(abierta.error, QString());
  // archivos lists what was unpacked, here the single entry of the prepared archive.
  EXPECT_EQ(abierta.archivos, QStringList({"mapa.PTS"}));
}

struct Hostil {
  std::string nombre;
  // The raw entry name, passed to libzip byte for byte. nombre only names the test instance.
  QByteArray entrada;
};

class ZipHostil : public Leccion, public testing::WithParamInterface<Hostil> {};

TEST_P(ZipHostil, SeRechazaEnteroSinEscribirNada) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("descargas"));
  writeJpeg("descargas/mapa.jpg", 20, 20);
  // Taken before the archive is written. Afterwards the listing minus hostil.zip must equal it, so
  // not even the harmless entries may be left.
  const QStringList antes = todoLoQueHay(folder.path());
  // The harmless entry comes first and a valid picture last, so a refusal that happened only on
  // reaching the bad entry would leave a_salvo.txt behind.
  escribeZip(
      path("descargas/hostil.zip"),
      {{"a_salvo.txt", "primero"}, {GetParam().entrada, "fuera"}, {"mapa2.jpg", readBytes("descargas/mapa.jpg")}});
  start();
  form->leccion.abreLeccion(path("descargas/hostil.zip"));
  ASSERT_EQ(services.messageBoxes.size(), 1);
  EXPECT_TRUE(services.messageBoxes[0].text.contains("quedaría fuera de su carpeta"))
      << services.messageBoxes[0].text.toStdString();
  QStringList despues = todoLoQueHay(folder.path());
  despues.removeAll("descargas/hostil.zip");
  EXPECT_EQ(despues, antes);
  // The absolute case would have landed here.
  EXPECT_FALSE(QFileInfo::exists("/tmp/brisoll_hostil.txt"));
  EXPECT_TRUE(form->dibujo.imagenActual.isEmpty());
}

// Each instance is named by nombre. "./a_salvo.txt" and "a//b.txt" stay inside the folder, yet the
// test expects them refused with the same "outside its folder" message.
INSTANTIATE_TEST_SUITE_P(Leccion, ZipHostil,
                         testing::Values(Hostil{"parent", "../fuera.txt"},
                                         Hostil{"parent_inside", "sub/../../fuera.txt"},
                                         Hostil{"absolute", "/tmp/brisoll_hostil.txt"},
                                         Hostil{"backslash", "..\\fuera.txt"}, Hostil{"drive", "C:/fuera.txt"},
                                         Hostil{"dot", "./a_salvo.txt"}, Hostil{"empty_part", "a//b.txt"}),
                         [](const testing::TestParamInfo<Hostil>& fila) { return fila.param.nombre; });

TEST_F(Leccion, UnZipDanadoONombresRepetidosNoDejanNada) {
  writeBytes("roto.zip", "PK\x03\x04 esto no es un zip");
  // "dir" is written as a file and "dir/b.txt" then needs "dir" as a folder, so unpacking fails
  // partway, after a.txt.
  escribeZip(path("repetido.zip"), {{"a.txt", "1"}, {"dir", "archivo"}, {"dir/b.txt", "2"}});
  start();
  form->leccion.abreLeccion(path("roto.zip"));
  form->leccion.abreLeccion(path("repetido.zip"));
  // The damaged archive fails at opening and the clashing names fail at unpacking, giving two
  // different messages.
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_TRUE(services.messageBoxes[0].text.startsWith("No se ha podido abrir la lección"));
  EXPECT_TRUE(services.messageBoxes[1].text.startsWith("No se ha podido desempaquetar"));
  // No folder is left for either archive, not even with the a.txt unpacked before the clash.
  EXPECT_FALSE(QFileInfo::exists(path("roto")));
  EXPECT_FALSE(QFileInfo::exists(path("repetido")));
}

TEST_F(Leccion, CadaMensajeDiceLaCausaEnEspanolYNoPegaElNombreTalCual) {
  writeBytes("roto.zip", "PK\x03\x04 esto no es un zip");
  writeBytes("texto.zip", "esto es un texto");
  // The name holds a newline, a terminal escape sequence, 300 'x' characters and a path leaving
  // the folder. The message must still quote its start as «a, stay under 160 characters and carry
  // no control characters.
  const QByteArray raro = "a\nb\x1b[31m" + QByteArray(300, 'x') + "/../../fuera.txt";
  escribeZip(path("raro.zip"), {{raro, "1"}});
  escribeZip(path("repetido.zip"), {{"dir", "archivo"}, {"dir/b.txt", "2"}});
  {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path("cifrado.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    const QByteArray datos = "secreto";
    const zip_int64_t i =
        zip_file_add(z, "a.txt", zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0), 0);
    ASSERT_GE(i, 0);
    // AES encryption is not available in every libzip build, so the test is skipped rather than
    // failed when it cannot be set.
    if (zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "clave") != 0) {
      zip_discard(z);
      GTEST_SKIP() << "this libzip cannot encrypt";
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  start();
  struct Caso {
    const char* zip;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"roto.zip", "No se ha podido abrir la lección: "},
      {"texto.zip", "No se ha podido abrir la lección: no es un archivo .zip."},
      {"raro.zip", "La lección no se ha abierto: «a"},
      {"repetido.zip", "No se ha podido desempaquetar «dir/b.txt»: "},
      {"cifrado.zip", "La lección no se ha abierto: «a.txt» está protegido con contraseña."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.zip);
    // Cleared for each case so that the single message counted belongs to this archive.
    services.messageBoxes.clear();
    form->leccion.abreLeccion(path(QString::fromLatin1(caso.zip)));
    ASSERT_EQ(services.messageBoxes.size(), 1);
    const QString texto = services.messageBoxes[0].text;
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8(caso.mensaje))) << texto.toStdString();
    // With a 300-character name in raro.zip, staying under 160 means the name is shortened.
    EXPECT_LT(texto.size(), 160) << texto.toStdString();
    // Phrases from libzip's English errors must not show through in the Spanish messages.
    for (const char* ingles : {"Not a zip", "Zip archive", "inconsistent", "No such", "password"})
      EXPECT_FALSE(texto.contains(QLatin1String(ingles))) << texto.toStdString();
    for (const QChar c : texto) EXPECT_NE(c.category(), QChar::Other_Control) << texto.toStdString();
  }
}

}  // namespace
