// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson page as written from a small lesson on disk: what it carries, what it
// leaves out, and the lesson's own text never taken for the page's code.

#include "paginaweb/lesson_page.h"
#include "comun/windows1252.h"
#include "historial/history.h"
#include "paginaweb/glossary_page.h"
#include "paginaweb/page_template.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

using namespace paginaweb;

namespace {

// Bytes written as each lesson picture. The exported page must embed them unchanged as a data URL.
const QByteArray UnPixelGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// Each test gets a fresh temporary folder. It holds a lesson folder whose Mapa.PTS names plain
// points and "*" links to a picture, a text, a sound, a target outside the folder and a missing
// file, and a file sitting outside the lesson folder.
class PaginaTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    QDir(carpeta.path()).mkdir(QStringLiteral("leccion"));
    escribe(QStringLiteral("leccion/Mapa.gif"), UnPixelGif);
    // Otro.gif gets one extra byte so the two pictures differ in content.
    escribe(QStringLiteral("leccion/Otro.gif"), UnPixelGif + "x");
    // fuera.txt sits beside the lesson folder and is reachable from it only through "../".
    escribe(QStringLiteral("fuera.txt"), "fuera");
    // The names a page must carry as data: markup, the template's own marks, accents.
    escribe(QStringLiteral("leccion/Mapa.PTS"), comun::aWindows1252(u"\"Río Ebro\",10.5,20\r\n"
                                                                    u"\"</script><script>alert(1)</script>\",30,40\r\n"
                                                                    u"\"@CODIGO@ <!--\",50,60\r\n"
                                                                    u"\"*Otro.gif\",1,1\r\n"
                                                                    u"\"*Notas.txt\",2,2\r\n"
                                                                    u"\"*Saludo.wav\",3,3\r\n"
                                                                    u"\"*../fuera.txt\",4,4\r\n"
                                                                    u"\"*Falta.gif\",5,5\r\n"));
    // mapa.def differs from the picture's base name only in letter case and writes the point's
    // name in capitals. It must still be matched, and it must win over comun.def.
    escribe(QStringLiteral("leccion/mapa.def"),
            comun::aWindows1252(u"\"RÍO EBRO\",\"Nace en Fontibre.\r\nDesemboca en el delta.\"\r\n"));
    // comun.def offers a competing text for Río Ebro, which must lose, and the only text for the
    // point named "@CODIGO@ <!--", matched despite the different case.
    escribe(QStringLiteral("leccion/comun.def"),
            comun::aWindows1252(u"\"Río Ebro\",\"No este\"\r\n\"@codigo@ <!--\",\"Del común\"\r\n"));
    // CRLF after the first line and a lone CR after the second, so the link test can see both
    // normalised to "\n".
    escribe(QStringLiteral("leccion/Notas.txt"), comun::aWindows1252(u"Línea uno\r\nLínea dos\rTres"));
    // Otro.PTS links back to Mapa.gif, so that link must resolve to the image already in the
    // lesson rather than add a third.
    escribe(QStringLiteral("leccion/Otro.PTS"), "\"*Mapa.gif\",1,1\r\n\"Tajo\",2,2\r\n");
  }
  // The ASSERT inside this void helper ends only the helper, not the calling test or SetUp.
  void escribe(const QString& nombre, const QByteArray& datos) const {
    QFile f(carpeta.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  QString mapa() const { return carpeta.filePath(QStringLiteral("leccion/Mapa.gif")); }

  // The data the page's code reads, parsed back from the written page.
  static QJsonObject datosDe(const QByteArray& pagina) {
    // The lesson data sits in a JSON script element. Reading runs from its opening tag to the next
    // "</script>", which only works while names containing "</script>" stay escaped inside the
    // JSON.
    const QByteArray inicio = R"(<script type="application/json" id="leccion">)";
    const qsizetype desde = pagina.indexOf(inicio) + inicio.size();
    const qsizetype hasta = pagina.indexOf("</script>", desde);
    return QJsonDocument::fromJson(pagina.mid(desde, hasta - desde)).object();
  }

  // Removed with the fixture, so each test sees only the files written by SetUp and by itself.
  QTemporaryDir carpeta;
};

// Point i of one image object's "puntos" array, in the order of the points file.
QJsonObject punto(const QJsonObject& imagen, int i) {
  return imagen.value(QStringLiteral("puntos")).toArray().at(i).toObject();
}

}  // namespace

