// SPDX-License-Identifier: GPL-3.0-or-later
// Zuvovidodara with a glossary of 1001 records: opening it beside reading, decoding
// and sorting its terms alone, one keystroke of the incremental search, and saving.

#include "bench/common.h"
#include "comun/deffile.h"
#include "comun/windows1252.h"
#include "intercambio/kvtml.h"
#include "toolkit/testing/fake_services.h"
#include "zuvovidodara/ventana_glosario.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QCollator>
#include <QFile>
#include <QSaveFile>
#include <QTest>

using namespace comun;

namespace {

const QString Glossary = QStringLiteral("glossary_1001.def");

tktest::FakeServices& services() {
  // Never destroyed: the window that uses it outlives the application object.
  static auto* fake = new tktest::FakeServices;
  return *fake;
}

zuvovidodara::VentanaGlosario& zuvovidodara() {
  static zuvovidodara::VentanaGlosario* form = [] {
    services();
    auto* made = new zuvovidodara::VentanaGlosario;
    made->carga();
    made->show();
    QCoreApplication::processEvents();
    return made;
  }();
  return *form;
}

bool open(zuvovidodara::VentanaGlosario& form, const QString& path) {
  services().fileDialogAnswers.push_back(path);
  form.alPulsarAbrir();
  return (static_cast<int>(form.glosario.entradas().size()) - 1) == 1000 && form.listaTerminos.listCount() == 1001;
}

void BM_OpenGlossary(benchmark::State& state) {
  zuvovidodara::VentanaGlosario& form = zuvovidodara();
  const QString path = bench::data(Glossary);
  bool opened = true;
  for (auto _ : state) {
    // From an empty glossary, as after start or "Nuevo".
    state.PauseTiming();
    form.alPulsarNuevo();
    state.ResumeTiming();
    opened = open(form, path) && opened;
  }
  if (!opened) state.SkipWithError("the glossary did not open with its 1001 records");
}

// The floor of opening: the file's bytes read and turned into text, nothing else.
void BM_ReadAndDecode(benchmark::State& state) {
  const QString path = bench::data(Glossary);
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("the glossary file is missing");
    const QString text = desdeWindows1252(file.readAll());
    benchmark::DoNotOptimize(text.constData());
  }
}

// The floor a sorted list needs: the records read and decoded, and their terms put
// in the list's order, Spanish in any letter case, with nothing else.
void BM_ReadDecodeAndSort(benchmark::State& state) {
  const QString path = bench::data(Glossary);
  QCollator spanish(QLocale(QLocale::Spanish, QLocale::Spain));
  spanish.setCaseSensitivity(Qt::CaseInsensitive);
  qsizetype sorted = 0;
  for (auto _ : state) {
    LectorDef reader;
    if (!reader.open(path)) return state.SkipWithError("the glossary file is missing");
    std::vector<QCollatorSortKey> keys;
    keys.reserve(1001);
    FichaDef record;
    while (reader.next(record)) keys.push_back(spanish.sortKey(record.Termino));
    std::sort(keys.begin(), keys.end(),
              [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    sorted = qsizetype(keys.size());
  }
  if (sorted != 1001) state.SkipWithError("the floor did not read the 1001 terms");
}

QString withoutLeadingSpaces(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

// One typed character and one Backspace, alternately, with a search text that
// only the last term of the list begins with: every keystroke scans all 1001.
void BM_SearchKeystroke(benchmark::State& state) {
  zuvovidodara::VentanaGlosario& form = zuvovidodara();
  if (!open(form, bench::data(Glossary))) return state.SkipWithError("the glossary did not open");
  const int last = form.listaTerminos.listCount() - 1;
  const QString term = withoutLeadingSpaces(form.listaTerminos.list(last));
  qsizetype length = 1;
  auto onlyLast = [&](qsizetype n) {
    const QString prefix = term.left(n);
    for (int i = 0; i < last; ++i)
      if (mismoTermino(withoutLeadingSpaces(form.listaTerminos.list(i)).left(prefix.size()), prefix)) return false;
    return true;
  };
  while (length < term.size() - 1 && !onlyLast(length)) ++length;
  if (!onlyLast(length)) return state.SkipWithError("the last term is not told apart by a prefix");
  QWidget* box = form.cajaTermino.widget();
  form.cajaTermino.setText(term.left(length));
  const QString next(term.at(length));
  bool typed = false;
  for (auto _ : state) {
    if (!typed)
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, next, Qt::NoModifier);
    else
      QTest::keyClick(box, Qt::Key_Backspace);
    typed = !typed;
  }
  if (form.listaTerminos.listIndex() != last || form.cajaDefinicion.text().isEmpty())
    state.SkipWithError("the search did not select the last term");
}

void BM_SaveGlossary(benchmark::State& state) {
  zuvovidodara::VentanaGlosario& form = zuvovidodara();
  if (!open(form, bench::data(Glossary))) return state.SkipWithError("the glossary did not open");
  const QString saved = bench::data(QStringLiteral("saved.def"));
  for (auto _ : state) {
    services().fileDialogAnswers.push_back(saved);
    form.alPulsarGrabar();
  }
  if (QFile(saved).size() != QFile(bench::data(Glossary)).size())
    state.SkipWithError("the saved glossary differs in size from the one opened");
}

// The floor of saving: the same bytes written and committed the same safe way.
void BM_WriteBytes(benchmark::State& state) {
  QFile source(bench::data(Glossary));
  if (!source.open(QIODevice::ReadOnly)) return state.SkipWithError("the glossary file is missing");
  const QByteArray bytes = source.readAll();
  const QString saved = bench::data(QStringLiteral("written.def"));
  for (auto _ : state) {
    QSaveFile file(saved);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      return state.SkipWithError("could not write the copy");
  }
}

long peakKilobytes() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

// A vocabulary whose every entry brings a language of its own (10,000 entries make
// the 645 KB file that once took 800 MB): time and the process's peak memory.
void BM_ReadKvtmlNewLanguageEachEntry(benchmark::State& state) {
  QByteArray file = "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries>";
  for (int64_t i = 0; i < state.range(0); ++i)
    file += "<entry id=\"" + QByteArray::number(i) + "\"><translation id=\"" + QByteArray::number(i) +
            "\"><text>word " + QByteArray::number(i) + "</text></translation></entry>\n";
  file += "</entries></kvtml>";
  const long before = peakKilobytes();
  for (auto _ : state) {
    const intercambio::VocabularioKvtml read = intercambio::leeKvtml(file);
    if (read.entradas.size() != state.range(0)) return state.SkipWithError("not every entry was read");
  }
  state.counters["file_kB"] = double(file.size()) / 1024;
  state.counters["peak_growth_kB"] = double(peakKilobytes() - before);
}

}  // namespace

BENCHMARK(BM_ReadKvtmlNewLanguageEachEntry)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGlossary)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecode)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDecodeAndSort)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGlossary)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
