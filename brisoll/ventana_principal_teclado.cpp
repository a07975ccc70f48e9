// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/puntos/navegacion.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Keys of the picture: the double-click's actions and the keyboard's cross.
constexpr int TeclaDobleClic = Qt::Key_Space;
constexpr int TeclaCruz = Qt::Key_M;
// With the low bit of mayusculas set, an arrow moves the cross ten steps instead of one.
constexpr int PasoLargo = 10;
// Room left between a control brought into view and the viewport's edge.
constexpr double MargenVista = 60;

// A plus sign, white inside a black edge, seen on any picture.
QImage DibujoCruz() {
  // 21 × 21 pixels, centred at (10, 10). Each black bar is 3 wide, and the one-pixel white line
  // runs inside it from 1 to 19, leaving a black rim all round.
  QImage cruz(21, 21, QImage::Format_ARGB32_Premultiplied);
  cruz.fill(Qt::transparent);
  QPainter p(&cruz);
  p.fillRect(9, 0, 3, 21, Qt::black);
  p.fillRect(0, 9, 21, 3, Qt::black);
  p.fillRect(10, 1, 1, 19, Qt::white);
  p.fillRect(1, 10, 19, 1, Qt::white);
  return cruz;
}

// Both the main Return key and the keypad's Enter count.
bool EsIntro(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

}  // namespace

void VentanaPrincipal::conectaTeclado() {
  cruz.setPicture(DibujoCruz());
  cruz.setClickThrough(true);
  cruz.hide();
  imagen.setKeyboardReachable(true);
  imagen.setAccessibleText(Texto::tr("Imagen"),
                           Texto::tr("La tecla M pone una cruz; las flechas la mueven e Intro marca el lugar."));
  imagen.onKeyDown = [this](int tecla, int mayusculas) { return alTeclearEnImagen(tecla, mayusculas); };
  marcadores.onKeyDown = [this](int i, int tecla, int mayusculas) {
    // Only slots below the place mark's index are points; the place mark's own keys are not
    // handled here.
    return i < marcaLugar.index() && alTeclearEnMarcador(i, tecla, mayusculas);
  };
  // Qt leaves a control out of reach of Tab out of the order it is given.
  marcadores.setKeyboardMark(vista.marcadorDeTeclado);
  // The controls the described order leaves out follow it, the picture first.
  const tk::Control* anterior = &listaPuntos;
  // Each call links the previous control to this one. The chain runs from the points list to the
  // markers, the picture, the zoom buttons and so on, down to the pupil box.
  const auto sigue = [&](const tk::Control& control) {
    setTabOrder({anterior, &control});
    anterior = &control;
  };
  sigue(marcadores);
  for (const tk::Control* c :
       std::initializer_list<const tk::Control*>{&imagen, &botonReducir, &botonAmpliar, &botonVerEntera,
                                                 &botonTamanoReal, &casillaAjustar, &cajaRespuesta, &leccion.boton})
    sigue(*c);
  for (int i = 0; i < opcionesModo.size(); ++i) sigue(opcionesModo[i]);
  sigue(cajaTolerancia);
  sigue(practica.cajaAlumno);
}

