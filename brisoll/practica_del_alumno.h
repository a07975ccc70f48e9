// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aprendizaje/linea_de_repaso.h"
#include "historial/history.h"
#include "toolkit/controls.h"
#include "toolkit/shortcut.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace brisoll {

class VentanaPrincipal;

// The pupil's side of the tests: who practises, what is due today over every
// picture and glossary, the progress (F2), "Repaso", a test of some points only,
// and the points missed, named beside their ball and drawn on the picture.
class PracticaDelAlumno {
 public:
  explicit PracticaDelAlumno(VentanaPrincipal& ventana);

  // The name of the point a wrong answer missed, beside its red ball.
  tk::Label rotuloFallado;
  tk::Shortcut teclaProgreso;
  // Under the viewport left of the zoom buttons; a save's word takes its place for
  // a few seconds.
  aprendizaje::LineaDeRepaso lineaRepaso;
  // Who practises, in the strip under the zoom controls.
  tk::Label rotuloAlumno;
  tk::ComboBox cajaAlumno;

  // Its handlers, and those of "Repaso", "No lo sé" and the welcome's due line, once
  // the window's controls all exist.
  void conecta();
  // The due line and the pupil's choice under the zoom controls, wherever they are.
  void coloca();
  // What is due, counted again: the due lines and "Repaso".
  void actualizaLineasRepaso();
  // "Repaso" in editing: what is due or new today on this picture, most overdue first.
  void alPulsarRepaso();
  // A test of some of the points only, under the same rules.
  void preguntaSolo(const QStringList& nombres, bool enOrden = false);
  void senalaFallo(int punto);
  void colocaRotuloFallado();
  // The picture of the last test with its misses drawn on it; null when another
  // picture is open now.
  QImage pintaFallos() const;

 private:
  // Enables "Repaso" when this picture has something due or new for today.
  void actualizaBotonRepaso();
  // A file named in a due line: a picture here, a glossary in the companion.
  void abreParaRepasar(historial::Programa programa, const QString& ruta);

  VentanaPrincipal& ventana_;
};

}  // namespace brisoll
