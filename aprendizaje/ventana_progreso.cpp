// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/ventana_progreso.h"

#include "aprendizaje/ajustes_repaso.h"
#include "aprendizaje/ventana_resultados.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace aprendizaje {

// Each run gives one point, in the order the list gives them.
QList<tk::Chart::Point> pasosDeProgreso(const QList<historial::Ejecucion>& ejecuciones) {
  QList<tk::Chart::Point> pasos;
  pasos.reserve(ejecuciones.size());
  for (const historial::Ejecucion& e : ejecuciones) {
    //: The date of a test under the progress chart, as QDateTime::toString reads it.
    const QString fecha = e.fecha.toString(Texto::tr("dd/MM/yy HH:mm"));
    // The label has two lines: the date, then the number of questions.
    const QString etiqueta =
        QStringLiteral("%1\n%2").arg(fecha, cuenta(e.preguntas, QT_TRANSLATE_N_NOOP("aprendizaje", "%n pregunta"),
                                                   QT_TRANSLATE_N_NOOP("aprendizaje", "%n preguntas")));
    // The test with markers keeps the two lines it always had; each other way of
    // asking is a line of its own, as its scores are not comparable.
    const QString serie = e.modo.isEmpty() || e.modo == historial::ModoConMarcas
                              ? QString()
                              : Texto::tr("Porcentaje de aciertos (%1)").arg(nombreVisibleDeModo(e.modo));
    // A wrong clock can store any seconds at all; the axis stays at what a test can last.
    const double segundos = std::clamp(static_cast<double>(e.segundos), 0.0, SegundosMaximosEnGrafica);
    // The flag is set for each run whose tanda is not Completa; the chart's fourth title describes
    // this mark. The empty series name puts the run on the default line.
    pasos.append({etiqueta, static_cast<double>(e.porcentaje), segundos, e.tanda != historial::Tanda::Completa, serie});
  }
  return pasos;
}

// Each recuerdo gives one line, in the order it is given; the order is not changed here.
QStringList lineasDeRecuerdo(const QList<historial::Recuerdo>& recuerdos) {
  QStringList lineas;
  lineas.reserve(recuerdos.size());
  for (const historial::Recuerdo& r : recuerdos) {
    const historial::Elemento& e = r.elemento;
    const QString nombre = e.modo.isEmpty() || e.modo == historial::ModoConMarcas
                               ? enSuDireccion(e.pregunta)
                               : QStringLiteral("%1 (%2)").arg(enSuDireccion(e.pregunta), nombreVisibleDeModo(e.modo));
    lineas.append(Texto::tr("%1: %2 %").arg(nombre, porcentajeDeRecuerdo(r.probabilidad)));
  }
  return lineas;
}

namespace {

QString conDecimales(double x, int decimales) {
  //: The decimal separator of the figures in the progress window.
  return QString::number(x, 'f', decimales).replace(QLatin1Char('.'), Texto::tr(","));
}

}  // namespace

QString porcentajeDeRecuerdo(double probabilidad) {
  const double porcentaje = std::clamp(probabilidad, 0.0, 1.0) * 100.0;
  // Whole percent unless rounding would show 100 for a chance below 1. For example, 0.994 reads
  // "99", and 1.0 or more reads "100". Negative values are clamped and read "0".
  if (qRound(porcentaje) < 100 || probabilidad >= 1.0) return QString::number(qRound(porcentaje));
  // For example, 0.998 gives 99.8 and reads "99,8"; 0.9996 gives floor(999.6)/10 = 99.9. The min
  // keeps "99,9" when the product comes to exactly 100 in floating point.
  return conDecimales(std::min(std::floor(porcentaje * 10.0) / 10.0, 99.9), 1);
}

QString textoDePesos(const std::optional<historial::PesosGuardados>& pesos) {
  // No stored weights, or stored ones that are not the pupil's own, read as the starting weights.
  if (!pesos || !pesos->propios()) return Texto::tr("Pesos de partida");
  // For example, 80 cases with losses 0.4123 and 0.5 read "desde 80 repasos: pérdida 0,41 en vez
  // de 0,50".
  return Texto::tr("Pesos propios desde %1 repasos: pérdida %2 en vez de %3")
      .arg(pesos->casos)
      .arg(conDecimales(pesos->perdida, 2), conDecimales(pesos->perdidaDePartida, 2));
}

// There is one label per day, so 12 days gives "hoy", four blanks, "5", four blanks, "10", and one
// blank; zero or fewer days gives an empty list.
QStringList etiquetasDePrevision(int dias) {
  QStringList etiquetas;
  for (int i = 0; i < dias; ++i)
    etiquetas.append(i == 0 ? Texto::tr("hoy") : i % 5 == 0 ? QString::number(i) : QString());
  return etiquetas;
}

