// SPDX-License-Identifier: GPL-3.0-or-later
// Loading pictures beside the decoders' own command-line tools, and scrolling and
// repainting a large picture beside Qt's own scroll area showing the same picture.

#include "bench/brisoll_fixture.h"
#include "bench/common.h"

#include <benchmark/benchmark.h>
#include <QBackingStore>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

const QSize Viewport(1920, 1080);

tktest::FakeServices& services() {
  // Never destroyed: the windows that use it outlive the application object.
  static auto* fake = new tktest::FakeServices;
  return *fake;
}

// One Brisoll for loading; kept for the whole run, like the program's window.
VentanaPrincipal& loadingForm() {
  static VentanaPrincipal* form = bench::startBrisoll(services(), Viewport).release();
  return *form;
}

// Counts the paint events a widget receives, to make sure a step really painted.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A second Brisoll showing the largest picture with its 50 points.
struct Viewing {
  VentanaPrincipal* form = nullptr;
  PaintCounter* picturePaints = nullptr;
  PaintCounter* markerPaints = nullptr;
  bool ready = false;
  // Where the picture's top left corner stands off the viewport's at the two bar
  // positions a scroll step moves between, so that Qt's scroll area takes the same step.
  QPoint firstStep, secondStep;
};

QPoint pictureOffset(const VentanaPrincipal& form) { return {-form.imagen.widget()->x(), -form.imagen.widget()->y()}; }

Viewing& viewing() {
  static Viewing v = [] {
    Viewing made;
    made.form = bench::startBrisoll(services(), Viewport).release();
    const QString path = bench::data(QStringLiteral("jpeg_48mp.jpg"));
    made.form->cargaImagen(path);
    made.form->imagen.finishDecoding();
    made.ready = made.form->dibujo.imagenActual == path && made.form->dibujo.cuantos() == 50 &&
                 made.form->visor.contentWidget()->size() == Viewport;
    made.picturePaints = new PaintCounter(made.form->imagen.widget());
    // Point 49 stands low on the right, on show at every scroll position used.
    made.markerPaints = new PaintCounter(made.form->marcadores.widget());
    QCoreApplication::processEvents();
    for (int value : {1, 2}) {
      made.form->zoom.barraHorizontal.setValue(value);
      made.form->zoom.barraVertical.setValue(value);
      QCoreApplication::processEvents();
      (value == 1 ? made.firstStep : made.secondStep) = pictureOffset(*made.form);
    }
    made.form->zoom.barraHorizontal.setValue(0);
    made.form->zoom.barraVertical.setValue(0);
    QCoreApplication::processEvents();
    made.ready = made.ready && made.firstStep.x() > 0 && made.firstStep.y() > 0 &&
                 made.secondStep.x() > made.firstStep.x() && made.secondStep.y() > made.firstStep.y();
    return made;
  }();
  return v;
}

void BM_CargaGrafico(benchmark::State& state, const char* file) {
  VentanaPrincipal& form = loadingForm();
  const QString path = bench::data(QString::fromLatin1(file));
  const QString small = bench::data(QStringLiteral("small.jpg"));
  const qsizetype boxesBefore = services().messageBoxes.size();
  for (auto _ : state) {
    // Each load starts from a small picture on show, as after the welcome window,
    // so that freeing the previous large one is not counted.
    state.PauseTiming();
    form.cargaImagen(small);
    state.ResumeTiming();
    form.cargaImagen(path);
    // The whole picture: a large one goes on decoding after the first view.
    form.imagen.finishDecoding();
  }
  if (form.dibujo.imagenActual != path || form.dibujo.cuantos() != 50 || services().messageBoxes.size() != boxesBefore)
    state.SkipWithError("the picture or its 50 points did not load");
  state.counters["megapixels"] = form.imagen.picture().width() * double(form.imagen.picture().height()) / 1e6;
}

// From the call to the first view painted into the window's store: a picture
// larger than the viewport shows its top left corner before the rest is decoded.
void BM_PrimeraVista(benchmark::State& state, const char* file) {
  VentanaPrincipal& form = loadingForm();
  const QString path = bench::data(QString::fromLatin1(file));
  const QString small = bench::data(QStringLiteral("small.jpg"));
  for (auto _ : state) {
    state.PauseTiming();
    form.cargaImagen(small);
    state.ResumeTiming();
    form.cargaImagen(path);
    form.visor.contentWidget()->repaint();
    state.PauseTiming();
    const bool shownInPart = form.imagen.decoding();
    form.imagen.finishDecoding();
    state.ResumeTiming();
    if (!shownInPart) state.SkipWithError("the picture was not shown a part at a time");
  }
  if (form.dibujo.imagenActual != path || form.dibujo.cuantos() != 50)
    state.SkipWithError("the picture or its points did not load");
}

void BM_QImageReader(benchmark::State& state, const char* file) {
  const QString path = bench::data(QString::fromLatin1(file));
  QImageReader::setAllocationLimit(0);
  QImage image;
  for (auto _ : state) {
    state.PauseTiming();
    image = QImage();
    state.ResumeTiming();
    QImageReader reader(path);
    image = reader.read();
  }
  if (image.isNull()) state.SkipWithError("Qt could not read the picture");
}

