// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's drag-and-drop markers questions: a picture and its points exported and
// held to the format's rules by a reader of this test's own, then imported back;
// and the questions teachers bring, broken ones included. The drop zones' own rules
// are the shapes' (tests/comun/figura_test.cpp).

#include "intercambio/moodle_question.h"
#include "comun/figura.h"

#include "comun/points_file.h"
#include "nombre_de_fila.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace intercambio;

namespace {

// ---- The format's rules, read by this test alone ----

struct Regla {
  // Each broken rule adds its text here, so an empty list means the XML met every rule checked.
  QStringList fallos;
  // A failed check is recorded and the scan goes on, so one run reports every broken rule rather
  // than stopping at the first.
  void exige(bool condicion, const QString& que) {
    if (!condicion) fallos << que;
  }
};

// What Moodle's import and its question form ask of every ddmarker question.
QStringList incumplimientos(const QByteArray& xml) {
  Regla regla;
  QXmlStreamReader r(xml);
  // Only non-negative whole numbers with no spaces match, as in "295,198;2": a centre x,y, then
  // the radius after the semicolon.
  static const QRegularExpression circulo(QStringLiteral("^(\\d+),(\\d+);(\\d+)$"));
  static const QRegularExpression rectangulo(QStringLiteral("^(\\d+),(\\d+);(\\d+),(\\d+)$"));
  // Three or more x,y pairs joined by semicolons, since a polygon with fewer vertices encloses
  // nothing.
  static const QRegularExpression poligono(QStringLiteral("^\\d+,\\d+(;\\d+,\\d+){2,}$"));
  regla.exige(r.readNextStartElement() && r.name() == QLatin1String("quiz"), QStringLiteral("the root is <quiz>"));
  int preguntas = 0;
  // Each child of <quiz> counts as a question and must be a ddmarker, so a category or other
  // question type fails here.
  while (r.readNextStartElement()) {
    regla.exige(r.name() == QLatin1String("question") &&
                    r.attributes().value(QLatin1String("type")) == QLatin1String("ddmarker"),
                QStringLiteral("every question is a ddmarker"));
    ++preguntas;
    QSize tamano;
    QString nombre;
    bool enunciado = false;
    QList<int> arrastres;
    QList<int> veces;
    QList<std::tuple<int, QString, QString, int>> sueltas;
    while (r.readNextStartElement()) {
      if (r.name() == QLatin1String("name")) {
        // Reads the <text> child's content, then skipCurrentElement moves past the rest of <name>,
        // leaving the reader at the question's next child.
        r.readNextStartElement();
        nombre = r.readElementText();
        r.skipCurrentElement();
      } else if (r.name() == QLatin1String("questiontext")) {
        enunciado = r.attributes().value(QLatin1String("format")) == QLatin1String("html");
        r.skipCurrentElement();
      } else if (r.name() == QLatin1String("file")) {
        regla.exige(r.attributes().value(QLatin1String("encoding")) == QLatin1String("base64"),
                    QStringLiteral("the picture is base64"));
        tamano = QImage::fromData(QByteArray::fromBase64(r.readElementText().toLatin1())).size();
      } else if (r.name() == QLatin1String("drag")) {
        // A <drag> without <no> gets 0 and fails the numbering rule; without <noofdrags> it counts
        // as offered once.
        int no = 0;
        int cuantas = 1;
        while (r.readNextStartElement()) {
          if (r.name() == QLatin1String("no"))
            no = r.readElementText().toInt();
          else if (r.name() == QLatin1String("noofdrags"))
            cuantas = r.readElementText().toInt();
          else
            r.skipCurrentElement();
        }
        arrastres << no;
        veces << cuantas;
      } else if (r.name() == QLatin1String("drop")) {
        // The tuple is value-initialised, so a missing <no> or <choice> stays 0 and fails the
        // rules below.
        std::tuple<int, QString, QString, int> suelta;
        while (r.readNextStartElement()) {
          if (r.name() == QLatin1String("no"))
            std::get<0>(suelta) = r.readElementText().toInt();
          else if (r.name() == QLatin1String("shape"))
            std::get<1>(suelta) = r.readElementText();
          else if (r.name() == QLatin1String("coords"))
            std::get<2>(suelta) = r.readElementText();
          else if (r.name() == QLatin1String("choice"))
            std::get<3>(suelta) = r.readElementText().toInt();
          else
            r.skipCurrentElement();
        }
        sueltas << suelta;
      } else {
        r.skipCurrentElement();
      }
    }
    regla.exige(!nombre.isEmpty() && enunciado, QStringLiteral("a name and an HTML question text"));
    regla.exige(tamano.isValid(), QStringLiteral("a picture that decodes"));
    // Drags must be numbered 1, 2, 3… in the order they appear, with no gap or repeat.
    for (int i = 0; i < arrastres.size(); ++i)
      regla.exige(arrastres[i] == i + 1, QStringLiteral("drag %1 is numbered %2").arg(i + 1).arg(arrastres[i]));
    // usos[k] counts how many drops choose drag k+1; at the end of the question it must equal that
    // drag's <noofdrags>.
    QList<int> usos(arrastres.size(), 0);
    for (int i = 0; i < sueltas.size(); ++i) {
      const auto& [no, forma, coordenadas, eleccion] = sueltas[i];
      regla.exige(no == i + 1, QStringLiteral("drop %1 is numbered %2").arg(i + 1).arg(no));
      regla.exige(eleccion >= 1 && eleccion <= arrastres.size(), QStringLiteral("drop %1 chooses a drag").arg(no));
      // Counted only when the choice is in range, so a bad choice is reported without indexing
      // outside usos.
      if (eleccion >= 1 && eleccion <= arrastres.size()) ++usos[eleccion - 1];
      QRect caja;
      if (forma == QLatin1String("circle")) {
        // On a failed match the captures are empty and read as 0, so the radius check also fails.
        const QRegularExpressionMatch m = circulo.match(coordenadas);
        regla.exige(m.hasMatch(), QStringLiteral("circle x,y;r: %1").arg(coordenadas));
        const int x = m.captured(1).toInt(), y = m.captured(2).toInt(), radio = m.captured(3).toInt();
        regla.exige(radio > 0, QStringLiteral("a circle with room: %1").arg(coordenadas));
        // Only the far corner is checked against the picture. For "295,198;2" on 300x200 the box
        // ends at 297,200, which fits.
        caja = QRect(QPoint(x, y), QPoint(x + radio, y + radio));
      } else if (forma == QLatin1String("rectangle")) {
        const QRegularExpressionMatch m = rectangulo.match(coordenadas);
        regla.exige(m.hasMatch(), QStringLiteral("rectangle x,y;w,h: %1").arg(coordenadas));
        // The box runs from x,y to x+w,y+h. For "10,10;20,20" its right edge is 30.
        caja =
            QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                  QPoint(m.captured(1).toInt() + m.captured(3).toInt(), m.captured(2).toInt() + m.captured(4).toInt()));
      } else {
        // Any shape other than circle or rectangle must be a polygon with valid coordinates.
        regla.exige(forma == QLatin1String("polygon") && poligono.match(coordenadas).hasMatch(),
                    QStringLiteral("polygon x1,y1;...: %1").arg(coordenadas));
        // The union of 1x1 boxes at the vertices is their bounding box, starting from the null
        // QRect, whose union with a box is that box.
        for (const QString& par : coordenadas.split(QLatin1Char(';')))
          caja |= QRect(QPoint(par.section(QLatin1Char(','), 0, 0).toInt(), par.section(QLatin1Char(','), 1).toInt()),
                        QSize(1, 1));
      }
      // Right and bottom may equal the picture's width and height, so a zone touching the edge
      // still passes.
      regla.exige(caja.right() <= tamano.width() && caja.bottom() <= tamano.height(),
                  QStringLiteral("drop %1 lies on the %2x%3 picture").arg(no).arg(tamano.width()).arg(tamano.height()));
    }
    // A drag that two drops choose must be declared with <noofdrags> 2.
    regla.exige(usos == veces, QStringLiteral("each drag is offered as often as drops choose it"));
  }
  // A malformed or truncated document sets hasError, so a file that stops early fails even if its
  // questions passed.
  regla.exige(!r.hasError() && preguntas > 0, QStringLiteral("well-formed, with a question: %1").arg(r.errorString()));
  return regla.fallos;
}

