// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/imagen_por_teclado.h"

#include "brisoll/enlaces/enlaces.h"
#include "brisoll/puntos/navegacion.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"

#include <QPainter>
#include <cmath>

using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Keys of the picture: the double-click's actions and the keyboard's cross.
constexpr int TeclaDobleClic = Qt::Key_Space;
// With Shift held, arrows move the cross by PasoLargo picture pixels instead of one.
constexpr int TeclaCruz = Qt::Key_M;
constexpr int PasoLargo = 10;

// A plus sign, white inside a black edge, seen on any picture.
QImage DibujoCruz() {
  // The black bars (columns and rows 9-11) leave one black pixel around the white line on every
  // side. The centre is pixel (10,10).
  QImage cruz(21, 21, QImage::Format_ARGB32_Premultiplied);
  cruz.fill(Qt::transparent);
  QPainter p(&cruz);
  p.fillRect(9, 0, 3, 21, Qt::black);
  p.fillRect(0, 9, 21, 3, Qt::black);
  p.fillRect(10, 1, 1, 19, Qt::white);
  p.fillRect(1, 10, 19, 1, Qt::white);
  return cruz;
}

// This accepts both the main Enter key and the keypad Enter.
bool EsIntro(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

}  // namespace

ImagenPorTeclado::ImagenPorTeclado(tk::Form& formulario, tk::PictureBox& visor, VentanaPrincipal& ventana)
    : cruz(visor, QStringLiteral("cruz")), avisoLector(formulario, QStringLiteral("avisoLector")), ventana_(ventana) {}

void ImagenPorTeclado::conecta() {
  VentanaPrincipal& v = ventana_;
  cruz.setPicture(DibujoCruz());
  cruz.setClickThrough(true);
  cruz.hide();
  v.imagen.setKeyboardReachable(true);
  v.imagen.setAccessibleText(Texto::tr("Imagen"),
                             Texto::tr("La tecla M pone una cruz; las flechas la mueven e Intro marca el lugar."));
  v.imagen.onKeyDown = [this](int tecla, int mayusculas) { return alTeclearEnImagen(tecla, mayusculas); };
  v.marcadores.onKeyDown = [this](int i, int tecla, int mayusculas) {
    // Keys on marcaLugar's marker and any marker past it are not handled here.
    return i < ventana_.marcaLugar.index() && alTeclearEnMarcador(i, tecla, mayusculas);
  };
  // Qt leaves a control out of reach of Tab out of the order it is given.
  v.marcadores.setKeyboardMark(v.vista.marcadorDeTeclado);
  // The controls the described order leaves out follow it, the picture first.
  const tk::Control* anterior = &v.edicion.listaPuntos;
  // anterior is captured by reference, so each call links the previous control to this one and
  // then advances. This builds one chain from listaPuntos onwards.
  const auto sigue = [&](const tk::Control& control) {
    v.setTabOrder({anterior, &control});
    anterior = &control;
  };
  sigue(v.marcadores);
  for (const tk::Control* c : std::initializer_list<const tk::Control*>{
           &v.imagen, &v.zoom.botonReducir, &v.zoom.botonAmpliar, &v.zoom.botonVerEntera, &v.zoom.botonTamanoReal,
           &v.zoom.casillaAjustar, &v.cajaRespuesta, &v.leccion.boton})
    sigue(*c);
  for (int i = 0; i < v.modos.opcionesModo.size(); ++i) sigue(v.modos.opcionesModo[i]);
  sigue(v.modos.cajaTolerancia);
  sigue(v.practica.cajaAlumno);
}

std::vector<QPointF> ImagenPorTeclado::lugaresDeMarcadores() const {
  const VentanaPrincipal& v = ventana_;
  // The vector holds every marker below marcaLugar. Hidden markers, and slots past the last point,
  // keep NaN coordinates. Shown markers get their centre.
  std::vector<QPointF> lugares(static_cast<size_t>(v.marcaLugar.index()), QPointF(std::nan(""), std::nan("")));
  for (int i = 0; i < v.dibujo.cuantos(); ++i) {
    const tk::Mark& marcador = v.marcadores[i];
    if (marcador.visible())
      lugares[static_cast<size_t>(i)] = {marcador.left() + marcador.width() / 2,
                                         marcador.top() + marcador.height() / 2};
  }
  return lugares;
}

bool ImagenPorTeclado::alTeclearEnMarcador(int indice, int tecla, int mayusculas) {
  VentanaPrincipal& v = ventana_;
  const bool conMayusculas = (mayusculas & 1) != 0;
  // These give the marker's centre in its own coordinates, so Shift+F10 and the Menu key act as a
  // right click in its middle.
  const auto centroX = static_cast<float>(v.marcadores[indice].width() / 2);
  const auto centroY = static_cast<float>(v.marcadores[indice].height() / 2);
  int vecino = -1;
  switch (tecla) {
    case Qt::Key_Left:
      vecino = MarcadorVecino(lugaresDeMarcadores(), indice, Direccion::Izquierda);
      break;
    case Qt::Key_Right:
      vecino = MarcadorVecino(lugaresDeMarcadores(), indice, Direccion::Derecha);
      break;
    case Qt::Key_Up:
      vecino = MarcadorVecino(lugaresDeMarcadores(), indice, Direccion::Arriba);
      break;
    case Qt::Key_Down:
      vecino = MarcadorVecino(lugaresDeMarcadores(), indice, Direccion::Abajo);
      break;
    case Qt::Key_F10:
      if (!conMayusculas) return false;
      v.alPulsarMarcador(indice, tk::RightButton, 0, centroX, centroY);
      return true;
    case Qt::Key_Menu:
      v.alPulsarMarcador(indice, tk::RightButton, 0, centroX, centroY);
      return true;
    case TeclaDobleClic:
      v.textos.alDobleClicMarcador(indice);
      return true;
    case TeclaCruz:
      // The cross starts on the point itself and is then clamped and shown.
      v.vista.cruzX = v.dibujo.punto(indice).x;
      v.vista.cruzY = v.dibujo.punto(indice).y;
      muestraCruz();
      return true;
    default:
      // Any other key except Enter falls through as unhandled.
      if (!EsIntro(tecla)) return false;
      v.marcadores[indice].press();
      return true;
  }
  // An arrow with no marker that way stays where it is.
  if (vecino >= 0) enfocaMarcador(vecino);
  return true;
}

