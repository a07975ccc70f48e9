// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as a teacher gets it: a real PDF, rendered page by page with
// pdftoppm, with the circles on the points' pixels and the names only in the key.

#include "comun/points_file.h"
#include "hojas/picture_sheet.h"
#include "ventana_principal_fixture.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;
using namespace comun;

namespace {

// The map colour; esVerde allows for drift from JPEG and rendering.
const QColor Verde(0, 150, 0);
constexpr int Ppp = 100;  // pixels per inch of the rendered pages

// estado stays -1 unless the program exits normally.
struct Salida {
  int estado = -1;
  QString texto;
};

// Waits up to 60 seconds. A crash or a timeout gives -1 rather than an exit code.
Salida ejecuta(const QString& programa, const QStringList& argumentos) {
  QProcess proceso;
  proceso.start(programa, argumentos);
  proceso.waitForFinished(60000);
  return {proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1,
          QString::fromUtf8(proceso.readAllStandardOutput())};
}

// Millimetres to rendered pixels, at 25.4 mm per inch: 105 mm at 100 pixels per inch is 413.
QPoint aPixeles(QPointF mm) { return {int(mm.x() * Ppp / 25.4), int(mm.y() * Ppp / 25.4)}; }

int brillo(const QImage& pagina, QPoint p) {
  const QColor c = pagina.pixelColor(p);
  return (c.red() + c.green() + c.blue()) / 3;
}

// The darkest pixel on the way from `desde` to `hasta`.
int masOscuro(const QImage& pagina, QPoint desde, QPoint hasta) {
  int minimo = 255;
  const int pasos = std::max(std::abs(hasta.x() - desde.x()), std::abs(hasta.y() - desde.y())) + 1;
  for (int i = 0; i <= pasos; ++i) minimo = std::min(minimo, brillo(pagina, desde + (hasta - desde) * i / pasos));
  return minimo;
}

// Strong green with little red or blue: the map's colour, not the black ink or the white circle
// fill.
bool esVerde(const QColor& c) { return c.green() > 110 && c.red() < 60 && c.blue() < 60; }

class Ficha : public VentanaPrincipalTest {
 protected:
  // Each test needs the poppler tools and is skipped, not failed, when any of them is missing.
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    for (const char* programa : {"pdftoppm", "pdftotext", "pdffonts", "pdfinfo"})
      if (QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty())
        GTEST_SKIP() << programa << " is not installed (package poppler-utils)";
  }

  // -singlefile writes the page to the given name plus .png, with no page suffix, which is the
  // file read back.
  QImage pagina(int numero) {
    const Salida salida = ejecuta(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-r"), QString::number(Ppp), QStringLiteral("-png"),
                                   QStringLiteral("-f"), QString::number(numero), QStringLiteral("-singlefile"),
                                   path("ficha.pdf"), path(QStringLiteral("pagina%1").arg(numero))});
    EXPECT_EQ(salida.estado, 0);
    return QImage(path(QStringLiteral("pagina%1.png").arg(numero)));
  }

  // The "-" sends the text to standard output, which ejecuta returns.
  QString texto(int numero) {
    return ejecuta(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(numero), QStringLiteral("-l"),
                                                 QString::number(numero), path("ficha.pdf"), QStringLiteral("-")})
        .texto;
  }
};