bool VentanaPrincipal::alTeclearEnMarcador(int indice, int tecla, int mayusculas) {
  const bool conMayusculas = (mayusculas & 1) != 0;
  const auto centroX = static_cast<float>(marcadores[indice].width() / 2);
  const auto centroY = static_cast<float>(marcadores[indice].height() / 2);
  // One slot per marker up to the place mark. Only visible balls of existing points get their
  // centres; all the others stay NaN.
  std::vector<QPointF> lugares(static_cast<size_t>(marcaLugar.index()), QPointF(std::nan(""), std::nan("")));
  for (int i = 0; i < dibujo.cuantos(); ++i)
    if (marcadores[i].visible())
      lugares[i] = {marcadores[i].left() + marcadores[i].width() / 2, marcadores[i].top() + marcadores[i].height() / 2};
  int vecino = -1;
  switch (tecla) {
    case Qt::Key_Left:
      vecino = MarcadorVecino(lugares, indice, Direccion::Izquierda);
      break;
    case Qt::Key_Right:
      vecino = MarcadorVecino(lugares, indice, Direccion::Derecha);
      break;
    case Qt::Key_Up:
      vecino = MarcadorVecino(lugares, indice, Direccion::Arriba);
      break;
    case Qt::Key_Down:
      vecino = MarcadorVecino(lugares, indice, Direccion::Abajo);
      break;
    // Shift+F10 and the Menu key act as a right click at the marker's own centre; F10 alone is
    // passed on.
    case Qt::Key_F10:
      if (!conMayusculas) return false;
      alPulsarMarcador(indice, tk::RightButton, 0, centroX, centroY);
      return true;
    case Qt::Key_Menu:
      alPulsarMarcador(indice, tk::RightButton, 0, centroX, centroY);
      return true;
    case TeclaDobleClic:
      textos.alDobleClicMarcador(indice);
      return true;
    case TeclaCruz:
      // The cross starts on the point's own coordinates, in the same units that colocaCruz scales.
      vista.cruzX = dibujo.punto(indice).x;
      vista.cruzY = dibujo.punto(indice).y;
      muestraCruz();
      return true;
    default:
      // Keys not listed here return false, except Enter, which presses the marker.
      if (!EsIntro(tecla)) return false;
      marcadores[indice].press();
      return true;
  }
  // An arrow with no marker that way stays where it is.
  if (vecino >= 0) enfocaMarcador(vecino);
  return true;
}

bool VentanaPrincipal::alTeclearEnImagen(int tecla, int mayusculas) {
  if (!imagen.hasPicture()) return false;
  if (alTeclearConHerramienta(tecla)) return true;
  const double paso = (mayusculas & 1) != 0 ? PasoLargo : 1;
  double dx = 0;
  double dy = 0;
  switch (tecla) {
    case Qt::Key_Left:
      dx = -paso;
      break;
    case Qt::Key_Right:
      dx = paso;
      break;
    case Qt::Key_Up:
      dy = -paso;
      break;
    case Qt::Key_Down:
      dy = paso;
      break;
    case TeclaCruz: {
      if (cruz.visible()) return true;
      // From the middle of what is in view.
      const double escala = tk::TwipsPerPixel * vista.zoom;
      // For example, with a view 6000 wide, the picture's left at -1000, TwipsPerPixel 15 and zoom
      // 2, cruzX = floor((3000 + 1000) / 30) = 133.
      vista.cruzX = std::floor((visor.width() / 2 - imagen.left()) / escala);
      vista.cruzY = std::floor((visor.height() / 2 - imagen.top()) / escala);
      muestraCruz();
      return true;
    }
    case Qt::Key_Escape:
      // Escape is kept only while the cross is showing; otherwise it goes on to other handlers.
      if (!cruz.visible()) return false;
      cruz.hide();
      return true;
    default: {
      if (!EsIntro(tecla) || !cruz.visible()) return false;
      const double escala = tk::TwipsPerPixel * vista.zoom;
      cruz.hide();
      // The cross is scaled back to screen distance and clicked exactly as the mouse would click
      // there. It is hidden first, so the click sees no cross.
      alPulsarImagen(tk::LeftButton, 0, static_cast<float>(vista.cruzX * escala),
                     static_cast<float>(vista.cruzY * escala));
      // The name and "Añadir" come next, by Enter in the name box.
      if (!examen.enCurso() && cajaNombre.visible()) cajaNombre.setFocus();
      return true;
    }
  }
  // While the cross is showing, every arrow moves the cross rather than the focus.
  if (cruz.visible()) {
    mueveCruz(dx, dy);
    return true;
  }
  // Without the cross, an arrow goes to the marker nearest the middle of the view.
  std::vector<QPointF> lugares(static_cast<size_t>(marcaLugar.index()), QPointF(std::nan(""), std::nan("")));
  for (int i = 0; i < dibujo.cuantos(); ++i)
    if (marcadores[i].visible())
      lugares[i] = {marcadores[i].left() + marcadores[i].width() / 2, marcadores[i].top() + marcadores[i].height() / 2};
  // The middle of the viewport is measured in the same frame as the marker centres collected
  // above.
  const int cercano = MarcadorMasCercano(lugares, {visor.width() / 2, visor.height() / 2});
  if (cercano >= 0) enfocaMarcador(cercano);
  return true;
}