// The layout is fixed, in twips: the runs, chart and most-missed list on the left, and the
// schedule, recall and settings in a column from 10620.
VentanaProgreso::VentanaProgreso() : tk::Form(QStringLiteral("VentanaProgreso")) {
  setCaption(Texto::tr("Progreso"));
  setBorder(FixedDialog);
  setClientSize(15000, 8130);
  titulo.setGeometry(120, 120, 10260, 285);
  titulo.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  grafica.setGeometry(120, 480, 10260, 4800);
  grafica.setTitles({Texto::tr("Fecha del test"), Texto::tr("Porcentaje de aciertos"), Texto::tr("Segundos"),
                     Texto::tr("Solo algunas preguntas (Repetir fallos, Repaso)")});
  grafica.setLeftRange(0, 100);
  rotuloFallados.setGeometry(120, 5400, 10260, 255);
  rotuloFallados.setCaption(Texto::tr("Los más fallados:"));
  listaFallados.setGeometry(120, 5700, 10260, 1800);
  botonCerrar.setGeometry(8880, 7620, 1500, 375);
  botonCerrar.setCaption(Texto::tr("Cerrar"));
  botonCerrar.onClick = [this] { hide(); };
  // Escape goes through the button's click, so both run the same handler.
  teclaCerrar.onActivated = [this] { botonCerrar.click(); };

  rotuloPrevision.setGeometry(10620, 120, 4260, 285);
  rotuloPrevision.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  rotuloPrevision.setCaption(Texto::tr("Para repasar, día a día"));
  graficaPrevision.setGeometry(10620, 480, 4260, 2280);
  graficaPrevision.setToolTip(Texto::tr("Cuántos puntos o términos toca repasar hoy y en los próximos 30 días"));
  rotuloRecuerdo.setGeometry(10620, 2880, 4260, 255);
  rotuloRecuerdo.setCaption(Texto::tr("Probabilidad de recordar hoy:"));
  listaRecuerdo.setGeometry(10620, 3180, 4260, 2640);
  rotuloPesos.setGeometry(10620, 5880, 4260, 480);
  rotuloPesos.setCaption(Texto::tr("Pesos de partida"));
  rotuloPesos.setToolTip(
      Texto::tr("Los pesos del modelo de memoria se ajustan a las respuestas de cada alumno desde 64 repasos en días "
                "distintos, y solo se usan si predicen mejor sus aciertos y fallos"));
  rotuloRetencion.setGeometry(10620, 6480, 2400, 255);
  rotuloRetencion.setCaption(Texto::tr("Retención deseada:"));
  cajaRetencion.setGeometry(13080, 6420, 1800, 315);
  // The box counts whole percent, while the stored limits are fractions; alCambiarAjuste divides
  // by 100 again.
  cajaRetencion.setRange(qRound(historial::RetencionMinima * 100), qRound(historial::RetencionMaxima * 100));
  cajaRetencion.setSuffix(Texto::tr(" %"));
  cajaRetencion.setToolTip(
      Texto::tr("Con qué probabilidad quieres recordar lo aprendido al repasarlo: más alta, más repasos"));
  rotuloNuevos.setGeometry(10620, 6900, 2400, 255);
  rotuloNuevos.setCaption(Texto::tr("Nuevos por día:"));
  cajaNuevos.setGeometry(13080, 6840, 1800, 315);
  cajaNuevos.setRange(0, NuevosPorDiaMaximo);
  cajaNuevos.setToolTip(Texto::tr("Cuántos puntos o términos nunca preguntados añade un Repaso cada día"));
  listaFallados.setNamedBy(rotuloFallados);
  listaRecuerdo.setNamedBy(rotuloRecuerdo);
  cajaRetencion.setNamedBy(rotuloRetencion);
  cajaNuevos.setNamedBy(rotuloNuevos);
  // Both boxes share this handler. It saves before notifying, so the listener finds the new values
  // already kept. It does nothing while muestraRepaso fills the boxes.
  const auto alCambiarAjuste = [this] {
    if (mostrandoAjustes_) return;
    // A box reading 90 is stored as 0.9.
    guardaOpcionesDeRepaso(cajaRetencion.value() / 100.0, cajaNuevos.value());
    if (onCambiarAjustes) onCambiarAjustes();
  };
  cajaRetencion.onChange = alCambiarAjuste;
  cajaNuevos.onChange = alCambiarAjuste;

  // Beside "Cerrar", in the row it has to itself.
  rotuloAlumno.setGeometry(120, 7680, 900, 255);
  rotuloAlumno.setCaption(Texto::tr("Alumno:"));
  eleccionAlumno.setGeometry(1050, 7620, 3300, 345);
  eleccionAlumno.setEditable(false);
  eleccionAlumno.setToolTip(Texto::tr("El progreso de un alumno, o el de todos juntos"));
  eleccionAlumno.setNamedBy(rotuloAlumno);
  eleccionAlumno.onChange = [this] { alElegirAlumno(); };
}