TEST_F(Ficha, LosCirculosEstanSobreLosPuntosYLaClaveDaLosNombres) {
  writeJpeg("mapa.jpg", 400, 300, Verde);
  // One name is in Latin-1 (í as \xED). One point is near the top-left corner and one near the
  // bottom-right, and the * entry is a link with no circle.
  writeBytes("mapa.PTS",
             "\"R\xEDo Ebro\",200.,150\r\n\"Esquina\",6.,6\r\n\"*otra.gif\",300.,60\r\n"
             "\"Cabo Norte\",394.,290\r\n");
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  ASSERT_EQ(form->dibujo.cuantos(), 4);
  services.printPdf = path("ficha.pdf");
  QTest::keyClick(form->widget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(services.printed, QStringList({"Ficha de mapa"}));
  EXPECT_EQ(services.messageBoxes.size(), 0);

  // The PDF must have two pages (the worksheet and the key) and be A4.
  const QString info = ejecuta(QStringLiteral("pdfinfo"), {path("ficha.pdf")}).texto;
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  // Skips pdffonts' two header lines and the final empty line; every font row must say yes under
  // emb.
  const QStringList fuentes = ejecuta(QStringLiteral("pdffonts"), {path("ficha.pdf")}).texto.split('\n');
  ASSERT_GT(fuentes.size(), 3);
  for (const QString& fuente : fuentes.mid(2, fuentes.size() - 3))
    EXPECT_TRUE(fuente.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))))
        << "not embedded: " << fuente.toStdString();

  // The 3 counts the plain points, as 2 and 33 do in the later calls.
  const QRectF lugar = hojas::lugarDeLaImagen(210, 297, {400, 300}, 3);
  const double radio = hojas::RadioDelCirculo;
  for (int numero : {1, 2}) {
    SCOPED_TRACE(numero);
    const QImage hoja = pagina(numero);
    // A4 at 100 pixels per inch: 210 / 25.4 * 100 ≈ 827 wide and 297 / 25.4 * 100 ≈ 1169 tall.
    ASSERT_EQ(hoja.width(), 827);
    ASSERT_NEAR(hoja.height(), 1169, 1);
    for (int i : {0, 1, 3}) {
      SCOPED_TRACE(i);
      const QPointF centro =
          hojas::lugarEnLaPagina(lugar, {400, 300}, QPointF(form->dibujo.punto(i).x, form->dibujo.punto(i).y));
      // White inside, above the number; a dark ring at the radius, all round.
      EXPECT_GT(brillo(hoja, aPixeles(centro + QPointF(0, -0.7 * radio))), 235);
      // Each direction crosses the ring between 0.4 mm inside and 0.4 mm outside the radius, so a
      // ring off by more than that fails.
      for (const QPointF direccion : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        EXPECT_LT(
            masOscuro(hoja, aPixeles(centro + direccion * (radio - 0.4)), aPixeles(centro + direccion * (radio + 0.4))),
            90);
    }
    // The picture shows around the middle point, and where the link is no circle is.
    EXPECT_TRUE(esVerde(
        hoja.pixelColor(aPixeles(hojas::lugarEnLaPagina(lugar, {400, 300}, {200, 150}) + QPointF(-1.8 * radio, 0)))));
    EXPECT_TRUE(esVerde(hoja.pixelColor(aPixeles(hojas::lugarEnLaPagina(lugar, {400, 300}, {300, 60})))));
  }

  // Page 1 is the worksheet and page 2 the key. Names appear only on the key, and a link's target
  // never appears.
  const QString ficha = texto(1);
  const QString clave = texto(2);
  for (const QString nombre : {"Río Ebro", "Esquina", "Cabo Norte"}) {
    EXPECT_FALSE(ficha.contains(nombre)) << "the worksheet gives away " << nombre.toStdString();
    EXPECT_TRUE(clave.contains(nombre)) << ficha.toStdString();
  }
  EXPECT_FALSE(clave.contains("otra.gif"));
  EXPECT_TRUE(ficha.contains("Nombre:"));
}