bool ImagenPorTeclado::alTeclearEnImagen(int tecla, int mayusculas) {
  VentanaPrincipal& v = ventana_;
  if (!v.imagen.hasPicture()) return false;
  // Zone tools see keys first, so Enter and Esc close or leave a polygon before they touch the
  // cross.
  if (v.zonas.alTeclear(tecla)) return true;
  // Example: Shift+Left gives dx = -10.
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
      // M with the cross already shown is consumed and does nothing.
      if (cruz.visible()) return true;
      // From the middle of what is in view.
      const QPointF centro = v.zoom.pixelEnVista(v.zoom.centroDeVista());
      // The centre is floored so the cross starts on a whole picture pixel.
      v.vista.cruzX = std::floor(centro.x());
      v.vista.cruzY = std::floor(centro.y());
      muestraCruz();
      return true;
    }
    case Qt::Key_Escape:
      // Esc without the cross is left for other handlers.
      if (!cruz.visible()) return false;
      cruz.hide();
      return true;
    default: {
      if (!EsIntro(tecla) || !cruz.visible()) return false;
      // The cross's picture pixel is turned back into picture coordinates and hidden. The place is
      // then handled exactly as a left click there.
      const QPointF lugar = v.zoom.enImagen({v.vista.cruzX, v.vista.cruzY});
      cruz.hide();
      v.alPulsarImagen(tk::LeftButton, 0, static_cast<float>(lugar.x()), static_cast<float>(lugar.y()));
      // The name and "Añadir" come next, by Enter in the name box.
      if (!v.examen.enCurso() && v.edicion.cajaNombre.visible()) v.edicion.cajaNombre.setFocus();
      return true;
    }
  }
  if (cruz.visible()) {
    mueveCruz(dx, dy);
    return true;
  }
  // Without the cross, an arrow goes to the marker nearest the middle of the view.
  const int cercano = MarcadorMasCercano(lugaresDeMarcadores(), v.zoom.centroDeVista());
  if (cercano >= 0) enfocaMarcador(cercano);
  return true;
}

// The index is kept in vista so conecta and later Tab presses land on this marker. The view
// scrolls to it before it takes focus.
void ImagenPorTeclado::enfocaMarcador(int indice) {
  VentanaPrincipal& v = ventana_;
  // Tab stops at one marker of the picture, the arrow keys go to the others.
  v.vista.marcadorDeTeclado = indice;
  v.marcadores.setKeyboardMark(indice);
  tk::Mark& marcador = v.marcadores[indice];
  v.zoom.llevaAVista(marcador.left(), marcador.top(), marcador.width(), marcador.height());
  marcador.setFocus();
}

void ImagenPorTeclado::muestraCruz() {
  VentanaPrincipal& v = ventana_;
  const QImage& dibujoImagen = v.imagen.picture();
  // The cross is clamped to the picture before placing, so arrows cannot push it off the edge.
  // mueveCruz adds without limits and relies on this.
  v.vista.limitaCruz(dibujoImagen.width(), dibujoImagen.height());
  colocaCruz();
  cruz.show();
  v.zoom.llevaAVista(cruz.left(), cruz.top(), cruz.width(), cruz.height());
  // Focus returns to the picture so further arrows keep moving the cross.
  v.imagen.setFocus();
}

void ImagenPorTeclado::mueveCruz(double dx, double dy) {
  ventana_.vista.cruzX += dx;
  ventana_.vista.cruzY += dy;
  muestraCruz();
}

void ImagenPorTeclado::colocaCruz() {
  const QPointF centro = ventana_.zoom.enVista({ventana_.vista.cruzX, ventana_.vista.cruzY});
  // Half the cross's size is subtracted so its middle pixel sits on the point.
  cruz.move(centro.x() - cruz.width() / 2, centro.y() - cruz.height() / 2);
}

void ImagenPorTeclado::describeMarcadores() {
  VentanaPrincipal& v = ventana_;
  const bool enTest = v.examen.enCurso();
  const QSizeF tamano = v.imagen.picture().size();
  for (int i = 0; i < v.marcaLugar.index(); ++i) {
    tk::Mark& marcador = v.marcadores[i];
    // Markers beyond the last point, up to marcaLugar, get empty texts.
    if (i >= v.dibujo.cuantos()) {
      marcador.setAccessibleText(QString(), QString());
      continue;
    }
    const comun::Objetivo& punto = v.dibujo.punto(i);
    // During a test the name is withheld. Only a number and an approximate place in the picture
    // are read.
    if (enTest) {
      marcador.setAccessibleText(Texto::tr("Punto %1").arg(i + 1),
                                 LugarAproximado({punto.x, static_cast<double>(punto.y)}, tamano));
    } else if (punto.esEnlace()) {
      marcador.setAccessibleText(RotuloDeEnlace(punto.nombre, ComoSeMuestra::AlPulsarMarcador), QString());
    } else {
      marcador.setAccessibleText(punto.nombre, v.textos.textoDelPunto(punto.nombre));
    }
  }
}

void ImagenPorTeclado::anuncia(const QString& texto) { avisoLector.announce(texto); }

}  // namespace brisoll
