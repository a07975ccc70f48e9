#include "brisoll/shell/main_window.h"
#include "brisoll/quiz/test_math.h"

#include <algorithm>
#include <array>

namespace brisoll {

void VentanaPrincipal::conectaTest() {
  botonTest.onClick = [this] { alPulsarTest(); };
  botonReiniciarTest.onClick = [this] { alPulsarReiniciarTest(); };
  botonTerminarTest.onClick = [this] { alPulsarTerminarTest(); };
  casillaBuho.onClick = [this] { alPulsarCasillaBuho(); };
  reloj.onTimer = [this] { alTicReloj(); };
  // The pleased owl's own word, shown when the pointer rests on it.
  buhos[0].setToolTip(QStringLiteral("Yupiiii"));
}

void VentanaPrincipal::alPulsarTest() {
  entraEnModoTest();
  siguientePregunta();
}

void VentanaPrincipal::alPulsarTerminarTest() {
  restauraColores();
  saleDeModoTest();
}

void VentanaPrincipal::alPulsarReiniciarTest() {
  restauraColores();
  entraEnModoTest();
  siguientePregunta();
}

void VentanaPrincipal::entraEnModoTest() {
  cargaBuhos();
  enTest = true;
  segundosTest = 0;
  marcaLugar.hide();
  for (tk::Control* c : panelEdicion()) c->hide();
  cartel.show();
  for (int i = 0; i < 4; ++i) cifrasTest[i].show();
  cifrasTest[3].setCaption(QStringLiteral("0"));
  for (int i = 0; i <= 3; ++i) rotulosTest[i].show();
  marcoBuho.show();
  // Before the counters are reset: the owl greets the test with the percentage the
  // previous one ended at.
  if (casillaBuho.value() == 1) muestraBuho(1);
  botonReiniciarTest.show();
  botonTerminarTest.show();
  restauraColores();

  numPregunta = 0;
  porcentaje = 0;
  aciertos = 0;
  preguntaActual = 0;
  testTerminado = false;
  cifrasTest[1].setCaption(QStringLiteral("0"));
  cifrasTest[2].setCaption(QStringLiteral("0"));
  // Link points are never asked and leave the picture for the whole test.
  for (int i = 0; i < maxPuntos; ++i) {
    preguntado[i] = 1;
    if (puntos[i].esEnlace()) marcadores[i].hide();
  }
  QStringList preguntables;
  for (int i = 0; i <= ultimoPunto; ++i) {
    nombresTest[i] = puntos[i].nombre;
    preguntado[i] = 0;
    if (!puntos[i].esEnlace()) preguntables.append(puntos[i].nombre);
  }
  seguimiento.comienza(imagenActual, preguntables);
}

void VentanaPrincipal::saleDeModoTest() {
  enTest = false;
  seguimiento.resultados.hide();
  cajaNombre.setText(QString());
  cartel.setCaption(QString());
  for (int i = 0; i < 4; ++i) cifrasTest[i].hide();
  for (int i = 0; i <= 3; ++i) rotulosTest[i].hide();
  marcoBuho.hide();
  botonReiniciarTest.hide();
  botonTerminarTest.hide();
  for (tk::Control* c : panelEdicion()) c->show();
  for (int i = 0; i <= ultimoPunto; ++i) {
    marcadores[i].show();
    if (puntos[i].esEnlace()) marcadores[i].setPicture(bolaAzul);
  }
}

void VentanaPrincipal::alTicReloj() {
  // The end of a test is known by the banner's words.
  if (!enTest || cartel.caption() == TestFinalizado()) return;
  segundosTest = SiguienteSegundo(segundosTest);
  cifrasTest[3].setCaption(QString::number(segundosTest));
}

}  // namespace brisoll
