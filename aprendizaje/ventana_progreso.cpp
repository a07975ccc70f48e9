#include "aprendizaje/ventana_progreso.h"

#include "aprendizaje/ventana_resultados.h"

#include <QFileInfo>

namespace aprendizaje {

VentanaProgreso::VentanaProgreso() : tk::Form(QStringLiteral("VentanaProgreso")) {
  setCaption(QStringLiteral("Progreso"));
  setBorder(FixedDialog);
  setClientSize(10500, 8130);
  titulo.setGeometry(120, 120, 10260, 285);
  titulo.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  grafica.setGeometry(120, 480, 10260, 4800);
  grafica.setTitles(
      {QStringLiteral("Fecha del test"), QStringLiteral("Porcentaje de aciertos"), QStringLiteral("Segundos")});
  grafica.setLeftRange(0, 100);
  rotuloFallados.setGeometry(120, 5400, 10260, 255);
  rotuloFallados.setCaption(QStringLiteral("Los más fallados:"));
  listaFallados.setGeometry(120, 5700, 10260, 1800);
  botonCerrar.setGeometry(8880, 7620, 1500, 375);
  botonCerrar.setCaption(QStringLiteral("Cerrar"));
  botonCerrar.onClick = [this] { hide(); };
  teclaCerrar.onActivated = [this] { botonCerrar.click(); };
}

void VentanaProgreso::muestra(const QString& ruta, const QList<historial::Ejecucion>& ejecuciones,
                              const QList<historial::Balance>& balances) {
  const QString nombre = ruta.isEmpty() ? QStringLiteral("(sin grabar)") : QFileInfo(ruta).fileName();
  setCaption(QStringLiteral("Progreso: %1").arg(nombre));
  titulo.setCaption(ejecuciones.isEmpty() ? QStringLiteral("Aún no hay tests de %1").arg(nombre)
                                          : QStringLiteral("%1: %2").arg(
                                                nombre, cuenta(static_cast<int>(ejecuciones.size()),
                                                               QStringLiteral("test"), QStringLiteral("tests"))));
  QList<tk::Chart::Point> puntos;
  puntos.reserve(ejecuciones.size());
  for (const historial::Ejecucion& e : ejecuciones)
    puntos.append({e.fecha, static_cast<double>(e.porcentaje), static_cast<double>(e.segundos)});
  grafica.setPoints(puntos);

  listaFallados.clear();
  for (const historial::Balance& b : balances) {
    if (b.fallos == 0) break;
    listaFallados.addItem(QStringLiteral("%1: %2 de %3")
                              .arg(b.pregunta, cuenta(b.fallos, QStringLiteral("fallo"), QStringLiteral("fallos")))
                              .arg(b.veces));
  }
  if (listaFallados.listCount() == 0) listaFallados.addItem(QStringLiteral("Ningún fallo todavía."));
  if (!visible()) centre();
  show();
  activate();
}

}  // namespace aprendizaje
