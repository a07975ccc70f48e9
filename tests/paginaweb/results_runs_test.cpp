// SPDX-License-Identifier: GPL-3.0-or-later
// Results files of every way of asking, of reviews and of several runs, read and
// brought into a real history file: each run stored once, with its way of asking,
// its batch and its blank-map distances, and a run that does not hold refused alone.

#include "paginaweb/results_file.h"
#include "paginaweb/results_import.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>

using namespace paginaweb;

namespace {

// The lesson's three points, passed as the points of the picture to both leeResultado and
// importaResultados; every run stamps huellaDe of this list as its "huella", so a run given
// another list's huella no longer belongs to the lesson.
const QStringList RiosDeLasEjecuciones = {QStringLiteral("Ebro"), QStringLiteral("Tajo"), QStringLiteral("Duero")};

// The code as the page computes it, field by field; what it leaves out (the review
// mark, the tolerance, the distances) is left out here too.
QString codigoDeLaEjecucion(const QJsonObject& o) {
  // Reads a field as text whatever its JSON type, through QVariant, so a number such as version 1
  // enters the code as its QVariant text and a missing field as an empty string.
  const auto campo = [](const QJsonObject& x, const char* nombre) {
    return x.value(QLatin1String(nombre)).toVariant().toString();
  };
  QStringList lineas;
  // The order of these eleven fields is part of what is hashed, so reordering them changes every
  // code; "repaso", "tolerancia", the distances and "codigo" itself are not hashed, so editing
  // them alone leaves a run's code still matching.
  for (const char* nombre : {"formato", "version", "imagen", "huella", "alumno", "modo", "fecha", "preguntas",
                             "aciertos", "porcentaje", "segundos"})
    lineas << campo(o, nombre);
  // Each answer becomes one line of four values joined by the 0x1F control character; acierto is
  // written as "1" or "0" by hand rather than through campo, so a bool always gives the same text.
  for (const QJsonValue v : o.value(QStringLiteral("respuestas")).toArray()) {
    const QJsonObject r = v.toObject();
    lineas << QStringList{campo(r, "pregunta"), campo(r, "respuesta"),
                          r.value(QStringLiteral("acierto")).toBool() ? QStringLiteral("1") : QStringLiteral("0"),
                          campo(r, "segundo")}
                  .join(QChar(0x1F));
  }
  // SHA-256 of all lines joined by newlines, in UTF-8, as upper-case hex.
  const QByteArray hex =
      QCryptographicHash::hash(lineas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
  // The code is the first eight hex digits split four and four: a digest beginning 0A1B2C3D gives
  // "0A1B-2C3D".
  return QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4));
}

// One answer as it is handed to ejecucion: the point asked, the answer given, how it was judged
// and, for a blank map, how far the click fell.
struct Dada {
  const char* pregunta;
  const char* respuesta;
  bool acierto;
  double distancia = -1;  // written only when not negative
};

// A run as the page writes it, its counts and code made from its answers.
QJsonObject ejecucion(const QString& modo, const QString& fecha, const QList<Dada>& dadas, bool repaso = false,
                      const QString& alumno = QStringLiteral("Ana")) {
  QJsonArray respuestas;
  int aciertos = 0;
  int segundo = 0;
  for (const Dada& d : dadas) {
    // Each answer comes two seconds after the one before, so three answers carry segundo 2, 4 and
    // 6 and the run's "segundos" ends at 6.
    segundo += 2;
    QJsonObject r{{QStringLiteral("pregunta"), QString::fromUtf8(d.pregunta)},
                  {QStringLiteral("respuesta"), QString::fromUtf8(d.respuesta)},
                  {QStringLiteral("acierto"), d.acierto},
                  {QStringLiteral("segundo"), segundo}};
    // A negative distance, the default, leaves the field out, so runs of the other ways of asking
    // carry none.
    if (d.distancia >= 0) r[QStringLiteral("distancia")] = d.distancia;
    respuestas.append(r);
    aciertos += d.acierto ? 1 : 0;
  }
  // porcentaje is integer division over this count: 2 right of 3 gives 200 / 3 = 66; dadas must
  // not be empty.
  const auto preguntas = static_cast<int>(dadas.size());
  QJsonObject o{{QStringLiteral("formato"), QStringLiteral("brisoll-resultados")},
                {QStringLiteral("version"), 1},
                {QStringLiteral("imagen"), QStringLiteral("Rios.gif")},
                {QStringLiteral("huella"), historial::huellaDe(RiosDeLasEjecuciones)},
                {QStringLiteral("alumno"), alumno},
                {QStringLiteral("modo"), modo},
                {QStringLiteral("fecha"), fecha},
                {QStringLiteral("preguntas"), preguntas},
                {QStringLiteral("aciertos"), aciertos},
                {QStringLiteral("porcentaje"), aciertos * 100 / preguntas},
                {QStringLiteral("segundos"), segundo},
                {QStringLiteral("respuestas"), respuestas},
                {QStringLiteral("repaso"), repaso}};
  // Only blank-map runs carry a tolerance, set before the code is made though the code ignores it.
  if (modo == QLatin1String("Mapa mudo")) o[QStringLiteral("tolerancia")] = 40;
  // The code is computed last, over the finished object, so the run carries a code that agrees
  // with its own fields.
  o[QStringLiteral("codigo")] = codigoDeLaEjecucion(o);
  return o;
}

