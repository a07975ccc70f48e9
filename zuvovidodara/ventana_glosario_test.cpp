// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "aprendizaje/ventana_resultados.h"
#include "comun/deffile.h"
#include "zuvovidodara/texto.h"

#include <algorithm>

namespace zuvovidodara {

namespace {

constexpr int TeclaEnter = 13;
// How far the quiz controls move between the editing and the quiz layout.
constexpr double SubidaContadores = 3720;
constexpr double SubidaRespuesta = 1320;

}  // namespace

void VentanaGlosario::alPulsarTest() {
  muestraPantallaTest();
  siguientePregunta();
}

void VentanaGlosario::muestraPantallaTest() {
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&rotuloTermino, &cajaTermino, &botonAnadir, &botonBorrar, &listaTerminos,
                                           &botonGrabar, &botonAbrir, &botonTest, &botonSalir, &botonNuevo})
    c->hide();
  mueveControlesDelQuiz(-SubidaContadores, -SubidaRespuesta);
  alcanceDelTeclado(true);
  cajaDefinicion.setReadOnly(true);
  reiniciaCuentas();
}

void VentanaGlosario::reiniciaCuentas() {
  cuestionario.empieza(glosario.entradas());
  QStringList terminos;
  for (const Entrada& entrada : glosario.entradas()) terminos.append(entrada.termino);
  seguimiento.comienza(ultimoArchivo_, terminos);
  correccion.setCaption(QString());
  cajaRespuesta.setText(QString());
  for (int i = 0; i < 3; ++i) contadores[i].setCaption(QStringLiteral("0"));
}

void VentanaGlosario::siguientePregunta() {
  if (cuestionario.siguiente()) {
    muestraDefinicion(cuestionario.actual().definicion);
    contadores[0].setCaption(QString::number(cuestionario.preguntas()));
    cajaRespuesta.setFocus();
  } else {
    cajaDefinicion.setText(finDelQuiz());
  }
  anunciaPregunta();
}

void VentanaGlosario::alTeclearRespuesta(int& codigo) {
  // The answer box is out of reach outside a quiz; should a key reach it there, no
  // stale question is answered.
  if (codigo != TeclaEnter || !cuestionario.esperaRespuesta()) return;
  const QString termino = cuestionario.actual().termino;
  const bool acierto = cuestionario.responde(cajaRespuesta.text());
  seguimiento.anota(termino, cajaRespuesta.text(), acierto, seguimiento.segundos());
  if (acierto) {
    contadores[1].setCaption(QString::number(cuestionario.aciertos()));
    correccion.setCaption(QString());
  } else {
    // Isolated when right to left, so that the label's own direction cannot turn it round.
    correccion.setCaption(aprendizaje::enSuDireccion(termino));
  }
  cajaRespuesta.setText(QString());
  veredictoParaLector = acierto ? Texto::tr("Acierto.") : Texto::tr("Fallo. Era %1.").arg(termino);
  contadores[2].setCaption(QString::number(cuestionario.porcentaje()));
  siguientePregunta();
  if (cuestionario.terminado())
    seguimiento.termina(cuestionario.aciertos(), cuestionario.porcentaje(), seguimiento.segundos());
}

void VentanaGlosario::alPulsarComenzarDeNuevo() {
  reiniciaCuentas();
  siguientePregunta();
}

void VentanaGlosario::alPulsarTerminarTest() { muestraPantallaEdicion(); }

void VentanaGlosario::muestraPantallaEdicion() {
  cuestionario.deja();
  seguimiento.resultados.hide();
  mueveControlesDelQuiz(SubidaContadores, SubidaRespuesta);
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&rotuloTermino, &cajaTermino, &botonAnadir, &botonBorrar, &listaTerminos,
                                           &botonGrabar, &botonAbrir, &botonTest, &botonSalir, &botonNuevo})
    c->show();
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
  listaTerminos.setListIndex(-1);
  cajaDefinicion.setReadOnly(false);
  cajaTermino.setFocus();
  alcanceDelTeclado(false);
}

void VentanaGlosario::mueveControlesDelQuiz(double desplazamiento, double desplazamientoRespuesta) {
  for (tk::Control* c : std::initializer_list<tk::Control*>{&rotulosContadores[0], &rotulosContadores[1],
                                                            &rotulosContadores[2], &contadores[0], &contadores[1],
                                                            &contadores[2], &botonComenzarDeNuevo, &botonTerminarTest})
    c->setTop(c->top() + desplazamiento);
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&rotuloRespuesta, &rotuloCorreccion, &correccion, &cajaRespuesta})
    c->setTop(c->top() + desplazamientoRespuesta);
}

// Out of sight below the client area, the answer box and the quiz buttons would act
// on a quiz that is not running: the keyboard reaches them only in the quiz layout.
void VentanaGlosario::alcanceDelTeclado(bool controlesDelQuiz) {
  cajaRespuesta.setTabStop(controlesDelQuiz);
  botonComenzarDeNuevo.setTabStop(controlesDelQuiz);
  botonTerminarTest.setTabStop(controlesDelQuiz);
  // A quiz's answers are the glossary: it is not printed during one.
  botonImprimir.setEnabled(!controlesDelQuiz);
}

}  // namespace zuvovidodara
