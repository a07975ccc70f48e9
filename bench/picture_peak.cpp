// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of Brisoll in a fresh process: started, with a picture loaded and
// painted when one is named, or with none (the empty program's own).
// Prints "peak_kib=N" and, after a load, "decoded_bytes=N" (width x height x 4).

#include "bench/brisoll_fixture.h"
#include "toolkit/application.h"

#include <sys/resource.h>
#include <QApplication>
#include <cstdio>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setApplicationName(QStringLiteral("Brisoll"));
  QApplication app(argc, argv);
  tk::applyLook();
  tktest::FakeServices services;
  std::unique_ptr<VentanaPrincipal> form = bench::startBrisoll(services, QSize(1920, 1080));
  if (argc > 1) {
    const QString path = QString::fromLocal8Bit(argv[1]);
    form->cargaImagen(path);
    form->imagen.finishDecoding();
    if (form->dibujo.imagenActual != path || !services.messageBoxes.isEmpty()) {
      std::fprintf(stderr, "the picture did not load\n");
      return 1;
    }
    QCoreApplication::processEvents();
    const QImage& picture = form->imagen.picture();
    std::printf("decoded_bytes=%lld\n", static_cast<long long>(picture.width()) * picture.height() * 4);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_kib=%ld\n", usage.ru_maxrss);
  return 0;
}
