// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/navegador_de_imagenes.h"

#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>

namespace brisoll {

bool EsImagenQueSeAbre(const QString& ruta) {
  const QString final = QFileInfo(ruta).fileName().right(4).toLower();
  return final == QLatin1String(".jpg") || final == QLatin1String(".gif");
}

QString ArchivoElegido(const tk::FileList& lista) { return lista.path() + QLatin1Char('/') + lista.fileName(); }

NavegadorDeImagenes::NavegadorDeImagenes(VentanaPrincipal& ventana)
    : fondoArchivos(ventana, QStringLiteral("fondoArchivos")),
      listaCarpetas(ventana, QStringLiteral("listaCarpetas")),
      listaUnidades(ventana, QStringLiteral("listaUnidades")),
      listaArchivos(ventana, QStringLiteral("listaArchivos")),
      ventana_(ventana) {
  listaArchivos.setPattern(QStringLiteral("*.jpg;*.gif"));
  listaArchivos.onClick = [this] { alPulsarArchivo(); };
  listaCarpetas.onChange = [this] { alCambiarCarpeta(); };
  listaUnidades.onChange = [this] { alCambiarUnidad(); };
}

bool NavegadorDeImagenes::puedeDejarPuntos() {
  return !ventana_.dibujo.hayCambios ||
         ventana_.preguntaSiSeguir(Texto::tr("Hay cambios sin salvar, ¿Seguir de todos modos?")) != tk::ResultCancel;
}

void NavegadorDeImagenes::muestraUnidad(const QString& unidad) {
  carpetas.restaurandoUnidad = true;
  listaUnidades.setDrive(unidad);
  carpetas.restaurandoUnidad = false;
}

void NavegadorDeImagenes::alPulsarArchivo() {
  ventana_.marcaLugar.hide();
  if (!puedeDejarPuntos()) return;
  // A picture that fails leaves the old points on screen, still unsaved.
  if (ventana_.cargaImagen(ArchivoElegido(listaArchivos))) ventana_.dibujo.hayCambios = false;
  ventana_.cartel.setCaption(QString());
  // The user goes on choosing pictures from where the click was.
  listaArchivos.setFocus();
}

void NavegadorDeImagenes::abreImagen(const QString& ruta) {
  if (!EsImagenQueSeAbre(ruta)) {
    tk::MsgBox(Texto::tr("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
    return;
  }
  const QFileInfo archivo(ruta);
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
  if (!puedeDejarPuntos()) return;
  QDir::setCurrent(archivo.absolutePath());
  if (ventana_.cargaImagen(archivo.absoluteFilePath())) ventana_.dibujo.hayCambios = false;
}

void NavegadorDeImagenes::alCambiarCarpeta() {
  const QString anterior = listaArchivos.path();
  ventana_.marcaLugar.hide();
  ventana_.cartel.setCaption(QString());
  if (listaCarpetas.path() == listaArchivos.path()) return;
  if (!puedeDejarPuntos()) {
    listaCarpetas.setPath(anterior);
    return;
  }
  ventana_.dibujo.hayCambios = false;
  QDir::setCurrent(listaCarpetas.path());
  listaArchivos.setPath(listaCarpetas.path());
  ventana_.imagen.clearPicture();
  ventana_.vaciaPuntos();
  ventana_.dibujo.imagenActual = QString();

  const QString unidad = tk::volumeRoot(listaCarpetas.path());
  carpetas.recuerda(unidad, listaCarpetas.path());
  // The folder list can climb out of a mounted volume; the drive list follows.
  if (listaUnidades.driveRoot() != unidad) muestraUnidad(unidad);
}

void NavegadorDeImagenes::alCambiarUnidad() {
  if (carpetas.restaurandoUnidad) return;
  ventana_.marcaLugar.hide();
  ventana_.cartel.setCaption(QString());
  const QString carpetaAnterior = listaCarpetas.path();
  const QString unidadAnterior = tk::volumeRoot(carpetaAnterior);
  const QString unidad = listaUnidades.driveRoot();

  carpetas.recuerda(unidadAnterior, carpetaAnterior);
  QString destino = carpetas.deUnidad(unidad);
  if (!QFileInfo(destino).isDir()) destino = unidad;
  if (!tk::volumeReady(unidad) || !listaCarpetas.setPath(destino)) {
    // The picture on show keeps its points: nothing was left.
    tk::MsgBox(Texto::tr("Error tratando de acceder a la unidad"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return muestraUnidad(unidadAnterior);
  }
  if (listaCarpetas.path() == carpetaAnterior && tk::volumeRoot(destino) != unidadAnterior) {
    // The user kept the unsaved points: both lists stay where they were.
    return muestraUnidad(unidadAnterior);
  }
  listaArchivos.setPath(listaCarpetas.path());
  QDir::setCurrent(listaCarpetas.path());
  ventana_.vaciaPuntos();
}

}  // namespace brisoll