void BM_Djpeg(benchmark::State& state, const char* file) {
  const QString path = bench::data(QString::fromLatin1(file));
  for (auto _ : state)
    if (bench::runProgram({QStringLiteral("djpeg"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path}) !=
        0)
      state.SkipWithError("djpeg failed (libjpeg-turbo-progs installed?)");
}

void BM_Giftopnm(benchmark::State& state, const char* file) {
  const QString path = bench::data(QString::fromLatin1(file));
  for (auto _ : state)
    if (bench::runProgram({QStringLiteral("giftopnm"), path}) != 0)
      state.SkipWithError("giftopnm failed (netpbm installed?)");
}

// One unit of a scroll bar, back and forth between 1 and 2: the picture and all
// the markers move by some 50 pixels and the bar's thumb moves with them.
void BM_ScrollStep(benchmark::State& state, bool vertical) {
  Viewing& v = viewing();
  if (!v.ready) return state.SkipWithError("the large picture did not load into a 1920x1080 viewport");
  tk::ScrollBar& bar = vertical ? v.form->zoom.barraVertical : v.form->zoom.barraHorizontal;
  const int pictureBefore = v.picturePaints->paints;
  const tk::MarkLayer& layer = v.form->marcadores;
  const tk::Mark& marker = layer[49];
  bool markersFollow = true;
  int value = bar.value();
  for (auto _ : state) {
    value = value == 1 ? 2 : 1;
    bar.setValue(value);
    // The step paints as the event loop would: what comes into view, into the
    // window's store; the markers are shifted with the rest, not painted again.
    QCoreApplication::processEvents();
    markersFollow = markersFollow && marker.visible() &&
                    layer.widget()->pos() == QPoint(tk::twipsToPixels(layer.left()), tk::twipsToPixels(layer.top())) &&
                    layer.widget()->geometry().contains(marker.pixelRect());
  }
  bar.setValue(0);
  QCoreApplication::processEvents();
  if (v.picturePaints->paints - pictureBefore < state.iterations() || !markersFollow)
    state.SkipWithError("a scroll step left the picture unpainted or a marker behind");
}

void BM_FullRepaint(benchmark::State& state) {
  Viewing& v = viewing();
  if (!v.ready) return state.SkipWithError("the large picture did not load into a 1920x1080 viewport");
  const int pictureBefore = v.picturePaints->paints;
  const int markerBefore = v.markerPaints->paints;
  // The picture and the markers over it are drawn again across the whole
  // viewport, as when the window is uncovered.
  for (auto _ : state) v.form->imagen.widget()->repaint();
  if (v.picturePaints->paints - pictureBefore < state.iterations() ||
      v.markerPaints->paints - markerBefore < state.iterations())
    state.SkipWithError("the repaint left the picture or a marker unpainted");
}

// The floor: the visible part of the picture drawn into an image of the window's
// own pixel format, with nothing else.
void BM_DrawImageFloor(benchmark::State& state) {
  Viewing& v = viewing();
  if (!v.ready) return state.SkipWithError("the large picture did not load into a 1920x1080 viewport");
  QImage::Format format = QImage::Format_RGB32;
  if (QBackingStore* store = v.form->widget()->backingStore())
    if (auto* image = dynamic_cast<QImage*>(store->paintDevice())) format = image->format();
  QImage target(Viewport, format);
  const QImage& picture = v.form->imagen.picture();
  const QRect visible(QPoint(-v.form->imagen.widget()->x(), -v.form->imagen.widget()->y()), Viewport);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.drawImage(QPoint(0, 0), picture, visible);
  }
  benchmark::DoNotOptimize(target.constBits());
}

// The floor a peer would recognise: Qt's own scroll area holding a label with the
// same picture as a pixmap, in a viewport of the same size, as Qt's image viewer
// example shows a picture.
struct QtViewer {
  QScrollArea* area = nullptr;
  QLabel* label = nullptr;
  PaintCounter* paints = nullptr;
  bool ready = false;
};

QtViewer& qtViewer() {
  static QtViewer v = [] {
    QtViewer made;
    const Viewing& brisoll = viewing();
    if (!brisoll.ready) return made;
    made.area = new QScrollArea;
    made.area->setFrameShape(QFrame::NoFrame);
    made.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    made.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    made.label = new QLabel;
    made.label->setPixmap(QPixmap::fromImage(brisoll.form->imagen.picture()));
    made.area->setWidget(made.label);
    made.area->resize(Viewport + QSize(made.area->verticalScrollBar()->sizeHint().width(),
                                       made.area->horizontalScrollBar()->sizeHint().height()));
    made.area->show();
    QCoreApplication::processEvents();
    made.paints = new PaintCounter(made.label);
    made.ready =
        made.area->viewport()->size() == Viewport && made.label->size() == brisoll.form->imagen.picture().size();
    return made;
  }();
  return v;
}

