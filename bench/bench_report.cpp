// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the benchmarks' JSON results and the memory figures, and prints one table
// of medians, floors and ratios against the goals.
// Usage: bench_report [--memory=FILE] [--only-run] RESULTS.json...
// With --only-run, the cases of benchmarks left out of the run are left out of the table.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

// One benchmark's outcome in milliseconds, both wall-clock and CPU, with its failure flag and
// message. On a failed run the times are whatever the run reported, and they are not used for
// ratios.
struct Result {
  double ms = 0;
  double cpuMs = 0;
  bool failed = false;
  QString error;
};

// Results keyed by the name that baseName leaves: a median, a failure, or a single run's result.
// Files are read in argument order, so a later file replaces an earlier entry of the same name.
QMap<QString, Result> results;
// The key=value figures of the --memory file. A key that is absent reads as 0 through QMap::value,
// which peakMemory treats as missing.
QMap<QString, double> memory;
bool onlyRun = false;

// Converts the time_unit strings that Google Benchmark writes. Any other unit, "ms" or empty
// included, passes through unchanged. Example: 2500 with "us" gives 2.5 ms.
double toMs(double value, const QString& unit) {
  if (unit == QLatin1String("ns")) return value / 1e6;
  if (unit == QLatin1String("us")) return value / 1e3;
  if (unit == QLatin1String("s")) return value * 1e3;
  return value;
}

// A benchmark's name without the "/iterations:2/process_time/real_time" that Google
// Benchmark adds.
QString baseName(QString name) {
  // The suffixes are stripped from the end in this order so that each one is exposed for the next.
  // Example: "BM_X/a/iterations:2/process_time/real_time" loses "/real_time", then
  // "/process_time", and the truncation then gives "BM_X/a".
  for (const char* suffix : {"/real_time", "/manual_time"})
    if (name.endsWith(QLatin1String(suffix))) name.chop(qsizetype(strlen(suffix)));
  if (name.endsWith(QLatin1String("/process_time"))) name.chop(qsizetype(strlen("/process_time")));
  // truncate drops everything from the marker on, so anything written after "/iterations:" or
  // "/repeats:" goes with it.
  const qsizetype iterations = name.indexOf(QLatin1String("/iterations:"));
  if (iterations >= 0) name.truncate(iterations);
  const qsizetype repeats = name.indexOf(QLatin1String("/repeats:"));
  if (repeats >= 0) name.truncate(repeats);
  return name;
}

// An unreadable or malformed file is reported on stderr and adds nothing, and the other files are
// still read.
void readResults(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return;
  }
  // Google Benchmark writes a statistic it cannot compute, such as the spread of a
  // counter that is zero in every repetition, as NaN, which JSON has no word for:
  // one such figure would cost the table every case of the program.
  QByteArray text = file.readAll();
  for (const char* word : {"-NaN", "NaN", "-Infinity", "Infinity"}) text.replace(QByteArray(": ") + word, ": null");
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    std::fprintf(stderr, "cannot read %s: %s at byte %d\n", qPrintable(path), qPrintable(error.errorString()),
                 error.offset);
    return;
  }
  // A document without a "benchmarks" array yields an empty list, and nothing is recorded from it.
  const QJsonArray runs = document.object().value(QLatin1String("benchmarks")).toArray();
  // Per-iteration results are kept apart here, so that a median of the same name wins wherever it
  // appears in the file.
  QMap<QString, Result> singles;
  for (const auto& v : runs) {
    const QJsonObject run = v.toObject();
    const QString name = baseName(run.value(QLatin1String("run_name")).toString());
    Result r;
    const QString unit = run.value(QLatin1String("time_unit")).toString();
    r.ms = toMs(run.value(QLatin1String("real_time")).toDouble(), unit);
    r.cpuMs = toMs(run.value(QLatin1String("cpu_time")).toDouble(), unit);
    r.failed = run.value(QLatin1String("error_occurred")).toBool();
    r.error = run.value(QLatin1String("error_message")).toString();
    // A failure takes the name's slot whatever its run type. A median of the same name that comes
    // later in the file replaces it.
    if (r.failed) {
      results[name] = r;
      continue;
    }
    // Other aggregates, such as mean and stddev, are ignored. With several iteration runs of one
    // name, singles keeps the last, and it is used only when no median exists.
    if (run.value(QLatin1String("aggregate_name")).toString() == QLatin1String("median"))
      results[name] = r;
    else if (run.value(QLatin1String("run_type")).toString() == QLatin1String("iteration"))
      singles[name] = r;
  }
  // A benchmark run once has no median: its one result stands for it.
  for (auto it = singles.cbegin(); it != singles.cend(); ++it)
    if (!results.contains(it.key())) results[it.key()] = it.value();
}

