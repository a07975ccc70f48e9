// SPDX-License-Identifier: GPL-3.0-or-later
// A "Mapa mudo" test on a 12-megapixel map with 50 points: one click on the
// picture until its verdict (the ball, the figures, the next name) is painted.

#include "bench/brisoll_fixture.h"
#include "bench/common.h"
#include "toolkit/testing/input.h"

#include <benchmark/benchmark.h>

using namespace brisoll;
using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace {

const QSize Viewport(1920, 1080);

tktest::FakeServices& services() {
  // Never destroyed: the window that uses it outlives the application object.
  static auto* fake = new tktest::FakeServices;
  return *fake;
}

VentanaPrincipal* blankMap() {
  static VentanaPrincipal* form = [] {
    VentanaPrincipal* made = bench::startBrisoll(services(), Viewport).release();
    made->cargaImagen(bench::data(QStringLiteral("jpeg_12mp.jpg")));
    made->imagen.finishDecoding();
    made->modos.opcionesModo[static_cast<int>(ModoTest::MapaMudo)].setValue(true);
    QCoreApplication::processEvents();
    return made;
  }();
  return form->dibujo.cuantos() == 50 ? form : nullptr;
}

// Clicks `off` picture pixels below the asked point: 0 is a right answer, 60 a wrong one.
void BM_MapaMudoClick(benchmark::State& state, int off) {
  VentanaPrincipal* form = blankMap();
  if (!form) return state.SkipWithError("the map did not open with its 50 points");
  int answered = 0;
  for (auto _ : state) {
    if (!form->examen.enCurso() || form->examen.terminado()) {
      state.PauseTiming();
      if (form->examen.enCurso()) tktest::click(form->botonTerminarTest);
      tktest::click(form->botonTest);
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    const int asked = form->examen.preguntaActual();
    const comun::Objetivo& p = form->dibujo.punto(asked);
    const int before = form->examen.puntuacion.numPregunta;
    tktest::mouseDown(form->imagen, tk::LeftButton, p.x * 15 * form->vista.zoom, (p.y + off) * 15 * form->vista.zoom);
    // The repaint the click asked for happens here, as the event loop would do it.
    QCoreApplication::processEvents();
    answered += form->examen.puntuacion.numPregunta != before || form->examen.terminado();
  }
  if (answered != int(state.iterations())) state.SkipWithError("a click was not taken as an answer");
}

}  // namespace

BENCHMARK_CAPTURE(BM_MapaMudoClick, right, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapaMudoClick, wrong, 60)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::run(argc, argv); }