TEST_F(PaginaTest, CarriesThePicturesPointsTextsAndLinksAsData) {
  const LeccionDePagina leccion = reuneLeccion(mapa());
  ASSERT_EQ(leccion.error, QString());
  // fuera lists the link targets that could not be used: one outside the lesson folder and one
  // that does not exist.
  EXPECT_EQ(leccion.fuera, (QStringList{QStringLiteral("../fuera.txt"), QStringLiteral("Falta.gif")}));
  const QByteArray pagina = escribePagina(leccion);
  const QJsonObject datos = datosDe(pagina);
  const QJsonArray imagenes = datos.value(QStringLiteral("imagenes")).toArray();
  // Mapa.gif, plus Otro.gif reached through the "*Otro.gif" link.
  ASSERT_EQ(imagenes.size(), 2);
  const QJsonObject primera = imagenes[0].toObject();
  EXPECT_EQ(primera.value(QStringLiteral("archivo")).toString(), QStringLiteral("Mapa.gif"));
  // The picture's bytes unchanged.
  EXPECT_EQ(primera.value(QStringLiteral("datos")).toString(),
            QStringLiteral("data:image/gif;base64,") + QString::fromLatin1(UnPixelGif.toBase64()));
  // The fingerprint covers only the three plain point names, not the five "*" link lines.
  EXPECT_EQ(primera.value(QStringLiteral("huella")).toString(),
            historial::huellaDe({QStringLiteral("Río Ebro"), QStringLiteral("</script><script>alert(1)</script>"),
                                 QStringLiteral("@CODIGO@ <!--")}));

  const QJsonObject ebro = punto(primera, 0);
  EXPECT_EQ(ebro.value(QStringLiteral("nombre")).toString(), QStringLiteral("Río Ebro"));
  // The fractional x from the points file is kept as written, not rounded.
  EXPECT_DOUBLE_EQ(ebro.value(QStringLiteral("x")).toDouble(), 10.5);
  EXPECT_EQ(ebro.value(QStringLiteral("y")).toInt(), 20);
  // The picture's own definitions first, found in any letter case.
  EXPECT_EQ(ebro.value(QStringLiteral("texto")).toString(),
            QStringLiteral("Nace en Fontibre.\r\nDesemboca en el delta."));
  // A text from the picture's own definitions file carries no "origen". One from comun.def carries
  // " (Comun.def)", with the leading space and the capital kept.
  EXPECT_FALSE(ebro.contains(QStringLiteral("origen")));
  const QJsonObject comun = punto(primera, 2);
  EXPECT_EQ(comun.value(QStringLiteral("texto")).toString(), QStringLiteral("Del común"));
  EXPECT_EQ(comun.value(QStringLiteral("origen")).toString(), QStringLiteral(" (Comun.def)"));
  // Point 1 appears in no definitions file, so it has no "texto" key at all.
  EXPECT_FALSE(punto(primera, 1).contains(QStringLiteral("texto")));

  const auto enlace = [&](int i) { return punto(primera, i).value(QStringLiteral("enlace")).toObject(); };
  // A picture link gives that picture's index in "imagenes"; a text link carries the file's text
  // with CR and CRLF turned into "\n"; a .wav link sets "sonido"; an unusable target sets "falta".
  EXPECT_EQ(enlace(3).value(QStringLiteral("imagen")).toInt(-1), 1);
  EXPECT_EQ(enlace(4).value(QStringLiteral("texto")).toString(), QStringLiteral("Línea uno\nLínea dos\nTres"));
  EXPECT_TRUE(enlace(5).value(QStringLiteral("sonido")).toBool());
  EXPECT_TRUE(enlace(6).value(QStringLiteral("falta")).toBool());
  EXPECT_TRUE(enlace(7).value(QStringLiteral("falta")).toBool());
  // The linked picture links back to the first one, already in the lesson.
  EXPECT_EQ(punto(imagenes[1].toObject(), 0)
                .value(QStringLiteral("enlace"))
                .toObject()
                .value(QStringLiteral("imagen"))
                .toInt(-1),
            0);

  // The page bundles five extra pictures, each as a GIF data URL.
  EXPECT_EQ(datos.value(QStringLiteral("buhos")).toArray().size(), 5);
  for (const QJsonValue buho : datos.value(QStringLiteral("buhos")).toArray())
    EXPECT_TRUE(buho.toString().startsWith(QStringLiteral("data:image/gif;base64,R0lGOD")));
}

