// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/ventana_principal.h"

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::alPulsarMarcadorEnEdicion(int indice, int boton) {
  if (boton == tk::RightButton) {
    if (dibujo.punto(indice).esEnlace() || examen.enCurso()) return;
    restauraColores();
    marcaLugar.hide();
    marcadores[indice].setPicture(bolaRoja);
    marcadores[indice].setSelected(true);
    listaPuntos.setListIndex(indice);
    cartel.setCaption(dibujo.punto(indice).nombre);
    textos.editaTextoDelPunto(dibujo.punto(indice).nombre);
  } else if (boton == tk::LeftButton && !examen.enCurso()) {
    marcaLugar.hide();
    marcadores[indice].setPicture(bolaRoja);
    marcadores[indice].setSelected(true);
    listaPuntos.setListIndex(indice);
    const QString nombre = dibujo.punto(indice).nombre;
    cartel.setCaption(nombre.startsWith(QLatin1Char('*')) ? RotuloDeEnlace(nombre, ComoSeMuestra::AlPulsarMarcador)
                                                          : nombre);
  }
  redibujaZonas();
}

void VentanaPrincipal::redibujaMarcas() {
  marcadores.moveTogether([this] {
    for (int i = 0; i < marcaLugar.index(); ++i) {
      tk::Mark& marca = marcadores[i];
      if (i >= dibujo.cuantos()) {
        marca.hide();
        continue;
      }
      const comun::Objetivo& objetivo = dibujo.punto(i);
      if (const auto anadido = lugarAlAnadir_.find(objetivo.id); anadido != lugarAlAnadir_.end())
        marca.move(anadido->second.x(), anadido->second.y());
      else
        colocaMarcador(i);
      // Link points are never asked and leave the picture for the whole test.
      marca.setVisible(!examen.enCurso() || !objetivo.esEnlace());
    }
  });
  redibujaZonas();
  describeMarcadores();
}

}  // namespace brisoll
