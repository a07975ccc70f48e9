// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "aprendizaje/eleccion_de_alumno.h"

#include <algorithm>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
// Roughly the width of one letter of the label's font, to size it to the name.
constexpr double TwipsPorLetra = 105;
constexpr double AltoRotulo = 285;
constexpr double LadoMarcador = 300;
}  // namespace

void VentanaPrincipal::conectaAprendizaje() {
  rotuloFallado.hide();
  // It may lie over another marker, which must still take the next answer.
  rotuloFallado.setClickThrough(true);
  rotuloFallado.setBorder(true);
  rotuloFallado.setAlignment(tk::Alignment::Center);
  rotuloFallado.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  rotuloFallado.setBackColor(QColor(0xff, 0xf4, 0xc0));
  rotuloFallado.setForeColor(QColor(0xa0, 0x00, 0x00));
  seguimiento.onPreguntar = [this](const QStringList& nombres, bool enOrden) { preguntaSolo(nombres, enOrden); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(dibujo.imagenActual); };
  conectaLineaRepaso();
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, seguimiento);
}

// Under the zoom controls, at the picture's left edge: a strip no other control
// uses, in view in editing and in a test alike.
void VentanaPrincipal::colocaEleccionDeAlumno() {
  const double debajo = botonReducir.top() + botonReducir.height() + 60;
  rotuloAlumno.setGeometry(visor.left(), debajo + 45, 1350, 255);
  rotuloAlumno.setCaption(aprendizaje::PreguntaAlumno());
  cajaAlumno.setGeometry(visor.left() + 1380, debajo, 2700, 330);
}

// A test of some of the points only, under the same rules: the others are marked
// as asked before the first question is drawn.
void VentanaPrincipal::preguntaSolo(const QStringList& nombres, bool enOrden) {
  // A test starts with its panel in view, as "TEST" and "Reiniciar Test" are.
  if (!vista.mandosVisibles(examen.enCurso())) alPulsarMandos();
  entraEnModoTest(examen.modo());
  examen.preguntaSolo(nombres, enOrden);
  siguientePregunta();
}

// The name rides beside the red ball until the next answer; it stays inside the
// picture's box, so the banner above the picture is never covered.
void VentanaPrincipal::senalaFallo(int punto) {
  examen.puntoFallado = punto;
  rotuloFallado.setCaption(dibujo.punto(punto).nombre);
  rotuloFallado.setWidth(
      std::min(visor.width(), 240 + TwipsPorLetra * static_cast<double>(dibujo.punto(punto).nombre.size())));
  rotuloFallado.setHeight(AltoRotulo);
  colocaRotuloFallado();
  rotuloFallado.show();
}

void VentanaPrincipal::colocaRotuloFallado() {
  const tk::Mark& bola = marcadores[examen.puntoFallado];
  double left = bola.left() + LadoMarcador + 30;
  if (left + rotuloFallado.width() > visor.width()) left = bola.left() - 30 - rotuloFallado.width();
  const double top = bola.top() + (LadoMarcador - AltoRotulo) / 2;
  rotuloFallado.move(std::clamp(left, 0.0, std::max(0.0, visor.width() - rotuloFallado.width())),
                     std::clamp(top, 0.0, std::max(0.0, visor.height() - AltoRotulo)));
}

}  // namespace brisoll
