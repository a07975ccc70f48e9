// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/examen/examen.h"
#include "brisoll/puntos/colocacion.h"

#include <gtest/gtest.h>
#include <set>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {
// Holds the prompt shown once no question is left, with two spaces between the words, which the
// comparisons need exactly.
const QString Finalizado = QStringLiteral("Test  Finalizado");

// Answers every question, right or wrong by `respuestas` ('R', 'W'), and returns
// the names asked in order.
QStringList Juega(Examen& e, const char* respuestas) {
  QStringList asked;
  for (const char* r = respuestas; *r; ++r) {
    // Stops early once no question is left, so a string longer than the test does no harm:
    // "RRRRRR" over three plain points answers three times.
    if (!e.siguientePregunta()) break;
    asked << e.nombrePreguntado();
    // The index given is always the current question's marker, so a wrong answer differs only by
    // naming "otro", which matches no point; the default form still judges it wrong.
    e.responde({e.preguntaActual(), *r == 'R' ? e.nombrePreguntado() : QStringLiteral("otro")});
  }
  return asked;
}
}  // namespace

// Names starting with '*' are link points, here a picture and a sound, and are never drawn. Five
// names therefore give three questions, each plain point once, in drawn order, which is why the
// names are compared as a set.
TEST(Examen, EveryPlainPointIsAskedOnceAndNoLinkPoint) {
  Examen e;
  e.comienza({"Madrid", "*otro.jpg", "Sevilla", "Toledo", "*campana.wav"});
  EXPECT_TRUE(e.enCurso());
  const QStringList asked = Juega(e, "RRRRRR");
  EXPECT_EQ(std::set<QString>(asked.begin(), asked.end()), (std::set<QString>{"Madrid", "Sevilla", "Toledo"}));
  EXPECT_EQ(asked.size(), 3);
  EXPECT_TRUE(e.terminado());
  EXPECT_EQ(e.enunciado(), Finalizado);
  for (int i : {0, 2, 3}) EXPECT_TRUE(e.preguntado(i)) << i;
  for (int i : {1, 4}) EXPECT_FALSE(e.preguntado(i)) << "a link point is never drawn: " << i;
  // Index 7 lies past the five names yet reports asked, so preguntado is true for any index that
  // cannot be drawn.
  EXPECT_TRUE(e.preguntado(7)) << "a point outside the test is never asked";
}

TEST(Examen, NothingToAskEndsAtOnce) {
  // Both an empty list and a list of link points only leave nothing to draw. The first
  // siguientePregunta fails, the test ends at once and no question is counted.
  for (const QStringList& nombres : {QStringList{}, QStringList{"*a.jpg", "*b.txt"}}) {
    Examen e;
    e.comienza(nombres);
    EXPECT_FALSE(e.siguientePregunta());
    EXPECT_TRUE(e.terminado());
    EXPECT_EQ(e.enunciado(), Finalizado);
    EXPECT_EQ(e.puntuacion.numPregunta, 0);
  }
}

// Rows answer the three points R (right) or W (wrong) and check the hits, the percentage rounded
// down (2 of 3 gives 66) and the owl after the last answer. The owl depends on the running
// percentage and on that answer: "RRW" ends at 66 on a miss, owl 3, while "RWR" ends at 66 on a
// hit, owl 1.
TEST(Examen, EachAnswerIsJudgedAndScored) {
  struct Row {
    const char* respuestas;
    int aciertos;
    int porcentaje;
    int buhoTrasLaUltima;
  };
  const Row rows[] = {
      {"RRR", 3, 100, 0},
      {"RRW", 2, 66, 3},
      {"WWW", 0, 0, 4},
      {"RWR", 2, 66, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.respuestas);
    Examen e;
    e.comienza({"Madrid", "Sevilla", "Toledo"});
    bool ultima = false;
    for (const char* r = row.respuestas; *r; ++r) {
      ASSERT_TRUE(e.siguientePregunta());
      // While a question is on show, the prompt of the default form is the name asked.
      EXPECT_EQ(e.enunciado(), e.nombrePreguntado());
      const QString dado = *r == 'R' ? e.nombrePreguntado() : QStringLiteral("Lugo");
      // responde reports whether the answer was right, and comentaRespuesta takes that verdict to
      // set the owl.
      ultima = e.responde({e.preguntaActual(), dado});
      EXPECT_EQ(ultima, *r == 'R');
      e.comentaRespuesta(ultima);
    }
    EXPECT_EQ(e.puntuacion.numPregunta, 3);
    EXPECT_EQ(e.puntuacion.aciertos, row.aciertos);
    EXPECT_EQ(e.puntuacion.porcentaje, row.porcentaje);
    EXPECT_EQ(e.buho(), row.buhoTrasLaUltima);
    // With three points, nothing is left after three answers.
    EXPECT_FALSE(e.siguientePregunta());
    EXPECT_TRUE(e.terminado());
  }
}

