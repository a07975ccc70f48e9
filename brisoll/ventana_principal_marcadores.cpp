// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/ventana_principal.h"

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::alPulsarMarcadorEnEdicion(int indice, int boton) {
  // The right button opens the point's text for editing. It is ignored on links and during a test.
  // restauraColores runs first so that only this ball stays red.
  if (boton == tk::RightButton) {
    if (dibujo.punto(indice).esEnlace() || examen.enCurso()) return;
    restauraColores();
    marcaLugar.hide();
    marcadores[indice].setPicture(bolaRoja);
    marcadores[indice].setSelected(true);
    edicion.listaPuntos.setListIndex(indice);
    cartel.setCaption(dibujo.punto(indice).nombre);
    textos.editaTextoDelPunto(dibujo.punto(indice).nombre);
  } else if (boton == tk::LeftButton && !examen.enCurso()) {
    marcaLugar.hide();
    marcadores[indice].setPicture(bolaRoja);
    marcadores[indice].setSelected(true);
    edicion.listaPuntos.setListIndex(indice);
    const QString nombre = dibujo.punto(indice).nombre;
    cartel.setCaption(nombre.startsWith(QLatin1Char('*')) ? RotuloDeEnlace(nombre, ComoSeMuestra::AlPulsarMarcador)
                                                          : nombre);
  }
  redibujaZonas();
}

void VentanaPrincipal::redibujaMarcas() {
  // All balls move as one batch, so the zone transform set in colocaMarcador moves with them.
  marcadores.moveTogether([this] {
    // Balls run up to marcaLugar.index(). Those past the picture's point count are hidden, not
    // removed.
    for (int i = 0; i < marcaLugar.index(); ++i) {
      tk::Mark& marca = marcadores[i];
      if (i >= dibujo.cuantos()) {
        marca.hide();
        continue;
      }
      const comun::Objetivo& objetivo = dibujo.punto(i);
      // A place saved when the point was added is used as long as it exists. Otherwise the ball is
      // placed from the point's coordinates and zoom, which also drops that saved place.
      if (const auto anadido = edicion.lugarAlAnadir.find(objetivo.id); anadido != edicion.lugarAlAnadir.end())
        marca.move(anadido->second.x(), anadido->second.y());
      else
        colocaMarcador(i);
      // Link points are never asked and leave the picture for the whole test.
      marca.setVisible(!examen.enCurso() || !objetivo.esEnlace());
    }
  });
  redibujaZonas();
  teclado.describeMarcadores();
}

void VentanaPrincipal::colocaMarcador(int i) {
  edicion.lugarAlAnadir.erase(dibujo.punto(i).id);
  // The areas move with the balls, in the same batch of moves.
  if (i == 0) marcadores.setAreaTransform(transformacionDeZonas());
  marcadores[i].move(LeftMarcador(static_cast<float>(imagen.left()), dibujo.punto(i).x, vista.zoom),
                     TopMarcador(static_cast<float>(imagen.top()), dibujo.punto(i).y, vista.zoom));
  // The failure label and the mode's signals follow the ball they point at.
  if (practica.rotuloFallado.visible() && i == examen.puntoFallado) practica.colocaRotuloFallado();
  if (lineaFallo.visible() && i == examen.puntoRespondido) formaEnVentana_->recolocaSenales();
}

void VentanaPrincipal::restauraColores() {
  practica.rotuloFallado.hide();
  for (int i = 0; i < marcaLugar.index(); ++i) {
    // Links go back to blue and every other point to yellow, all deselected.
    marcadores[i].setPicture(dibujo.punto(i).esEnlace() ? bolaAzul : bolaAmarilla);
    marcadores[i].setSelected(false);
  }
}

QTransform VentanaPrincipal::transformacionDeZonas() const {
  // The scale is the zoom times pixels per twip. It is taken over a thousand pixels' worth and
  // divided back, so three decimals survive even if twipsToPixels returns a whole number.
  const double pixeles = vista.zoom * tk::twipsToPixels(tk::TwipsPerPixel * 1000) / 1000.0;
  return {pixeles,
          0,
          0,
          pixeles,
          static_cast<double>(tk::twipsToPixels(imagen.left())),
          static_cast<double>(tk::twipsToPixels(imagen.top()))};
}

void VentanaPrincipal::redibujaZonas() {
  std::vector<tk::MarkLayer::Area> areas;
  if (examen.enCurso()) {
    // In a test, the form decides which areas show; with no form there are none. In editing, the
    // editing areas show.
    if (formaEnVentana_) formaEnVentana_->zonasVisibles(areas);
  } else {
    zonas.anadeAreasDeEdicion(areas);
  }
  marcadores.setAreaTransform(transformacionDeZonas());
  marcadores.setAreas(std::move(areas));
  zonas.actualizaBotones();
}

}  // namespace brisoll