// These texts are the runs' "modo" values; the blank-map one must equal the literal ejecucion
// compares against, or those runs lose their tolerance.
const QString ConMarcas = QStringLiteral("Con marcas");
const QString MapaMudo = QStringLiteral("Mapa mudo");
const QString Escribir = QStringLiteral("Escribir nombre");

// Two of three right: aciertos 2, porcentaje 66.
QJsonObject conMarcas(const QString& fecha = QStringLiteral("2026-12-01T09:00:00.000Z")) {
  return ejecucion(ConMarcas, fecha, {{"Ebro", "Ebro", true}, {"Tajo", "Duero", false}, {"Duero", "Duero", true}});
}

// A right click 12.3 px off; a click nearer another point; one nearest the point
// asked but beyond the tolerance of 40; one exactly at the tolerance.
QJsonObject mapaMudo(const QString& fecha = QStringLiteral("2026-12-02T09:00:00.000Z")) {
  // One right of three, so aciertos 1 and porcentaje 33; the three distances are stored in this
  // order.
  return ejecucion(MapaMudo, fecha,
                   {{"Ebro", "Ebro", true, 12.3}, {"Tajo", "Duero", false, 55}, {"Duero", "Duero", false, 45.2}});
}

// All three answers are read and stored: a click at exactly 40 counts as right, an empty answer at
// 300 as wrong, and a right answer naming another point at 20 is accepted too.
QJsonObject mapaMudoAlBorde() {
  return ejecucion(MapaMudo, QStringLiteral("2026-12-02T10:00:00.000Z"),
                   {{"Ebro", "Ebro", true, 40}, {"Tajo", "", false, 300}, {"Duero", "Tajo", true, 20}});
}

// Typed answers judged by the one comparison: case and accents aside, a near miss wrong.
QJsonObject escribir(const QString& fecha = QStringLiteral("2026-12-03T09:00:00.000Z")) {
  // "ÉBRO" and "duero" are right and "Taho" wrong, so aciertos 2.
  return ejecucion(Escribir, fecha, {{"Ebro", "ÉBRO", true}, {"Tajo", "Taho", false}, {"Duero", "duero", true}});
}

// A review of two of the three points, marked repaso; its case expects it stored with tanda 2,
// where every full run gets 0.
QJsonObject repaso(const QString& fecha = QStringLiteral("2026-12-04T09:00:00.000Z")) {
  return ejecucion(ConMarcas, fecha, {{"Tajo", "Tajo", true}, {"Duero", "Ebro", false}}, true);
}

// The file as the page saves it: the last run at the top, every run in the list.
QJsonObject conEjecuciones(const QList<QJsonObject>& runs) {
  // The object at the top is the last run itself, fields and code, and the list repeats it; the
  // test expects repetidas 0, so the top is not counted again beside its copy in the list.
  QJsonObject o = runs.last();
  QJsonArray lista;
  for (const QJsonObject& r : runs) lista.append(r);
  o[QStringLiteral("ejecuciones")] = lista;
  return o;
}

// The run is taken by value and changed in the copy; with recodifica the code is made again, so
// the edit passes the code check and only the other reading rules can refuse it; without it, an
// edit to a hashed field leaves a code that no longer matches.
QJsonObject cambiada(QJsonObject o, const std::function<void(QJsonObject&)>& cambio, bool recodifica) {
  cambio(o);
  if (recodifica) o[QStringLiteral("codigo")] = codigoDeLaEjecucion(o);
  return o;
}

