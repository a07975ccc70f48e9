// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/puntos/vista.h"
#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/mark_layer.h"
#include "toolkit/shortcut.h"

#include <QPointF>
#include <functional>

namespace brisoll {

// The picture's viewport: where the picture sits in it, its zoom and scroll bars, and
// the zoom's buttons, check box and keys under it. The marks over the picture are the
// window's: it places them again whenever the picture moves.
class ZoomDeImagen {
 public:
  ZoomDeImagen(tk::Form& ventana, tk::PictureBox& visor, tk::Image& imagen, tk::MarkLayer& marcas, tk::Mark& marcaLugar,
               puntos::Vista& vista);
  ZoomDeImagen(const ZoomDeImagen&) = delete;
  ZoomDeImagen& operator=(const ZoomDeImagen&) = delete;

  tk::ScrollBar barraHorizontal;
  tk::ScrollBar barraVertical;
  // The zoom, and whether a picture too large for the view opens fitted into it;
  // both under the horizontal scroll bar.
  tk::Label rotuloZoom;
  tk::CheckBox casillaAjustar;
  // The zoom's keys as buttons, left of the check box: reduce, enlarge, the whole
  // picture, the picture as it is.
  tk::Button botonReducir;
  tk::Button botonAmpliar;
  tk::Button botonVerEntera;
  tk::Button botonTamanoReal;
  // Ctrl+= is Ctrl++ on keyboards whose plus needs Shift.
  tk::Shortcut teclaAmpliar;
  tk::Shortcut teclaAmpliarSinMayusculas;
  tk::Shortcut teclaReducir;
  tk::Shortcut teclaTamanoReal;
  tk::Shortcut teclaAjustar;

  // The window's side, set before `conecta`: every mark placed again where the
  // picture now is; the marks drawn again after the picture was laid out anew; the
  // focus given back after a button or a scroll took it.
  std::function<void()> colocaMarcas;
  std::function<void()> redibujaMarcas;
  std::function<void()> devuelveFoco;
  void conecta();

  // The scroll bars along the viewport's right and bottom edges.
  void colocaBarras();
  // The zoom's controls under the viewport, and the check box's saved choice.
  void colocaMandos();
  void muestraZoom();

  // The point of the picture at (xVista, yVista), twips of the viewport, stays
  // where it is when it can.
  void cambiaZoom(double nuevo, double xVista, double yVista);
  void ampliaOReduce(int pasos);
  // Back to the picture as it is, laid out as a new one.
  void vuelveATamanoReal();
  void ajustaALaVista();
  // A newly opened picture larger than the view, fitted into it when the user asked.
  void ajustaAlAbrir();
  // The picture dragged by the pointer, by twips of the viewport.
  void arrastraImagen(double dx, double dy);

  // Fits the picture into the viewport; the scroll steps follow its size.
  void encajaImagen();
  // The picture laid out again, its marks with it.
  void recolocaImagen();
  // Scrolls, as little as it can, until the rectangle (twips of the viewport) is in view.
  void llevaAVista(double left, double top, double width, double height);
  // The place mark back on its place of the picture.
  void colocaMarcaLugar();

  // From picture pixels to twips of the viewport, and back.
  double twipsPorPixel() const;
  QPointF enVista(QPointF pixel) const;
  QPointF pixelEnVista(QPointF twipsDeVista) const;
  // A picture pixel in twips of the picture as shown.
  QPointF enImagen(QPointF pixel) const;
  QPointF centroDeVista() const;

 private:
  tk::PictureBox& visor_;
  tk::Image& imagen_;
  tk::MarkLayer& marcas_;
  tk::Mark& marcaLugar_;
  puntos::Vista& vista_;

  void alPulsarBoton(const std::function<void()>& cambia);
  void alPulsarCasillaAjustar();
  void alMoverBarraHorizontal();
  void alMoverBarraVertical();
  void alGirarRueda(int pasos, bool horizontal);
  // Puts the picture's corner as near (left, top) as scrolling could, and the scroll
  // bars where that is, without running their handlers.
  void colocaImagenEnVista(double left, double top);
  // The marks follow the picture, all shifted on screen as one; the place mark
  // does not, and goes.
  void desplazaImagen(const std::function<void()>& mueveImagen);
};

}  // namespace brisoll
