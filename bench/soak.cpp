// SPDX-License-Identifier: GPL-3.0-or-later
// One process driven for a long while, as a long day of use would: pictures opened
// one after another, tests run to their end, glossaries opened, quizzed on and saved.
// Prints resident memory, open descriptors and the time of a cycle as it goes, and
// the last cycles against the first.
//
//   soak SAMPLES WORK [LOADS TESTS GLOSSARIES]      (1000 200 200 unless told)

#include "bench/brisoll_fixture.h"
#include "toolkit/application.h"
#include "toolkit/part_library.h"
#include "zuvovidodara/ventana_glosario.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

int openDescriptors() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// The cycles' times and the process's figures as a phase goes.
struct Phase {
  const char* name;
  std::vector<double> milliseconds;
  double residentAfter50 = 0;
  // After the first cycle, which opens what a process keeps for good (the
  // history database and its two companion files).
  int descriptorsAfterFirst = 0;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

bool run(Phase& phase, int cycles, tktest::FakeServices& services, const std::function<void(int)>& cycle) {
  std::printf("\n%s: %d cycles\n%8s %10s %10s %6s\n", phase.name, cycles, "cycle", "ms", "RSS MB", "fds");
  for (int i = 0; i < cycles; ++i) {
    QElapsedTimer timer;
    timer.start();
    cycle(i);
    settle();
    phase.milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    // The scripted services remember every call; the soak measures the program, not them.
    services.messageBoxes.clear();
    services.soundsPlayed.clear();
    services.saveDialogs.clear();
    services.openDialogs.clear();
    if (i == 0) phase.descriptorsAfterFirst = openDescriptors();
    if (i + 1 == 50) phase.residentAfter50 = residentMegabytes();
    if (i == 0 || (i + 1) % 50 == 0 || i + 1 == cycles)
      std::printf("%8d %10.2f %10.1f %6d\n", i + 1, phase.milliseconds.back(), residentMegabytes(), openDescriptors());
  }
  const size_t n = std::min<size_t>(20, phase.milliseconds.size());
  const std::vector<double> first(phase.milliseconds.begin(), phase.milliseconds.begin() + long(n));
  const std::vector<double> last(phase.milliseconds.end() - long(n), phase.milliseconds.end());
  const double resident = residentMegabytes();
  const double growth =
      phase.residentAfter50 > 0 ? 100.0 * (resident - phase.residentAfter50) / phase.residentAfter50 : 0;
  const int descriptors = openDescriptors();
  const bool memoryOk = phase.residentAfter50 == 0 || growth <= 5.0;
  const bool descriptorsOk = descriptors <= phase.descriptorsAfterFirst;
  // A cycle's time jitters on a shared machine: a slowdown is the median of the
  // last cycles well above that of the first.
  const bool speedOk = median(last) <= 1.25 * median(first) + 0.5;
  std::printf("%s: first cycle %.2f ms, last %.2f ms; median of the first %zu %.2f ms, of the last %zu %.2f ms %s\n",
              phase.name, phase.milliseconds.front(), phase.milliseconds.back(), n, median(first), n, median(last),
              speedOk ? "ok" : "SLOWER");
  std::printf("%s: resident %.1f MB after 50 cycles, %.1f MB at the end (%+.1f %%) %s\n", phase.name,
              phase.residentAfter50, resident, growth, memoryOk ? "ok" : "OVER 5 %");
  std::printf("%s: %d descriptors after the first cycle, %d at the end %s\n", phase.name, phase.descriptorsAfterFirst,
              descriptors, descriptorsOk ? "ok" : "GREW");
  return memoryOk && descriptorsOk && speedOk;
}

// Pictures the samples lack: large, small, wide and tall, with detail to decode.
QStringList generatedPictures(const QDir& work) {
  const QSize sizes[] = {{320, 240}, {1024, 768}, {2400, 1600}, {600, 2200}, {3000, 500}};
  QStringList made;
  for (const QSize& size : sizes) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 90, 160));
    gradient.setColorAt(1, QColor(230, 200, 80));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i)
      painter.drawEllipse((i * 97) % size.width(), (i * 53) % size.height(), 10 + i % 40, 10 + i % 30);
    painter.end();
    const QString name = work.filePath(QStringLiteral("generada_%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (image.save(name, "JPG", 85)) made << name;
  }
  return made;
}

void copyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir())
      copyFolder(entry.absoluteFilePath(), target);
    else if (!QFileInfo::exists(target))
      QFile::copy(entry.absoluteFilePath(), target);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tk::setPartFolder(QStringLiteral(BRISOLL_PARTS_BUILD_DIR));
  tk::applyLook();
  if (argc != 3 && argc != 6) {
    std::fprintf(stderr, "usage: soak SAMPLES WORK [LOADS TESTS GLOSSARIES]\n");
    return 2;
  }
  const QDir work(QString::fromLocal8Bit(argv[2]));
  copyFolder(QString::fromLocal8Bit(argv[1]), work.path());
  const int loads = argc == 6 ? std::atoi(argv[3]) : 1000;
  const int tests = argc == 6 ? std::atoi(argv[4]) : 200;
  const int glossaries = argc == 6 ? std::atoi(argv[5]) : 200;

  QStringList pictures;
  for (const QString& sample : {QStringLiteral("Mundo.jpg"), QStringLiteral("Planetas.gif"),
                                QStringLiteral("Demo/Inicio.gif"), QStringLiteral("Demo/Europa.gif")})
    pictures << work.filePath(sample);
  pictures << generatedPictures(work);
  QDir::setCurrent(work.path());

  tktest::FakeServices services;
  tk::setServices(&services);
  std::unique_ptr<VentanaPrincipal> form = bench::startBrisoll(services, {1000, 700});
  bool ok = true;

  Phase loading{"picture loads", {}, 0, 0};
  ok &= run(loading, loads, services, [&](int i) { form->navegador.abreImagen(pictures[i % pictures.size()]); });

  Phase testing{"tests to the end", {}, 0, 0};
  ok &= run(testing, tests, services, [&](int) {
    form->navegador.abreImagen(work.filePath(QStringLiteral("Mundo.jpg")));
    form->alPulsarTest();
    // Every answer right, so that the test ends after one question per plain point.
    for (int answers = 0; !form->examen.terminado() && answers < 100; ++answers)
      form->alPulsarMarcador(form->examen.preguntaActual(), tk::LeftButton, 0, 0, 0);
    form->alPulsarTerminarTest();
  });
  form.reset();

  zuvovidodara::VentanaGlosario glossary;
  glossary.carga();
  glossary.show();
  const QString saved = work.filePath(QStringLiteral("soak.def"));
  Phase quizzing{"glossary open, quiz, save", {}, 0, 0};
  ok &= run(quizzing, glossaries, services, [&](int i) {
    glossary.abreGlosario(work.filePath(i == 0 ? QStringLiteral("Demo/Glosario.def") : QStringLiteral("soak.def")));
    glossary.alPulsarTest();
    for (int answers = 0; !glossary.cuestionario.terminado() && answers < 2000; ++answers) {
      glossary.cajaRespuesta.setText(glossary.cuestionario.actual().termino);
      int enter = 13;
      glossary.alTeclearRespuesta(enter);
    }
    glossary.alPulsarTerminarTest();
    services.fileDialogAnswers = {saved};
    glossary.alPulsarGrabar();
  });
  tk::setServices(nullptr);
  std::printf("\n%s\n", ok ? "soak: every goal met" : "soak: a goal was missed");
  return ok ? 0 : 1;
}
