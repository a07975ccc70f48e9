// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in one .zip file, to hand to another computer: the picture, its points
// and texts, and every file its links open.

#include "brisoll/plataformas_en_ventana.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "intercambio/lesson_package.h"
#include "toolkit/services.h"

#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

// The filter pairs a description and a pattern, separated and ended by '|'.
QString FiltroLecciones() { return Texto::tr("Lecciones (*.zip)|*.zip|"); }
QString FiltroLeccionesYPreguntas() { return Texto::tr("Lecciones y preguntas de Moodle (*.zip;*.xml)|*.zip;*.xml|"); }

void avisa(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation); }

}  // namespace

void VentanaPrincipal::conectaLecciones() {
  leccion.exportarLeccion.onClick = [this] { alPulsarExportarLeccion(); };
  leccion.abrirLeccion.onClick = [this] { alPulsarAbrirLeccion(); };
  conectaPlataformas(*this);
}

void VentanaPrincipal::alPulsarExportarLeccion() {
  // Exporting is blocked during a test and needs a picture on show.
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisa(Texto::tr("Abre primero la imagen de la lección."));
    return;
  }
  // The content is gathered before the dialog. Its fuera list names the links left out of the
  // package.
  const intercambio::ContenidoDeLeccion contenido = intercambio::contenidoDeLeccion(dibujo);
  const QString carpeta = QFileInfo(dibujo.imagenActual).absolutePath();
  auto nombre = tk::services().saveFileDialog({FiltroLecciones(), carpeta, Texto::tr("Exportar Lección")});
  if (!nombre) return;
  // A suffix is added only when there is none: "clase" becomes "clase.zip", while "clase.bak"
  // stays as it is.
  if (QFileInfo(*nombre).suffix().isEmpty()) *nombre += QStringLiteral(".zip");
  const QString error = intercambio::escribeLeccion(*nombre, contenido.archivos);
  if (!error.isEmpty()) {
    avisa(error);
    return;
  }
  // The confirmation comes only after a successful write. The warning about missing links follows
  // it, so the user sees both.
  edicion.confirmaGrabado(Texto::tr("Lección grabada en «%1»"), *nombre);
  if (!contenido.fuera.isEmpty())
    avisa(Texto::tr("La lección se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                    "o no existen:\n%1")
              .arg(contenido.fuera.join(QLatin1Char('\n'))));
}

void VentanaPrincipal::alPulsarAbrirLeccion() {
  if (examen.enCurso()) return;
  const auto nombre = tk::services().openFileDialog(
      {FiltroLeccionesYPreguntas(), QFileInfo(dibujo.imagenActual).absolutePath(), Texto::tr("Abrir Lección")});
  if (nombre) abreLeccion(*nombre);
}

void VentanaPrincipal::abreLeccion(const QString& zip) {
  // A name ending in .xml, in any case, goes to the Moodle question path. Anything else is
  // unpacked as a lesson zip.
  if (zip.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
    abrePreguntaMoodle(*this, zip);
    return;
  }
  const intercambio::LeccionDesempaquetada desempaquetada = intercambio::desempaquetaLeccion(zip);
  if (!desempaquetada.error.isEmpty()) {
    avisa(desempaquetada.error);
    return;
  }
  // The picture is looked for among the unpacked files. When there is none, the files stay
  // unpacked in the reported folder.
  const QString grafico = intercambio::imagenDeLeccion(desempaquetada);
  if (grafico.isEmpty()) {
    avisa(
        Texto::tr("La lección se ha desempaquetado en %1, pero no tiene ninguna imagen.").arg(desempaquetada.carpeta));
    return;
  }
  // The lesson opens through the file browser, just like a picture picked by hand.
  navegador.abreImagen(grafico);
}

}  // namespace brisoll