void VentanaProgreso::muestraRepaso(const QList<int>& prevision, const QList<historial::Recuerdo>& recuerdos,
                                    const historial::OpcionesRepaso& opciones) {
  graficaPrevision.setBars(prevision, etiquetasDePrevision(static_cast<int>(prevision.size())));
  int total = 0;
  // The total includes today's count; value(0) gives 0 when the forecast is empty.
  for (int n : prevision) total += n;
  rotuloPrevision.setCaption(Texto::tr("Para repasar: %1 hoy, %2 en 30 días").arg(prevision.value(0)).arg(total));
  listaRecuerdo.setItems(lineasDeRecuerdo(recuerdos));
  if (recuerdos.isEmpty()) listaRecuerdo.addItem(Texto::tr("Nada preguntado todavía."));
  // The flag is raised only around the two setValue calls, which would otherwise save and notify
  // as if the user had changed them.
  mostrandoAjustes_ = true;
  cajaRetencion.setValue(qRound(opciones.retencion * 100));
  cajaNuevos.setValue(opciones.nuevosPorDia);
  mostrandoAjustes_ = false;
}

void VentanaProgreso::muestraPesos(const std::optional<historial::PesosGuardados>& pesos) {
  rotuloPesos.setCaption(textoDePesos(pesos));
}

void VentanaProgreso::muestraAlumnos(const QStringList& alumnos, const QString& elegido) {
  alumnos_ = alumnos;
  // A chosen pupil missing from the list is appended, so it can still be selected; the empty name
  // means everyone.
  if (!elegido.isEmpty() && !alumnos_.contains(elegido)) alumnos_.append(elegido);
  // While the list is refilled, the combo's change events are ignored by alElegirAlumno.
  rellenando_ = true;
  eleccionAlumno.setItems(QStringList{TodosLosAlumnos()} + alumnos_);
  // Index 0 is everyone, and pupil i of alumnos_ is at i + 1.
  eleccionAlumno.setIndex(elegido.isEmpty() ? 0 : static_cast<int>(alumnos_.indexOf(elegido)) + 1);
  rellenando_ = false;
}

void VentanaProgreso::alElegirAlumno() {
  if (rellenando_) return;
  const int indice = eleccionAlumno.index();
  // A negative index means nothing is selected, so no one is told.
  if (indice < 0 || !onElegirAlumno) return;
  // Index 0 maps to the empty name; value returns an empty string for an index out of range, which
  // is also read as everyone.
  onElegirAlumno(indice == 0 ? QString() : alumnos_.value(indice - 1));
}

void VentanaProgreso::muestra(const QString& ruta, const QList<historial::Ejecucion>& ejecuciones,
                              const QList<historial::Balance>& balances) {
  ruta_ = ruta;
  const QString nombre = ruta.isEmpty() ? Texto::tr("(sin grabar)") : QFileInfo(ruta).fileName();
  setCaption(Texto::tr("Progreso: %1").arg(nombre));
  titulo.setCaption(ejecuciones.isEmpty()
                        ? Texto::tr("Aún no hay tests de %1").arg(nombre)
                        : QStringLiteral("%1: %2").arg(nombre, cuenta(static_cast<int>(ejecuciones.size()),
                                                                      QT_TRANSLATE_N_NOOP("aprendizaje", "%n test"),
                                                                      QT_TRANSLATE_N_NOOP("aprendizaje", "%n tests"))));
  grafica.setPoints(pasosDeProgreso(ejecuciones));

  listaFallados.clear();
  for (const historial::Balance& b : balances) {
    // Listing stops at the first balance with no misses, so balances must come with the missed
    // ones first.
    if (b.fallos == 0) break;
    listaFallados.addItem(
        Texto::tr("%1: %2 de %3")
            .arg(enSuDireccion(b.pregunta), cuenta(b.fallos, QT_TRANSLATE_N_NOOP("aprendizaje", "%n fallo"),
                                                   QT_TRANSLATE_N_NOOP("aprendizaje", "%n fallos")))
            .arg(b.veces) +
        // "No lo sé" is a miss, told apart from a wrong answer.
        (b.noLoSabia == 0
             ? QString()
             : Texto::tr(" (%1)").arg(cuenta(b.noLoSabia, QT_TRANSLATE_N_NOOP("aprendizaje", "%n vez no lo sabía"),
                                             QT_TRANSLATE_N_NOOP("aprendizaje", "%n veces no lo sabía")))));
  }
  // A placeholder line stands in when no balance had a miss.
  if (listaFallados.listCount() == 0) listaFallados.addItem(Texto::tr("Ningún fallo todavía."));
  // Centred only when first shown, so a moved window keeps its place.
  if (!visible()) centre();
  show();
  activate();
}

}  // namespace aprendizaje
