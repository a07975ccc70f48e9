// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/services.h"

#include <QDir>

namespace brisoll {

namespace {

// The demonstration's folder beside the files on show, and its first picture.
QString CarpetaDeDemostracion(const QString& carpeta) { return carpeta + QDir::separator() + QStringLiteral("Demo"); }
QString ImagenDeInicio(const QString& carpeta) { return carpeta + QDir::separator() + QStringLiteral("Inicio.gif"); }

}  // namespace

void VentanaPrincipal::alPulsarInformacion() {
  // Each step that fails is reported and the next one still runs.
  const auto falta = [] {
    tk::MsgBox(Texto::tr("No se encuentra el archivo de inicio"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  };
  if (!navegador.listaArchivos.setPath(CarpetaDeDemostracion(navegador.listaArchivos.path()))) falta();
  if (!navegador.listaCarpetas.setPath(navegador.listaArchivos.path())) falta();
  if (!QDir::setCurrent(navegador.listaArchivos.path())) falta();
  cargaImagen(ImagenDeInicio(navegador.listaArchivos.path()));
  bienvenida.alPulsarAceptar();
}

}  // namespace brisoll