// ---- Lessons on disk ----

struct Leccion {
  // The temporary folder and everything written into it are removed when the Leccion is destroyed.
  QTemporaryDir carpeta;
  QString imagen;

  // The points are written as given, so a test controls their exact bytes, including single-byte
  // accented letters and CR LF endings.
  Leccion(QSize tamano, const QByteArray& puntos, const char* formato = "JPEG") {
    QImage dibujo(tamano, QImage::Format_RGB32);
    dibujo.fill(QColor(90, 140, 200));
    imagen = carpeta.filePath(QStringLiteral("Mapa.jpg"));
    // The extension follows the format, so a PNG lesson is saved as Mapa.png rather than under a
    // .jpg name.
    if (qstrcmp(formato, "PNG") == 0) imagen = carpeta.filePath(QStringLiteral("Mapa.png"));
    dibujo.save(imagen, formato);
    QFile pts(comun::NombreArchivoPuntos(imagen));
    pts.open(QIODevice::WriteOnly);
    pts.write(puntos);
  }
};

// Collects records until LeeRegistroPuntos stops returning Leido, so an end of file or a damaged
// record both end the list.
QList<comun::RegistroPuntos> puntosDe(const QString& imagen) {
  QFile archivo(comun::NombreArchivoPuntos(imagen));
  archivo.open(QIODevice::ReadOnly);
  const QByteArray datos = archivo.readAll();
  QList<comun::RegistroPuntos> puntos;
  qsizetype pos = 0;
  comun::RegistroPuntos registro;
  while (comun::LeeRegistroPuntos(datos, pos, registro) == comun::LecturaPuntos::Leido) puntos << registro;
  return puntos;
}

