// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/texto.h"

#include <array>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
// Applies one visibility to every control in any range of tk::Control pointers.
template <class Controles>
void Muestra(const Controles& controles, bool visible) {
  for (tk::Control* c : controles) c->setVisible(visible);
}
}  // namespace

// These are the controls hidden when a test starts and shown again when it ends. The array size
// must equal the number of entries: a shorter list leaves null pointers, and the loops would call
// through them.
std::array<tk::Control*, 22> VentanaPrincipal::panelEdicion() {
  return {&edicion.cajaNombre,        &edicion.rotuloNombre,
          &edicion.rotuloMemorizados, &edicion.cuentaPuntos,
          &edicion.botonAnadir,       &edicion.botonGrabarPuntos,
          &edicion.botonEliminar,     &botonTest,
          &textos.botonZuvovidodara,  &edicion.listaPuntos,
          &navegador.listaUnidades,   &navegador.listaCarpetas,
          &navegador.listaArchivos,   &fondoDatos,
          &navegador.fondoArchivos,   &leccion.boton,
          &modos.marcoModo,           &leccion.botonClase,
          &repaso.botonRepaso,        &zonas.botonDibujarZona,
          &zonas.botonVarita,         &zonas.botonQuitarZona};
}

// The test counterparts, toggled only by alPulsarMandos while a test runs.
std::array<tk::Control*, 11> VentanaPrincipal::panelTest() {
  return {&cifrasTest[0],  &cifrasTest[1],  &cifrasTest[2],  &cifrasTest[3],      &rotulosTest[0],   &rotulosTest[1],
          &rotulosTest[2], &rotulosTest[3], &buho.marcoBuho, &botonReiniciarTest, &botonTerminarTest};
}

void VentanaPrincipal::alPulsarMandos() {
  marcaLugar.hide();
  const bool enTest = examen.enCurso();
  // The new state is the opposite of the current one. vista keeps a separate state for test and
  // for editing.
  const bool muestra = !vista.mandosVisibles(enTest);
  if (enTest)
    Muestra(panelTest(), muestra);
  else
    Muestra(panelEdicion(), muestra);
  vista.alternaMandos(enTest);
  // In a test, the repaso buttons depend on the panel state, so they are recomputed after the
  // toggle.
  if (enTest) muestraMandosDelTest();
  botonMandos.setCaption(muestra ? Texto::tr("Ocultar Mandos") : Texto::tr("Mostrar Mandos"));
  const bool ensancha = !muestra;
  // Hiding the panel widens the viewer into its space, starting at fondoDatos. For example, a
  // viewer 6000 wide with a name label 1800 wide becomes 8100.
  if (ensancha) {
    visor.setLeft(fondoDatos.left());
    zoom.barraHorizontal.setLeft(fondoDatos.left());
    visor.setWidth(edicion.rotuloNombre.width() + visor.width() + 300);
    zoom.barraHorizontal.setWidth(visor.width());
  } else {
    // Showing the panel puts the viewer back at the cartel's left edge, leaving room for the
    // vertical scroll bar.
    visor.setLeft(cartel.left());
    zoom.barraHorizontal.setLeft(cartel.left());
    visor.setWidth(cartel.width() - zoom.barraVertical.width());
    zoom.barraHorizontal.setWidth(cartel.width() - zoom.barraVertical.width());
  }
  // The picture is re-placed to fit the new viewer size.
  zoom.recolocaImagen();
}

}  // namespace brisoll
