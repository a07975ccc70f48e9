#include "brisoll/shell/ventana_principal.h"
#include "toolkit/services.h"

namespace brisoll {

void VentanaPrincipal::alPulsarGrabarPuntos() {
  if (!dibujo.graba())
    tk::MsgBox(QStringLiteral("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Error"));
}

}  // namespace brisoll
