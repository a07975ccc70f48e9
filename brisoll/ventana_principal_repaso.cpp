// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::conectaLineaRepaso() {
  // Out of the Tab order the windows have always had; the mouse and the list of
  // files reach the same pictures.
  lineaRepaso.setTabStop(false);
  bienvenida.lineaRepaso.setTabStop(false);
  lineaRepaso.onAbrir = [this](historial::Programa programa, const QString& ruta) { abreParaRepasar(programa, ruta); };
  bienvenida.lineaRepaso.onAbrir = [this](historial::Programa programa, const QString& ruta) {
    alPulsarAceptarBienvenida();
    abreParaRepasar(programa, ruta);
  };
  // Every run stored, or kept waiting, changes what is due.
  seguimiento.onCambiaRepaso = [this] { actualizaLineasRepaso(); };
}

void VentanaPrincipal::colocaLineaRepaso() {
  const double izquierda = visor.left();
  lineaRepaso.setGeometry(izquierda, botonReducir.top(), botonReducir.left() - 90 - izquierda, botonReducir.height());
}

void VentanaPrincipal::actualizaLineasRepaso() {
  // Nothing yet while the history is read away from the window: the count's end calls again.
  const historial::Memorias* memorias = seguimiento.memoriasDeRepaso();
  if (memorias == nullptr) return;
  lineaRepaso.actualiza(*memorias);
  bienvenida.lineaRepaso.muestra(lineaRepaso.vencidos(), lineaRepaso.conHistoria());
}

void VentanaPrincipal::abreParaRepasar(historial::Programa programa, const QString& ruta) {
  if (programa == historial::Programa::Zuvovidodara) {
    iniciaZuvovidodara({QStringLiteral("--"), ruta});
    return;
  }
  // Any question about unsaved points comes on this path, as for a file in the list.
  abreImagen(ruta);
}

}  // namespace brisoll