void VentanaPrincipal::enfocaMarcador(int indice) {
  // Tab stops at one marker of the picture, the arrow keys go to the others.
  vista.marcadorDeTeclado = indice;
  marcadores.setKeyboardMark(indice);
  tk::Mark& marcador = marcadores[indice];
  llevaAVista(marcador.left(), marcador.top(), marcador.width(), marcador.height());
  marcador.setFocus();
}

void VentanaPrincipal::muestraCruz() {
  const QImage& dibujoImagen = imagen.picture();
  // limitaCruz receives the picture's size so the cross is kept within it before placing.
  vista.limitaCruz(dibujoImagen.width(), dibujoImagen.height());
  colocaCruz();
  cruz.show();
  llevaAVista(cruz.left(), cruz.top(), cruz.width(), cruz.height());
  // Focus returns to the picture so that further arrows reach alTeclearEnImagen.
  imagen.setFocus();
}

void VentanaPrincipal::mueveCruz(double dx, double dy) {
  vista.cruzX += dx;
  vista.cruzY += dy;
  muestraCruz();
}

void VentanaPrincipal::colocaCruz() {
  const double escala = tk::TwipsPerPixel * vista.zoom;
  // Centres the cross on its point. For example, with escala 30 and cruzX 133, its middle lies
  // 3990 to the right of the picture's left.
  cruz.move(imagen.left() + vista.cruzX * escala - cruz.width() / 2,
            imagen.top() + vista.cruzY * escala - cruz.height() / 2);
}

void VentanaPrincipal::llevaAVista(double left, double top, double width, double height) {
  const auto desplazamiento = [](double desde, double tamano, double visible) {
    // A start nearer the edge than the margin shifts by the difference. For example, left 20 gives
    // dx = 40.
    if (desde < MargenVista) return MargenVista - desde;
    if (desde + tamano > visible - MargenVista)
      return std::min(visible - MargenVista - desde - tamano, MargenVista - desde);
    return 0.0;
  };
  const double dx = desplazamiento(left, width, visor.width());
  const double dy = desplazamiento(top, height, visor.height());
  // A control already inside the margins on both axes leaves the view untouched.
  if (dx == 0 && dy == 0) return;
  const double antesLeft = imagen.left();
  const double antesTop = imagen.top();
  // As the scroll bars move it: the markers and the cross follow, the place mark goes.
  marcaLugar.hide();
  visor.moveTogether(imagen, [&] {
    // colocaImagenEnVista limits the place to what the scroll bars can reach, so the shift can be
    // smaller than asked for.
    colocaImagenEnVista(antesLeft + dx, antesTop + dy);
    marcadores.moveTogether([this] {
      for (int i = 0; i < dibujo.cuantos(); ++i) colocaMarcador(i);
    });
    colocaCruz();
  });
}

void VentanaPrincipal::describeMarcadores() {
  const bool enTest = examen.enCurso();
  const QSizeF tamano = imagen.picture().size();
  // Slots past the last point get empty text, so a freed marker says nothing.
  for (int i = 0; i < marcaLugar.index(); ++i) {
    if (i >= dibujo.cuantos()) {
      marcadores[i].setAccessibleText(QString(), QString());
      continue;
    }
    const comun::Objetivo& punto = dibujo.punto(i);
    // During a test the name is what is asked, so a marker gives only its number and rough
    // location.
    if (enTest) {
      marcadores[i].setAccessibleText(Texto::tr("Punto %1").arg(i + 1),
                                      LugarAproximado({punto.x, static_cast<double>(punto.y)}, tamano));
    } else if (punto.esEnlace()) {
      marcadores[i].setAccessibleText(RotuloDeEnlace(punto.nombre, ComoSeMuestra::AlPulsarMarcador), QString());
    } else {
      marcadores[i].setAccessibleText(punto.nombre, textos.textoDelPunto(punto.nombre));
    }
  }
}

void VentanaPrincipal::anunciaAlLector(const QString& texto) { avisoLector.announce(texto); }

}  // namespace brisoll
