// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include <algorithm>
#include <array>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::conectaTest() {
  botonTest.onClick = [this] { alPulsarTest(); };
  botonReiniciarTest.onClick = [this] { alPulsarReiniciarTest(); };
  botonTerminarTest.onClick = [this] { alPulsarTerminarTest(); };
  reloj.onTimer = [this] { alTicReloj(); };
}

void VentanaPrincipal::alPulsarTest() {
  // Starts with the way of asking selected in the panel.
  entraEnModoTest(modos.modoElegido());
  siguientePregunta();
}

void VentanaPrincipal::alPulsarTerminarTest() {
  restauraColores();
  saleDeModoTest();
}

void VentanaPrincipal::alPulsarReiniciarTest() {
  restauraColores();
  // Restarts with the mode of the running test, not the one now selected in the panel.
  entraEnModoTest(examen.modo());
  siguientePregunta();
}

void VentanaPrincipal::entraEnModoTest(ModoTest modo) {
  // "Reiniciar Test" or a review started mid-test: the answers given count for the schedule.
  guardaTestSinTerminar();
  repaso.relojCorreccion.setEnabled(false);
  buho.saludaAlEmpezar();
  // The form is chosen before examen.comienza, so the new test asks its questions through it.
  usaFormaDePreguntar(modo);
  examen.comienza(dibujo.nombres());
  borraSenalesDelModo();
  marcaLugar.hide();
  for (tk::Control* c : panelEdicion()) c->hide();
  cartel.show();
  for (int i = 0; i < 4; ++i) cifrasTest[i].show();
  // cifrasTest[3] is the seconds counter that alTicReloj advances. Indices 1 and 2 (aciertos,
  // porcentaje) are reset below, and index 0 is set by siguientePregunta.
  cifrasTest[3].setCaption(QStringLiteral("0"));
  for (int i = 0; i <= 3; ++i) rotulosTest[i].show();
  buho.marcoBuho.show();
  botonReiniciarTest.show();
  botonTerminarTest.show();
  restauraColores();

  cifrasTest[1].setCaption(QStringLiteral("0"));
  cifrasTest[2].setCaption(QStringLiteral("0"));
  seguimiento.comienza(dibujo.imagenActual, dibujo.nombresPreguntables(), NombreDeModo(modo));
  // With the test now under way, redibujaMarcas hides the link balls.
  redibujaMarcas();
  muestraMandosDelTest();
}

void VentanaPrincipal::usaFormaDePreguntar(ModoTest modo) {
  // Replaces the form owned by the window, and the question handed to examen comes from it.
  formaEnVentana_ = FormaDe(modo).enVentana(*this);
  examen.cambiaForma(formaEnVentana_->pregunta());
}

void VentanaPrincipal::guardaTestSinTerminar() {
  // Nothing is written when there is no test, when it is finished (trasVeredicto and
  // alPulsarSiguiente already called termina), or when no answers are pending.
  if (!examen.enCurso() || examen.terminado() || !seguimiento.hayRespuestasSinGuardar()) return;
  const Puntuacion& m = examen.puntuacion;
  // Every question answered, the last correction still on show: the test is whole.
  if (examen.enCorreccion() && !examen.quedanPreguntas())
    seguimiento.termina(m.aciertos, m.porcentaje, m.segundos, false);
  else
    seguimiento.dejaSinTerminar(m.aciertos, m.porcentaje, m.segundos);
}

void VentanaPrincipal::muestraMandosDelTest() {
  // The buttons show only in a test whose panel is not hidden by "Ocultar Mandos".
  const bool enTest = examen.enCurso() && vista.mandosVisibles(true);
  repaso.botonNoLoSe.setVisible(enTest && !examen.enCorreccion());
  // Enabled follows esperaRespuesta, separately from visibility, so the button can be seen but
  // greyed.
  repaso.botonNoLoSe.setEnabled(examen.esperaRespuesta());
  repaso.botonSiguiente.setVisible(enTest && examen.enCorreccion());
  repaso.casillaSiguienteSola.setVisible(enTest && formaEnVentana_ && formaEnVentana_->corrigeAntesDeSeguir());
}

void VentanaPrincipal::saleDeModoTest() {
  // Called before examen.abandona, while the score is still there to record.
  guardaTestSinTerminar();
  repaso.relojCorreccion.setEnabled(false);
  examen.abandona();
  borraSenalesDelModo();
  cajaRespuesta.hide();
  seguimiento.ocultaResultados();
  edicion.cajaNombre.setText(QString());
  cartel.setCaption(QString());
  for (int i = 0; i < 4; ++i) cifrasTest[i].hide();
  for (int i = 0; i <= 3; ++i) rotulosTest[i].hide();
  buho.marcoBuho.hide();
  botonReiniciarTest.hide();
  botonTerminarTest.hide();
  for (tk::Control* c : panelEdicion()) c->show();
  // Link balls were hidden during the test; they come back blue.
  for (int i = 0; i < dibujo.cuantos(); ++i)
    if (dibujo.punto(i).esEnlace()) marcadores[i].setPicture(bolaAzul);
  redibujaMarcas();
  muestraMandosDelTest();
  repaso.relojBotonRepaso.setEnabled(true);
}

void VentanaPrincipal::alTicReloj() {
  // A finished test stops counting, so the time shown stays at its final value.
  if (!examen.enCurso() || examen.terminado()) return;
  examen.cuentaSegundo();
  cifrasTest[3].setCaption(QString::number(examen.puntuacion.segundos));
}

}  // namespace brisoll
