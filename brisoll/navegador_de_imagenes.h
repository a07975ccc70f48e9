// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/puntos/carpetas.h"
#include "toolkit/controls.h"
#include "toolkit/file_lists.h"

#include <QString>

namespace brisoll {

class VentanaPrincipal;

// The picture browser in the left column: the drives, the folders and the pictures
// of the folder; a click on a picture opens it, unsaved points asked about first.
class NavegadorDeImagenes {
 public:
  explicit NavegadorDeImagenes(VentanaPrincipal& ventana);

  tk::Shape fondoArchivos;
  tk::DirList listaCarpetas;
  tk::DriveList listaUnidades;
  tk::FileList listaArchivos;
  // Where the browser has been.
  puntos::Carpetas carpetas;

  // Opens a picture named from outside (the command line, a file manager) as if the
  // user had browsed to its folder and clicked it.
  void abreImagen(const QString& ruta);
  void alPulsarArchivo();
  void alCambiarCarpeta();
  void alCambiarUnidad();

 private:
  VentanaPrincipal& ventana_;
  // False when the user chose to keep unsaved points where they are.
  bool puedeDejarPuntos();
  // The drive list shows `unidad` without its handler taking it as the user's choice.
  void muestraUnidad(const QString& unidad);
};

// Whether the program opens the picture: ".jpg" and ".gif" only, by the last four
// characters its points are named from (a file manager may offer a ".jpeg").
bool EsImagenQueSeAbre(const QString& ruta);
// The file chosen in the list, with its folder.
QString ArchivoElegido(const tk::FileList& lista);

}  // namespace brisoll
