// SPDX-License-Identifier: GPL-3.0-or-later
// The class grid counted without a window: first, last and all attempts, the order
// of points and pupils, one pupil under two writings, and the CSV as Python reads it.

#include "paginaweb/class_grid.h"
#include "paginaweb/results_import.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace paginaweb;

namespace {

// The points handed to every grid. Their order here is not the column order, which the grid sets
// from misses: in the CSV test the header comes out Francia, Italia, Bélgica.
const QStringList PuntosDeLaClase = {QStringLiteral("Francia"), QStringLiteral("Bélgica"), QStringLiteral("Italia")};

// One asked point and the answer given, kept as UTF-8 C strings so accented literals such as
// "Bélgica" can be written inline and converted with fromUtf8.
struct DadaEnClase {
  const char* pregunta;
  const char* respuesta;
};

// A run on the picture: each answer right when it names the point asked.
historial::EjecucionDeAlumno run(const QString& alumno, int dia, std::initializer_list<DadaEnClase> dadas,
                                 const QString& modo = QStringLiteral("Con marcas")) {
  // Each run is dated on day `dia` of one fixed month at 10:00 UTC. A higher day therefore makes a
  // later run, which the last-attempt counting and the CSV date column depend on.
  historial::EjecucionDeAlumno a;
  a.alumno = alumno;
  a.modo = modo;
  a.ejecucion.fecha = QDateTime(QDate(2026, 3, dia), QTime(10, 0), Qt::UTC);
  for (const DadaEnClase& d : dadas) {
    const QString p = QString::fromUtf8(d.pregunta);
    const QString r = QString::fromUtf8(d.respuesta);
    // An answer is right exactly when its text equals the question. The last value stays -1 here;
    // only the blank-map test sets a real pixel figure in it.
    a.ejecucion.respuestas.append({p, r, p == r, 1, -1});
  }
  return a;
}

// Linear search over the grid's current row order. It returns -1 when no row carries that name,
// and callers must not use that as an index.
int fila(const RejillaDeClase& r, const QString& nombre) {
  for (int i = 0; i < r.filas().size(); ++i)
    if (r.filas()[i].nombre == nombre) return i;
  return -1;
}

// Same search over the current column order.
int columna(const RejillaDeClase& r, const QString& punto) {
  for (int i = 0; i < r.columnas().size(); ++i)
    if (r.columnas()[i].nombre == punto) return i;
  return -1;
}

// Ana missed Francia (pulsó Bélgica) then got it twice; Luis got it first, missed it last.
QList<historial::EjecucionDeAlumno> clase() {
  // Under first attempts: Ana scores 1 of 2 (50) and Luis 3 of 3 (100), and only Ana missed
  // Francia. Under last attempts Ana's Francia turns right (day 3) and Luis's turns wrong (day 4).
  return {run(QStringLiteral("Ana"), 1, {{"Francia", "Bélgica"}, {"Bélgica", "Bélgica"}}),
          run(QStringLiteral("Luis"), 1, {{"Francia", "Francia"}, {"Bélgica", "Bélgica"}, {"Italia", "Italia"}}),
          run(QStringLiteral("Ana"), 2, {{"Francia", "Francia"}}),
          run(QStringLiteral("Ana"), 3, {{"Francia", "Francia"}}),
          run(QStringLiteral("Luis"), 4, {{"Francia", "Italia"}})};
}

TEST(ClassGrid, CountsTheFirstTheLastOrEveryAttempt) {
  // Built without a cuenta call, the grid counts each pupil's first attempt at a point, as the
  // expectations below show.
  RejillaDeClase r(clase(), PuntosDeLaClase);
  const int ana = fila(r, QStringLiteral("Ana"));
  const int luis = fila(r, QStringLiteral("Luis"));
  const int francia = columna(r, QStringLiteral("Francia"));
  const int italia = columna(r, QStringLiteral("Italia"));
  ASSERT_GE(ana, 0);
  ASSERT_GE(luis, 0);

  EXPECT_EQ(r.simbolo(ana, francia), QStringLiteral("✗"));
  EXPECT_EQ(r.simbolo(luis, francia), QStringLiteral("✓"));
  // Ana was never asked Italia, so her cell shows a dash, not a mark.
  EXPECT_EQ(r.simbolo(ana, italia), QStringLiteral("–"));
  // The pupil's name is wrapped in the U+2068/U+2069 isolate pair, and a miss names the point the
  // pupil answered instead.
  EXPECT_EQ(r.lectura(ana, francia), QStringLiteral("\u2068Ana\u2069, Francia: fallo, pulsó Bélgica"));
  // One of the two pupils asked Francia missed it on the first attempt: 1 of 2 is 50.
  EXPECT_EQ(r.tasaDeFallo(francia), 50);
  EXPECT_EQ(r.porcentaje(ana), 50);
  EXPECT_EQ(r.porcentaje(luis), 100);

  // Rows can reorder when the counting changes: Ana becomes 2 of 2 and Luis 2 of 3. So each row
  // index is looked up again after cuenta, while the column index found earlier is reused.
  r.cuenta(Intento::Ultimo);
  EXPECT_EQ(r.simbolo(fila(r, QStringLiteral("Ana")), francia), QStringLiteral("✓"));
  EXPECT_EQ(r.simbolo(fila(r, QStringLiteral("Luis")), francia), QStringLiteral("✗"));
  EXPECT_EQ(r.lectura(fila(r, QStringLiteral("Luis")), francia),
            QStringLiteral("\u2068Luis\u2069, Francia: fallo, pulsó Italia"));

  // With every attempt counted, a cell holds totals over all runs. Ana's Francia is right on days
  // 2 and 3 and wrong on day 1.
  r.cuenta(Intento::Todos);
  const CeldaDeClase& todas = r.celda(fila(r, QStringLiteral("Ana")), francia);
  EXPECT_EQ(todas.aciertos, 2);
  EXPECT_EQ(todas.fallos, 1);
  EXPECT_EQ(r.simbolo(fila(r, QStringLiteral("Ana")), francia), QStringLiteral("✓2 ✗1"));
  EXPECT_EQ(r.tasaDeFallo(francia), 100);  // both pupils missed it once
}

TEST(ClassGrid, OrdersPointsByFirstMissesAndPupilsWeakestFirst) {
  QList<historial::EjecucionDeAlumno> runs = {
      run(QStringLiteral("Eva"), 1, {{"Francia", "Francia"}, {"Bélgica", "Francia"}, {"Italia", "Italia"}}),
      run(QStringLiteral("Bea"), 1, {{"Francia", "Italia"}, {"Bélgica", "Francia"}, {"Italia", "Italia"}}),
      run(QStringLiteral("Ciro"), 1, {{"Francia", "Francia"}, {"Bélgica", "Bélgica"}}),
  };
  RejillaDeClase r(runs, PuntosDeLaClase);
  // Columns go by how many pupils missed on the first attempt: Bélgica (Bea, Eva), then Francia
  // (Bea), then Italia (nobody).
  ASSERT_EQ(r.columnas().size(), 3);
  EXPECT_EQ(r.columnas()[0].nombre, QStringLiteral("Bélgica"));  // 2 of 3
  EXPECT_EQ(r.columnas()[1].nombre, QStringLiteral("Francia"));  // 1 of 3
  EXPECT_EQ(r.columnas()[2].nombre, QStringLiteral("Italia"));   // 0 of 2
  ASSERT_EQ(r.filas().size(), 3);
  // Rows go weakest first: Bea 1 of 3 (33), Eva 2 of 3 (67), Ciro 2 of 2 (100).
  EXPECT_EQ(r.filas()[0].nombre, QStringLiteral("Bea"));
  EXPECT_EQ(r.filas()[1].nombre, QStringLiteral("Eva"));
  EXPECT_EQ(r.filas()[2].nombre, QStringLiteral("Ciro"));
  // fallosDe takes a column index in the sorted order, so 0 is Bélgica. It lists each pupil who
  // missed that point, with the answer given.
  EXPECT_EQ(r.fallosDe(0), (QStringList{QStringLiteral("\u2068Bea\u2069: pulsó Francia"),
                                        QStringLiteral("\u2068Eva\u2069: pulsó Francia")}));
}

TEST(ClassGrid, SaysWhatABlankMapOrATypedMissWas) {
  // The blank-map answers are set by hand so they carry pixel figures: 120.4 for a miss near
  // another point, and 300 for an empty answer.
  historial::EjecucionDeAlumno mudo = run(QStringLiteral("Ana"), 1, {}, QStringLiteral("Mapa mudo"));
  mudo.ejecucion.respuestas = {{QStringLiteral("Francia"), QStringLiteral("Bélgica"), false, 1, 120.4},
                               {QStringLiteral("Italia"), QString(), false, 2, 300}};
  historial::EjecucionDeAlumno escrito = run(QStringLiteral("Luis"), 1, {}, QStringLiteral("Escribir nombre"));
  escrito.ejecucion.respuestas = {{QStringLiteral("Francia"), QStringLiteral("Frnacia"), false, 1, -1}};
  // Places of points on the picture. Italia has none, so its miss can only be read out by its
  // distance.
  const QHash<QString, QPointF> sitios{{QStringLiteral("Francia"), {100, 300}},
                                       {QStringLiteral("Bélgica"), {130, 200}}};
  const RejillaDeClase r({mudo, escrito}, PuntosDeLaClase, sitios);
  const int francia = columna(r, QStringLiteral("Francia"));
  // Bélgica lies 100 pixels above and 30 to the right of Francia, so the reading says north. The
  // 120 is the answer's own 120.4 rounded, not the gap between the two places (about 104).
  EXPECT_EQ(r.celda(fila(r, QStringLiteral("Ana")), francia).pulsado,
            QStringList{QStringLiteral("pulsó junto a Bélgica, a 120 píxeles al norte")});
  EXPECT_EQ(r.celda(fila(r, QStringLiteral("Ana")), columna(r, QStringLiteral("Italia"))).pulsado,
            QStringList{QStringLiteral("pulsó a 300 píxeles")});
  // In the typed mode the cell quotes the misspelled text instead of giving a place.
  EXPECT_EQ(r.celda(fila(r, QStringLiteral("Luis")), francia).pulsado,
            QStringList{QStringLiteral("escribió «Frnacia»")});
}

TEST(ClassGrid, OnePupilUnderEveryWritingOfOneName) {
  // The same name written precomposed and as a plain e followed by a combining acute accent.
  const QString joseCompuesto = QStringLiteral("Jos\u00e9");
  const QString joseDescompuesto = QStringLiteral("Jose\u0301");
  const struct {
    QString a, b;
    bool uno;
  } casos[] = {
      {QStringLiteral("Ana"), QStringLiteral("ana"), true},
      {QStringLiteral("Ana"), QStringLiteral("  ANA "), true},
      {joseCompuesto, joseDescompuesto, true},
      {QStringLiteral("STRASSE"), QStringLiteral("straße"), true},  // case folding, not lower case
      {QStringLiteral("Ana"), QStringLiteral("Ana María"), false},
      {QStringLiteral("Jose"), joseCompuesto, false},
      {QStringLiteral("Ana"), QStringLiteral("Ána"), false},
  };
  // Each pair is checked twice: the keys compare equal exactly when c.uno is set, and a grid with
  // one run per writing merges the two into one row exactly then.
  for (const auto& c : casos) {
    EXPECT_EQ(claveDeAlumno(c.a) == claveDeAlumno(c.b), c.uno) << c.a.toStdString() << " / " << c.b.toStdString();
    // c.a answers on day 1 and c.b on day 2, so c.a is the first writing and gives the row its
    // name.
    const RejillaDeClase r({run(c.a, 1, {{"Francia", "Francia"}}), run(c.b, 2, {{"Francia", "Bélgica"}})},
                           PuntosDeLaClase);
    ASSERT_EQ(r.filas().size(), c.uno ? 1 : 2) << c.a.toStdString() << " / " << c.b.toStdString();
    if (c.uno) {
      EXPECT_EQ(r.filas()[0].nombre, c.a.trimmed());  // as first written
    }
  }
}

TEST(ClassGrid, ANameCannotTurnTheRestOfItsLineAround) {
  // A right-to-left override left open, and a stray closing isolate.
  const QString nombre = QStringLiteral("\u202eAna\u2069\u2069");
  // The wrapped name must begin with U+2068 and end with U+2069. The two stray U+2069 inside are
  // dropped, so a single closing isolate remains.
  const QString aislado = nombreAislado(nombre);
  EXPECT_TRUE(aislado.startsWith(QChar(0x2068)));
  EXPECT_TRUE(aislado.endsWith(QChar(0x2069)));
  EXPECT_EQ(aislado.count(QChar(0x2069)), 1);  // only ours closes it
  // An isolate opened inside the name and left open gets its own U+2069 before the wrapper's, so
  // the wrapper's closing mark still closes the outer isolate.
  EXPECT_EQ(nombreAislado(QStringLiteral("\u2067Ana")), QStringLiteral("\u2068\u2067Ana\u2069\u2069"));
}

TEST(ClassGrid, TheCsvReadsBackInPythonsCsvModule) {
  // Python's csv module serves as an independent reader. Without python3 on the path the test is
  // skipped, not failed.
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    GTEST_SKIP() << "python3 missing";
  }
  QList<historial::EjecucionDeAlumno> runs = clase();
  // A name with a comma and double quotes needs CSV quoting to survive. A name starting with =
  // must not reach a spreadsheet as-is.
  runs.append(run(QStringLiteral("Pérez, \"Juanito\""), 5, {{"Italia", "Francia"}}));
  runs.append(run(QStringLiteral("=HYPERLINK(1)"), 5, {{"Italia", "Italia"}}));
  RejillaDeClase r(runs, PuntosDeLaClase);
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString archivo = carpeta.filePath(QStringLiteral("clase.csv"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(r.csv());
  f.close();
  QProcess p;
  // newline='' lets the csv module handle line endings and quoted fields itself. The parsed rows
  // come back as JSON on standard output.
  p.start(python, {QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f))))\n"),
                   archivo});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QJsonArray filas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
  // A header plus four pupils: Pérez, Ana, the formula-like name and Luis.
  ASSERT_EQ(filas.size(), 5);
  const auto celdas = [&](int i) {
    QStringList s;
    for (const QJsonValue v : filas[i].toArray()) s << v.toString();
    return s;
  };
  // Italia: Pérez missed it, the formula got it, Luis got it: 1 of 3. Francia: 1 of 2. Bélgica: 0 of 2.
  EXPECT_EQ(celdas(0), (QStringList{QStringLiteral("Alumno"), QStringLiteral("Francia"), QStringLiteral("Italia"),
                                    QStringLiteral("Bélgica"), QStringLiteral("Porcentaje"), QStringLiteral("Fecha")}));
  // Rows go weakest first: Pérez 0 of 1, then Ana 1 of 2. A cell is 1 for right, 0 for missed and
  // empty when not asked. The last field is the pupil's latest run, to the minute.
  EXPECT_EQ(celdas(1), (QStringList{QStringLiteral("Pérez, \"Juanito\""), QString(), QStringLiteral("0"), QString(),
                                    QStringLiteral("0"), QStringLiteral("2026-03-05 10:00")}));
  EXPECT_EQ(celdas(2), (QStringList{QStringLiteral("Ana"), QStringLiteral("0"), QString(), QStringLiteral("1"),
                                    QStringLiteral("50"), QStringLiteral("2026-03-03 10:00")}));
  // The name beginning with = reads back with a leading apostrophe, so a spreadsheet shows it as
  // text.
  EXPECT_EQ(celdas(3), (QStringList{QStringLiteral("'=HYPERLINK(1)"), QString(), QStringLiteral("1"), QString(),
                                    QStringLiteral("100"), QStringLiteral("2026-03-05 10:00")}));
  // Luis and the formula-like name both score 100. Only Luis's place as the last row is checked.
  EXPECT_EQ(celdas(4)[0], QStringLiteral("Luis"));

  r.cuenta(Intento::Todos);
  const QList<QByteArray> lineas = r.csv().split('\n');
  // With every attempt counted, a cell is the share of right answers to three decimals: Ana's
  // Francia is 2 of 3, written 0.667. Splitting on '\n' makes lineas[2] the third CSV line.
  EXPECT_TRUE(lineas[2].startsWith("Ana,0.667,,1,")) << lineas[2].toStdString();
}

TEST(ClassGrid, AFolderStandsForTheResultsFilesInIt) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  QDir(carpeta.path()).mkdir(QStringLiteral("clase"));
  // notas.txt inside the folder is not a results file. suelto.txt is named directly even though it
  // is not .json.
  for (const char* nombre : {"clase/b.json", "clase/A.JSON", "clase/notas.txt", "suelto.txt"}) {
    QFile f(carpeta.filePath(QString::fromUtf8(nombre)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The folder expands to its .json files in any letter case, in sorted order, followed by the
  // file named on its own.
  const QStringList archivos =
      archivosDeResultados({carpeta.filePath(QStringLiteral("clase")), carpeta.filePath(QStringLiteral("suelto.txt"))});
  // A file named by itself is read whatever its name; a folder gives its results files.
  EXPECT_EQ(archivos, (QStringList{carpeta.filePath(QStringLiteral("clase/A.JSON")),
                                   carpeta.filePath(QStringLiteral("clase/b.json")),
                                   carpeta.filePath(QStringLiteral("suelto.txt"))}));
}

}  // namespace
