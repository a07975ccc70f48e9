// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
QString preguntaSeguir() { return Texto::tr("Hay cambios sin salvar, ¿Seguir de todos modos?"); }
}  // namespace

void VentanaPrincipal::alPulsarArchivo() {
  marcaLugar.hide();
  if (dibujo.hayCambios && preguntaSiSeguir(preguntaSeguir()) == tk::ResultCancel) return;
  // A picture that fails leaves the old points on screen, still unsaved.
  if (cargaImagen(listaArchivos.path() + QLatin1Char('/') + listaArchivos.fileName())) dibujo.hayCambios = false;
  cartel.setCaption(QString());
  // The user goes on choosing pictures from where the click was.
  listaArchivos.setFocus();
}

void VentanaPrincipal::abreImagen(const QString& ruta) {
  const QFileInfo archivo(ruta);
  // A picture's points are named from its last four characters: the program opens
  // ".jpg" and ".gif" pictures only, and a file manager may offer it a ".jpeg".
  const QString final = archivo.fileName().right(4).toLower();
  if (final != QLatin1String(".jpg") && final != QLatin1String(".gif")) {
    tk::MsgBox(Texto::tr("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
    return;
  }
  if (!listaCarpetas.setPath(archivo.absolutePath()) ||
      tk::normalFolder(listaArchivos.path()) != tk::normalFolder(archivo.absolutePath()))
    return;  // the user kept unsaved points where they were
  for (int i = 0; i < listaArchivos.listCount(); ++i) {
    if (listaArchivos.list(i) == archivo.fileName()) {
      listaArchivos.setListIndex(i);
      return alPulsarArchivo();
    }
  }
  // A picture the list hides (its name begins with ".") still opens, from its own folder.
  if (dibujo.hayCambios && preguntaSiSeguir(preguntaSeguir()) == tk::ResultCancel) return;
  QDir::setCurrent(archivo.absolutePath());
  if (cargaImagen(archivo.absoluteFilePath())) dibujo.hayCambios = false;
}

void VentanaPrincipal::alCambiarCarpeta() {
  const QString anterior = listaArchivos.path();
  marcaLugar.hide();
  cartel.setCaption(QString());
  if (listaCarpetas.path() == listaArchivos.path()) return;
  if (dibujo.hayCambios) {
    if (preguntaSiSeguir(preguntaSeguir()) == tk::ResultCancel) {
      listaCarpetas.setPath(anterior);
      return;
    }
    dibujo.hayCambios = false;
  }
  QDir::setCurrent(listaCarpetas.path());
  listaArchivos.setPath(listaCarpetas.path());
  imagen.clearPicture();
  vaciaPuntos();
  dibujo.imagenActual = QString();

  const QString unidad = tk::volumeRoot(listaCarpetas.path());
  carpetas.recuerda(unidad, listaCarpetas.path());
  // The folder list can climb out of a mounted volume; the drive list follows.
  if (listaUnidades.driveRoot() != unidad) {
    carpetas.restaurandoUnidad = true;
    listaUnidades.setDrive(unidad);
    carpetas.restaurandoUnidad = false;
  }
}

void VentanaPrincipal::alCambiarUnidad() {
  if (carpetas.restaurandoUnidad) return;
  marcaLugar.hide();
  cartel.setCaption(QString());
  const QString carpetaAnterior = listaCarpetas.path();
  const QString unidadAnterior = tk::volumeRoot(carpetaAnterior);
  const QString unidad = listaUnidades.driveRoot();
  const auto vuelveALaAnterior = [&] {
    carpetas.restaurandoUnidad = true;
    listaUnidades.setDrive(unidadAnterior);
    carpetas.restaurandoUnidad = false;
  };

  carpetas.recuerda(unidadAnterior, carpetaAnterior);
  QString destino = carpetas.deUnidad(unidad);
  if (!QFileInfo(destino).isDir()) destino = unidad;
  if (!tk::volumeReady(unidad) || !listaCarpetas.setPath(destino)) {
    // The picture on show keeps its points: nothing was left.
    tk::MsgBox(Texto::tr("Error tratando de acceder a la unidad"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return vuelveALaAnterior();
  }
  if (listaCarpetas.path() == carpetaAnterior && tk::volumeRoot(destino) != unidadAnterior) {
    // The user kept the unsaved points: both lists stay where they were.
    return vuelveALaAnterior();
  }
  listaArchivos.setPath(listaCarpetas.path());
  QDir::setCurrent(listaCarpetas.path());
  vaciaPuntos();
}

}  // namespace brisoll
