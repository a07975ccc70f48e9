// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/services.h"

#include <QDir>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::alPulsarAceptarBienvenida() {
  bienvenida.abierta = 0;
  bienvenida.hide();
}

void VentanaPrincipal::alDesactivarBienvenida() {
  if (bienvenida.abierta == 1 && bienvenida.visible()) bienvenida.activate();
}

void VentanaPrincipal::alPulsarInformacion() {
  // Each step that fails is reported and the next one still runs.
  const auto falta = [] {
    tk::MsgBox(Texto::tr("No se encuentra el archivo de inicio"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  };
  const QString sep = QDir::separator();
  if (!navegador.listaArchivos.setPath(navegador.listaArchivos.path() + sep + QStringLiteral("Demo"))) falta();
  if (!navegador.listaCarpetas.setPath(navegador.listaArchivos.path())) falta();
  if (!QDir::setCurrent(navegador.listaArchivos.path())) falta();
  cargaImagen(navegador.listaArchivos.path() + sep + QStringLiteral("Inicio.gif"));
  bienvenida.abierta = 0;
  bienvenida.hide();
}

}  // namespace brisoll