// A missing file leaves memory empty. Lines without '=', or starting with it, are skipped, and a
// value that is not a number becomes 0. Example: "loaded_peak_kib = 512000" stores 512000 under
// "loaded_peak_kib".
void readMemory(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype eq = line.indexOf('=');
    if (eq > 0) memory[QString::fromLatin1(line.left(eq)).trimmed()] = line.mid(eq + 1).trimmed().toDouble();
  }
}

// Fewer decimals as the value grows: 0.04213 gives "0.042 ms", 12.3456 gives "12.35 ms", and
// 1234.4 gives "1234 ms".
QString ms(double value) {
  if (value < 1) return QStringLiteral("%1 ms").arg(value, 0, 'f', 3);
  if (value < 100) return QStringLiteral("%1 ms").arg(value, 0, 'f', 2);
  return QStringLiteral("%1 ms").arg(value, 0, 'f', 0);
}

// Divides by 2^20 and keeps one decimal: 52428800 bytes gives "50.0 MiB".
QString mib(double bytes) { return QStringLiteral("%1 MiB").arg(bytes / (1 << 20), 0, 'f', 1); }

// One table row, already formatted, in the column order of print's header.
struct Line {
  QString what, measured, floorName, floor, ratio, goal, verdict;
};
// Rows in the order that main calls timed, absolute and peakMemory.
QList<Line> lines;

// Chooses which of Result's two times a timed row compares.
enum class Clock { Wall, Cpu };

// One timed case beside its floor; goal 0 means shown for information only.
void timed(const QString& what, const QString& measured, const QString& floorName, const QString& floor, double goal,
           Clock clock = Clock::Wall) {
  // With --only-run a row is dropped only when neither side ran. With one side missing it still
  // shows "not run", and it counts as MISSED when it has a goal.
  if (onlyRun && !results.contains(measured) && !results.contains(floor)) return;
  Line line{what, {}, floorName, {}, {}, goal > 0 ? QStringLiteral("<= %1 x").arg(goal) : QStringLiteral("-"), {}};
  const std::optional<Result> m = results.contains(measured) ? std::optional(results[measured]) : std::nullopt;
  const std::optional<Result> f = results.contains(floor) ? std::optional(results[floor]) : std::nullopt;
  auto time = [clock](const Result& r) { return clock == Clock::Cpu ? r.cpuMs : r.ms; };
  line.measured = !m ? QStringLiteral("not run") : m->failed ? QStringLiteral("FAILED") : ms(time(*m));
  line.floor = !f ? QStringLiteral("not run") : f->failed ? QStringLiteral("FAILED") : ms(time(*f));
  // A ratio needs both sides present and not failed, and a floor above zero so the division is
  // defined. Example: 12.7 ms against 12 ms is 1.0583, shown as "1.06 x", which misses a goal of
  // 1.05. 12.6 ms gives exactly 1.05 and meets it.
  if (m && f && !m->failed && !f->failed && time(*f) > 0) {
    const double ratio = time(*m) / time(*f);
    line.ratio = QStringLiteral("%1 x").arg(ratio, 0, 'f', 2);
    line.verdict = goal <= 0       ? QStringLiteral("info")
                   : ratio <= goal ? QStringLiteral("met")
                                   : QStringLiteral("MISSED");
  } else {
    // Any missing or failed side, or a zero floor, counts as MISSED when the row has a goal, and
    // as info otherwise.
    line.ratio = QStringLiteral("-");
    line.verdict = goal > 0 ? QStringLiteral("MISSED") : QStringLiteral("info");
  }
  // Both sides' failure messages go to stderr, so the table itself keeps only "FAILED".
  for (const std::optional<Result>& r : {m, f})
    if (r && r->failed) std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(r->error));
  lines.append(line);
}

// Compares a case against a fixed limit in milliseconds, always on wall-clock time. Example: 10 ms
// against 1000.0 / 60 is about 0.60 x, which is met.
void absolute(const QString& what, const QString& measured, double limitMs) {
  if (onlyRun && !results.contains(measured)) return;
  Line line{what, {}, QStringLiteral("limit"), ms(limitMs), {}, QStringLiteral("<= 1 x"), {}};
  // A missing or failed case is always MISSED, because every absolute row has a goal.
  if (!results.contains(measured) || results[measured].failed) {
    line.measured = results.contains(measured) ? QStringLiteral("FAILED") : QStringLiteral("not run");
    line.ratio = QStringLiteral("-");
    line.verdict = QStringLiteral("MISSED");
  } else {
    const double ratio = results[measured].ms / limitMs;
    line.measured = ms(results[measured].ms);
    line.ratio = QStringLiteral("%1 x").arg(ratio, 0, 'f', 2);
    line.verdict = ratio <= 1 ? QStringLiteral("met") : QStringLiteral("MISSED");
  }
  lines.append(line);
}

