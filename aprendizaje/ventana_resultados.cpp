// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/ventana_resultados.h"

#include "historial/schedule.h"
#include "toolkit/services.h"
#include "translations/cuenta.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace aprendizaje {

VentanaResultados::VentanaResultados() : tk::Form(QStringLiteral("VentanaResultados")) {
  setCaption(Texto::tr("Resultados"));
  setBorder(FixedDialog);
  resumen.setGeometry(120, 120, 6390, 285);
  resumen.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  listaRespuestas.setGeometry(120, 480, 6390, 3960);
  botonRepetirFallos.setCaption(Texto::tr("Repetir fallos"));
  botonRepetirFallos.setToolTip(Texto::tr("Un test de los puntos fallados, cada uno una vez."));
  botonRepaso.setCaption(Texto::tr("Repaso"));
  botonRepaso.setToolTip(Texto::tr("Un test de lo que toca repasar hoy, lo más atrasado primero, y luego algo nuevo."));
  botonProgreso.setCaption(Texto::tr("Progreso"));
  botonCerrar.setCaption(Texto::tr("Cerrar"));
  botonVerEnImagen.setCaption(Texto::tr("Ver en la imagen"));
  botonVerEnImagen.setToolTip(Texto::tr("La imagen con cada punto fallado en rojo y lo que se pulsó en su lugar."));
  colocaBotones();
  setTabOrder({&listaRespuestas, &botonRepetirFallos, &botonRepaso, &botonVerEnImagen, &botonProgreso, &botonCerrar});
  botonVerEnImagen.onClick = [this] { verEnImagen(); };

  botonRepetirFallos.onClick = [this] {
    hide();
    if (onRepetirFallos) onRepetirFallos();
  };
  botonRepaso.onClick = [this] {
    hide();
    if (onRepaso) onRepaso();
  };
  botonProgreso.onClick = [this] {
    if (onProgreso) onProgreso();
  };
  botonCerrar.onClick = [this] { hide(); };
  teclaProgreso.onActivated = [this] { botonProgreso.click(); };
  teclaCerrar.onActivated = [this] { botonCerrar.click(); };
}

// Four buttons share the row as they always have; "Ver en la imagen" takes a fifth
// place, in a window as much wider, only for a program with a picture.
void VentanaResultados::colocaBotones() {
  const bool conImagen = static_cast<bool>(onPintaFallos);
  // Still in the right half of a 1024-pixel screen, clear of the test's panel.
  const double ancho = conImagen ? 7500 : 6630;
  const double boton = conImagen ? 1380 : 1500;
  setClientSize(ancho, 5160);
  resumen.setWidth(ancho - 240);
  listaRespuestas.setWidth(ancho - 240);
  const double paso = (ancho - 240 - boton) / (conImagen ? 4 : 3);
  double left = 120;
  for (tk::Button* b : {&botonRepetirFallos, &botonRepaso, &botonVerEnImagen, &botonProgreso, &botonCerrar}) {
    if (b == &botonVerEnImagen && !conImagen) {
      // Its size kept for when a program with a picture shows it.
      b->setGeometry(left, 4620, 1380, 375);
      b->hide();
      continue;
    }
    b->setGeometry(left, 4620, boton, 375);
    b->show();
    left += paso;
  }
}

void VentanaResultados::verEnImagen() {
  if (!onPintaFallos) return;
  const QImage dibujo = onPintaFallos();
  if (dibujo.isNull()) {
    tk::MsgBox(Texto::tr("La imagen de este test ya no está abierta."), tk::Buttons::Ok, tk::Icon::None,
               Texto::tr("Ver en la imagen"));
    return;
  }
  QStringList lineas{resumen.caption()};
  for (int i = 0; i < listaRespuestas.listCount(); ++i) lineas.append(listaRespuestas.list(i));
  fallosEnImagen.muestra(dibujo, titulo_, lineas);
}

QString cuenta(int n, const char* singular, const char* plural) {
  return translations::cuenta("aprendizaje", n, singular, plural);
}

QString nombreVisibleDeModo(const QString& guardado) {
  static const char* const Modos[] = {QT_TRANSLATE_NOOP("aprendizaje", "Con marcas"),
                                      QT_TRANSLATE_NOOP("aprendizaje", "Mapa mudo"),
                                      QT_TRANSLATE_NOOP("aprendizaje", "Escribir nombre")};
  for (const char* modo : Modos)
    if (guardado == QString::fromUtf8(modo)) return Texto::tr(modo);
  return guardado;
}