TEST_F(PaginaTest, CarriesEachPointsAnswerAreaPartByPart) {
  // Two parts of one area, a polygon, and a line naming no point, which is left out.
  escribe(QStringLiteral("leccion/Mapa.ZON"), QStringLiteral("\"Río Ebro\",circle,10,20;6\r\n"
                                                             "\"Río Ebro\",rectangle,30,0;5,4\r\n"
                                                             "\"@CODIGO@ <!--\",polygon,0,0;9,0;9,9;0,9\r\n"
                                                             "\"Nadie\",circle,1,1;1\r\n")
                                                  .toUtf8());
  // Exported, read back, and taken at image 0, which is Mapa.gif.
  const QJsonObject primera =
      datosDe(escribePagina(reuneLeccion(mapa()))).value(QStringLiteral("imagenes")).toArray()[0].toObject();
  const auto zona = [&](int i) { return punto(primera, i).value(QStringLiteral("zona")).toArray(); };
  EXPECT_EQ(zona(0), (QJsonArray{QJsonObject{{QStringLiteral("circulo"), QJsonArray{10, 20, 6}}},
                                 QJsonObject{{QStringLiteral("rectangulo"), QJsonArray{30, 0, 5, 4}}}}));
  EXPECT_EQ(zona(2), (QJsonArray{QJsonObject{{QStringLiteral("poligono"), QJsonArray{0, 0, 9, 0, 9, 9, 0, 9}}}}));
  // A point without an area is answered at its place, as on a picture with no areas file.
  EXPECT_FALSE(punto(primera, 1).contains(QStringLiteral("zona")));
  // Point 3 is the "*Otro.gif" link line, which has no area line either.
  EXPECT_FALSE(punto(primera, 3).contains(QStringLiteral("zona")));
}

TEST_F(PaginaTest, TheLessonsTextNeverBecomesMarkupOrCode) {
  // The point names include "</script>" and "<!--". Escaped as data, they can neither add a script
  // end nor open a comment.
  const QByteArray pagina = escribePagina(reuneLeccion(mapa()));
  // Two scripts, each closed once: a point's name closes none.
  EXPECT_EQ(pagina.count("</script>"), 2);
  EXPECT_EQ(pagina.count("<!--"), 0);
  // The page's code is written once, where its mark was, and not in the name's place,
  // with the memory model where the code marks it.
  const QByteArray codigo = [] {
    // The expected script is rebuilt from the resources: leccion.js with memoria.js and
    // plataforma.js spliced in at their marks, and each {{...}} mark unwrapped, the non-greedy
    // match keeping two marks on one line apart.
    QFile f(QStringLiteral(":/paginaweb/leccion.js"));
    f.open(QIODevice::ReadOnly);
    QFile memoria(QStringLiteral(":/paginaweb/memoria.js"));
    memoria.open(QIODevice::ReadOnly);
    QFile plataforma(QStringLiteral(":/paginaweb/plataforma.js"));
    plataforma.open(QIODevice::ReadOnly);
    // In Spanish each text marked for translation is its own mark's content.
    return QString::fromUtf8(f.readAll())
        .replace(QStringLiteral("// @MEMORIA@"), QString::fromUtf8(memoria.readAll()))
        .replace(QStringLiteral("// @PLATAFORMA@"), QString::fromUtf8(plataforma.readAll()))
        .replace(QRegularExpression(QStringLiteral("\\{\\{(.*?)\\}\\}")), QStringLiteral("\\1"))
        .toUtf8();
  }();
  // Ensures the resources were found before counting where the code occurs.
  ASSERT_FALSE(codigo.isEmpty());
  // Exactly once: the template's code mark was filled, while the point named "@CODIGO@ <!--" kept
  // its text, with "<" escaped in the JSON.
  EXPECT_EQ(pagina.count(codigo), 1);
  EXPECT_TRUE(pagina.contains("@CODIGO@ \\u003c!--"));
}

TEST_F(PaginaTest, ThePolicyLetsOnlyThePagesOwnScriptAndStyleRun) {
  const QByteArray pagina = escribePagina(reuneLeccion(mapa()));
  // Captures the content attribute of the Content-Security-Policy meta tag.
  const QRegularExpression politica(QStringLiteral("Content-Security-Policy\" content=\"([^\"]*)\""));
  const QString texto = QString::fromUtf8(pagina);
  const QRegularExpressionMatch m = politica.match(texto);
  ASSERT_TRUE(m.hasMatch());
  const QString reglas = m.captured(1);
  EXPECT_TRUE(reglas.startsWith(QStringLiteral("default-src 'none';")));
  EXPECT_FALSE(reglas.contains(QStringLiteral("unsafe")));
  EXPECT_FALSE(reglas.contains(QStringLiteral("http")));
  // Base64 SHA-256 of the text before the first occurrence of y, the form a policy hash source
  // takes.
  const auto hash = [](const QString& entre, const QString& y) {
    return QString::fromLatin1(
        QCryptographicHash::hash(entre.section(y, 0, 0).toUtf8(), QCryptographicHash::Sha256).toBase64());
  };
  // A bare "<script>" tag matches only the code script; the JSON data script has attributes and is
  // skipped.
  const QString script = texto.section(QStringLiteral("<script>"), 1);
  const QString estilo = texto.section(QStringLiteral("<style>"), 1);
  // Scripts and styles may run only when their exact text hashes to the value in the policy.
  EXPECT_TRUE(reglas.contains(QStringLiteral("script-src 'sha256-%1'").arg(hash(script, QStringLiteral("</script>")))));
  EXPECT_TRUE(reglas.contains(QStringLiteral("style-src 'sha256-%1'").arg(hash(estilo, QStringLiteral("</style>")))));
}