QByteArray leido(const QString& ruta) {
  QFile archivo(ruta);
  archivo.open(QIODevice::ReadOnly);
  return archivo.readAll();
}

TEST(PreguntaDeMoodle, IdaYVueltaDeUnaImagenConSusPuntos) {
  // Of the five points, "*Otra.jpg" is a link and "Fuera" lies at x 400 on a 300-wide picture.
  // Neither is expected back.
  Leccion leccion(QSize(300, 200),
                  "\"R\xEDo Ebro\",100.4,50\r\n\"*Otra.jpg\",10,10\r\n\"A & B <c>\",250,150\r\n"
                  "\"Borde\",295,198\r\n\"Fuera\",400,10\r\n");
  const QString xml = leccion.carpeta.filePath(QStringLiteral("pregunta.xml"));
  QStringList avisos;
  ASSERT_EQ(exportaAMoodle(leccion.imagen, xml, 30, &avisos), QString());
  EXPECT_EQ(avisos.size(), 1) << "the point off the picture is told";
  EXPECT_EQ(incumplimientos(leido(xml)), QStringList());
  // The tolerance is 30, but the expected radius 2 is the room left below the point, 200 − 198, so
  // the circle does not run off the picture.
  EXPECT_TRUE(leido(xml).contains("<coords>295,198;2</coords>")) << "a zone at the edge keeps on the picture";

  const ImportacionDeMoodle importacion = importaDeMoodle(xml, leccion.carpeta.filePath(QStringLiteral("vuelta")));
  ASSERT_EQ(importacion.error, QString());
  ASSERT_EQ(importacion.imagenes.size(), 1);
  EXPECT_EQ(QFileInfo(importacion.imagenes[0]).fileName(), QStringLiteral("Mapa.jpg"));
  // All zones were circles of the radius given at export, so the import reports that one
  // tolerance.
  EXPECT_EQ(importacion.radios, QList<int>{30}) << "the circles ask for the tolerance they were made with";
  EXPECT_EQ(QImage(importacion.imagenes[0]).size(), QSize(300, 200));
  const QList<comun::RegistroPuntos> vuelta = puntosDe(importacion.imagenes[0]);
  const QList<std::tuple<QString, float, int>> esperados{{QStringLiteral("Río Ebro"), 100.4F, 50},
                                                         {QStringLiteral("A & B <c>"), 250, 150},
                                                         {QStringLiteral("Borde"), 295, 198}};
  ASSERT_EQ(vuelta.size(), esperados.size());
  for (qsizetype i = 0; i < vuelta.size(); ++i) {
    EXPECT_EQ(vuelta[i].nombre, std::get<0>(esperados[i]));
    // x is a float; zones hold whole pixels, so 100.4 returns as 100, within half a pixel.
    EXPECT_LE(std::abs(vuelta[i].x - std::get<1>(esperados[i])), 0.5F) << vuelta[i].nombre.toStdString();
    EXPECT_EQ(vuelta[i].y, std::get<2>(esperados[i]));
  }
  // chopped(4) drops ".jpg" to name the zones file. Names are written as UTF-8 with CR LF, unlike
  // the single-byte points file the lesson began with.
  EXPECT_EQ(leido(importacion.imagenes[0].chopped(4) + QStringLiteral(".ZON")),
            QByteArray("\"R\xC3\xADo Ebro\",circle,100,50;30\r\n\"A & B <c>\",circle,250,150;30\r\n"
                       "\"Borde\",circle,295,198;2\r\n"));
}