QString enSuDireccion(const QString& texto) {
  for (const QChar c : texto) {
    const QChar::Direction direccion = c.direction();
    if (direccion == QChar::DirR || direccion == QChar::DirAL) return QChar(0x2068) + texto + QChar(0x2069);
  }
  return texto;
}

QString lineaDeRespuesta(int numero, const historial::Respuesta& respuesta, int segundosAntes) {
  // A blank-map click tells how far it fell from the point asked, in pixels of the
  // picture, and how far it could have fallen.
  const bool enMapa = respuesta.distancia >= 0;
  QString lejos;
  if (enMapa) {
    lejos = Texto::tr(", a %1 px").arg(std::lround(respuesta.distancia));
    if (respuesta.tolerancia >= 0) lejos += Texto::tr(" (tolerancia %1 px)").arg(std::lround(respuesta.tolerancia));
  }
  const QString tiempo = Texto::tr(" (%1 s)").arg(respuesta.segundo - segundosAntes);
  const QString pregunta = enSuDireccion(respuesta.pregunta);
  if (respuesta.acierto) return Texto::tr("%1. %2: acierto").arg(numero).arg(pregunta) + lejos + tiempo;
  if (respuesta.noLoSabia) return Texto::tr("%1. %2: no lo sabía").arg(numero).arg(pregunta) + tiempo;
  if (enMapa) {
    // The nearest point is named only when it is another one: the click was nearer it.
    if (respuesta.respuesta.isEmpty() || respuesta.respuesta == respuesta.pregunta)
      return Texto::tr("%1. %2: fallo").arg(numero).arg(pregunta) + lejos + tiempo;
    return Texto::tr("%1. %2: fallo, más cerca de %3").arg(numero).arg(pregunta, enSuDireccion(respuesta.respuesta)) +
           lejos + tiempo;
  }
  const QString dada = respuesta.respuesta.isEmpty() ? Texto::tr("(nada)") : enSuDireccion(respuesta.respuesta);
  return Texto::tr("%1. %2: fallo, %3").arg(numero).arg(pregunta, dada) + lejos + tiempo;
}

void VentanaResultados::muestra(const historial::Ejecucion& e) {
  setCaption(Texto::tr("Resultados: %1 de %2 aciertos").arg(e.aciertos).arg(e.preguntas));
  resumen.setCaption(Texto::tr("%1 de %2 (%3 %) en %4")
                         .arg(cuenta(e.aciertos, QT_TRANSLATE_N_NOOP("aprendizaje", "%n acierto"),
                                     QT_TRANSLATE_N_NOOP("aprendizaje", "%n aciertos")))
                         .arg(e.preguntas)
                         .arg(e.porcentaje)
                         .arg(cuenta(e.segundos, QT_TRANSLATE_N_NOOP("aprendizaje", "%n segundo"),
                                     QT_TRANSLATE_N_NOOP("aprendizaje", "%n segundos"))) +
                     // The test with markers is the one every run was before the others came.
                     (e.modo.isEmpty() || e.modo == historial::ModoConMarcas
                          ? QString()
                          : QStringLiteral(" · ") + nombreVisibleDeModo(e.modo)));
  // Whose run it is, where a pupil said who practised.
  if (!e.alumno.isEmpty()) resumen.setCaption(Texto::tr("%1: %2").arg(e.alumno, resumen.caption()));
  listaRespuestas.clear();
  fallos_.clear();
  titulo_ = QFileInfo(e.ruta).completeBaseName();
  colocaBotones();
  int antes = 0;
  for (int i = 0; i < e.respuestas.size(); ++i) {
    const historial::Respuesta& r = e.respuestas[i];
    listaRespuestas.addItem(lineaDeRespuesta(i + 1, r, antes));
    antes = r.segundo;
    if (!r.acierto && !fallos_.contains(r.pregunta)) fallos_.append(r.pregunta);
  }
  botonRepetirFallos.setEnabled(!fallos_.isEmpty());
  botonVerEnImagen.setEnabled(!fallos_.isEmpty());
  // At the right of the screen: the test's panel and buttons stay in view at the
  // left of the main window.
  if (!visible()) {
    centre();
    move(std::max(0.0, tk::services().screenSizeTwips().width() - width() - 150), top());
  }
  show();
  activate();
}

}  // namespace aprendizaje
