// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/nombre_de_punto.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/points_file.h"
#include "toolkit/services.h"

#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::alPulsarGrabarPuntos() {
  // Written as they are, such names would lose letters, and two of them could become one.
  if (const QStringList perdidos = NombresQueNoSeLeerian(dibujo.nombres());
      !dibujo.imagenActual.isEmpty() && !perdidos.isEmpty()) {
    tk::MsgBox(Texto::tr("No se han grabado los puntos: el archivo de puntos no puede guardar estos nombres tal "
                         "como están: %1.\rCámbielos (Mayús+F2 en la lista) y vuelva a grabar.")
                   .arg(ListaDeNombres(perdidos)),
               tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return;
  }
  if (!dibujo.graba()) {
    tk::MsgBox(Texto::tr("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  // With no picture nothing was written, so there is nothing to confirm.
  if (dibujo.imagenActual.isEmpty()) return;
  const QString archivo = dibujo.archivoDePuntos();
  if (dibujo.cuantos() == 0)
    confirmaGrabado(Texto::tr("Sin puntos: borrado «%1»"), archivo);
  else
    confirmaGrabado(Texto::tr("Puntos grabados en «%1»"), archivo);
}

void VentanaPrincipal::colocaAvisoGrabado() {
  const double izquierda = visor.left();
  avisoGrabado.setGeometry(izquierda, botonReducir.top(), botonReducir.left() - 90 - izquierda, botonReducir.height());
  avisoGrabado.hide();
  relojAvisoGrabado.onTimer = [this] {
    relojAvisoGrabado.setEnabled(false);
    avisoGrabado.hide();
    practica.lineaRepaso.show();
  };
}

void VentanaPrincipal::confirmaGrabado(const QString& texto, const QString& archivo) {
  // The name alone: a long folder would push it out of sight; the tooltip has it whole.
  avisoGrabado.setCaption(texto.arg(QFileInfo(archivo).fileName()));
  avisoGrabado.setToolTip(QFileInfo(archivo).absoluteFilePath());
  avisoGrabado.show();
  // Both take the one place under the viewport.
  practica.lineaRepaso.hide();
  relojAvisoGrabado.setEnabled(false);
  relojAvisoGrabado.setEnabled(true);
}

}  // namespace brisoll
