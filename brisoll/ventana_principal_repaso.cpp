// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/texto.h"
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
  conectaRepasoYNoLoSe();
}

void VentanaPrincipal::conectaRepasoYNoLoSe() {
  // Under "Clase" in the editing column; during a test under the answer box and
  // its solution, where the column is free.
  repaso.coloca(45, 10155, 9000, 2070);
  repaso.botonRepaso.onClick = [this] { alPulsarRepaso(); };
  repaso.botonNoLoSe.onClick = [this] { alPulsarNoLoSe(); };
  repaso.botonSiguiente.onClick = [this] { alPulsarSiguiente(); };
  repaso.teclaNoLoSe.onActivated = [this] { alPulsarNoLoSe(); };
  repaso.casillaSiguienteSola.onClick = [this] {
    const bool sola = repaso.casillaSiguienteSola.value() != 0;
    aprendizaje::guardaSiguienteSolaTrasFallo(sola);
    if (examen.enCorreccion()) repaso.relojCorreccion.setEnabled(sola);
  };
  repaso.relojCorreccion.onTimer = [this] { alPulsarSiguiente(); };
  repaso.relojBotonRepaso.onTimer = [this] {
    repaso.relojBotonRepaso.setEnabled(false);
    actualizaBotonRepaso();
  };
  repaso.puntosCambiados = dibujo.alCambiar.escucha([this] { repaso.relojBotonRepaso.setEnabled(true); });
  repaso.botonRepaso.setEnabled(false);
  setTabOrder({&botonClase, &repaso.botonRepaso});
}

void VentanaPrincipal::colocaLineaRepaso() {
  const double izquierda = visor.left();
  lineaRepaso.setGeometry(izquierda, zoom.botonReducir.top(), zoom.botonReducir.left() - 90 - izquierda, zoom.botonReducir.height());
}

void VentanaPrincipal::actualizaLineasRepaso() {
  // A run stored, another pupil chosen, the settings changed: "Repaso" too.
  repaso.relojBotonRepaso.setEnabled(true);
  // Nothing yet while the history is read away from the window: the count's end calls again.
  const historial::Memorias* memorias = seguimiento.memoriasDeRepaso();
  if (memorias == nullptr) return;
  lineaRepaso.actualiza(*memorias, seguimiento.parametrosDeRepaso());
  bienvenida.lineaRepaso.muestra(lineaRepaso.vencidos(), lineaRepaso.conHistoria());
}

void VentanaPrincipal::actualizaBotonRepaso() {
  // During a test the button is hidden; it is weighed again when the test is left.
  if (examen.enCurso()) return;
  const QStringList nombres = dibujo.nombresPreguntables();
  repaso.botonRepaso.setEnabled(!dibujo.imagenActual.isEmpty() && !nombres.isEmpty() &&
                                seguimiento.hayRepasoPara(dibujo.imagenActual, nombres, NombreDeModo(modos.modoElegido())));
}

void VentanaPrincipal::alPulsarRepaso() {
  if (examen.enCurso() || dibujo.imagenActual.isEmpty()) return;
  // The review asks the way chosen under "TEST", as a test would.
  const ModoTest modo = modos.modoElegido();
  formaEnVentana_ = FormaDe(modo).enVentana(*this);
  examen.cambiaForma(formaEnVentana_->pregunta());
  seguimiento.repasaAhora(dibujo.imagenActual, dibujo.nombresPreguntables(), NombreDeModo(modo));
}

void VentanaPrincipal::abreParaRepasar(historial::Programa programa, const QString& ruta) {
  if (programa == historial::Programa::Zuvovidodara) {
    iniciaZuvovidodara({QStringLiteral("--"), ruta});
    return;
  }
  // Any question about unsaved points comes on this path, as for a file in the list.
  abreImagen(ruta);
  // The line said what is due there: its review starts at once, unless the picture
  // stayed closed (the user kept unsaved points, the file failed).
  if (!dibujo.imagenActual.isEmpty() &&
      QFileInfo(dibujo.imagenActual).absoluteFilePath() == QFileInfo(ruta).absoluteFilePath())
    alPulsarRepaso();
}

}  // namespace brisoll