// Before any test the owl is 1. Two right answers at 100 percent then set it to 0. The new
// comienza zeroes the questions, hits, percentage and seconds and unmarks both points, but the owl
// stays at 0 instead of going back to 1.
TEST(Examen, ANewTestStartsTheScoreAgainButKeepsTheOwl) {
  Examen e;
  EXPECT_EQ(e.buho(), 1) << "the owl that greets the first test";
  e.comienza({"Madrid", "Sevilla"});
  Juega(e, "RR");
  e.comentaRespuesta(true);
  e.cuentaSegundo();
  e.comienza({"Madrid", "Sevilla"});
  EXPECT_FALSE(e.terminado());
  EXPECT_EQ(e.puntuacion.numPregunta, 0);
  EXPECT_EQ(e.puntuacion.aciertos, 0);
  EXPECT_EQ(e.puntuacion.porcentaje, 0);
  EXPECT_EQ(e.puntuacion.segundos, 0);
  EXPECT_EQ(e.buho(), 0);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(e.preguntado(i));
}

TEST(Examen, OnlyThePointsNamedAreAskedEachOnce) {
  Examen e;
  e.comienza({"Madrid", "Sevilla", "Toledo", "Lugo"});
  // preguntaSolo, called after comienza, narrows the draw to the named points that are in the
  // test. "Cuenca" is not in it, so only two questions come, in drawn order, hence the sort; the
  // four W answers stop after two.
  e.preguntaSolo({"Toledo", "Madrid", "Cuenca"});
  QStringList asked = Juega(e, "WWWW");
  asked.sort();
  EXPECT_EQ(asked, QStringList({"Madrid", "Toledo"}));
  EXPECT_TRUE(e.terminado());
}

// A review names its points in the order they are due; a link is never asked and
// a name not on the picture is passed over.
TEST(Examen, AReviewAsksThePointsNamedInTheirOrder) {
  Examen e;
  e.comienza({"Madrid", "Sevilla", "*enlace.jpg", "Toledo", "Lugo"});
  e.preguntaSolo({"Lugo", "*enlace.jpg", "Cuenca", "Madrid", "Toledo"}, /*enOrden=*/true);
  // The given order is kept, while the link and "Cuenca" are passed over without using up a
  // question.
  EXPECT_EQ(Juega(e, "WWWWW"), QStringList({"Lugo", "Madrid", "Toledo"}));
  EXPECT_TRUE(e.terminado());
  // The next test draws again.
  e.comienza({"Madrid", "Sevilla"});
  EXPECT_EQ(Juega(e, "WW").size(), 2);
}

// Seconds advance only while a question is on show: not before any test, not once finished and not
// after abandona. They are also capped at INT16_MAX.
TEST(Examen, SecondsCountOnlyWhileAQuestionIsOnShow) {
  Examen e;
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, 0) << "no test yet";
  e.comienza({"Madrid"});
  ASSERT_TRUE(e.siguientePregunta());
  e.cuentaSegundo();
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, 2);
  // The score field is written directly to put the count at its ceiling without 32767 ticks.
  e.puntuacion.segundos = INT16_MAX;
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, INT16_MAX) << "the count stays at its limit";
  // The count is set back to 2 so the checks after the end can tell a counted tick from an ignored
  // one.
  e.puntuacion.segundos = 2;
  Juega(e, "R");
  EXPECT_FALSE(e.siguientePregunta());
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, 2) << "finished";
  e.comienza({"Madrid"});
  // After abandona the count reads 0 only because comienza reset it, and no tick adds to it while
  // no test runs.
  e.abandona();
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, 0) << "left";
}

// The running state is not read from the prompt text: a point named exactly as the end text is
// still a question on show, and its second counts.
TEST(Examen, AQuestionNamedLikeTheEndIsStillAQuestion) {
  Examen e;
  e.comienza({Finalizado});
  ASSERT_TRUE(e.siguientePregunta());
  EXPECT_FALSE(e.terminado());
  e.cuentaSegundo();
  EXPECT_EQ(e.puntuacion.segundos, 1);
}

