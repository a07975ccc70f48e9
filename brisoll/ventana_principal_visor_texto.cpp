// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/windows1252.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

// Reads the file line by line; if reading fails, it shows an error box and leaves the viewer as it
// was. Otherwise each line is added, ending in CR LF, after whatever the viewer's box already
// holds. The viewer is then shown with the file's path as its caption.
void VentanaPrincipal::muestraArchivoTexto(const QString& archivoTexto) {
  QStringList lineas;
  if (!LeeArchivoDeTexto(archivoTexto, lineas)) {
    tk::MsgBox(Texto::tr("Error tratando de mostrar el archivo de texto"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  QString texto = visorTexto.cajaTexto.text();
  for (const QString& linea : lineas) texto += linea + QStringLiteral("\r\n");
  visorTexto.cajaTexto.setText(texto);
  visorTexto.muestra();
  visorTexto.setCaption(archivoTexto);
}

}  // namespace brisoll