// QJsonArray and QJsonObject are values, so the answer is changed in a copy and written back level
// by level; i must be an index of the run's answers.
void cambiaRespuesta(QJsonObject& o, int i, const char* campo, const QJsonValue& valor) {
  QJsonArray respuestas = o.value(QStringLiteral("respuestas")).toArray();
  QJsonObject r = respuestas[i].toObject();
  r[QLatin1String(campo)] = valor;
  respuestas[i] = r;
  o[QStringLiteral("respuestas")] = respuestas;
}

// One row of the history as the test reads it back: way of asking, batch and number of questions.
struct Stored {
  QString modo;
  int tanda;
  int preguntas;
};

// One parameter row: a named file maker and what reading and importing it must give.
struct Caso {
  std::string nombre;
  std::function<QJsonObject()> archivo;
  QString error;             // the start of the file's refusal, or empty
  QList<Stored> guardadas;   // the runs stored, oldest first
  int rechazadas = 0;        // runs of the list refused alone
  QList<double> distancias;  // the blank-map distances stored, in order
};

// A file read and stored, and a file refused whole.
Caso leido(std::string nombre, std::function<QJsonObject()> archivo, QList<Stored> guardadas, int rechazadas = 0,
           QList<double> distancias = {}) {
  // A file read whole: no error expected, and every run listed in guardadas must be stored, oldest
  // first.
  return {std::move(nombre), std::move(archivo), {}, std::move(guardadas), rechazadas, std::move(distancias)};
}
Caso rechazado(std::string nombre, std::function<QJsonObject()> archivo);

// GoogleTest finds this PrintTo by argument lookup in the same namespace and prints a failing row
// by its name.
void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.nombre; }

// The text every whole-file refusal must begin with.
const QString ArchivoDanado = QStringLiteral("El archivo de resultados está dañado");

// A file refused whole: no run read, none refused alone, no distance stored.
Caso rechazado(std::string nombre, std::function<QJsonObject()> archivo) {
  return {std::move(nombre), std::move(archivo), ArchivoDanado, {}, 0, {}};
}

class ArchivoDeEjecuciones : public testing::TestWithParam<Caso> {
 protected:
  // Test mode points QStandardPaths at test locations, so the history code does not use the user's
  // real folders.
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(carpeta.isValid());
  }
  // Always writes the same name in the temporary folder, so each call replaces the last file;
  // returns its full path for importaResultados.
  QString escribe(const QJsonObject& o) const {
    QFile f(carpeta.filePath(QStringLiteral("resultados Ana.json")));
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(o).toJson());
    return f.fileName();
  }
  // Every stored run and every stored distance, as rows of the history file.
  void leeHistoria(QList<Stored>& runs, QList<double>& distancias) const {
    // A refused file leaves no history behind at all.
    if (!QFile::exists(historia)) return;
    // Connection name, removed again at the end, so every call opens and drops its own connection.
    const QString nombre = QStringLiteral("lectura");
    {
      // The database and query live in this inner block so they are destroyed before
      // removeDatabase, which Qt needs to remove the connection without it still being in use.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(historia);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      // Ordered by date to match guardadas, oldest first; every stored row must also carry
      // PaginaWeb as its origin.
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT modo, tanda, preguntas, origen FROM ejecucion ORDER BY fecha")));
      while (q.next()) {
        runs.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
        EXPECT_EQ(q.value(3).toInt(), static_cast<int>(historial::Origen::PaginaWeb));
      }
      // Distances in run-date order and then in answer order; rows whose distance is NULL, all
      // answers of the other ways of asking, are left out, so only blank-map values come back.
      ASSERT_TRUE(
          q.exec(QStringLiteral("SELECT r.distancia FROM respuesta r JOIN ejecucion e ON e.id = r.ejecucion "
                                "WHERE r.distancia IS NOT NULL ORDER BY e.fecha, r.orden")));
      while (q.next()) distancias.append(q.value(0).toDouble());
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  }
  // historia and ruta are built from carpeta in their initialisers, so carpeta must stay declared
  // first.
  QTemporaryDir carpeta;
  QString historia = carpeta.filePath(QStringLiteral("historial.sqlite"));
  // The picture path, named like the runs' "imagen".
  QString ruta = carpeta.filePath(QStringLiteral("Rios.gif"));
};

}  // namespace