// A blank-map click, given in twips of the picture shown at a zoom, converted to
// picture pixels as the window does and judged. Sevilla lies 60 pixels right of
// Madrid; the link point beside Madrid is no rival.
TEST(Examen, BlankMapClicksAreJudgedInPicturePixelsAtEveryZoom) {
  // dx and dy are the click's offset, in picture pixels, from Madrid at (200, 300).
  struct Row {
    double dx;
    double dy;
    bool correcta;
  };
  // With no tolerance given, a click passes up to 40 pixels away as a true distance: 40 along one
  // axis passes, 41 fails, and (24, -32) is exactly 40 since 24² + 32² = 1600. At dx 31 Sevilla at
  // 260 is 29 away, nearer than Madrid's 31, so the click is wrong. At dx 30 the distances tie and
  // Madrid keeps it.
  const Row rows[] = {
      {0, 0, true},
      {-39, 0, true},
      {0, 39, true},
      {-40, 0, true},
      {0, -40, true},
      {-41, 0, false},
      {0, 41, false},
      {24, -32, true},
      // Within the tolerance but nearer Sevilla; half way is no nearer.
      {31, 0, false},
      {30, 0, true},
  };
  // Each place is x, y and a flag. Only the third place is flagged true; it stands at the index of
  // the link point "*enlace.jpg", 10 pixels from Madrid, yet it never counts as a nearer point.
  const std::vector<Lugar> lugares = {{200, 300, false}, {260, 300, false}, {210, 300, true}};
  for (double zoom : {0.5, 1.0, 2.0}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at (" << row.dx << ", " << row.dy << ")");
      // A fresh Examen for each row, built with the blank-map form, so its mode is MapaMudo and no
      // score carries over.
      Examen e(std::make_unique<PreguntaMapaMudo>(lugares));
      EXPECT_EQ(e.modo(), ModoTest::MapaMudo);
      e.comienza({"Madrid", "Sevilla", "*enlace.jpg"});
      // Narrowing the draw to Madrid makes the one question known in advance.
      e.preguntaSolo({"Madrid"});
      ASSERT_TRUE(e.siguientePregunta());
      ASSERT_EQ(e.nombrePreguntado(), "Madrid");
      EXPECT_EQ(e.enunciado(), "Madrid");
      // Twips are pixels times 15 times the zoom. PixelesDeImagen must undo both factors: dx -39
      // at zoom 0.5 gives 161 × 7.5 = 1207.5 twips, which must come back to 161 pixels.
      const double xTwips = (200 + row.dx) * 15 * zoom;
      const double yTwips = (300 + row.dy) * 15 * zoom;
      Respuesta r;
      r.x = PixelesDeImagen(xTwips, zoom);
      r.y = PixelesDeImagen(yTwips, zoom);
      EXPECT_NEAR(r.x, 200 + row.dx, 1e-9);
      EXPECT_EQ(e.responde(r), row.correcta);
      EXPECT_EQ(e.puntuacion.aciertos, row.correcta ? 1 : 0);
    }
  }
}

TEST(Examen, BlankMapToleranceIsTheTeachersAndDistanceIsMeasured) {
  // Tolerance 5 is given. From (10, 10), the point (13, 14) forms a 3-4-5 triangle and lies
  // exactly on the tolerance, so it is right. At (13, 15) the distance is √34 ≈ 5.83, which is
  // wrong.
  const PreguntaMapaMudo forma({{10, 10, false}}, 5);
  EXPECT_EQ(forma.tolerancia(), 5);
  EXPECT_DOUBLE_EQ(forma.distancia(0, 13, 14), 5);
  // With a single place, index 1 has no place, and distancia reports -1.
  EXPECT_EQ(forma.distancia(1, 0, 0), -1) << "no such point";
  Respuesta r;
  r.x = 13;
  r.y = 14;
  EXPECT_TRUE(forma.esCorrecta(0, "A", r));
  r.y = 15;
  EXPECT_FALSE(forma.esCorrecta(0, "A", r));
  EXPECT_FALSE(forma.esCorrecta(3, "A", r)) << "an index outside the test is never right";
}

TEST(Examen, TypedNamesIgnoreCaseAccentsAndEndSpaces) {
  struct Row {
    const char* nombre;
    const char* escrito;
    bool correcta;
  };
  const Row rows[] = {
      {"Cádiz", "Cádiz", true},        {"Cádiz", "cadiz", true},         {"Cádiz", "CÁDIZ", true},
      {"Cádiz", "  cádiz \t", true},   {"La Coruña", "la coruna", true}, {"Cádiz", "Cadi", false},
      {"Cádiz", "Cádiz norte", false}, {"La Coruña", "lacoruna", false}, {"Cádiz", "", false},
      {"Cádiz", "   ", false},         {"Straße", "STRASSE", true},      {"Diyarbakır", "DIYARBAKIR", true},
      {"Iğdır", "IĞDIR", true},        {"İstanbul", "istanbul", true},   {"कुल", "कल", false},
  };
  const PreguntaEscribirNombre forma;
  // The typed-name prompt never shows the name asked, since showing it would give the answer.
  EXPECT_EQ(forma.enunciado("Cádiz"), QStringLiteral("¿Qué punto es este?"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.escrito);
    Respuesta r;
    r.escrito = QString::fromUtf8(row.escrito);
    EXPECT_EQ(forma.esCorrecta(0, QString::fromUtf8(row.nombre), r), row.correcta);
  }
}

