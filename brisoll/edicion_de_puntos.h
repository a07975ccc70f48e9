// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comun/aviso.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"
#include "toolkit/timer.h"

#include <QPointF>
#include <QString>
#include <map>

namespace brisoll {

class VentanaPrincipal;

// The points of the picture by hand, in the left column: the name box, "Añadir",
// "Eliminar", the list with its rename in place, the count, undo and redo, the hint
// of the order of adding, and saving with its few seconds' word.
class EdicionDePuntos {
 public:
  explicit EdicionDePuntos(VentanaPrincipal& ventana);

  tk::TextBox cajaNombre;
  tk::Button botonAnadir;
  tk::Label rotuloNombre;
  tk::Button botonGrabarPuntos;
  tk::Label rotuloMemorizados;
  tk::Label cuentaPuntos;
  tk::Button botonEliminar;
  tk::ListBox listaPuntos;
  // Help into the order of adding a point: a hint beside the name box when the
  // picture is clicked with no name typed, gone after a few seconds.
  tk::Label pistaNombre;
  tk::Timer relojPista{4000};
  // A few seconds' word that a save went through, naming the file, under the
  // viewport left of the zoom buttons.
  tk::Label avisoGrabado;
  tk::Timer relojAvisoGrabado{4000};
  // Undo and redo of the point edits, whatever control has the focus.
  tk::Shortcut teclaDeshacer;
  tk::Shortcut teclaRehacer;
  tk::Shortcut teclaRehacerConMayusculas;
  // Renames the point chosen in the list, in place (F2 alone is the progress).
  tk::Shortcut teclaRenombrar;
  // A ball just added stands where the place mark stood until its target is placed
  // again (a zoom, a scroll, a move), by the target's id.
  std::map<int, QPointF> lugarAlAnadir;

  // A click on the picture in editing mode, in twips of the picture as shown: the
  // place of the next point, or the hint when no name is typed yet.
  void alPulsarImagen(float x, float y);
  // The place mark or a ball dropped on the picture.
  void alSoltarEnImagen(tk::Control& origen, float x, float y);
  void alPulsarAnadir();
  void alPulsarEliminar();
  void alPulsarDeshacer();
  void alPulsarRehacer();
  void alRenombrarPunto(int indice, const QString& escrito);
  void alPulsarGrabarPuntos();
  // The word under the viewport, `texto` naming the file with %1.
  void confirmaGrabado(const QString& texto, const QString& archivo);
  // The hint level with the name box, from `izquierda` over the picture; the word
  // of a save in the strip under the viewport, up to `derecha`.
  void colocaPistaNombre(double izquierda);
  void colocaAvisoGrabado(double izquierda, double arriba, double derecha, double alto);

 private:
  VentanaPrincipal& ventana_;
  comun::Suscripcion cuentaAlDia_;
  void alCambiarNombre();
  void alPulsarListaPuntos();
  void alPulsarRenombrar();
  void muestraPistaNombre();
  // The list, markers and banner after the points changed under them.
  void muestraPuntosEditados();
  // The place mark centred on (x, y), twips of the picture as shown.
  void colocaMarcaLugarEn(float x, float y);
};

}  // namespace brisoll
