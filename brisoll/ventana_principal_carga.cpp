// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/graficos_admisibles.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/points_file.h"
#include "toolkit/jpeg_decoder.h"
#include "toolkit/jpeg_decoding.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
void ErrorCarga() {
  tk::MsgBox(Texto::tr("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
}

// A picture over 16 megapixels takes more than a tenth of a second to decode
// whole: it is shown a part at a time, what is in view first.
constexpr qint64 PixelesMostradosPorPartes = qint64(16) << 20;
}  // namespace

bool VentanaPrincipal::cargaImagen(const QString& archivo) {
  const QString extension = archivo.right(4).toUpper();
  if (extension != QLatin1String(".JPG") && extension != QLatin1String(".GIF")) {
    dibujo.imagenActual = QString();
    return false;
  }
  // The picture is checked and its view decoded before anything changes: a
  // picture that cannot be shown leaves the old one, its points and their file
  // name as they were.
  const std::optional<tk::PictureFile> grafico = LeeGraficoAdmisible(archivo);
  if (!grafico) {
    ErrorCarga();
    return false;
  }
  const QSize enPantalla(static_cast<int>(visor.width() / 15), static_cast<int>(visor.height() / 15));
  const bool porPartes = grafico->rowByRow &&
                         qint64(grafico->size.width()) * grafico->size.height() > PixelesMostradosPorPartes &&
                         (grafico->size.width() > enPantalla.width() || grafico->size.height() > enPantalla.height());
  // The whole picture decodes on another core while the view is decoded here.
  auto resto = porPartes ? std::make_unique<tk::JpegDecoding>(grafico->bytes, grafico->size) : nullptr;
  const QImage primeraVista =
      porPartes ? tk::decodeJpegTopLeft(grafico->bytes, enPantalla) : tk::decodePicture(*grafico);
  if (primeraVista.isNull() || (resto && resto->picture().isNull())) {
    ErrorCarga();
    return false;
  }

  // A picture still decoding is given up, not waited for; a failure of the new one
  // then has no whole picture to go back to, only the points.
  const QImage anteriorEntera = imagen.decoding() ? QImage() : imagen.picture();

  // A new picture opens as it is, unless the user asked to see large ones whole.
  vista.zoom = 1;
  imagen.setScale(1);
  if (porPartes) {
    // Should the rest of the file fail, the picture and points of before come back.
    auto anterior =
        std::make_shared<const EstadoAnterior>(EstadoAnterior{anteriorEntera, dibujo, vista.clicX, vista.clicY});
    imagen.setPictureDecoding(std::move(resto), primeraVista, [this, anterior](bool entero) {
      if (!entero) vuelveAlEstadoAnterior(*anterior);
    });
  } else {
    imagen.setPicture(primeraVista);
  }
  // Kept absolute: the folder list moves the process's current folder later.
  dibujo.imagenActual = QFileInfo(archivo).absoluteFilePath();
  for (int i = 0; i < marcaLugar.index(); ++i) {
    marcadores[i].setPicture(bolaAmarilla);
    marcadores[i].hide();
  }
  zoom.encajaImagen();
  vaciaPuntos();
  const bool puntosLeidos = dibujo.leeArchivoDePuntos();
  muestraPuntos();
  zoom.ajustaAlAbrir();
  zoom.muestraZoom();
  modos.muestraTolerancia();
  // The old points are gone either way: what is on screen now is the file's.
  if (!puntosLeidos)
    ErrorCarga();
  else if (edicion.cajaNombre.visible())
    edicion.cajaNombre.setFocus();
  // Lines of the areas file left out are told once; the rest of it is in use.
  if (!dibujo.avisoDeZonas.isEmpty())
    tk::MsgBox(dibujo.avisoDeZonas, tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
  return true;
}

void VentanaPrincipal::muestraPuntos() {
  // Every ball is placed again from its target.
  edicion.lugarAlAnadir.clear();
  edicion.listaPuntos.clear();
  for (int i = 0; i < dibujo.cuantos(); ++i) {
    edicion.listaPuntos.addItem(dibujo.punto(i).nombre);
    colocaMarcador(i);
    marcadores[i].setPicture(dibujo.punto(i).esEnlace() ? bolaAzul : bolaAmarilla);
  }
  edicion.listaPuntos.setListIndex(-1);
  redibujaMarcas();
}

void VentanaPrincipal::vuelveAlEstadoAnterior(const EstadoAnterior& anterior) {
  if (examen.enCurso()) alPulsarTerminarTest();
  dibujo.recupera(anterior.puntos);
  vista.clicX = anterior.clicX;
  vista.clicY = anterior.clicY;
  vista.zoom = 1;
  imagen.setScale(1);
  zoom.muestraZoom();
  if (anterior.imagen.isNull())
    imagen.clearPicture();
  else
    imagen.setPicture(anterior.imagen);
  zoom.encajaImagen();
  muestraPuntos();
  ErrorCarga();
}

void VentanaPrincipal::vaciaPuntos() {
  dibujo.vacia();
  edicion.listaPuntos.clear();
  edicion.cajaNombre.setText(QString());
}

}  // namespace brisoll