void peakMemory() {
  // With --only-run, the row is dropped only when no memory file gave any figure.
  if (onlyRun && memory.isEmpty()) return;
  Line line{QStringLiteral("Peak memory, JPEG 48 MP, fresh process"),
            {},
            QStringLiteral("decoded + empty"),
            {},
            {},
            QStringLiteral("<= 1.25 x"),
            {}};
  // The peaks are stored in KiB and scaled to bytes here. decoded_bytes is already in bytes.
  const double peak = memory.value(QStringLiteral("loaded_peak_kib")) * 1024;
  const double empty = memory.value(QStringLiteral("empty_peak_kib")) * 1024;
  const double decoded = memory.value(QStringLiteral("decoded_bytes"));
  // Any figure missing or not positive, including the case of no memory file at all, makes the row
  // MISSED.
  if (peak <= 0 || empty <= 0 || decoded <= 0) {
    line.measured = line.floor = line.ratio = QStringLiteral("-");
    line.verdict = QStringLiteral("MISSED");
  } else {
    // The ratio is what loading added to the empty program, per decoded byte.
    const double ratio = (peak - empty) / decoded;
    // Example: empty 100 MiB, peak 340 MiB and decoded 192 MiB give (340 - 100) / 192 = 1.25,
    // which is met.
    line.measured = mib(peak);
    line.floor = QStringLiteral("%1 + %2").arg(mib(decoded), mib(empty));
    line.ratio = QStringLiteral("%1 x").arg(ratio, 0, 'f', 2);
    line.verdict = ratio <= 1.25 ? QStringLiteral("met") : QStringLiteral("MISSED");
  }
  lines.append(line);
}

// Each column is as wide as its widest cell, header included. Median, floor median and ratio are
// right-justified so that their digits line up.
void print() {
  const QStringList header = {
      QStringLiteral("Case"),  QStringLiteral("Median"), QStringLiteral("Floor"), QStringLiteral("Floor median"),
      QStringLiteral("Ratio"), QStringLiteral("Goal"),   QStringLiteral("")};
  QList<QStringList> rows{header};
  for (const Line& l : lines) rows.append({l.what, l.measured, l.floorName, l.floor, l.ratio, l.goal, l.verdict});
  // Every row has the header's seven entries, so one width per header column covers all rows.
  QList<qsizetype> widths(header.size(), 0);
  for (const QStringList& row : rows)
    for (qsizetype c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  auto printRow = [&](const QStringList& row) {
    QString text;
    for (qsizetype c = 0; c < row.size(); ++c) {
      const bool number = c == 1 || c == 3 || c == 4;
      text += number ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]);
      if (c + 1 < row.size()) text += QStringLiteral(" | ");
    }
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    std::printf("%s\n", qPrintable(text));
  };
  printRow(rows[0]);
  QString rule;
  // Dashes of each column's width are joined by "-+-" so that they meet the " | " separators. The
  // last three characters remove the joiner after the final column.
  for (const qsizetype width : widths) rule += QString(width, QLatin1Char('-')) + QStringLiteral("-+-");
  std::printf("%s\n", qPrintable(rule.left(rule.size() - 3)));
  for (qsizetype r = 1; r < rows.size(); ++r) printRow(rows[r]);
}

}  // namespace