TEST_P(ArchivoDeEjecuciones, IsReadAndImportedAsItsRunsWereAsked) {
  const Caso& caso = GetParam();
  const QJsonObject o = caso.archivo();
  // The bytes are read straight, without a file, against the lesson's points.
  const LecturaResultado lectura = leeResultado(QJsonDocument(o).toJson(), ruta, RiosDeLasEjecuciones);
  ASSERT_TRUE(lectura.error.startsWith(caso.error)) << lectura.error.toStdString();
  if (!caso.error.isEmpty()) {
    ASSERT_FALSE(lectura.error.isEmpty());
  }
  ASSERT_EQ(lectura.ejecuciones.size(), caso.guardadas.size());
  EXPECT_EQ(lectura.rechazadas.size(), caso.rechazadas);

  // Importing needs a file on disk, so the same JSON is written out first.
  const QString archivo = escribe(o);
  historial::Historial h(historia);
  const InformeDeImportacion informe = importaResultados(h, ruta, RiosDeLasEjecuciones, {archivo});
  EXPECT_TRUE(informe.errorHistorial.isEmpty()) << informe.errorHistorial.toStdString();
  EXPECT_EQ(informe.nuevas, caso.guardadas.size());
  EXPECT_EQ(informe.repetidas, 0) << "the run at the top is the last of the list";
  // A file refused whole counts as one refused file; otherwise each run refused alone is counted.
  EXPECT_EQ(informe.rechazados.size(), caso.error.isEmpty() ? caso.rechazadas : 1);
  QList<Stored> runs;
  QList<double> distancias;
  leeHistoria(runs, distancias);
  ASSERT_EQ(runs.size(), caso.guardadas.size());
  for (qsizetype i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].modo, caso.guardadas[i].modo) << i;
    EXPECT_EQ(runs[i].tanda, caso.guardadas[i].tanda) << i;
    EXPECT_EQ(runs[i].preguntas, caso.guardadas[i].preguntas) << i;
  }
  EXPECT_EQ(distancias, caso.distancias);

  // The same file again, as a teacher importing a folder twice: nothing new.
  const InformeDeImportacion otra = importaResultados(h, ruta, RiosDeLasEjecuciones, {archivo});
  EXPECT_EQ(otra.nuevas, 0);
  EXPECT_EQ(otra.repetidas, caso.guardadas.size());
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, ArchivoDeEjecuciones,
    testing::Values(
        leido("AnOlderPagesFile",
              [] {
                // repaso is not hashed, so recoding changes nothing; the run is still read and
                // stored as a full run with tanda 0.
                return cambiada(
                    conMarcas(), [](QJsonObject& o) { o.remove(QStringLiteral("repaso")); }, true);
              },
              {{ConMarcas, 0, 3}}),
        leido("ConMarcas", [] { return conMarcas(); }, {{ConMarcas, 0, 3}}),
        leido("MapaMudo", [] { return mapaMudo(); }, {{MapaMudo, 0, 3}}, 0, {12.3, 55, 45.2}),
        leido("MapaMudoAtTheToleranceAndHalfWayAndNoPointNear", [] { return mapaMudoAlBorde(); }, {{MapaMudo, 0, 3}}, 0,
              {40, 300, 20}),
        leido("EscribirNombre", [] { return escribir(); }, {{Escribir, 0, 3}}),
        leido("AReviewOfTwoPoints", [] { return repaso(); }, {{ConMarcas, 2, 2}}),
        leido("ThreeRunsSinceTheLastFile",
              [] {
                // The last run gets a date later than the review's, so list order and date order
                // agree and the history reads them back in this order.
                return conEjecuciones({mapaMudo(), repaso(), escribir(QStringLiteral("2026-12-05T09:00:00.000Z"))});
              },
              {{MapaMudo, 0, 3}, {ConMarcas, 2, 2}, {Escribir, 0, 3}}, 0, {12.3, 55, 45.2}),
        leido(
            "ARunOfTheListEditedAfterItsCode",
            [] {
              // The review's second answer changed without recoding: that run is refused alone and
              // the other two are stored.
              const QJsonObject editada = cambiada(
                  repaso(), [](QJsonObject& o) { cambiaRespuesta(o, 1, "respuesta", QStringLiteral("Duero")); }, false);
              return conEjecuciones({conMarcas(), editada, escribir(QStringLiteral("2026-12-05T09:00:00.000Z"))});
            },
            {{ConMarcas, 0, 3}, {Escribir, 0, 3}}, 1),
        leido("ARunOfTheListFromAnotherLesson",
              [] {
                // Recoded, so its code holds, yet its huella is that of another list of points:
                // refused alone, and the blank map after it is still stored.
                const QJsonObject ajena = cambiada(
                    conMarcas(),
                    [](QJsonObject& o) { o[QStringLiteral("huella")] = historial::huellaDe({QStringLiteral("Sena")}); },
                    true);
                return conEjecuciones({ajena, mapaMudo()});
              },
              {{MapaMudo, 0, 3}}, 1, {12.3, 55, 45.2}),
        rechazado("TheRunAtTheTopEditedAfterItsCode",
                  [] {
                    // Only the top object is edited, the list keeps the unchanged run, yet the
                    // whole file is refused.
                    QJsonObject o = conEjecuciones({conMarcas(), escribir()});
                    cambiaRespuesta(o, 1, "respuesta", QStringLiteral("Tajo"));
                    return o;
                  }),
        rechazado("ARightClickBeyondTheTolerance",
                  [] {
                    // The answer at 45.2, beyond the tolerance of 40, marked right and recoded,
                    // while aciertos stays at 1.
                    return cambiada(
                        mapaMudo(), [](QJsonObject& o) { cambiaRespuesta(o, 2, "acierto", true); }, true);
                  }),
        rechazado("ABlankMapWithoutItsTolerance",
                  [] {
                    return cambiada(
                        mapaMudo(), [](QJsonObject& o) { o.remove(QStringLiteral("tolerancia")); }, true);
                  }),
        rechazado("ABlankMapWithoutADistance",
                  [] {
                    // A distance given as a string, not a number.
                    return cambiada(
                        mapaMudo(),
                        [](QJsonObject& o) { cambiaRespuesta(o, 0, "distancia", QJsonValue(QStringLiteral("12"))); },
                        true);
                  }),
        rechazado("ABlankMapAnswerThatIsNoPoint",
                  [] {
                    // A blank-map answer naming a point that is not in the lesson.
                    return cambiada(
                        mapaMudo(), [](QJsonObject& o) { cambiaRespuesta(o, 1, "respuesta", QStringLiteral("Nilo")); },
                        true);
                  }),
        rechazado("ATypedNearMissCalledRight",
                  [] {
                    // "Taho" called right with aciertos and porcentaje made to agree, so only the
                    // typed comparison can refuse it.
                    return cambiada(
                        escribir(),
                        [](QJsonObject& o) {
                          cambiaRespuesta(o, 1, "acierto", true);
                          o[QStringLiteral("aciertos")] = 3;
                          o[QStringLiteral("porcentaje")] = 100;
                        },
                        true);
                  }),
        rechazado("ATypedRightAnswerCalledWrong",
                  [] {
                    // "ÉBRO" called wrong, counts made to agree: 1 right, 33 per cent.
                    return cambiada(
                        escribir(),
                        [](QJsonObject& o) {
                          cambiaRespuesta(o, 0, "acierto", false);
                          o[QStringLiteral("aciertos")] = 1;
                          o[QStringLiteral("porcentaje")] = 33;
                        },
                        true);
                  }),
        rechazado("AReviewAskingAPointTwice",
                  [] {
                    return ejecucion(ConMarcas, QStringLiteral("2026-12-04T09:00:00.000Z"),
                                     {{"Tajo", "Tajo", true}, {"Tajo", "Tajo", true}}, true);
                  }),
        rechazado("AReviewAskingNoPointOfTheLesson",
                  [] {
                    return ejecucion(ConMarcas, QStringLiteral("2026-12-04T09:00:00.000Z"),
                                     {{"Tajo", "Tajo", true}, {"Nilo", "Ebro", false}}, true);
                  }),
        rechazado("ASubsetNotMarkedAsAReview",
                  [] {
                    // repaso is not hashed, so the old code still matches; two points of three not
                    // marked as a review are refused.
                    return cambiada(
                        repaso(), [](QJsonObject& o) { o[QStringLiteral("repaso")] = false; }, false);
                  }),
        rechazado("TooManyRuns",
                  [] {
                    // EjecucionesMaximas + 1 runs, each with its own minute and day so their codes
                    // differ: i = 61 gives day 02 and minute 01.
                    QList<QJsonObject> runs;
                    for (int i = 0; i <= EjecucionesMaximas; ++i)
                      runs << conMarcas(QStringLiteral("2026-01-%1T09:%2:00.000Z")
                                            .arg(1 + i / 60, 2, 10, QLatin1Char('0'))
                                            .arg(i % 60, 2, 10, QLatin1Char('0')));
                    return conEjecuciones(runs);
                  })),
    [](const testing::TestParamInfo<Caso>& fila) { return fila.param.nombre; });