TEST(PreguntaDeMoodle, LasZonasDeCadaFormaVuelvenComoEran) {
  PreguntaDeMoodle pregunta;
  // The & and < check that names are escaped on writing and unescaped on reading.
  pregunta.nombre = QStringLiteral("Estaciones & <vías>");
  pregunta.enunciado = QStringLiteral("Coloca las estaciones.");
  pregunta.archivoImagen = QStringLiteral("plano.png");
  QImage plano(200, 100, QImage::Format_RGB32);
  plano.fill(Qt::white);
  QBuffer buffer(&pregunta.imagen);
  buffer.open(QIODevice::WriteOnly);
  plano.save(&buffer, "PNG");
  pregunta.marcas = {{QStringLiteral("Estación"), comun::Figura::circulo({20, 20}, 10)},
                     {QStringLiteral("Plaza"), comun::Figura::rectangulo(QRect(50, 10, 40, 30))},
                     {QStringLiteral("Estación"), comun::Figura::poligono({{120, 10}, {190, 20}, {150, 90}})}};
  const QByteArray xml = escribeMoodleXml({pregunta});
  EXPECT_EQ(incumplimientos(xml), QStringList());
  const LecturaDeMoodle lectura = leeMoodleXml(xml);
  ASSERT_EQ(lectura.error, QString());
  ASSERT_EQ(lectura.preguntas.size(), 1);
  const PreguntaDeMoodle& vuelta = lectura.preguntas[0];
  EXPECT_EQ(vuelta.nombre, pregunta.nombre);
  EXPECT_EQ(vuelta.enunciado, pregunta.enunciado);
  // The image bytes come back identical, so a 200-pixel-wide PNG is carried without being
  // re-encoded.
  EXPECT_EQ(vuelta.imagen, pregunta.imagen);
  ASSERT_EQ(vuelta.marcas.size(), 3);
  for (qsizetype i = 0; i < 3; ++i) {
    EXPECT_EQ(vuelta.marcas[i].nombre, pregunta.marcas[i].nombre);
    EXPECT_EQ(vuelta.marcas[i].zona, pregunta.marcas[i].zona) << vuelta.marcas[i].zona.coordenadas().toStdString();
  }
}

TEST(PreguntaDeMoodle, UnaImagenMayorQueLaDeMoodleSeReduceConSusZonas) {
  // The width 1200 is twice what the test expects after export, so every coordinate and radius is
  // halved.
  Leccion leccion(QSize(1200, 300), "\"Centro\",600,150\r\n\"Esquina\",1190,290\r\n");
  const QString xml = leccion.carpeta.filePath(QStringLiteral("grande.xml"));
  ASSERT_EQ(exportaAMoodle(leccion.imagen, xml, 40), QString());
  const QByteArray datos = leido(xml);
  EXPECT_EQ(incumplimientos(datos), QStringList());
  const LecturaDeMoodle lectura = leeMoodleXml(datos);
  ASSERT_EQ(lectura.preguntas.size(), 1);
  EXPECT_EQ(QImage::fromData(lectura.preguntas[0].imagen).size(), QSize(AnchoMaximoMoodle, 150));
  EXPECT_EQ(lectura.preguntas[0].marcas[0].zona.coordenadas(), QStringLiteral("300,75;20"));
  // Halved, the corner point lands at 595,145 on a 600x150 picture. The radius is 5 rather than
  // 40/2 = 20 because only 5 pixels remain to the right and bottom edges.
  EXPECT_EQ(lectura.preguntas[0].marcas[1].zona.coordenadas(), QStringLiteral("595,145;5"));
}

