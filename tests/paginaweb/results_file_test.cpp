// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file as the page writes it, and the files that must be refused
// whole: foreign, damaged, edited by hand, from another lesson, or made to hurt.

#include "paginaweb/results_file.h"
#include "comun/quiz_math.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

using namespace paginaweb;

namespace {

const QStringList Puntos = {QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")};
const QString Ruta = QStringLiteral("/clase/Rios.gif");

// Reads a field through QVariant, so numbers and text come out as text in one way: a whole number
// such as 3 gives "3", a string stays as written, and a missing field gives an empty string.
QString campo(const QJsonObject& o, const char* nombre) {
  return o.value(QLatin1String(nombre)).toVariant().toString();
}

// The code as the page computes it: the first eight hex digits of the SHA-256 of
// the fields, one a line, each answer's fields split by the unit separator.
QString codigoDe(const QJsonObject& o) {
  // One line per field, in this fixed order. Reordering, adding or dropping a name changes the
  // code of every file built in these tests.
  QStringList lineas;
  for (const char* nombre : {"formato", "version", "imagen", "huella", "alumno", "modo", "fecha", "preguntas",
                             "aciertos", "porcentaje", "segundos"})
    lineas << campo(o, nombre);
  // After the eleven fields comes one line per answer, in the file's order. A key not listed here,
  // such as "noLoSabia" or "distancia", is not hashed.
  for (const QJsonValue v : o.value(QStringLiteral("respuestas")).toArray()) {
    const QJsonObject r = v.toObject();
    // "acierto" is written as 1 or 0 instead of going through campo, where a boolean would become
    // the text "true" or "false".
    lineas << QStringList{campo(r, "pregunta"), campo(r, "respuesta"),
                          r.value(QStringLiteral("acierto")).toBool() ? QStringLiteral("1") : QStringLiteral("0"),
                          campo(r, "segundo")}
                  .join(QChar(0x1F));
  }
  // Hashes the UTF-8 of the lines joined by newlines, with none after the last, and takes the
  // digest as upper-case hex.
  const QByteArray hex =
      QCryptographicHash::hash(lineas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
  // Keeps the first eight hex digits, four and four around a hyphen. The first test requires
  // these, without the hyphen, to be the start of the reader's 64-digit key.
  return QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4));
}

// An answer is right only when the answer given equals the point asked. So no fixture built here
// holds a right answer that names another point.
QJsonObject respuesta(const QString& pregunta, const QString& dada, int segundo) {
  return {{QStringLiteral("pregunta"), pregunta},
          {QStringLiteral("respuesta"), dada},
          {QStringLiteral("acierto"), pregunta == dada},
          {QStringLiteral("segundo"), segundo}};
}

// Three questions, two right, in nine seconds, as the page saves them.
QJsonObject resultadoValido() {
  // The counts agree with the answers. Tajo and Duero are right and Ebro is answered Duero, which
  // gives 2 of 3 and 66 percent. The last answer's second, 9, equals "segundos". The refused-file
  // cases expect 67 to fail.
  QJsonObject o{
      {QStringLiteral("formato"), QStringLiteral("brisoll-resultados")},
      {QStringLiteral("version"), 1},
      {QStringLiteral("imagen"), QStringLiteral("Rios.gif")},
      {QStringLiteral("huella"), historial::huellaDe(Puntos)},
      {QStringLiteral("alumno"), QStringLiteral("Ana")},
      {QStringLiteral("modo"), QStringLiteral("Con marcas")},
      {QStringLiteral("fecha"), QStringLiteral("2026-12-01T09:15:30.250Z")},
      {QStringLiteral("preguntas"), 3},
      {QStringLiteral("aciertos"), 2},
      {QStringLiteral("porcentaje"), 66},
      {QStringLiteral("segundos"), 9},
      {QStringLiteral("respuestas"), QJsonArray{respuesta(QStringLiteral("Tajo"), QStringLiteral("Tajo"), 2),
                                                respuesta(QStringLiteral("Ebro"), QStringLiteral("Duero"), 5),
                                                respuesta(QStringLiteral("Duero"), QStringLiteral("Duero"), 9)}}};
  // Added last, after every field it covers. codigoDe never reads "codigo", so adding it leaves
  // the hash unchanged.
  o[QStringLiteral("codigo")] = codigoDe(o);
  return o;
}

// Uses toJson's default indented layout.
QByteArray bytes(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

// Changes one answer and puts the counts and the code right again, so that only
// the rule under test can refuse the file.
void cambiaRespuesta(QJsonObject& o, int i, const std::function<void(QJsonObject&)>& cambio) {
  // Json arrays and objects are edited as copies. So the answer is taken out, changed, and written
  // back at each level; changing only the copy would leave `o` untouched.
  QJsonArray respuestas = o.value(QStringLiteral("respuestas")).toArray();
  QJsonObject r = respuestas[i].toObject();
  cambio(r);
  respuestas[i] = r;
  o[QStringLiteral("respuestas")] = respuestas;
  // Recounts right answers from the edited list through toBool, so a changed "acierto" keeps
  // "aciertos" in step. "preguntas" and "segundos" are left as they were.
  int aciertos = 0;
  for (const QJsonValue v : respuestas) aciertos += v.toObject().value(QStringLiteral("acierto")).toBool();
  o[QStringLiteral("aciertos")] = aciertos;
  // Uses the program's own percentage helper over the number of answers, so the percentage is not
  // what refuses the file.
  o[QStringLiteral("porcentaje")] = comun::porcentajeAciertos(aciertos, static_cast<int>(respuestas.size()));
  // Recomputed last, once every field it covers has its final value.
  o[QStringLiteral("codigo")] = codigoDe(o);
}

}  // namespace

TEST(ResultadoDeAlumno, APageFileReadsBackWithEveryAnswer) {
  // A file built exactly as the fixtures build it must read back with no error and every field
  // intact.
  const LecturaResultado lectura = leeResultado(bytes(resultadoValido()), Ruta, Puntos);
  ASSERT_EQ(lectura.error, QString());
  const ResultadoDeAlumno& r = lectura.resultado;
  EXPECT_EQ(r.alumno, QStringLiteral("Ana"));
  EXPECT_EQ(r.imagen, QStringLiteral("Rios.gif"));
  EXPECT_EQ(r.ejecucion.ruta, Ruta);
  EXPECT_EQ(r.ejecucion.huella, historial::huellaDe(Puntos));
  // The text with milliseconds and a trailing Z must read as a UTC time that keeps its 250
  // milliseconds.
  EXPECT_EQ(r.ejecucion.fecha, QDateTime(QDate(2026, 12, 1), QTime(9, 15, 30, 250), Qt::UTC));
  EXPECT_EQ(r.ejecucion.preguntas, 3);
  EXPECT_EQ(r.ejecucion.aciertos, 2);
  EXPECT_EQ(r.ejecucion.porcentaje, 66);
  EXPECT_EQ(r.ejecucion.segundos, 9);
  ASSERT_EQ(r.ejecucion.respuestas.size(), 3);
  EXPECT_EQ(r.ejecucion.respuestas[1].pregunta, QStringLiteral("Ebro"));
  EXPECT_EQ(r.ejecucion.respuestas[1].respuesta, QStringLiteral("Duero"));
  EXPECT_FALSE(r.ejecucion.respuestas[1].acierto);
  EXPECT_EQ(r.ejecucion.respuestas[1].segundo, 5);
  // The key is a full 64-digit hex digest. The printed code, with its hyphen removed, must be the
  // key's first eight digits.
  EXPECT_EQ(r.clave.size(), 64);
  EXPECT_TRUE(r.clave.startsWith(r.codigo.left(4) + r.codigo.mid(5)));
}

TEST(ResultadoDeAlumno, ANoLoSeAnswerIsAMissMarkedApartInEveryWayOfAsking) {
  // The same answer marked "No lo sé" must be accepted in each of the three ways of asking. An
  // extra "tolerancia" field is present and must not stop the file being read.
  for (const char* modo : {"Con marcas", "Mapa mudo", "Escribir nombre"}) {
    SCOPED_TRACE(modo);
    QJsonObject o = resultadoValido();
    // QString::fromUtf8 because one mode name is not plain ASCII.
    o[QStringLiteral("modo")] = QString::fromUtf8(modo);
    o[QStringLiteral("tolerancia")] = 40;
    const auto noLoSe = [](QJsonObject& r) {
      r[QStringLiteral("respuesta")] = QString();
      r[QStringLiteral("acierto")] = false;
      r[QStringLiteral("noLoSabia")] = true;
    };
    // The others as the way of asking gives them: a blank map's with their distance.
    for (int i : {0, 2})
      cambiaRespuesta(o, i, [&](QJsonObject& r) {
        // Only the blank map's answers get a distance. In the other modes answers 0 and 2 are left
        // as they were, but cambiaRespuesta still recounts and recomputes the code.
        if (QString::fromUtf8(modo) == QStringLiteral("Mapa mudo")) r[QStringLiteral("distancia")] = 3.5;
      });
    cambiaRespuesta(o, 1, noLoSe);
    const LecturaResultado lectura = leeResultado(bytes(o), Ruta, Puntos);
    ASSERT_EQ(lectura.error, QString());
    const QList<historial::Respuesta>& respuestas = lectura.resultado.ejecucion.respuestas;
    ASSERT_EQ(respuestas.size(), 3);
    // The unknown answer is flagged and stays a miss, and the answers around it carry no flag.
    EXPECT_TRUE(respuestas[1].noLoSabia);
    EXPECT_FALSE(respuestas[1].acierto);
    EXPECT_FALSE(respuestas[0].noLoSabia);
    EXPECT_EQ(lectura.resultado.ejecucion.aciertos, 2);
  }
  // "No lo sé" with an answer given, right, or not a yes or no is no page's.
  for (const auto& cambio : std::initializer_list<std::function<void(QJsonObject&)>>{
           [](QJsonObject& r) { r[QStringLiteral("noLoSabia")] = true; },
           [](QJsonObject& r) {
             r[QStringLiteral("respuesta")] = QString();
             r[QStringLiteral("acierto")] = true;
             r[QStringLiteral("noLoSabia")] = true;
           },
           [](QJsonObject& r) {
             r[QStringLiteral("respuesta")] = QString();
             r[QStringLiteral("acierto")] = false;
             // The flag must be a JSON boolean, so the number 1 is refused.
             r[QStringLiteral("noLoSabia")] = 1;
           }}) {
    QJsonObject o = resultadoValido();
    // Each bad answer goes through cambiaRespuesta, so counts and code agree with it. The first
    // case keeps the given answer "Duero" alongside the flag.
    cambiaRespuesta(o, 1, cambio);
    EXPECT_FALSE(leeResultado(bytes(o), Ruta, Puntos).error.isEmpty());
  }
}

TEST(ResultadoDeAlumno, TheSameRunGivesTheSameKeyHoweverTheFileIsLaidOut) {
  const QJsonObject o = resultadoValido();
  // The same object, compact and indented, must give the same key, so the key cannot depend on the
  // file's layout.
  const LecturaResultado junto = leeResultado(QJsonDocument(o).toJson(QJsonDocument::Compact), Ruta, Puntos);
  const LecturaResultado suelto = leeResultado(QJsonDocument(o).toJson(QJsonDocument::Indented), Ruta, Puntos);
  ASSERT_EQ(junto.error, QString());
  EXPECT_EQ(junto.resultado.clave, suelto.resultado.clave);
  // Only the pupil's name differs, with a fresh code. The key must then differ, so two pupils with
  // identical answers stay two runs.
  QJsonObject otro = o;
  otro[QStringLiteral("alumno")] = QStringLiteral("Luis");
  otro[QStringLiteral("codigo")] = codigoDe(otro);
  EXPECT_NE(leeResultado(bytes(otro), Ruta, Puntos).resultado.clave, junto.resultado.clave);
}

TEST(ResultadoDeAlumno, ANameIsCountedAndCutInWholeCharacters) {
  // 99 one-unit letters put the name one character short of the tested limit.
  const QString letras(99, QLatin1Char('a'));
  const QString emoji = QString::fromUtf8("😀");
  // 99 letters and an emoji are 100 characters, though 101 UTF-16 units.
  QJsonObject o = resultadoValido();
  o[QStringLiteral("alumno")] = letras + emoji;
  o[QStringLiteral("codigo")] = codigoDe(o);
  const LecturaResultado entero = leeResultado(bytes(o), Ruta, Puntos);
  EXPECT_EQ(entero.error, QString());
  EXPECT_EQ(entero.resultado.alumno, letras + emoji);

  // A single extra letter makes 101 characters, and the file is refused even though its code
  // matches.
  o[QStringLiteral("alumno")] = letras + emoji + QStringLiteral("b");
  o[QStringLiteral("codigo")] = codigoDe(o);
  EXPECT_FALSE(leeResultado(bytes(o), Ruta, Puntos).error.isEmpty()) << "101 characters";

  // An older page cut the emoji in half, wrote the half as an escape, and computed
  // its code with the browser's encoder, which writes a replacement character.
  o[QStringLiteral("alumno")] = letras + QChar::ReplacementCharacter;
  // The code is taken over the 99 letters followed by U+FFFD, the text the older page hashed.
  o[QStringLiteral("codigo")] = codigoDe(o);
  // A placeholder is written and then swapped in the raw bytes, so the file holds the half
  // character as exactly that escape.
  o[QStringLiteral("alumno")] = QStringLiteral("MEDIO");
  QByteArray cortado = bytes(o);
  cortado.replace("MEDIO", letras.toLatin1() + "\\ud83d");
  // The reader must accept this code and drop the half character, leaving only the letters.
  const LecturaResultado medio = leeResultado(cortado, Ruta, Puntos);
  EXPECT_EQ(medio.error, QString());
  EXPECT_EQ(medio.resultado.alumno, letras) << "the half character is dropped";
}

TEST(ResultadoDeAlumno, MarkupInThePupilsNameIsKeptAsText) {
  QJsonObject o = resultadoValido();
  // Tags and a script are kept in the name exactly as typed. The test expects the reader to
  // neither strip nor escape them.
  const QString nombre = QStringLiteral("<script>alert('x')</script><b>Ana</b>");
  o[QStringLiteral("alumno")] = nombre;
  o[QStringLiteral("codigo")] = codigoDe(o);
  const LecturaResultado lectura = leeResultado(bytes(o), Ruta, Puntos);
  ASSERT_EQ(lectura.error, QString());
  EXPECT_EQ(lectura.resultado.alumno, nombre);
}

namespace {

// One refused file. It holds a readable name, a function that builds the bytes only when the test
// runs, and the expected start of the message.
struct Hostil {
  std::string nombre;
  std::function<QByteArray()> archivo;
  QString error;  // the start of the message
};

// The case's name, not its bytes, in the test's name.
void PrintTo(const Hostil& hostil, std::ostream* salida) { *salida << hostil.nombre; }

// The two messages most cases share. They are compared with startsWith, so the reader may add
// detail after them.
const QString Danado = QStringLiteral("El archivo de resultados está dañado");
const QString Ajeno = QStringLiteral("El archivo no es un archivo de resultados");

// Changes the fixture but keeps its old code. Used for a file that must be refused whatever its
// code says.
QByteArray con(const std::function<void(QJsonObject&)>& cambio) {
  QJsonObject o = resultadoValido();
  cambio(o);
  return bytes(o);
}

// A field changed and the code put right again, so that the field's own check refuses it.
QByteArray conCodigo(const std::function<void(QJsonObject&)>& cambio) {
  QJsonObject o = resultadoValido();
  cambio(o);
  // Recomputed after the change, so the code check passes and only the changed field can refuse
  // the file.
  o[QStringLiteral("codigo")] = codigoDe(o);
  return bytes(o);
}

// A parameterised suite: one test body runs once per Hostil row.
class ResultadoHostil : public testing::TestWithParam<Hostil> {};

}  // namespace

TEST_P(ResultadoHostil, IsRefusedWithItsReason) {
  // Each row's bytes are built here, from the row's function.
  const LecturaResultado lectura = leeResultado(GetParam().archivo(), Ruta, Puntos);
  EXPECT_TRUE(lectura.error.startsWith(GetParam().error)) << lectura.error.toStdString();
  // A refused file must leave the result empty: no name and no answers, nothing half read.
  EXPECT_TRUE(lectura.resultado.alumno.isEmpty());
  EXPECT_TRUE(lectura.resultado.ejecucion.respuestas.isEmpty());
}

// The final lambda gives each case its own row name as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Archivos, ResultadoHostil,
    testing::Values(
        Hostil{"NotJson", [] { return QByteArray("\x89PNG\r\n\x1a\n"); }, Ajeno},
        Hostil{"AJsonArray", [] { return QByteArray("[1, 2, 3]"); }, Ajeno},
        Hostil{"AnotherProgramsJson", [] { return con([](QJsonObject& o) { o.remove(QStringLiteral("formato")); }); },
               Ajeno},
        Hostil{"ANewerVersion", [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("version")] = 2; }); },
               QStringLiteral("Estos resultados son de una versión más nueva")},
        Hostil{"AnotherLesson",
               [] {
                 return conCodigo([](QJsonObject& o) {
                   // A fingerprint of a different list of points, with a code that matches it, so
                   // only the lesson check refuses it.
                   o[QStringLiteral("huella")] = historial::huellaDe({QStringLiteral("Sena"), QStringLiteral("Loira")});
                 });
               },
               QStringLiteral("Estos resultados son de otra lección")},
        Hostil{"AnUnknownWayOfAsking",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("modo")] = QStringLiteral("Adivina"); }); },
               QStringLiteral("Estos resultados son de una forma de test")},
        Hostil{"AHugeFile",
               [] {
                 // The name alone is TamanoMaximoResultados characters long, so the file is over
                 // that size whatever its code. The code is left unchanged.
                 return con([](QJsonObject& o) {
                   o[QStringLiteral("alumno")] = QString(TamanoMaximoResultados, QLatin1Char('A'));
                 });
               },
               QStringLiteral("El archivo es demasiado grande")},
        Hostil{"AHugeNameWithinTheFilesSize",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("alumno")] = QString(5000, u'A'); }); },
               Danado},
        Hostil{"AnEmptyName",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("alumno")] = QStringLiteral("  "); }); },
               Danado},
        Hostil{"ANumberAsText",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("preguntas")] = QStringLiteral("3"); }); },
               Danado},
        Hostil{"ANameAsANumber", [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("alumno")] = 7; }); },
               Danado},
        Hostil{"AFractionOfASecond",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("segundos")] = 9.5; }); }, Danado},
        Hostil{"AnswersAsAnObject",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("respuestas")] = QJsonObject(); }); },
               Danado},
        Hostil{"RightAsANumber",
               [] {
                 // Answer 0's "acierto" becomes the number 1. The recount and the code both read
                 // it through toBool, which yields false for a number, so counts and code agree
                 // with a miss.
                 QJsonObject o = resultadoValido();
                 cambiaRespuesta(o, 0, [](QJsonObject& r) { r[QStringLiteral("acierto")] = 1; });
                 return bytes(o);
               },
               Danado},
        Hostil{"AnEditedAnswerWithItsOldCode",
               [] {
                 // The miss is made right and the counts redone, then the code from before the
                 // edit is restored. That code no longer matches the fields.
                 return con([](QJsonObject& o) {
                   const QString codigo = o.value(QStringLiteral("codigo")).toString();
                   cambiaRespuesta(o, 1, [](QJsonObject& r) {
                     r[QStringLiteral("respuesta")] = QStringLiteral("Ebro");
                     r[QStringLiteral("acierto")] = true;
                   });
                   o[QStringLiteral("codigo")] = codigo;
                 });
               },
               Danado},
        Hostil{"MoreRightAnswersThanGiven",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("aciertos")] = 3; }); }, Danado},
        Hostil{"APercentageRoundedUp",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("porcentaje")] = 67; }); }, Danado},
        Hostil{"ARightAnswerThatIsAnotherPoint",
               [] {
                 // Ebro answered Duero but marked right. Counts and code are redone to agree, so
                 // the answer itself must be compared with the point.
                 QJsonObject o = resultadoValido();
                 cambiaRespuesta(o, 1, [](QJsonObject& r) { r[QStringLiteral("acierto")] = true; });
                 return bytes(o);
               },
               Danado},
        Hostil{"APointAskedTwice",
               [] {
                 // The third question becomes Tajo again, answered right, so one point is asked
                 // twice.
                 QJsonObject o = resultadoValido();
                 cambiaRespuesta(o, 2, [](QJsonObject& r) {
                   r[QStringLiteral("pregunta")] = QStringLiteral("Tajo");
                   r[QStringLiteral("respuesta")] = QStringLiteral("Tajo");
                   r[QStringLiteral("acierto")] = true;
                 });
                 return bytes(o);
               },
               Danado},
        Hostil{"AnAnswerThatIsNoPoint",
               [] {
                 QJsonObject o = resultadoValido();
                 // The answer is not one of the lesson's points, though it stays a miss and the
                 // counts still agree.
                 cambiaRespuesta(o, 1, [](QJsonObject& r) { r[QStringLiteral("respuesta")] = QStringLiteral("Nilo"); });
                 return bytes(o);
               },
               Danado},
        Hostil{"SecondsGoingBack",
               [] {
                 QJsonObject o = resultadoValido();
                 // The last answer's second becomes 1, earlier than the 5 before it.
                 cambiaRespuesta(o, 2, [](QJsonObject& r) { r[QStringLiteral("segundo")] = 1; });
                 return bytes(o);
               },
               Danado},
        Hostil{"AnUnfinishedTest",
               [] {
                 return conCodigo([](QJsonObject& o) {
                   // Drops the last answer and sets counts to match: Tajo right and Ebro wrong
                   // make 1 of 2 and 50 percent. "segundos" stays 9, and only two of the three
                   // points in Puntos are asked.
                   QJsonArray respuestas = o.value(QStringLiteral("respuestas")).toArray();
                   respuestas.removeLast();
                   o[QStringLiteral("respuestas")] = respuestas;
                   o[QStringLiteral("preguntas")] = 2;
                   o[QStringLiteral("aciertos")] = 1;
                   o[QStringLiteral("porcentaje")] = 50;
                 });
               },
               Danado},
        Hostil{"ADateThatIsNone",
               [] { return conCodigo([](QJsonObject& o) { o[QStringLiteral("fecha")] = QStringLiteral("ayer"); }); },
               Danado}),
    [](const testing::TestParamInfo<Hostil>& fila) { return fila.param.nombre; });
