// SPDX-License-Identifier: GPL-3.0-or-later
// Glossaries in any alphabet: opened, shown, quizzed and saved with every letter;
// only a .DEF file, which holds the letters of Western Europe, asks first what
// becomes of the others; right-to-left terms read from the right.

#include "aprendizaje/ventana_resultados.h"
#include "zuvovidodara_fixture.h"

#include <QImage>
#include <QListWidget>

using namespace comun;

namespace zuvo {

namespace {

const QString Datos = QStringLiteral(ZUVOVIDODARA_TEST_DATA);

const Fichas Rusas = {{QStringLiteral("кошка"), QStringLiteral("gato doméstico")},
                      {QStringLiteral("ёж"), QStringLiteral("erizo")},
                      {QStringLiteral("Щука"), QStringLiteral("lucio, un pez \"de río\"")}};

enum { ComoKvtml, ConLetrasParecidas, Cancelar };

class Alfabetos : public Zuvovidodara {
 protected:
  void abreRusas() {
    services.fileDialogFilters.push_back(0);
    abre(Datos + QStringLiteral("/ruso.kvtml"));
  }
  void grabaConFiltro(const QString& nombre, int filtro) {
    services.fileDialogFilters.push_back(filtro);
    graba(ruta(nombre));
  }
};

TEST_F(Alfabetos, UnVocabularioRusoSeAbreConTodasSusLetrasYSinAviso) {
  abreRusas();
  EXPECT_EQ(mensajes(), QStringList());
  EXPECT_EQ(glosario(), Rusas);
  EXPECT_EQ(lista(), QStringList({QStringLiteral("ёж"), QStringLiteral("кошка"), QStringLiteral("Щука")}));
  tktest::type(form.cajaTermino, QStringLiteral("ко"));
  EXPECT_EQ(seleccion(), QStringLiteral("кошка"));
  EXPECT_EQ(form.cajaDefinicion.text(), QStringLiteral("gato doméstico"));
  form.cajaTermino.setText(QString());
  tktest::type(form.cajaTermino, QStringLiteral("щ"));
  EXPECT_EQ(seleccion(), QStringLiteral("Щука"));
  EXPECT_EQ(form.cajaDefinicion.text(), QStringLiteral("lucio, un pez \"de río\""));
}

TEST_F(Alfabetos, ElQuizPreguntaYAceptaLaRespuestaEscritaEnCirilico) {
  abreRusas();
  tktest::click(form.botonTest);
  for (int i = 0; i < 3; ++i) {
    const QString termino = form.cuestionario.actual().termino;
    // Shown as held, the double quotes of "Щука" included.
    EXPECT_EQ(form.cajaDefinicion.text(), form.cuestionario.actual().definicion);
    tktest::type(form.cajaRespuesta, termino.toUpper());
    tktest::pressEnter(form.cajaRespuesta);
  }
  EXPECT_EQ(form.cuestionario.aciertos(), 3);
  EXPECT_EQ(form.correccion.caption(), QString());
}

TEST_F(Alfabetos, LaCorreccionDeDerechaAIzquierdaQuedaAislada) {
  services.fileDialogFilters.push_back(0);
  abre(Datos + QStringLiteral("/hebreo_arabe.csv"));
  tktest::click(form.botonTest);
  for (int i = 0; i < 3; ++i) {
    const QString termino = form.cuestionario.actual().termino;
    tktest::type(form.cajaRespuesta, QStringLiteral("x"));
    tktest::pressEnter(form.cajaRespuesta);
    EXPECT_EQ(form.correccion.caption(), termino.isRightToLeft() ? QChar(0x2068) + termino + QChar(0x2069) : termino);
    tktest::pressEnter(form.cajaRespuesta);
  }
}

TEST_F(Alfabetos, GrabadoComoKvtmlCsvOTsvSeReabreIgual) {
  abreRusas();
  // Under the .DEF filter too: the name says the format.
  for (const QString& nombre : {QStringLiteral("ruso.kvtml"), QStringLiteral("ruso.csv"), QStringLiteral("ruso.tsv")}) {
    SCOPED_TRACE(nombre.toStdString());
    grabaConFiltro(nombre, 0);
    EXPECT_EQ(services.choices.size(), 0);
    EXPECT_FALSE(contenido(ruta(nombre)).startsWith("\""));
    tktest::click(form.botonNuevo);
    services.fileDialogFilters.push_back(0);
    abre(ruta(nombre));
    EXPECT_EQ(glosario(), Rusas);
  }
  EXPECT_EQ(mensajes(), QStringList());
}

TEST_F(Alfabetos, GrabarComoDefPreguntaNombrandoLasLetras) {
  abreRusas();
  struct Caso {
    int respuesta;
    const char* escrito;
    const char* noEscrito;
  };
  for (const Caso& caso : {Caso{Cancelar, nullptr, "ruso.def"}, Caso{ComoKvtml, "ruso.kvtml", "ruso.def"},
                           Caso{ConLetrasParecidas, "ruso.def", nullptr}}) {
    SCOPED_TRACE(caso.respuesta);
    services.choices.clear();
    services.choiceAnswers.push_back(caso.respuesta);
    grabaConFiltro(QStringLiteral("ruso.def"), 0);
    ASSERT_EQ(services.choices.size(), 1);
    const tk::ChoiceCall& pregunta = services.choices[0];
    EXPECT_EQ(pregunta.choices[0], QStringLiteral("Grabar como KVTML"));
    for (const QString& letra : {QStringLiteral("к"), QStringLiteral("Щ"), QStringLiteral("ё"), QStringLiteral("\"")})
      EXPECT_TRUE(pregunta.text.contains(letra)) << pregunta.text.toStdString();
    // Each letter isolated, so that a right-to-left one cannot turn the list round.
    EXPECT_TRUE(pregunta.text.contains(QStringLiteral("\u2068ш\u2069 → \u2068š\u2069"))) << pregunta.text.toStdString();
    if (caso.escrito) {
      EXPECT_TRUE(QFile::exists(ruta(caso.escrito))) << caso.escrito;
    }
    if (caso.noEscrito) {
      EXPECT_FALSE(QFile::exists(ruta(caso.noEscrito))) << caso.noEscrito;
    }
    // The glossary keeps its own letters whatever the file got.
    EXPECT_EQ(glosario(), Rusas);
  }
  // The nearest letters, and apostrophes for the double quotes a record cannot hold.
  const QByteArray def = contenido(ruta("ruso.def"));
  EXPECT_FALSE(def.contains('?')) << def.toStdString();
  EXPECT_TRUE(def.startsWith("\"ko")) << def.toStdString();
  EXPECT_TRUE(def.contains("'de r\xEDo'")) << def.toStdString();
  tktest::click(form.botonNuevo);
  services.fileDialogFilters.push_back(0);
  abre(ruta("ruso.kvtml"));
  EXPECT_EQ(glosario(), Rusas);
}

TEST_F(Alfabetos, UnDefAbiertoYGrabadoQuedaByteAByte) {
  // Every byte a field can hold, the code page's rarest included.
  QByteArray bytes;
  for (int b = 0x20; b < 0x100; ++b)
    if (b != '"') bytes += char(b);
  const QByteArray archivo = "\"" + bytes.left(100) + "\",\"" + bytes.mid(100) + "\"\r\n\"b\",\"\"\r\n";
  guarda(ruta("todas.def"), archivo);
  abre(ruta("todas.def"));
  graba(ruta("copia.def"));
  EXPECT_EQ(services.choices.size(), 0);
  EXPECT_EQ(contenido(ruta("copia.def")), archivo);
}

// Where the ink of a list row lies: its first and last dark column.
std::pair<int, int> tinta(const QImage& imagen, const QRect& fila) {
  int primera = -1;
  int ultima = -1;
  for (int x = fila.left(); x <= fila.right(); ++x)
    for (int y = fila.top(); y <= fila.bottom(); ++y)
      if (qGray(imagen.pixel(x, y)) < 100) {
        if (primera < 0) primera = x;
        ultima = x;
        break;
      }
  return {primera, ultima};
}

TEST_F(Alfabetos, LosTerminosDeDerechaAIzquierdaSeLeenDesdeLaDerecha) {
  services.fileDialogFilters.push_back(0);
  abre(Datos + QStringLiteral("/hebreo_arabe.csv"));
  EXPECT_EQ(mensajes(), QStringList());
  auto* lista = qobject_cast<QListWidget*>(form.listaTerminos.widget());
  ASSERT_NE(lista, nullptr);
  // The list lays its items out on its next turn of the event loop.
  QCoreApplication::processEvents();
  lista->doItemsLayout();
  const QImage imagen = lista->viewport()->grab().toImage();
  const int ancho = lista->viewport()->width();
  for (int fila = 0; fila < lista->count(); ++fila) {
    const QString termino = lista->item(fila)->text();
    SCOPED_TRACE(termino.toStdString());
    const auto [primera, ultima] = tinta(imagen, lista->visualItemRect(lista->item(fila)));
    ASSERT_GE(primera, 0);
    if (termino.isRightToLeft())
      EXPECT_GT(primera, ancho / 2) << "ink from " << primera << " to " << ultima << " of " << ancho;
    else
      EXPECT_LT(ultima, ancho / 2) << "ink from " << primera << " to " << ultima << " of " << ancho;
  }
}

// The results' lines name a term and an answer among numbers and words: a
// right-to-left one is isolated, a left-to-right one left as it is.
TEST(LineasDeResultados, UnTerminoDeDerechaAIzquierdaQuedaAislado) {
  const struct {
    QString pregunta;
    QString respuesta;
    bool acierto;
    QString linea;
  } casos[] = {
      {QStringLiteral("Ebro"), QStringLiteral("Tajo"), false, QStringLiteral("1. Ebro: fallo, Tajo (0 s)")},
      {QStringLiteral("кошка"), QStringLiteral("кошка"), true, QStringLiteral("1. кошка: acierto (0 s)")},
      {QStringLiteral("كتاب 3"), QStringLiteral("ספר (2)"), false,
       QStringLiteral("1. \u2068كتاب 3\u2069: fallo, \u2068ספר (2)\u2069 (0 s)")},
      {QStringLiteral("libro"), QStringLiteral("x كتاب"), false,
       QStringLiteral("1. libro: fallo, \u2068x كتاب\u2069 (0 s)")},
  };
  for (const auto& caso : casos) {
    historial::Respuesta respuesta;
    respuesta.pregunta = caso.pregunta;
    respuesta.respuesta = caso.respuesta;
    respuesta.acierto = caso.acierto;
    EXPECT_EQ(aprendizaje::lineaDeRespuesta(1, respuesta, 0), caso.linea);
  }
}

}  // namespace

}  // namespace zuvo