// noLoSe counts a miss without any answer: 1 hit of 2 gives 50. esperaSiguiente then opens a
// correction that takes no answer until the next draw. The miss is kept with pulsado -1 and no
// click. Outside a test, neither a question nor a correction is open.
TEST(Examen, NoLoSeIsAMissWithNoAnswerAndACorrectionTakesNoAnswer) {
  Examen e;
  e.comienza({"Madrid", "Sevilla", "Toledo"});
  EXPECT_FALSE(e.esperaRespuesta()) << "no question is on show before the first is drawn";
  ASSERT_TRUE(e.siguientePregunta());
  EXPECT_TRUE(e.esperaRespuesta());
  e.responde({e.preguntaActual(), e.nombrePreguntado()});
  ASSERT_TRUE(e.siguientePregunta());
  const int sinSaber = e.preguntaActual();
  e.noLoSe();
  EXPECT_EQ(e.puntuacion.aciertos, 1);
  EXPECT_EQ(e.puntuacion.porcentaje, 50) << "a miss in the score";
  e.esperaSiguiente();
  EXPECT_TRUE(e.enCorreccion());
  EXPECT_FALSE(e.esperaRespuesta()) << "the correction takes no answer";
  // The third point is still undrawn, so questions remain; once it is drawn, none do.
  EXPECT_TRUE(e.quedanPreguntas());
  ASSERT_TRUE(e.siguientePregunta());
  EXPECT_FALSE(e.enCorreccion());
  EXPECT_FALSE(e.quedanPreguntas());
  ASSERT_EQ(e.fallos.size(), 1u);
  EXPECT_EQ(e.fallos[0].punto, sinSaber);
  EXPECT_EQ(e.fallos[0].pulsado, -1) << "nothing was pointed at";
  EXPECT_FALSE(e.fallos[0].conClic);
  e.abandona();
  EXPECT_FALSE(e.esperaRespuesta());
  e.esperaSiguiente();
  EXPECT_FALSE(e.enCorreccion()) << "no correction outside a test";
}

TEST(Examen, EachMissKeepsWhatTheAnswerPointedAtForThePicture) {
  // A marker test keeps the marker clicked; a blank map the place; a typed name nothing.
  Examen conMarcas;
  conMarcas.comienza({"Madrid", "Sevilla"});
  ASSERT_TRUE(conMarcas.siguientePregunta());
  // With two points, 1 minus the current index is always the other marker.
  const int otro = 1 - conMarcas.preguntaActual();
  conMarcas.responde({otro, otro == 0 ? QStringLiteral("Madrid") : QStringLiteral("Sevilla")});
  ASSERT_EQ(conMarcas.fallos.size(), 1u);
  EXPECT_EQ(conMarcas.fallos[0].pulsado, otro);
  EXPECT_FALSE(conMarcas.fallos[0].conClic);

  // Madrid is at (10, 10) and Sevilla at (300, 300), with tolerance 20. The click at (150, 40) is
  // far from both, so it misses, and the miss keeps the click's coordinates for drawing.
  Examen mapa(std::make_unique<PreguntaMapaMudo>(std::vector<Lugar>{{10, 10}, {300, 300}}, 20));
  mapa.comienza({"Madrid", "Sevilla"});
  ASSERT_TRUE(mapa.siguientePregunta());
  Respuesta clic;
  clic.x = 150;
  clic.y = 40;
  EXPECT_FALSE(mapa.responde(clic));
  ASSERT_EQ(mapa.fallos.size(), 1u);
  EXPECT_TRUE(mapa.fallos[0].conClic);
  EXPECT_EQ(mapa.fallos[0].x, 150);
  EXPECT_EQ(mapa.fallos[0].y, 40);
  EXPECT_EQ(mapa.fallos[0].punto, mapa.preguntaActual());
  mapa.comienza({"Madrid", "Sevilla"});
  EXPECT_TRUE(mapa.fallos.empty()) << "a new test starts with no misses";

  // A typed answer points at neither a marker nor a place, so its miss keeps neither.
  Examen escrito(std::make_unique<PreguntaEscribirNombre>());
  escrito.comienza({"Madrid"});
  ASSERT_TRUE(escrito.siguientePregunta());
  Respuesta tecleada;
  tecleada.escrito = QStringLiteral("Toledo");
  EXPECT_FALSE(escrito.responde(tecleada));
  ASSERT_EQ(escrito.fallos.size(), 1u);
  EXPECT_EQ(escrito.fallos[0].pulsado, -1);
  EXPECT_FALSE(escrito.fallos[0].conClic);
}
