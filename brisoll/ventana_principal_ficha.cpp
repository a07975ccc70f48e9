// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet of the picture on show, printed or saved as PDF: the numbered points
// to name on paper, and the answer key.

#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "hojas/picture_sheet.h"
#include "toolkit/services.h"
#include "toolkit/shortcuts.h"

#include <QFileInfo>
#include <QImageReader>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::conectaCompartir() {
  // Below "TEST", in the editing column: the menu goes away with it, in a test too,
  // where the key would give the answers away.
  leccion.coloca(45, 8175, 2070, 390);
  // In the column's free row under the ways of asking.
  botonClase.setGeometry(45, 9690, 2070, 390);
  leccion.imprimirFicha.onClick = [this] { alPulsarImprimirFicha(); };
  tk::addShortcut(*this, QStringLiteral("Ctrl+P"), [this] { alPulsarImprimirFicha(); });
  conectaLecciones();
  conectaPaginaWeb();
}

void VentanaPrincipal::alPulsarImprimirFicha() {
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    tk::MsgBox(Texto::tr("Abre primero una imagen con puntos."));
    return;
  }
  hojas::HojaDeImagen hoja;
  hoja.titulo = QFileInfo(dibujo.imagenActual).completeBaseName();
  hoja.puntos = hojas::puntosDeHoja(dibujo);
  if (hoja.puntos.isEmpty()) {
    tk::MsgBox(Texto::tr("Esta imagen no tiene puntos que preguntar."));
    return;
  }
  QImageReader lector(dibujo.imagenActual);
  lector.setAutoTransform(false);
  hoja.imagen = lector.read();
  if (hoja.imagen.isNull()) {
    tk::MsgBox(Texto::tr("No se ha podido leer la imagen: %1").arg(lector.errorString()), tk::Buttons::Ok,
               tk::Icon::Exclamation);
    return;
  }
  tk::services().print(Texto::tr("Ficha de %1").arg(hoja.titulo),
                       [&hoja](QPagedPaintDevice& pagina) { hojas::dibujaHojaDeImagen(pagina, hoja); });
}

}  // namespace brisoll