TEST_F(PaginaTest, WhatCannotBeExportedSaysWhyAndWritesNothing) {
  // Named .jpg but holding text, so the export rejects it by content.
  escribe(QStringLiteral("leccion/Foto.jpg"), "no es una imagen");
  const QString destino = carpeta.filePath(QStringLiteral("leccion.html"));
  // The destination already holds "anterior", and every failing export below must leave that file
  // as it is.
  escribe(QStringLiteral("leccion.html"), "anterior");
  EXPECT_EQ(exportaPagina(carpeta.filePath(QStringLiteral("leccion/Foto.jpg")), destino),
            QStringLiteral("Foto.jpg no es una imagen JPEG ni GIF."));
  EXPECT_TRUE(exportaPagina(carpeta.filePath(QStringLiteral("leccion/Nada.gif")), destino)
                  .startsWith(QStringLiteral("No se encuentra la imagen")));
  // A device path is refused by what the file is, before any reading.
  EXPECT_EQ(exportaPagina(QStringLiteral("/dev/zero"), destino),
            QStringLiteral("/dev/zero no es un archivo corriente (es un dispositivo, una tubería o un conector), "
                           "no una imagen."));
  EXPECT_EQ(exportaPagina(carpeta.filePath(QStringLiteral("leccion")), destino),
            carpeta.filePath(QStringLiteral("leccion")) + QStringLiteral(" es una carpeta, no una imagen."));
  // The destination's folder does not exist, so the page cannot be written.
  EXPECT_TRUE(exportaPagina(mapa(), carpeta.filePath(QStringLiteral("no/existe/leccion.html")))
                  .startsWith(QStringLiteral("No se ha podido")));
  QFile anterior(destino);
  ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
  EXPECT_EQ(anterior.readAll(), QByteArray("anterior"));

  // Receives the same unusable link targets that reuneLeccion reports as fuera.
  QStringList fuera;
  EXPECT_EQ(exportaPagina(mapa(), destino, &fuera), QString());
  EXPECT_EQ(fuera.size(), 2);
  EXPECT_GT(QFileInfo(destino).size(), 1000);
}

TEST(PaginaDeGlosario, CarriesEveryEntryAsDataUnderItsTitle) {
  const QList<EntradaDePagina> entradas = {{QStringLiteral("Río"), QStringLiteral("Corriente de agua.\r\nDulce.")},
                                           {QStringLiteral("</script>"), QStringLiteral("<b>no</b> & @CODIGO@")}};
  // The title's "<" and ">" must be escaped in both the title element and the heading.
  const QByteArray pagina = escribePaginaDeGlosario(QStringLiteral("Geografía <1º>"), entradas);
  // The entry term "</script>" adds no third script end, because it is kept as escaped data.
  EXPECT_EQ(pagina.count("</script>"), 2);
  EXPECT_EQ(pagina.count("<title>Geografía &lt;1º&gt;</title>"), 1);
  EXPECT_TRUE(pagina.contains("<h1 id=\"titulo\">Geografía &lt;1º&gt;</h1>"));
  const QByteArray inicio = R"(<script type="application/json" id="datosGlosario">)";
  // The same parsing as datosDe, here for the glossary's data script.
  const qsizetype desde = pagina.indexOf(inicio) + inicio.size();
  const QJsonArray leidas = QJsonDocument::fromJson(pagina.mid(desde, pagina.indexOf("</script>", desde) - desde))
                                .object()
                                .value(QStringLiteral("entradas"))
                                .toArray();
  ASSERT_EQ(leidas.size(), 2);
  // The definition's CRLF survives the round trip unchanged.
  EXPECT_EQ(leidas[0].toObject().value(QStringLiteral("definicion")).toString(), entradas[0].definicion);
  EXPECT_EQ(leidas[1].toObject().value(QStringLiteral("termino")).toString(), entradas[1].termino);
  EXPECT_EQ(leidas[1].toObject().value(QStringLiteral("definicion")).toString(), entradas[1].definicion);
}