TEST(PreguntaDeMoodle, UnPuntoConZonaLaEnviaReducidaYSuParteMayorSiTieneVarias) {
  Leccion leccion(QSize(1200, 300), "\"Centro\",600,150\r\n\"Islas\",100,100\r\n");
  QFile zonas(leccion.imagen.chopped(4) + QStringLiteral(".ZON"));
  ASSERT_TRUE(zonas.open(QIODevice::WriteOnly));
  // Lines end in LF only, so the zones reader accepts bare LF. "Islas" has two zones, a 4-radius
  // circle and a 40x20 rectangle.
  zonas.write(
      "\"Centro\",polygon,500,100;700,100;600,200\n\"Islas\",circle,100,100;4\n"
      "\"Islas\",rectangle,0,0;40,20\n");
  zonas.close();
  const QString xml = leccion.carpeta.filePath(QStringLiteral("zonas.xml"));
  ASSERT_EQ(exportaAMoodle(leccion.imagen, xml, 40), QString());
  const LecturaDeMoodle lectura = leeMoodleXml(leido(xml));
  ASSERT_EQ(lectura.preguntas.size(), 1);
  ASSERT_EQ(lectura.preguntas[0].marcas.size(), 2);
  // The polygon's vertices are halved one by one: 500,100 becomes 250,50.
  EXPECT_EQ(lectura.preguntas[0].marcas[0].zona.coordenadas(), QStringLiteral("250,50;350,50;300,100"));
  // Of Islas' two zones only the rectangle is sent, as the larger one, halved from 0,0;40,20 to
  // 0,0;20,10.
  EXPECT_EQ(lectura.preguntas[0].marcas[1].zona.coordenadas(), QStringLiteral("0,0;20,10"));
}

TEST(PreguntaDeMoodle, LoQueUnProfesorTraeSeImportaSinPerderNiEscribirFuera) {
  QTemporaryDir carpeta;
  QImage fondo(120, 80, QImage::Format_ARGB32);
  fondo.fill(QColor(0, 0, 0, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  fondo.save(&buffer, "PNG");
  const QByteArray xml =
      "<?xml version=\"1.0\"?><quiz>"
      "<question type=\"category\"><category><text>$course$/Mapas</text></category></question>"
      "<question type=\"multichoice\"><name><text>Otra</text></name></question>"
      "<question type=\"ddmarker\"><name><text>../Mapa</text></name>"
      "<questiontext format=\"html\"><text><![CDATA[<p>Coloca</p>]]></text>"
      "<file name=\"dentro.png\" encoding=\"base64\">AAAA</file></questiontext>"
      "<file name=\"mapa.png\" path=\"/\" encoding=\"base64\">" +
      png.toBase64() +
      "</file>"
      "<drag><no>1</no><text>&lt;b&gt;R&#237;o&lt;/b&gt; &amp;amp; mar</text></drag>"
      "<drag><no>2</no><text>*Estrella</text></drag>"
      "<drag><no>3</no><text>Estación</text><infinite/></drag>"
      "<drop><no>1</no><shape>rectangle</shape><coords>10,10;20,20</coords><choice>1</choice></drop>"
      "<drop><no>2</no><shape>polygon</shape><coords>60,10;90,10;90,40</coords><choice>2</choice></drop>"
      "<drop><no>3</no><shape>circle</shape><coords>5,70;4</coords><choice>3</choice></drop>"
      "<drop><no>4</no><shape>circle</shape><coords>100,70;4</coords><choice>3</choice></drop>"
      "<drop><no>5</no><shape>circle</shape><coords>1,2</coords><choice>3</choice></drop>"
      "<drop><no>6</no><shape>circle</shape><coords>1,2;3</coords><choice>9</choice></drop>"
      "<drop><no>7</no><shape>circle</shape><coords>500,500;3</coords><choice>3</choice></drop>"
      "</question></quiz>";
  const QString ruta = carpeta.filePath(QStringLiteral("pregunta.xml"));
  QFile archivo(ruta);
  archivo.open(QIODevice::WriteOnly);
  archivo.write(xml);
  archivo.close();
  // A lesson already there keeps its files: the import takes another name.
  QFile(carpeta.filePath(QStringLiteral("_Mapa.PTS"))).open(QIODevice::WriteOnly);

  // The import goes straight into the folder that already holds the XML and the placeholder
  // _Mapa.PTS.
  const ImportacionDeMoodle importacion = importaDeMoodle(ruta, carpeta.path());
  ASSERT_EQ(importacion.error, QString());
  EXPECT_EQ(importacion.avisos.size(), 4) << importacion.avisos.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(importacion.imagenes.size(), 1);
  // "../Mapa" does not leave the folder. Because _Mapa.PTS already exists, the new lesson is named
  // "_Mapa (2)".
  EXPECT_EQ(importacion.imagenes[0], QDir(carpeta.path()).filePath(QStringLiteral("_Mapa (2).jpg")))
      << "a name that climbs out of the folder stays in it";
  EXPECT_EQ(QImage(importacion.imagenes[0]).size(), QSize(120, 80)) << "a PNG background becomes a JPEG";
  EXPECT_EQ(importacion.radios, QList<int>{0}) << "zones of several shapes ask for no one tolerance";
  // The transparent PNG background comes back white at 3,3 once it is saved as a JPEG.
  EXPECT_EQ(QImage(importacion.imagenes[0]).pixelColor(3, 3), QColor(Qt::white));
  const QList<comun::RegistroPuntos> puntos = puntosDe(importacion.imagenes[0]);
  QStringList nombres;
  for (const comun::RegistroPuntos& p : puntos) nombres << QStringLiteral("%1@%2,%3").arg(p.nombre).arg(p.x).arg(p.y);
  // The HTML tags are stripped and the entities decoded, and the leading star is dropped so the
  // point is not read as a link. Each point sits at its zone's centre: rectangle 10,10;20,20 gives
  // 20,20, and the triangle's vertex average is 80,20. A repeated name gains " (2)". Drops 5 to 7
  // give no point.
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("Río & mar@20,20"), QStringLiteral("Estrella@80,20"),
                                  QStringLiteral("Estación@5,70"), QStringLiteral("Estación (2)@100,70")}));
  EXPECT_TRUE(
      leido(importacion.imagenes[0].chopped(4) + QStringLiteral(".ZON"))
          .startsWith("\"R\xC3\xADo & mar\",rectangle,10,10;20,20\r\n\"Estrella\",polygon,60,10;90,10;90,40\r\n"));
}