TEST_F(Ficha, LaClaveMarcaElContornoDeCadaZona) {
  writeJpeg("mapa.jpg", 400, 300, Verde);
  writeBytes("mapa.PTS", "\"Lago\",100.,230\r\n\"Isla\",300.,60\r\n");
  // A rectangle from x 40 to 160 and y 200 to 260, holding the Lago point at (100, 230).
  writeBytes("mapa.ZON", "\"Lago\",rectangle,40,200;120,60\n");
  start();
  form->navegador.abreImagen(path("mapa.jpg"));
  ASSERT_NE(form->dibujo.punto(0).zona(), nullptr);
  services.printPdf = path("ficha.pdf");
  QTest::keyClick(form->widget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(services.printed.size(), 1);

  const QRectF lugar = hojas::lugarDeLaImagen(210, 297, {400, 300}, 2);
  // Across the rectangle's left and top edges, away from the circle.
  const QPointF izquierda = hojas::lugarEnLaPagina(lugar, {400, 300}, {40, 250});
  // The top-edge probe is at x 140, clear of Lago's circle at x 100.
  const QPointF arriba = hojas::lugarEnLaPagina(lugar, {400, 300}, {140, 200});
  // The outline's blue, found across each edge, which the green map has none of.
  const auto azulEntre = [](const QImage& hoja, QPoint desde, QPoint hasta) {
    const int pasos = std::max(std::abs(hasta.x() - desde.x()), std::abs(hasta.y() - desde.y())) + 1;
    for (int i = 0; i <= pasos; ++i) {
      const QColor c = hoja.pixelColor(desde + (hasta - desde) * i / pasos);
      // Blue well above green, which the green map never gives.
      if (c.blue() > 90 && c.blue() > c.green() + 40) return true;
    }
    return false;
  };
  for (int numero : {1, 2}) {
    SCOPED_TRACE(numero);
    const QImage hoja = pagina(numero);
    const bool izquierdo =
        azulEntre(hoja, aPixeles(izquierda - QPointF(0.6, 0)), aPixeles(izquierda + QPointF(0.6, 0)));
    const bool deArriba = azulEntre(hoja, aPixeles(arriba - QPointF(0, 0.6)), aPixeles(arriba + QPointF(0, 0.6)));
    // Only the key shows it: the worksheet gives no area away.
    EXPECT_EQ(izquierdo, numero == 2);
    EXPECT_EQ(deArriba, numero == 2);
  }
}

TEST_F(Ficha, SinPuntosQuePreguntarOEnUnTestNoSeImprime) {
  // A picture with only a link has nothing to ask.
  writeJpeg("solo_enlaces.jpg", 100, 100, Verde);
  writeBytes("solo_enlaces.PTS", "\"*otra.gif\",30.,60\r\n");
  writeJpeg("mapa.jpg", 100, 100, Verde);
  writeBytes("mapa.PTS", "\"Uno\",30.,60\r\n");
  start();
  services.printPdf = path("ficha.pdf");
  // Clicked before any picture is open; this gives the first of the two messages.
  tktest::click(form->leccion.imprimirFicha);
  form->navegador.abreImagen(path("solo_enlaces.jpg"));
  tktest::click(form->leccion.imprimirFicha);
  EXPECT_EQ(services.printed, QStringList());
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_EQ(services.messageBoxes[1].text, "Esta imagen no tiene puntos que preguntar.");

  form->navegador.abreImagen(path("mapa.jpg"));
  // While a test runs, Ctrl+P prints nothing and the print button is hidden.
  tktest::click(form->botonTest);
  QTest::keyClick(form->widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(services.printed, QStringList()) << "the key would give the test's answers away";
  EXPECT_FALSE(form->leccion.imprimirFicha.visible());
}

}  // namespace

namespace {

// The world sample's points on the key page, as the worksheet places them.
QList<QPointF> centrosDelMundo() {
  // The sample folder comes from BRISOLL_SAMPLES_DIR at build time.
  QFile archivo(QStringLiteral(BRISOLL_SAMPLES_DIR "/Mundo.PTS"));
  EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QByteArray datos = archivo.readAll();
  // The sample's picture size is given here, not read from the image.
  const QSize imagen(2400, 1400);
  const QRectF lugar = hojas::lugarDeLaImagen(210, 297, imagen, 33);
  QList<QPointF> centros;
  qsizetype pos = 0;
  comun::RegistroPuntos registro;
  // Reads records until a read does not return Leido, and places each one as the key page would.
  while (comun::LeeRegistroPuntos(datos, pos, registro) == comun::LecturaPuntos::Leido)
    centros.append(hojas::lugarEnLaPagina(lugar, imagen, QPointF(registro.x, registro.y)));
  return centros;
}

double distancia(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST(Etiquetas, NingunNombreTapaOtroNiUnCirculo) {
  const QRectF area(15, 37, 180, 120);
  struct Caso {
    const char* nombre;
    QList<QPointF> centros;
    QRectF area;
    // A radius of -1 leaves the radius unchecked; the world sample's radius is worked out from its
    // points.
    double radio;  // expected
    int conLinea;  // how many are moved aside, at least
  };
  const QList<QPointF> mundo = centrosDelMundo();
  ASSERT_EQ(mundo.size(), 33);
  const Caso casos[] = {
      {"a lone point: beside its circle", {{60, 80}}, area, hojas::RadioDelCirculo, 0},
      {"two far apart", {{40, 60}, {150, 120}}, area, hojas::RadioDelCirculo, 0},
      {"a row of close points", {{60, 80}, {64, 80}, {68, 80}, {72, 80}, {76, 80}}, area, hojas::RadioMinimo, 1},
      {"at the right edge: on the left", {{193, 80}}, area, hojas::RadioDelCirculo, 0},
      {"the world sample", mundo, QRectF(15, 37, 180, hojas::lugarDeLaImagen(210, 297, {2400, 1400}, 33).height()), -1,
       1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Close points shrink the radius, and never below RadioMinimo.
    const double radio = hojas::radioPara(caso.centros);
    if (caso.radio > 0) {
      EXPECT_DOUBLE_EQ(radio, caso.radio);
    }
    EXPECT_GE(radio, hojas::RadioMinimo);
    // Names as long as the sample's longest, in the key's letter.
    QList<QSizeF> tamanos;
    // Every third name is 28 mm wide and the rest 14 mm, all 3.6 mm tall.
    for (qsizetype i = 0; i < caso.centros.size(); ++i) tamanos.append(QSizeF(i % 3 == 0 ? 28 : 14, 3.6));
    const QList<hojas::EtiquetaColocada> cajas = hojas::colocaEtiquetas(caso.centros, radio, tamanos, caso.area);
    ASSERT_EQ(cajas.size(), caso.centros.size());
    int movidas = 0;
    for (qsizetype i = 0; i < cajas.size(); ++i) {
      SCOPED_TRACE(i);
      const QRectF& caja = cajas[i].caja;
      EXPECT_EQ(caja.size(), tamanos[i]);
      EXPECT_TRUE(caso.area.contains(caja));
      movidas += cajas[i].conLinea ? 1 : 0;
      for (qsizetype j = 0; j < cajas.size(); ++j)
        if (j != i) {
          // No two names overlap.
          EXPECT_FALSE(caja.intersects(cajas[j].caja)) << "covers the name of " << j;
        }
      for (qsizetype j = 0; j < caso.centros.size(); ++j) {
        const QPointF c = caso.centros[j];
        // The box point nearest the centre lies at least one radius away, so no name covers any
        // circle.
        const QPointF cerca(std::clamp(c.x(), caja.left(), caja.right()), std::clamp(c.y(), caja.top(), caja.bottom()));
        EXPECT_GE(distancia(cerca, c), radio) << "covers circle " << j;
      }
      // A name left beside its circle touches it, near enough to be read as its own.
      if (!cajas[i].conLinea) {
        const QPointF c = caso.centros[i];
        const QPointF cerca(std::clamp(c.x(), caja.left(), caja.right()), std::clamp(c.y(), caja.top(), caja.bottom()));
        // A name left beside its circle sits exactly 0.8 mm outside the radius.
        EXPECT_NEAR(distancia(cerca, c), radio + 0.8, 0.01);
      }
    }
    EXPECT_GE(movidas, caso.conLinea);
    // Where no name should move aside, none may.
    if (caso.conLinea == 0) {
      EXPECT_EQ(movidas, 0);
    }
  }
}

}  // namespace

namespace {

TEST(Orientacion, UnaImagenAnchaConPocosPuntosVaEnHojaApaisada) {
  const struct {
    const char* nombre;
    QSize imagen;
    qsizetype puntos;
    bool apaisada;
  } casos[] = {
      {"4:3 with three points", {400, 300}, 3, false},
      {"the world sample: larger up the page, above its 33 lines", {2400, 1400}, 33, false},
      {"a panorama with five points", {3000, 1000}, 5, true},
      {"a tall picture", {1000, 3000}, 5, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Whichever way the paper is given.
    EXPECT_EQ(hojas::vaApaisada(210, 297, caso.imagen, caso.puntos), caso.apaisada);
    EXPECT_EQ(hojas::vaApaisada(297, 210, caso.imagen, caso.puntos), caso.apaisada);

    QTemporaryDir carpeta;
    QPdfWriter pdf(carpeta.filePath(QStringLiteral("ficha.pdf")));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    hojas::HojaDeImagen hoja;
    hoja.titulo = QStringLiteral("Ficha");
    hoja.imagen = QImage(caso.imagen, QImage::Format_RGB32);
    hoja.imagen.fill(Qt::white);
    for (qsizetype i = 0; i < caso.puntos; ++i)
      hoja.puntos.append({QStringLiteral("P%1").arg(i), QPointF(double(i) * 60 + 10, 50), {}});
    hojas::dibujaHojaDeImagen(pdf, hoja);
    // dibujaHojaDeImagen sets the writer's orientation itself, from the picture and the number of
    // points.
    EXPECT_EQ(pdf.pageLayout().orientation(), caso.apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
}

}  // namespace