// The page's texts are marked in its files and filled in the writing program's
// language; a translation holding quotes or markup must not bend the script or HTML.
class TraductorDePrueba : public QTranslator {
 public:
  // Returns a translation only for two source texts in the "paginaweb" context. The empty QString
  // for all others lets Qt fall back to the source text.
  QString translate(const char* contexto, const char* texto, const char*, int) const override {
    if (QByteArrayView(contexto) != "paginaweb") return {};
    // A quote, a double quote, "</script>", backticks, "${...}" and a backslash: each is special
    // inside a script string or template literal.
    if (QByteArrayView(texto) == "Test  Finalizado") return QStringLiteral("It's \"done\" </script> `${x}` \\");
    if (QByteArrayView(texto) == "Término:") return QStringLiteral("Term <b>&</b>:");
    return {};
  }
  // Reports the translator as holding translations.
  bool isEmpty() const override { return false; }
};

// textosSinCatalogar lists marked texts missing from the catalogue; the list must be empty.
TEST(PaginaTraducida, EveryMarkedTextIsInTheCatalogue) { EXPECT_EQ(textosSinCatalogar(), QStringList()); }

TEST(PaginaTraducida, SpanishFillsEveryMarkWithItsOwnText) {
  const QByteArray pagina =
      escribePaginaDeGlosario(QStringLiteral("Ríos"), {{QStringLiteral("Ebro"), QStringLiteral("Río")}});
  // No "{{" mark is left behind on the page.
  EXPECT_FALSE(pagina.contains("{{"));
  EXPECT_TRUE(pagina.contains("<label for=\"cajaTermino\">Término:</label>"));
  // The mark's text lands inside a single-quoted script string with its leading space and double
  // space kept.
  EXPECT_TRUE(pagina.contains("const TEST_FINALIZADO = ' Test  Finalizado';"));
  EXPECT_TRUE(pagina.contains("<html lang=\"es\">"));
}

TEST(PaginaTraducida, TranslationsAreEscapedForTheScriptAndTheHtml) {
  TraductorDePrueba traductor;
  // The translator is installed for the whole process and removed right after writing, so later
  // tests write Spanish again.
  ASSERT_TRUE(QCoreApplication::installTranslator(&traductor));
  const QByteArray pagina =
      escribePaginaDeGlosario(QStringLiteral("Ríos"), {{QStringLiteral("Ebro"), QStringLiteral("Río")}});
  QCoreApplication::removeTranslator(&traductor);
  EXPECT_TRUE(pagina.contains(R"(const TEST_FINALIZADO = ' It\'s \"done\" \u003c/script> \`\${x}\` \\';)"))
      << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("<label for=\"cajaTermino\">Term &lt;b&gt;&amp;&lt;/b&gt;:</label>"));
  // The script's hash in the policy is that of the translated script, or it would not run.
  const qsizetype inicio = pagina.lastIndexOf("<script>") + 8;
  const QByteArray codigo = pagina.mid(inicio, pagina.indexOf("</script>", inicio) - inicio);
  EXPECT_TRUE(pagina.contains(QCryptographicHash::hash(codigo, QCryptographicHash::Sha256).toBase64()));
}

// Each picture carries the blank map's tolerance the teacher set for it; a page for
// pupils opens nothing to the browser tests.
TEST_F(PaginaTest, EachPictureCarriesItsOwnToleranceAndNoTestHook) {
  const QString destino = carpeta.filePath(QStringLiteral("tolerancias.html"));
  const QString otro = carpeta.filePath(QStringLiteral("leccion/Otro.gif"));
  // The callback receives each picture's path and returns that picture's tolerance: 12 for
  // Otro.gif and 55 for any other.
  ASSERT_EQ(exportaPagina(mapa(), destino, nullptr, [&](const QString& ruta) { return ruta == otro ? 12.0 : 55.0; }),
            QString());
  QFile archivo(destino);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QJsonObject datos = datosDe(archivo.readAll());
  const QJsonArray imagenes = datos.value(QStringLiteral("imagenes")).toArray();
  ASSERT_EQ(imagenes.size(), 2);
  // Images keep the lesson's order, so Mapa.gif is first with 55.
  EXPECT_EQ(imagenes[0].toObject().value(QStringLiteral("tolerancia")).toDouble(), 55.0);
  EXPECT_EQ(imagenes[1].toObject().value(QStringLiteral("tolerancia")).toDouble(), 12.0);
  // Without a test hook the data carries no "pruebas" key.
  EXPECT_FALSE(datos.contains(QStringLiteral("pruebas")));
}
