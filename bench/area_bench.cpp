// SPDX-License-Identifier: GPL-3.0-or-later
// Answer areas: the verdict of a blank-map click among 50 areas of 2,000 corners,
// "Varita" taking a region of a 48-megapixel picture, and a scroll of the large
// picture with 50 such areas drawn beside the same scroll without them.

#include "bench/brisoll_fixture.h"
#include "bench/common.h"
#include "brisoll/puntos/varita.h"
#include "brisoll/zona_en_pantalla.h"
#include "comun/veredicto.h"

#include <benchmark/benchmark.h>
#include <QPainter>
#include <cmath>
#include <numbers>

using namespace brisoll;

namespace {

const QSize Viewport(1920, 1080);

tktest::FakeServices& services() {
  // Never destroyed: the window that uses it outlives the application object.
  static auto* fake = new tktest::FakeServices;
  return *fake;
}

// A wobbly ring of `esquinas` corners round `centro`: the outline of a country.
comun::Figura contorno(QPointF centro, double radio, int esquinas) {
  QList<QPoint> v;
  for (int i = 0; i < esquinas; ++i) {
    const double a = 2 * std::numbers::pi * i / esquinas;
    const double r = radio * (1 + 0.15 * std::sin(7 * a) + 0.05 * std::sin(31 * a));
    const QPoint p(static_cast<int>(std::lround(centro.x() + r * std::cos(a))),
                   static_cast<int>(std::lround(centro.y() + r * std::sin(a))));
    if (v.isEmpty() || v.constLast() != p) v.append(p);
  }
  return comun::Figura::poligono(v);
}

void BM_VeredictoConZonas(benchmark::State& state) {
  const int esquinas = bench::smoke() ? 200 : 2000;
  std::vector<comun::Objetivo> objetivos;
  for (int i = 0; i < 50; ++i) {
    const QPointF centro(400.0 + 800 * (i % 10), 600.0 + 1100 * (i / 10));
    comun::Objetivo o(QStringLiteral("Zona %1").arg(i), float(centro.x()), int32_t(centro.y()));
    o.geometria = comun::Zona{{contorno(centro, 350, esquinas)}};
    objetivos.push_back(o);
  }
  // Inside the asked area, inside another, near an edge, and far from all.
  const QPointF clics[] = {{400, 600}, {1200, 600}, {400 + 390, 600}, {4000, 5900}};
  int correctas = 0;
  size_t n = 0;
  for (auto _ : state) {
    const comun::Veredicto v = comun::juzgaClic(objetivos, 0, clics[n++ % 4], 40);
    correctas += v.correcto;
    benchmark::DoNotOptimize(v);
  }
  if (correctas == 0) state.SkipWithError("no click inside the asked area was judged right");
}

// A picture of flat regions: a large sea, a country of a quarter of the picture
// with a wavy coast, and smaller ones.
const QImage& mosaico() {
  static const QImage imagen = [] {
    const QSize tamano = bench::smoke() ? QSize(800, 600) : QSize(8000, 6000);
    QImage hecha(tamano, QImage::Format_RGB32);
    hecha.fill(QColor(170, 210, 240));
    QPainter p(&hecha);
    p.setPen(Qt::NoPen);
    const double escala = tamano.width() / 8000.0;
    QPolygonF pais;
    for (int i = 0; i < 720; ++i) {
      const double a = 2 * std::numbers::pi * i / 720;
      const double r = 2200 * escala * (1 + 0.1 * std::sin(9 * a) + 0.04 * std::sin(57 * a));
      pais << QPointF(4000 * escala + r * std::cos(a), 3000 * escala + r * std::sin(a));
    }
    p.setBrush(QColor(240, 200, 120));
    p.drawPolygon(pais);
    p.setBrush(QColor(200, 120, 120));
    p.drawEllipse(QPointF(4000 * escala, 3000 * escala), 500 * escala, 400 * escala);
    return hecha;
  }();
  return imagen;
}

// From the click to the area drawn: the region found and outlined, given to the
// point, and painted into a view of the whole picture.
void BM_Varita(benchmark::State& state) {
  const QImage& imagen = mosaico();
  comun::Lamina lamina;
  lamina.anade({QStringLiteral("País"), 0, 0});
  QImage vista(Viewport, QImage::Format_RGB32);
  const double zoom = std::min(Viewport.width() / double(imagen.width()), Viewport.height() / double(imagen.height()));
  // Inside the country, outside the small one in its middle: a hole to ignore.
  const QPoint clic(imagen.width() / 2 + imagen.width() / 8, imagen.height() / 2);
  for (auto _ : state) {
    const std::optional<comun::Figura> region = puntos::ZonaConVarita(imagen, clic);
    if (!region) return state.SkipWithError("the wand found no region");
    lamina.ponZona(0, comun::Zona{{*region}});
    QPainter p(&vista);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform::fromScale(zoom, zoom));
    const tk::MarkLayer::Area area = AreaDeZona(*lamina.punto(0).zona(), ColorDeZona::Elegida);
    p.fillPath(area.path, area.fill);
    p.strokePath(area.path, QPen(area.outline, 2 / zoom));
  }
  const comun::Zona* zona = lamina.punto(0).zona();
  if (!zona || zona->partes[0].puntos().size() > puntos::VerticesMaximos || !zona->contiene(clic) ||
      zona->contiene(QPointF(10, 10)))
    state.SkipWithError("the wand's area is not the country's");
  else
    state.counters["corners"] = double(zona->partes[0].puntos().size());
}

// The large picture with its 50 points, in a 1920 x 1080 viewport, with or without
// an area of 2,000 corners round each point.
VentanaPrincipal* viendo(bool conZonas) {
  static VentanaPrincipal* form = [] {
    VentanaPrincipal* made = bench::startBrisoll(services(), Viewport).release();
    made->cargaImagen(bench::data(QStringLiteral("jpeg_48mp.jpg")));
    made->imagen.finishDecoding();
    QCoreApplication::processEvents();
    return made;
  }();
  if (form->dibujo.cuantos() != 50) return nullptr;
  for (int i = 0; i < 50; ++i) {
    const comun::Objetivo& o = form->dibujo.punto(i);
    if (conZonas)
      form->dibujo.ponZona(i, comun::Zona{{contorno({o.x, double(o.y)}, 60, bench::smoke() ? 200 : 2000)}});
    else
      form->dibujo.quitaZona(i);
  }
  QCoreApplication::processEvents();
  return form->marcadores.areas().size() == (conZonas ? 50U : 0U) ? form : nullptr;
}

// One unit of the vertical scroll bar, back and forth, painted as the event loop would.
void BM_DesplazaConZonas(benchmark::State& state, bool conZonas) {
  VentanaPrincipal* form = viendo(conZonas);
  if (!form) return state.SkipWithError("the large picture or its areas did not load");
  tk::ScrollBar& bar = form->zoom.barraVertical;
  int value = bar.value();
  for (auto _ : state) {
    value = value == 1 ? 2 : 1;
    bar.setValue(value);
    QCoreApplication::processEvents();
  }
  bar.setValue(0);
  QCoreApplication::processEvents();
}

}  // namespace

BENCHMARK(BM_VeredictoConZonas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Varita)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesplazaConZonas, without_areas, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesplazaConZonas, with_50_areas, true)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
