// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The progress on one picture or glossary: each past run's percentage and time
// over the dates, and the points or terms missed most often.

#include "aprendizaje/texto.h"
#include "historial/fitted_weights.h"
#include "historial/history.h"
#include "historial/schedule.h"
#include "toolkit/bar_chart.h"
#include "toolkit/chart.h"
#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/number_box.h"
#include "toolkit/shortcut.h"

namespace aprendizaje {

// The first entry of the pupils: their runs all together.
inline QString TodosLosAlumnos() { return Texto::tr("Todos los alumnos"); }

// A test's time on the chart never goes beyond a day, whatever was stored.
inline constexpr double SegundosMaximosEnGrafica = 24 * 60 * 60;

// One step per run in the order they were taken, labelled with its date and its
// number of questions; runs that asked only some are marked apart.
QList<tk::Chart::Point> pasosDeProgreso(const QList<historial::Ejecucion>& ejecuciones);

// One line per item, the least likely to be recalled first: "Ebro: 45 %", with
// the way of asking named where it is not the markers.
QStringList lineasDeRecuerdo(const QList<historial::Recuerdo>& recuerdos);
// A chance of recall in whole percent; one still short of certain never reads
// "100": it keeps a decimal, rounded down.
QString porcentajeDeRecuerdo(double probabilidad);
// Which weights the schedule uses for the pupil: their own, with the mean loss
// of both on the pupil's answers, or the starting ones.
QString textoDePesos(const std::optional<historial::PesosGuardados>& pesos);
// Under the bars of the days to come: today, then every fifth day by its number.
QStringList etiquetasDePrevision(int dias);

class VentanaProgreso : public tk::Form {
 public:
  VentanaProgreso();

  tk::Label titulo{*this, QStringLiteral("titulo")};
  tk::Chart grafica{*this, QStringLiteral("grafica")};
  tk::Label rotuloFallados{*this, QStringLiteral("rotuloFallados")};
  tk::ListBox listaFallados{*this, QStringLiteral("listaFallados")};
  // The schedule of this file, in a column of its own right of the runs.
  tk::Label rotuloPrevision{*this, QStringLiteral("rotuloPrevision")};
  tk::BarChart graficaPrevision{*this, QStringLiteral("graficaPrevision")};
  tk::Label rotuloRecuerdo{*this, QStringLiteral("rotuloRecuerdo")};
  tk::ListBox listaRecuerdo{*this, QStringLiteral("listaRecuerdo")};
  tk::Label rotuloPesos{*this, QStringLiteral("rotuloPesos")};
  // How the review schedules, for every file of both programs.
  tk::Label rotuloRetencion{*this, QStringLiteral("rotuloRetencion")};
  tk::NumberBox cajaRetencion{*this, QStringLiteral("cajaRetencion")};
  tk::Label rotuloNuevos{*this, QStringLiteral("rotuloNuevos")};
  tk::NumberBox cajaNuevos{*this, QStringLiteral("cajaNuevos")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};
  tk::Label rotuloAlumno{*this, QStringLiteral("rotuloAlumno")};
  tk::ComboBox eleccionAlumno{*this, QStringLiteral("eleccionAlumno")};
  tk::Shortcut teclaCerrar{*this, QStringLiteral("Escape")};

  void muestra(const QString& ruta, const QList<historial::Ejecucion>& ejecuciones,
               const QList<historial::Balance>& balances);
  // The days to come and each item's chance now; the settings as they are kept.
  void muestraRepaso(const QList<int>& prevision, const QList<historial::Recuerdo>& recuerdos,
                     const historial::OpcionesRepaso& opciones);
  void muestraPesos(const std::optional<historial::PesosGuardados>& pesos);

  // The user changed the retention or the new items a day; they are kept already.
  std::function<void()> onCambiarAjustes;

  // The pupils whose progress can be shown, with the one on show; the empty name
  // is everyone together.
  void muestraAlumnos(const QStringList& alumnos, const QString& elegido);
  const QString& ruta() const { return ruta_; }

  // Another pupil chosen, or everyone (the empty name).
  std::function<void(const QString& alumno)> onElegirAlumno;

 private:
  void alElegirAlumno();
  // Settings shown by the program raise no change of their own.
  bool mostrandoAjustes_ = false;
  QString ruta_;
  QStringList alumnos_;
  bool rellenando_ = false;
};

}  // namespace aprendizaje
