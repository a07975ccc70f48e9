// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "aprendizaje/ventana_resultados.h"
#include "comun/deffile.h"
#include "zuvovidodara/texto.h"

#include <algorithm>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

namespace {

constexpr int TeclaEnter = 13;
constexpr int TeclaNoLoSe = '?';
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

QStringList VentanaGlosario::terminosDelGlosario() const {
  QStringList terminos;
  for (const Entrada& entrada : glosario.entradas()) terminos.append(entrada.termino);
  return terminos;
}

void VentanaGlosario::reiniciaCuentas() {
  guardaQuizSinTerminar();
  relojCorreccion.setEnabled(false);
  cuestionario.empieza(glosario.entradas());
  seguimiento.comienza(ultimoArchivo_, terminosDelGlosario());
  correccion.setCaption(QString());
  cajaRespuesta.setText(QString());
  for (int i = 0; i < 3; ++i) contadores[i].setCaption(QStringLiteral("0"));
  muestraBotonesDelQuiz();
}

void VentanaGlosario::guardaQuizSinTerminar() {
  if (!cuestionario.enCurso() || cuestionario.terminado() || !seguimiento.hayRespuestasSinGuardar()) return;
  // Every question answered, the last correction still on show: the quiz is whole.
  const bool entero = cuestionario.enCorreccion() && !cuestionario.quedanPreguntas();
  if (entero)
    seguimiento.termina(cuestionario.aciertos(), cuestionario.porcentaje(), seguimiento.segundos(), false);
  else
    seguimiento.dejaSinTerminar(cuestionario.aciertos(), cuestionario.porcentaje(), seguimiento.segundos());
}

void VentanaGlosario::siguientePregunta() {
  relojCorreccion.setEnabled(false);
  // The right term goes with the question it corrects, never beside the next one.
  correccion.setCaption(QString());
  if (cuestionario.siguiente()) {
    muestraDefinicion(cuestionario.actual().definicion);
    contadores[0].setCaption(QString::number(cuestionario.preguntas()));
    cajaRespuesta.setFocus();
  } else {
    cajaDefinicion.setText(finDelQuiz());
  }
  muestraBotonesDelQuiz();
  anunciaPregunta();
  if (cuestionario.terminado())
    seguimiento.termina(cuestionario.aciertos(), cuestionario.porcentaje(), seguimiento.segundos());
}

void VentanaGlosario::alTeclearRespuesta(int& codigo) {
  if (cuestionario.enCorreccion()) {
    // What is typed while the right term is read is no answer to the next question.
    const bool intro = codigo == TeclaEnter;
    codigo = 0;
    if (intro) alPulsarSiguiente();
    return;
  }
  // Only in an empty box: "?" may end a term typed in full, such as "¿Qué?".
  if (codigo == TeclaNoLoSe && cajaRespuesta.text().isEmpty() && cuestionario.esperaRespuesta()) {
    codigo = 0;
    alPulsarNoLoSe();
    return;
  }
  // The answer box is out of reach outside a quiz; should a key reach it there, no
  // stale question is answered.
  if (codigo != TeclaEnter || !cuestionario.esperaRespuesta()) return;
  const QString termino = cuestionario.actual().termino;
  const QString dada = cajaRespuesta.text();
  const bool acierto = cuestionario.responde(dada);
  seguimiento.anota(termino, dada, acierto, seguimiento.segundos());
  if (acierto) contadores[1].setCaption(QString::number(cuestionario.aciertos()));
  cajaRespuesta.setText(QString());
  contadores[2].setCaption(QString::number(cuestionario.porcentaje()));
  if (acierto) {
    veredictoParaLector = Texto::tr("Acierto.");
    siguientePregunta();
  } else {
    veredictoParaLector = Texto::tr("Fallo. Era %1.").arg(termino);
    muestraCorreccion(termino);
  }
}

void VentanaGlosario::alPulsarNoLoSe() {
  if (!cuestionario.esperaRespuesta()) return;
  const QString termino = cuestionario.actual().termino;
  cuestionario.noLoSe();
  seguimiento.anotaNoLoSe(termino, seguimiento.segundos());
  cajaRespuesta.setText(QString());
  contadores[2].setCaption(QString::number(cuestionario.porcentaje()));
  veredictoParaLector = Texto::tr("No lo sabías. Era %1.").arg(termino);
  muestraCorreccion(termino);
}

void VentanaGlosario::muestraCorreccion(const QString& termino) {
  // Isolated when right to left, so that the label's own direction cannot turn it round.
  correccion.setCaption(aprendizaje::enSuDireccion(termino));
  muestraBotonesDelQuiz();
  cajaRespuesta.setFocus();
  relojCorreccion.setEnabled(casillaSiguienteSola.value() != 0);
  avisoLector.announce(veredictoParaLector + QLatin1Char(' ') +
                       Texto::tr("Pulsa Intro o «Siguiente» para la siguiente pregunta."));
  veredictoParaLector.clear();
}

void VentanaGlosario::alPulsarSiguiente() {
  if (!cuestionario.enCorreccion()) return;
  // The focus leaves the button about to hide for the box the next answer goes in.
  cajaRespuesta.setFocus();
  siguientePregunta();
}

void VentanaGlosario::muestraBotonesDelQuiz() {
  const bool enQuiz = cuestionario.enCurso();
  botonRepaso.setVisible(!enQuiz);
  botonNoLoSe.setVisible(enQuiz && !cuestionario.enCorreccion());
  botonNoLoSe.setEnabled(cuestionario.esperaRespuesta());
  botonSiguiente.setVisible(enQuiz && cuestionario.enCorreccion());
  casillaSiguienteSola.setVisible(enQuiz);
}

void VentanaGlosario::alPulsarComenzarDeNuevo() {
  reiniciaCuentas();
  siguientePregunta();
}

void VentanaGlosario::alPulsarTerminarTest() { muestraPantallaEdicion(); }

void VentanaGlosario::muestraPantallaEdicion() {
  guardaQuizSinTerminar();
  relojCorreccion.setEnabled(false);
  cuestionario.deja();
  seguimiento.ocultaResultados();
  mueveControlesDelQuiz(SubidaContadores, SubidaRespuesta);
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&rotuloTermino, &cajaTermino, &botonAnadir, &botonBorrar, &listaTerminos,
                                           &botonGrabar, &botonAbrir, &botonTest, &botonSalir, &botonNuevo})
    c->show();
  muestraBotonesDelQuiz();
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
  listaTerminos.setListIndex(-1);
  cajaDefinicion.setReadOnly(false);
  cajaTermino.setFocus();
  alcanceDelTeclado(false);
  actualizaBotonRepaso();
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
  // The answer box first, then what answers for it; an order is kept only between
  // controls the keyboard can reach.
  if (controlesDelQuiz) setTabOrder({&cajaRespuesta, &botonNoLoSe, &botonSiguiente, &casillaSiguienteSola});
  // A quiz's answers are the glossary: it is not printed during one.
  botonImprimir.setEnabled(!controlesDelQuiz);
}

}  // namespace zuvovidodara