// The rows are built only after every argument has been read, so --memory and --only-run may stand
// anywhere among the results files.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    // mid(9) skips the nine characters of "--memory=".
    if (arg.startsWith(QLatin1String("--memory=")))
      readMemory(arg.mid(9));
    else if (arg == QLatin1String("--only-run"))
      onlyRun = true;
    else
      readResults(arg);
  }

  // Each timed row gives the measured case, the floor's label, the floor case and the goal. The
  // case names must match what baseName leaves, such as "BM_CargaGrafico/jpeg_1mp".
  timed(QStringLiteral("Load JPEG 1 MP, 50 points"), QStringLiteral("BM_CargaGrafico/jpeg_1mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_1mp"), 1.2);
  timed(QStringLiteral("Load JPEG 12 MP, 50 points"), QStringLiteral("BM_CargaGrafico/jpeg_12mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_12mp"), 1.05);
  timed(QStringLiteral("Load JPEG 48 MP, 50 points"), QStringLiteral("BM_CargaGrafico/jpeg_48mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_48mp"), 1.05);
  timed(QStringLiteral("Load JPEG 200 MP, whole"), QStringLiteral("BM_CargaGrafico/jpeg_200mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_200mp"), 1.05);
  // A goal below 1: the first view must come within a quarter of the time that the plain decoder
  // takes for the whole picture.
  timed(QStringLiteral("  first view on screen, 200 MP"), QStringLiteral("BM_PrimeraVista/jpeg_200mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_200mp"), 0.25);
  timed(QStringLiteral("Load GIF 12 MP, 50 points"), QStringLiteral("BM_CargaGrafico/gif_12mp"),
        QStringLiteral("giftopnm"), QStringLiteral("BM_Giftopnm/gif_12mp"), 1.2);
  // A goal of 0 makes the row information only, never MISSED.
  timed(QStringLiteral("  Qt's reader alone, JPEG 48 MP"), QStringLiteral("BM_QImageReader/jpeg_48mp"),
        QStringLiteral("djpeg"), QStringLiteral("BM_Djpeg/jpeg_48mp"), 0);
  timed(QStringLiteral("  Qt's reader alone, GIF 12 MP"), QStringLiteral("BM_QImageReader/gif_12mp"),
        QStringLiteral("giftopnm"), QStringLiteral("BM_Giftopnm/gif_12mp"), 0);
  peakMemory();
  // Held to Qt's own scroll area showing the same picture, which shifts the window's
  // stored pixels as any scrolling Qt program does; a bare drawImage of the viewport
  // is shown beside it, for information.
  timed(QStringLiteral("Scroll step down, 48 MP, 50 markers, 1920x1080"), QStringLiteral("BM_ScrollStep/down"),
        QStringLiteral("Qt's QScrollArea"), QStringLiteral("BM_QtScrollStep/down"), 1.0);
  // The same pair as the row above, compared on cpu_time instead.
  timed(QStringLiteral("  CPU time"), QStringLiteral("BM_ScrollStep/down"), QStringLiteral("Qt's QScrollArea"),
        QStringLiteral("BM_QtScrollStep/down"), 1.0, Clock::Cpu);
  timed(QStringLiteral("  beside a bare drawImage"), QStringLiteral("BM_ScrollStep/down"), QStringLiteral("drawImage"),
        QStringLiteral("BM_DrawImageFloor"), 0);
  timed(QStringLiteral("Scroll step across, same"), QStringLiteral("BM_ScrollStep/across"),
        QStringLiteral("Qt's QScrollArea"), QStringLiteral("BM_QtScrollStep/across"), 1.0);
  timed(QStringLiteral("  CPU time"), QStringLiteral("BM_ScrollStep/across"), QStringLiteral("Qt's QScrollArea"),
        QStringLiteral("BM_QtScrollStep/across"), 1.0, Clock::Cpu);
  timed(QStringLiteral("  beside a bare drawImage"), QStringLiteral("BM_ScrollStep/across"),
        QStringLiteral("drawImage"), QStringLiteral("BM_DrawImageFloor"), 0);
  timed(QStringLiteral("Full repaint of the viewport"), QStringLiteral("BM_FullRepaint"),
        QStringLiteral("Qt's QScrollArea"), QStringLiteral("BM_QtFullRepaint"), 1.0);
  timed(QStringLiteral("  CPU time"), QStringLiteral("BM_FullRepaint"), QStringLiteral("Qt's QScrollArea"),
        QStringLiteral("BM_QtFullRepaint"), 1.0, Clock::Cpu);
  timed(QStringLiteral("  beside a bare drawImage"), QStringLiteral("BM_FullRepaint"), QStringLiteral("drawImage"),
        QStringLiteral("BM_DrawImageFloor"), 0);
  timed(QStringLiteral("Zoom step 50 % <-> 59 %, same"), QStringLiteral("BM_ZoomStep"),
        QStringLiteral("scaled drawImage"), QStringLiteral("BM_ScaledDrawImageFloor"), 1.5);
  timed(QStringLiteral("Start-up to main window painted"), QStringLiteral("BM_StartBrisoll"),
        QStringLiteral("minimal window"), QStringLiteral("BM_StartMinimalWindow"), 1.3);
  absolute(QStringLiteral("Load the translation at start-up, English"), QStringLiteral("BM_LoadTranslation/english"),
           2);
  absolute(QStringLiteral("Load the translation at start-up, Spanish"), QStringLiteral("BM_LoadTranslation/spanish"),
           2);
  // A sorted list cannot be shown before its terms are read, decoded and sorted.
  timed(QStringLiteral("Open glossary, 1001 records"), QStringLiteral("BM_OpenGlossary"),
        QStringLiteral("read + decode + sort"), QStringLiteral("BM_ReadDecodeAndSort"), 1.3);
  timed(QStringLiteral("  beside reading and decoding alone"), QStringLiteral("BM_OpenGlossary"),
        QStringLiteral("read + decode"), QStringLiteral("BM_ReadAndDecode"), 0);
  absolute(QStringLiteral("Search keystroke, 1001 terms"), QStringLiteral("BM_SearchKeystroke"), 1.0);
  timed(QStringLiteral("Save glossary (Grabar en Archivo)"), QStringLiteral("BM_SaveGlossary"),
        QStringLiteral("write bytes"), QStringLiteral("BM_WriteBytes"), 1.3);
  // 1000.0 / 60 is one frame at 60 Hz, about 16.67 ms.
  absolute(QStringLiteral("Store a test of 50 questions in the history"), QStringLiteral("BM_StoreRun"), 1000.0 / 60);
  absolute(QStringLiteral("Open the progress window, 1000 runs"), QStringLiteral("BM_OpenProgress1000Runs"), 100);
  absolute(QStringLiteral("Due counts per file, 100,000 stored answers"), QStringLiteral("BM_DueCounts100kAnswers"),
           50);
  absolute(QStringLiteral("  replay and count alone, in memory"), QStringLiteral("BM_DueCountsInMemory"), 50);
  timed(QStringLiteral("Export the demonstration as a web page"), QStringLiteral("BM_ExportDemonstration"),
        QStringLiteral("write + base64"), QStringLiteral("BM_WritePageAndBase64"), 2);
  // The package is the web page zipped with its manifest: held to the same goal
  // against zipping those bytes.
  timed(QStringLiteral("Export the demonstration as a SCORM package"), QStringLiteral("BM_ExportDemonstrationAsScorm"),
        QStringLiteral("zip + base64"), QStringLiteral("BM_ZipPageAndBase64"), 2);
  timed(QStringLiteral("  beside the web page export"), QStringLiteral("BM_ExportDemonstrationAsScorm"),
        QStringLiteral("web page"), QStringLiteral("BM_ExportDemonstration"), 0);
  absolute(QStringLiteral("Web page: first question after opening the demonstration"),
           QStringLiteral("BM_PageFirstQuestion/demonstration"), 300);
  absolute(QStringLiteral("Web page: first question, Europe with areas"),
           QStringLiteral("BM_PageFirstQuestion/europe_areas"), 300);
  absolute(QStringLiteral("Web page: a tap's verdict, 50 balls"), QStringLiteral("BM_PageTapVerdict/50_balls"), 16);
  absolute(QStringLiteral("Web page: a blank-map verdict, the world's areas"),
           QStringLiteral("BM_PageBlankMapVerdict/world_areas"), 16);
  absolute(QStringLiteral("Import 30 results files of 50 answers"), QStringLiteral("BM_ImportThirtyFiles"), 1000);
  absolute(QStringLiteral("Open the class window, 30 pupils x 50 points"), QStringLiteral("BM_OpenClassWindow"), 100);
  absolute(QStringLiteral("Write the class's CSV"), QStringLiteral("BM_ClassCsv"), 50);
  absolute(QStringLiteral("Fit a pupil's weights, 10,000 answers"), QStringLiteral("BM_FitWeights/10000"), 2000);
  absolute(QStringLiteral("Fit the initial stabilities, 1,000 answers"),
           QStringLiteral("BM_FitInitialStabilities/1000"), 50);
  absolute(QStringLiteral("\"Mapa mudo\" click to its verdict, right"), QStringLiteral("BM_MapaMudoClick/right"),
           1000.0 / 60);
  absolute(QStringLiteral("\"Mapa mudo\" click to its verdict, wrong"), QStringLiteral("BM_MapaMudoClick/wrong"),
           1000.0 / 60);
  absolute(QStringLiteral("\"Mapa mudo\" verdict among 50 areas of 2,000 corners"),
           QStringLiteral("BM_VeredictoConZonas"), 1);
  absolute(QStringLiteral("\"Varita\" on 48 MP, click to area drawn"), QStringLiteral("BM_Varita"), 300);
  // Both names come from the two captures of one benchmark, with and without areas.
  timed(QStringLiteral("Scroll step, 48 MP, 50 areas of 2,000 corners"),
        QStringLiteral("BM_DesplazaConZonas/with_50_areas"), QStringLiteral("same without areas"),
        QStringLiteral("BM_DesplazaConZonas/without_areas"), 1.2);
  // The exit status is 0 whatever the verdicts.
  print();
  return 0;
}
