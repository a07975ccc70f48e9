// SPDX-License-Identifier: GPL-3.0-or-later
// cargaImagen over arbitrary bytes in files named .gif and .jpg: the main window
// either shows the new picture or says "Error cargando archivo" and keeps the
// picture and points it had.

#include "brisoll/ventana_principal.h"
#include "fuzz/fuzz_targets.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

const QStringList basePoints{QStringLiteral("Madrid"), QStringLiteral("*otro.jpg"), QStringLiteral("Cádiz")};

void writeFile(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

// A started main window in a folder of its own, showing base.jpg with three points.
class PictureWindow {
 public:
  PictureWindow() {
    QImage base(40, 30, QImage::Format_RGB32);
    base.fill(Qt::darkGreen);
    base.save(QStringLiteral("base.jpg"), "JPG");
    writeFile(QStringLiteral("base.PTS"),
              "\"Madrid\",10,10\r\n\"*otro.jpg\",20.4,5\r\n\"C\xE1"
              "diz\",.8,29\r\n");
    form_.arranca();
    tktest::click(form_.bienvenida.botonAceptar);
  }
  ~PictureWindow() { QDir::setCurrent(previous_); }

  void load(QByteArrayView bytes, const QString& name) {
    // A failed load has just been checked to leave the base on show.
    if (!form_.dibujo.imagenActual.endsWith(QStringLiteral("/base.jpg"))) form_.cargaImagen(QStringLiteral("base.jpg"));
    FUZZ_CHECK(form_.dibujo.imagenActual == QDir::current().absoluteFilePath(QStringLiteral("base.jpg")) &&
               form_.dibujo.cuantos() == 3);
    writeFile(name, bytes);
    services_.messageBoxes.clear();
    form_.cargaImagen(name);
    if (services_.messageBoxes.isEmpty()) {
      // Shown at its natural size, with no points (it has no points file).
      FUZZ_CHECK(form_.dibujo.imagenActual == QDir::current().absoluteFilePath(name));
      FUZZ_CHECK(form_.imagen.hasPicture());
      FUZZ_CHECK(form_.imagen.width() == form_.imagen.picture().width() * 15.0);
      FUZZ_CHECK(form_.dibujo.cuantos() == 0 && form_.edicion.listaPuntos.listCount() == 0);
      return;
    }
    FUZZ_CHECK(services_.messageBoxes.size() == 1);
    FUZZ_CHECK(services_.messageBoxes[0].text == QStringLiteral("Error cargando archivo"));
    // Nothing lost: the old picture and its points, still tied to their own file.
    FUZZ_CHECK(form_.dibujo.imagenActual == QDir::current().absoluteFilePath(QStringLiteral("base.jpg")));
    FUZZ_CHECK(form_.imagen.width() == 40 * 15.0);
    QStringList names;
    for (int i = 0; i < form_.edicion.listaPuntos.listCount(); ++i) names << form_.edicion.listaPuntos.list(i);
    FUZZ_CHECK(names == basePoints);
    for (int i = 0; i <= 2; ++i) FUZZ_CHECK(form_.marcadores[i].visible());
  }

 private:
  static QString enter(const QString& folder) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    return previous;
  }

  // The window takes the current folder as its own when it is made.
  QTemporaryDir folder_;
  QString previous_ = enter(folder_.path());
  tktest::FakeServices services_;
  VentanaPrincipal form_;
};

std::unique_ptr<PictureWindow>& window() {
  // Never destroyed at exit, where the globals of the libraries it uses (Qt Charts
  // among them) may already be gone; fuzzPictureDone() frees it where that is safe.
  static auto* instance = new std::unique_ptr<PictureWindow>;
  return *instance;
}

}  // namespace

int fuzzPicture(const uint8_t* bytes, size_t size) {
  if (!window()) window() = std::make_unique<PictureWindow>();
  const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  window()->load(data, QStringLiteral("prueba.gif"));
  window()->load(data, QStringLiteral("prueba.jpg"));
  return 0;
}

void fuzzPictureDone() { window().reset(); }

#ifdef BRISOLL_LIBFUZZER
#include <QApplication>

using namespace comun;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives as long as the process: the window is never destroyed before it.
  new QApplication(*argc, *argv);
  return 0;
}
#endif

BRISOLL_FUZZ_ENTRY(fuzzPicture)
