// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_clase.h"

#include "brisoll/texto.h"
#include "hojas/page.h"
#include "toolkit/services.h"

namespace brisoll {

VentanaClase::VentanaClase() : tk::Form(QStringLiteral("VentanaClase")) {
  setCaption(Texto::tr("La clase"));
  setBorder(FixedDialog);
  setClientSize(7830, 6540);
  rotuloAlumnos.setGeometry(120, 120, 7590, 255);
  rotuloAlumnos.setCaption(Texto::tr("Alumnos: porcentaje y tiempo de cada test"));
  listaAlumnos.setGeometry(120, 420, 7590, 2700);
  rotuloPuntos.setGeometry(120, 3240, 7590, 255);
  rotuloPuntos.setCaption(Texto::tr("Puntos: cuántos alumnos los fallan, los peores primero"));
  listaPuntosFallados.setGeometry(120, 3540, 7590, 2340);
  botonImprimir.setGeometry(4560, 6030, 1500, 375);
  botonImprimir.setCaption(Texto::tr("Imprimir"));
  botonImprimir.setToolTip(Texto::tr("Imprime o guarda en PDF el resumen de la clase."));
  botonCerrar.setGeometry(6210, 6030, 1500, 375);
  botonCerrar.setCaption(Texto::tr("Cerrar"));
  setTabOrder({&listaAlumnos, &listaPuntosFallados, &botonImprimir, &botonCerrar});
  botonImprimir.onClick = [this] { imprime(); };
  botonCerrar.onClick = [this] { hide(); };
}

void VentanaClase::muestra(const QString& leccion, const paginaweb::ResumenDeClase& resumen) {
  leccion_ = leccion;
  resumen_ = resumen;
  setCaption(Texto::tr("La clase: %1").arg(leccion));
  listaAlumnos.setItems(paginaweb::lineasDeAlumnos(resumen));
  listaPuntosFallados.setItems(paginaweb::lineasDePuntos(resumen));
  if (!visible()) centre();
  show();
  activate();
}

void VentanaClase::imprime() {
  tk::services().print(Texto::tr("Clase de %1").arg(leccion_), [this](QPagedPaintDevice& dispositivo) {
    hojas::Pagina pagina(dispositivo);
    const QFont letra = hojas::Pagina::letra(10);
    const QFont titulo = hojas::Pagina::letra(11, true);
    double y = pagina.encabezado(Texto::tr("La clase: %1").arg(leccion_), QString());
    const QRectF util = pagina.util();
    const double fin = util.bottom() - hojas::AlturaPie;
    const auto escribe = [&](const QString& texto, const QFont& fuente) {
      const double alto = pagina.altoDeTexto(util.width(), texto, fuente);
      if (y + alto > fin) {
        pagina.nueva();
        y = pagina.encabezado(Texto::tr("La clase: %1").arg(leccion_), QString());
      }
      y += pagina.texto(QRectF(util.left(), y, util.width(), alto), texto, fuente) + 1;
    };
    escribe(rotuloAlumnos.caption(), titulo);
    for (const QString& linea : paginaweb::lineasDeAlumnos(resumen_)) escribe(linea, letra);
    y += 4;
    escribe(rotuloPuntos.caption(), titulo);
    for (const QString& linea : paginaweb::lineasDePuntos(resumen_)) escribe(linea, letra);
    pagina.pie();
  });
}

}  // namespace brisoll