// nombre names the instantiated test; xml is the whole file written to disk.
struct CasoRechazo {
  const char* nombre;
  QByteArray xml;
};

class ArchivoQueNoSeImporta : public testing::TestWithParam<CasoRechazo> {};

// Every rejected file must give an error, no picture, and nothing in the destination folder.
TEST_P(ArchivoQueNoSeImporta, LoDiceYNoEscribeNada) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("p.xml"));
  QFile archivo(ruta);
  archivo.open(QIODevice::WriteOnly);
  archivo.write(GetParam().xml);
  archivo.close();
  const ImportacionDeMoodle importacion = importaDeMoodle(ruta, carpeta.filePath(QStringLiteral("destino")));
  EXPECT_FALSE(importacion.error.isEmpty());
  EXPECT_TRUE(importacion.imagenes.isEmpty());
  // The destination is a subfolder that the import must not fill, so a partly written lesson would
  // fail the test.
  EXPECT_TRUE(QDir(carpeta.filePath(QStringLiteral("destino"))).isEmpty());
}

// The cases are: a zip signature with no XML, XML of another root, a quiz cut off mid-element, a
// quiz with no ddmarker question, and a ddmarker whose picture does not decode.
INSTANTIATE_TEST_SUITE_P(
    Rechazos, ArchivoQueNoSeImporta,
    testing::Values(CasoRechazo{"NoEsXml", "PK\x03\x04 not xml"}, CasoRechazo{"OtroXml", "<kvtml version=\"2.0\"/>"},
                    CasoRechazo{"XmlCortado", "<quiz><question type=\"ddmarker\"><name>"},
                    CasoRechazo{"SinPreguntasDeMarcadores",
                                "<quiz><question type=\"shortanswer\"><name><text>x</text></name></question></quiz>"},
                    CasoRechazo{"ImagenDanada",
                                "<quiz><question type=\"ddmarker\"><name><text>x</text></name>"
                                "<file name=\"a.png\" encoding=\"base64\">AAAA</file></question></quiz>"}),
    nombreDeFila<CasoRechazo>);

}  // namespace