void BM_QtScrollStep(benchmark::State& state, bool vertical) {
  const Viewing& brisoll = viewing();
  QtViewer& v = qtViewer();
  if (!v.ready) return state.SkipWithError("Qt's scroll area did not show the large picture in a 1920x1080 viewport");
  QScrollBar* bar = vertical ? v.area->verticalScrollBar() : v.area->horizontalScrollBar();
  const int first = vertical ? brisoll.firstStep.y() : brisoll.firstStep.x();
  const int second = vertical ? brisoll.secondStep.y() : brisoll.secondStep.x();
  const int before = v.paints->paints;
  int value = first;
  bar->setValue(value);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    value = value == first ? second : first;
    bar->setValue(value);
    QCoreApplication::processEvents();
  }
  const bool moved = v.label->pos() == (vertical ? QPoint(0, -value) : QPoint(-value, 0));
  bar->setValue(0);
  QCoreApplication::processEvents();
  if (v.paints->paints - before < state.iterations() || !moved)
    state.SkipWithError("a step of Qt's scroll area left the picture unpainted or in the wrong place");
}

void BM_QtFullRepaint(benchmark::State& state) {
  QtViewer& v = qtViewer();
  if (!v.ready) return state.SkipWithError("Qt's scroll area did not show the large picture in a 1920x1080 viewport");
  const int before = v.paints->paints;
  for (auto _ : state) v.label->repaint();
  if (v.paints->paints - before < state.iterations()) state.SkipWithError("the repaint left the picture unpainted");
}

// Zoomed to `zoom` around the viewport's centre, from 100 %.
void zoomCentred(VentanaPrincipal& form, double zoom) {
  form.zoom.vuelveATamanoReal();
  form.zoom.cambiaZoom(zoom, form.visor.width() / 2, form.visor.height() / 2);
}

// One step of the zoom ladder in and out, between 50 % and the next level: the
// picture drawn smaller across the whole viewport and every marker moved.
void BM_ZoomStep(benchmark::State& state) {
  Viewing& v = viewing();
  if (!v.ready) return state.SkipWithError("the large picture did not load into a 1920x1080 viewport");
  zoomCentred(*v.form, 0.5);
  QCoreApplication::processEvents();
  const int pictureBefore = v.picturePaints->paints;
  int pasos = 1;
  for (auto _ : state) {
    v.form->zoom.ampliaOReduce(pasos);
    pasos = -pasos;
    QCoreApplication::processEvents();
  }
  const bool painted = v.picturePaints->paints - pictureBefore >= state.iterations();
  v.form->zoom.vuelveATamanoReal();
  QCoreApplication::processEvents();
  if (!painted) state.SkipWithError("a zoom step left the picture unpainted");
}

// The floor: the part of the picture the viewport shows at the upper of the two
// zooms, drawn scaled and filtered into an image of the viewport's size.
void BM_ScaledDrawImageFloor(benchmark::State& state) {
  Viewing& v = viewing();
  if (!v.ready) return state.SkipWithError("the large picture did not load into a 1920x1080 viewport");
  zoomCentred(*v.form, ZoomVecino(0.5, 1));
  const double zoom = v.form->vista.zoom;
  const QRectF source(-v.form->imagen.widget()->x() / zoom, -v.form->imagen.widget()->y() / zoom,
                      Viewport.width() / zoom, Viewport.height() / zoom);
  v.form->zoom.vuelveATamanoReal();
  QImage target(Viewport, QImage::Format_RGB32);
  const QImage& picture = v.form->imagen.picture();
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(Viewport)), picture, source);
  }
  benchmark::DoNotOptimize(target.constBits());
}

}  // namespace

BENCHMARK_CAPTURE(BM_CargaGrafico, jpeg_1mp, "jpeg_1mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CargaGrafico, jpeg_12mp, "jpeg_12mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CargaGrafico, jpeg_48mp, "jpeg_48mp.jpg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_CargaGrafico, jpeg_200mp, "jpeg_200mp.jpg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrimeraVista, jpeg_200mp, "jpeg_200mp.jpg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CargaGrafico, gif_12mp, "gif_12mp.gif")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Djpeg, jpeg_1mp, "jpeg_1mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Djpeg, jpeg_12mp, "jpeg_12mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Djpeg, jpeg_48mp, "jpeg_48mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Djpeg, jpeg_200mp, "jpeg_200mp.jpg")->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Giftopnm, gif_12mp, "gif_12mp.gif")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QImageReader, jpeg_48mp, "jpeg_48mp.jpg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_QImageReader, gif_12mp, "gif_12mp.gif")->UseRealTime()->Unit(benchmark::kMillisecond);
// The raster engine shares large blits among threads of its own: the CPU time is
// the whole process's.
BENCHMARK_CAPTURE(BM_ScrollStep, down, true)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScrollStep, across, false)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QtScrollStep, down, true)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QtScrollStep, across, false)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFullRepaint)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawImageFloor)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledDrawImageFloor)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
