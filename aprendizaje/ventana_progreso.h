#pragma once

// The progress on one picture or glossary: each past run's percentage and time
// over the dates, and the points or terms missed most often.

#include "historial/history.h"
#include "toolkit/chart.h"
#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"

namespace aprendizaje {

// The first entry of the pupils: their runs all together.
inline QString TodosLosAlumnos() { return QStringLiteral("Todos los alumnos"); }

// One step per run in the order they were taken, labelled with its date and its
// number of questions; runs that asked only some are marked apart.
QList<tk::Chart::Point> pasosDeProgreso(const QList<historial::Ejecucion>& ejecuciones);

class VentanaProgreso : public tk::Form {
 public:
  VentanaProgreso();

  tk::Label titulo{*this, QStringLiteral("titulo")};
  tk::Chart grafica{*this, QStringLiteral("grafica")};
  tk::Label rotuloFallados{*this, QStringLiteral("rotuloFallados")};
  tk::ListBox listaFallados{*this, QStringLiteral("listaFallados")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};
  tk::Label rotuloAlumno{*this, QStringLiteral("rotuloAlumno")};
  tk::ComboBox eleccionAlumno{*this, QStringLiteral("eleccionAlumno")};
  tk::Shortcut teclaCerrar{*this, QStringLiteral("Escape")};

  void muestra(const QString& ruta, const QList<historial::Ejecucion>& ejecuciones,
               const QList<historial::Balance>& balances);
  // The pupils whose progress can be shown, with the one on show; the empty name
  // is everyone together.
  void muestraAlumnos(const QStringList& alumnos, const QString& elegido);
  const QString& ruta() const { return ruta_; }

  // Another pupil chosen, or everyone (the empty name).
  std::function<void(const QString& alumno)> onElegirAlumno;

 private:
  void alElegirAlumno();
  QString ruta_;
  QStringList alumnos_;
  bool rellenando_ = false;
};

}  // namespace aprendizaje
