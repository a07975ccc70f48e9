// SPDX-License-Identifier: GPL-3.0-or-later
// The sample pictures are what a new user meets first: every file of them must
// read back through the programs' own readers exactly as the programs would
// have written it, and every point, link and text must lead somewhere.

#include "comun/deffile.h"
#include "comun/lamina.h"
#include "comun/points_file.h"
#include "comun/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace comun;

namespace {

const QString kMuestras = QStringLiteral(BRISOLL_SAMPLES_DIR);

// The program draws a 20-pixel marker centred on each point.
constexpr double kMarcador = 20;

struct Punto {
  QString nombre;
  float x;
  int32_t y;
};

QByteArray leeBytes(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Every record of a points file, or a failure naming what went wrong.
::testing::AssertionResult leePuntos(const QString& ruta, std::vector<Punto>& puntos) {
  const QByteArray datos = leeBytes(ruta);
  if (datos.isEmpty()) return ::testing::AssertionFailure() << "no points in " << ruta.toStdString();
  qsizetype pos = 0;
  QByteArray reescrito;
  for (;;) {
    RegistroPuntos r;
    const LecturaPuntos l = LeeRegistroPuntos(datos, pos, r);
    if (l == LecturaPuntos::Fin) break;
    if (l == LecturaPuntos::Danado)
      return ::testing::AssertionFailure() << "damaged record " << puntos.size() + 1 << " in " << ruta.toStdString();
    puntos.push_back({r.nombre, r.x, r.y});
    reescrito += RegistroDePunto(r.nombre, r.x, r.y);
  }
  // Byte for byte what saving the same points would write: quotes, number forms, CR LF.
  if (reescrito != datos)
    return ::testing::AssertionFailure() << ruta.toStdString() << " differs from what saving would write";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult leeDefiniciones(const QString& ruta, std::vector<FichaDef>& fichas) {
  LectorDef lector;
  if (!lector.open(ruta)) return ::testing::AssertionFailure() << "cannot open " << ruta.toStdString();
  while (!lector.atEnd()) {
    FichaDef ficha;
    if (!lector.next(ficha))
      return ::testing::AssertionFailure() << "damaged record after " << fichas.size() << " in " << ruta.toStdString();
    fichas.push_back(ficha);
  }
  return ::testing::AssertionSuccess();
}

bool tieneTermino(const std::vector<FichaDef>& fichas, const QString& termino) {
  for (const FichaDef& f : fichas)
    if (mismoTermino(f.Termino, termino)) return true;
  return false;
}

bool esPunto(const std::vector<Punto>& puntos, const QString& nombre) {
  for (const Punto& p : puntos)
    if (mismoTermino(p.nombre, nombre)) return true;
  return false;
}

// A lone LF or CR would make the viewer's lines differ from what the author wrote.
bool soloCrLf(const QByteArray& datos) {
  for (qsizetype i = 0; i < datos.size(); ++i) {
    if (datos[i] == '\r' && (i + 1 >= datos.size() || datos[i + 1] != '\n')) return false;
    if (datos[i] == '\n' && (i == 0 || datos[i - 1] != '\r')) return false;
  }
  return datos.endsWith("\r\n");
}

struct Wav {
  int formato = 0, canales = 0, bits = 0, muestrasPorSegundo = 0;
  double segundos = 0;
};

// The fields of a RIFF/WAVE header that decide whether a plain player can play it.
bool leeWav(const QByteArray& d, Wav& w) {
  if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return false;
  qsizetype pos = 12;
  quint32 bytesPorSegundo = 0;
  while (pos + 8 <= d.size()) {
    const QByteArray id = d.mid(pos, 4);
    const auto tam = qFromLittleEndian<quint32>(d.constData() + pos + 4);
    const char* c = d.constData() + pos + 8;
    if (id == "fmt " && tam >= 16 && pos + 8 + 16 <= d.size()) {
      w.formato = qFromLittleEndian<quint16>(c);
      w.canales = qFromLittleEndian<quint16>(c + 2);
      w.muestrasPorSegundo = static_cast<int>(qFromLittleEndian<quint32>(c + 4));
      bytesPorSegundo = qFromLittleEndian<quint32>(c + 8);
      w.bits = qFromLittleEndian<quint16>(c + 14);
    } else if (id == "data") {
      if (bytesPorSegundo == 0 || static_cast<quint64>(pos) + 8 + tam > static_cast<quint64>(d.size())) return false;
      w.segundos = double(tam) / bytesPorSegundo;
      return true;
    }
    pos += 8 + tam + (tam & 1);
  }
  return false;
}

struct Grafico {
  const char* nombre;
  const char* ruta;  // relative to the samples folder
  bool mayorQuePantalla;
};

void PrintTo(const Grafico& g, std::ostream* os) { *os << g.ruta; }

class Muestras : public ::testing::TestWithParam<Grafico> {};

TEST_P(Muestras, EveryPointIsReadableOnThePictureAndClickable) {
  const QString ruta = kMuestras + '/' + QString::fromLatin1(GetParam().ruta);
  QImageReader lector(ruta);
  const QSize tam = lector.size();
  ASSERT_TRUE(lector.canRead()) << ruta.toStdString() << ": " << lector.errorString().toStdString();
  ASSERT_FALSE(lector.read().isNull()) << lector.errorString().toStdString();
  // The welcome window's screen is 1024 x 768: the large samples must scroll there.
  EXPECT_EQ(tam.width() > 1024 && tam.height() > 768, GetParam().mayorQuePantalla)
      << tam.width() << " x " << tam.height();

  std::vector<Punto> puntos;
  ASSERT_TRUE(leePuntos(NombreArchivoPuntos(ruta), puntos));
  ASSERT_FALSE(puntos.empty());
  EXPECT_LE(puntos.size(), 50u) << "points after the fiftieth are never read";
  for (size_t i = 0; i < puntos.size(); ++i) {
    const Punto& p = puntos[i];
    SCOPED_TRACE(p.nombre.toStdString());
    EXPECT_FALSE(p.nombre.isEmpty());
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, tam.width());
    EXPECT_GE(p.y, 0);
    EXPECT_LT(p.y, tam.height());
    // Two names that are the same term would share one text and confuse the test.
    // Two markers that overlap cannot both be clicked.
    for (size_t j = i + 1; j < puntos.size(); ++j) {
      EXPECT_FALSE(mismoTermino(p.nombre, puntos[j].nombre)) << "twice";
      EXPECT_GE(std::hypot(p.x - puntos[j].x, double(p.y - puntos[j].y)), kMarcador)
          << "marker hides " << puntos[j].nombre.toStdString();
    }
  }
}

TEST_P(Muestras, EveryLinkLeadsToAFileOfItsKind) {
  const QString ruta = kMuestras + '/' + QString::fromLatin1(GetParam().ruta);
  // Link names are relative to the working folder, which is the picture's own
  // folder when the samples are opened from the browser or from "Información".
  const QDir carpeta = QFileInfo(ruta).dir();
  std::vector<Punto> puntos;
  ASSERT_TRUE(leePuntos(NombreArchivoPuntos(ruta), puntos));
  for (const Punto& p : puntos) {
    if (!p.nombre.startsWith('*')) continue;
    SCOPED_TRACE(p.nombre.toStdString());
    const QString destino = carpeta.filePath(p.nombre.mid(1));
    ASSERT_TRUE(QFileInfo(destino).isFile()) << destino.toStdString();
    const QString tipo = p.nombre.right(4).toLower();
    if (tipo == ".gif" || tipo == ".jpg") {
      EXPECT_TRUE(QImageReader(destino).canRead());
      std::vector<Punto> otros;
      EXPECT_TRUE(leePuntos(NombreArchivoPuntos(destino), otros)) << "a linked picture comes with its points";
    } else if (tipo == ".txt") {
      const QByteArray texto = leeBytes(destino);
      EXPECT_TRUE(soloCrLf(texto));
      EXPECT_EQ(aWindows1252(desdeWindows1252(texto)), texto);
      EXPECT_FALSE(texto.contains('\0'));
    } else if (tipo == ".wav") {
      Wav w;
      ASSERT_TRUE(leeWav(leeBytes(destino), w));
      EXPECT_EQ(w.formato, 1) << "plain PCM";
      EXPECT_EQ(w.canales, 1);
      EXPECT_EQ(w.bits, 16);
      // Playing blocks the window until the sound ends: a few seconds at most.
      EXPECT_GT(w.segundos, 1.0);
      EXPECT_LT(w.segundos, 10.0);
    } else {
      ADD_FAILURE() << "a link the program does not follow";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Graficos, Muestras,
                         ::testing::Values(Grafico{"Inicio", "Demo/Inicio.gif", false},
                                           Grafico{"Europa", "Demo/Europa.gif", true},
                                           Grafico{"Mundo", "Mundo.jpg", true},
                                           Grafico{"Planetas", "Planetas.gif", false}),
                         [](const auto& p) { return std::string(p.param.nombre); });

// The maps answer their countries, continents and seas by area: each area is read
// whole and holds its own point, so that it lies where the map draws its place.
TEST(Zonas, EveryAreaOfTheMapsIsReadWholeAndHoldsItsPoint) {
  struct Mapa {
    const char* ruta;
    int conZona;  // the points answered by area
  };
  for (const Mapa& mapa : {Mapa{"Demo/Europa.gif", 44}, Mapa{"Mundo.jpg", 13}}) {
    SCOPED_TRACE(mapa.ruta);
    const QString ruta = kMuestras + '/' + QString::fromLatin1(mapa.ruta);
    const QSize tam = QImageReader(ruta).size();
    const Lamina lamina = Lamina::deImagen(ruta);
    EXPECT_EQ(lamina.avisoDeZonas, QString());
    int conZona = 0;
    for (const Objetivo& o : lamina.objetivos()) {
      const Zona* zona = o.zona();
      if (zona == nullptr) continue;
      SCOPED_TRACE(o.nombre.toStdString());
      ++conZona;
      EXPECT_FALSE(o.esEnlace());
      // A capital on the coast may sit a pixel or two off its simplified shore.
      EXPECT_LE(zona->distancia(QPointF(o.x, o.y)), 3.0);
      for (const Figura& parte : zona->partes) EXPECT_TRUE(parte.dentroDe(tam.width(), tam.height()));
    }
    EXPECT_EQ(conZona, mapa.conZona);
  }
  // Pictures without areas are answered at their points, as ever.
  EXPECT_FALSE(QFileInfo::exists(kMuestras + QStringLiteral("/Demo/Inicio.ZON")));
  EXPECT_FALSE(QFileInfo::exists(kMuestras + QStringLiteral("/Planetas.ZON")));
}

TEST(Demostracion, ShowsEveryKindOfLinkAndBothSourcesOfText) {
  const QString demo = kMuestras + QStringLiteral("/Demo/");
  std::vector<Punto> puntos;
  ASSERT_TRUE(leePuntos(demo + "Inicio.PTS", puntos));
  std::vector<QString> tipos;
  for (const Punto& p : puntos)
    if (p.nombre.startsWith('*')) tipos.push_back(p.nombre.right(4).toLower());
  for (const char* tipo : {".gif", ".txt", ".wav"})
    EXPECT_NE(std::find(tipos.begin(), tipos.end(), QString::fromLatin1(tipo)), tipos.end()) << tipo;

  std::vector<FichaDef> propias, comunes;
  ASSERT_TRUE(leeDefiniciones(demo + "Inicio.DEF", propias));
  ASSERT_TRUE(leeDefiniciones(demo + "comun.def", comunes));
  int soloComun = 0, enAmbos = 0;
  for (const Punto& p : puntos) {
    if (p.nombre.startsWith('*')) continue;
    const bool propia = tieneTermino(propias, p.nombre);
    const bool comun = tieneTermino(comunes, p.nombre);
    soloComun += !propia && comun;
    enAmbos += propia && comun;
  }
  EXPECT_GE(soloComun, 1) << "a text that only comun.def gives";
  EXPECT_GE(enAmbos, 1) << "a point whose own text wins over comun.def";
}

struct Definiciones {
  const char* nombre;
  const char* ruta;
  // Pictures whose points the terms must name; none for a glossary.
  std::vector<const char*> graficos;
};

void PrintTo(const Definiciones& d, std::ostream* os) { *os << d.ruta; }

class ArchivosDef : public ::testing::TestWithParam<Definiciones> {};

TEST_P(ArchivosDef, ReadCompletelyAndNameRealPoints) {
  std::vector<FichaDef> fichas;
  ASSERT_TRUE(leeDefiniciones(kMuestras + '/' + QString::fromLatin1(GetParam().ruta), fichas));
  ASSERT_FALSE(fichas.empty());
  std::vector<Punto> puntos;
  for (const char* g : GetParam().graficos) ASSERT_TRUE(leePuntos(kMuestras + '/' + QString::fromLatin1(g), puntos));
  for (size_t i = 0; i < fichas.size(); ++i) {
    const FichaDef& f = fichas[i];
    SCOPED_TRACE(f.Termino.toStdString());
    EXPECT_FALSE(f.Texto.trimmed().isEmpty());
    EXPECT_TRUE(fichaEscribible(f));
    // A lone LF would show as one line in a text box that breaks lines at CR LF.
    EXPECT_EQ(f.Texto.count(QChar('\n')), f.Texto.count(QStringLiteral("\r\n")));
    for (size_t j = i + 1; j < fichas.size(); ++j) EXPECT_FALSE(mismoTermino(f.Termino, fichas[j].Termino));
    // A term that names no point is a text nobody can ever read.
    if (!GetParam().graficos.empty()) {
      EXPECT_TRUE(esPunto(puntos, f.Termino)) << "names no point";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Textos, ArchivosDef,
                         ::testing::Values(Definiciones{"Inicio", "Demo/Inicio.DEF", {"Demo/Inicio.PTS"}},
                                           Definiciones{
                                               "Comun", "Demo/comun.def", {"Demo/Inicio.PTS", "Demo/Europa.PTS"}},
                                           Definiciones{"Glosario", "Demo/Glosario.def", {}},
                                           Definiciones{"Planetas", "Planetas.DEF", {"Planetas.PTS"}}),
                         [](const auto& p) { return std::string(p.param.nombre); });

}  // namespace
