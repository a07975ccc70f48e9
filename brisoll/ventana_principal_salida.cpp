// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/texto.h"
#include "toolkit/services.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
QString preguntaSalir() { return Texto::tr("Hay cambios sin salvar ¿Salir de todos modos?"); }
}  // namespace

int VentanaPrincipal::preguntaSiSeguir(const QString& aviso) {
  return tk::MsgBox(aviso, tk::Buttons::OkCancel, tk::Icon::None, Texto::tr("Atención"));
}

void VentanaPrincipal::alPulsarSalir() {
  if (dibujo.hayCambios && preguntaSiSeguir(preguntaSalir()) == tk::ResultCancel) return;
  // No file stays open between events, so there is nothing to close here.
  descarga();
}

// Closing by the title bar or Alt+F4 must not lose points silently either.
bool VentanaPrincipal::alPedirCierre() {
  if (dibujo.hayCambios && preguntaSiSeguir(preguntaSalir()) == tk::ResultCancel) return false;
  descarga();
  return true;
}

void VentanaPrincipal::descarga() {
  // Leaving the program mid-test is leaving the test: its answers count.
  guardaTestSinTerminar();
  textos.cierraVisor();
  tk::services().endProgram();
}

}  // namespace brisoll
