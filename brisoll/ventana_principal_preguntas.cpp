// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "translations/cuenta.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

void VentanaPrincipal::siguientePregunta() {
  // The question number is updated only when examen reports a new question. The statement and the
  // form are refreshed either way, including at the end.
  if (examen.siguientePregunta()) cifrasTest[0].setCaption(QString::number(examen.puntuacion.numPregunta));
  cartel.setCaption(examen.enunciado());
  formaEnVentana_->muestraPregunta();
  muestraMandosDelTest();
  anunciaPregunta();
}

void VentanaPrincipal::anunciaPregunta() {
  if (!examen.enCurso()) return;
  const Puntuacion& m = examen.puntuacion;
  // A pending verdict is spoken before the question and then cleared, so it is heard once:
  // "Acierto. 3 aciertos de 4. Pregunta 5: …".
  QString texto = examen.veredictoParaLector;
  examen.veredictoParaLector.clear();
  if (!texto.isEmpty()) texto += QLatin1Char(' ');
  if (examen.terminado()) {
    // Plural form by hits; %1 is the number of questions, %2 the percentage.
    texto += translations::cuenta("brisoll", m.aciertos,
                                  QT_TRANSLATE_N_NOOP("brisoll", "Fin del test. %n acierto de %1, %2 por ciento."),
                                  QT_TRANSLATE_N_NOOP("brisoll", "Fin del test. %n aciertos de %1, %2 por ciento."))
                 .arg(m.numPregunta)
                 .arg(m.porcentaje);
  } else {
    texto += Texto::tr("Pregunta %1: %2").arg(m.numPregunta).arg(examen.enunciado());
    // The form adds its own spoken hint for the question.
    texto += formaEnVentana_->paraElLector();
  }
  teclado.anuncia(texto);
}

void VentanaPrincipal::anotaRespuesta(const QString& preguntado, const QString& respondido, bool correcta,
                                      double distancia, double tolerancia) {
  seguimiento.anota(preguntado, respondido, correcta, examen.puntuacion.segundos, distancia, tolerancia);
  // The answer is recorded before the verdict. A correct answer never waits for correction; a
  // wrong one waits if the form corrects before moving on.
  trasVeredicto(correcta, correcta ? Texto::tr("Acierto") : Texto::tr("Fallo"),
                !correcta && formaEnVentana_->corrigeAntesDeSeguir());
}

void VentanaPrincipal::alPulsarNoLoSe() {
  // Acts only while an answer is awaited, so a second press during the correction does nothing.
  if (!examen.esperaRespuesta()) return;
  restauraColores();
  borraSenalesDelModo();
  // Index and name are read before examen.noLoSe is called.
  const int q = examen.preguntaActual();
  const QString preguntado = examen.nombrePreguntado();
  examen.noLoSe();
  seguimiento.anotaNoLoSe(preguntado, examen.puntuacion.segundos);
  formaEnVentana_->muestraSolucion(q);
  trasVeredicto(false, Texto::tr("No lo sabías. Era %1").arg(preguntado), formaEnVentana_->corrigeAntesDeSeguir());
}

void VentanaPrincipal::trasVeredicto(bool correcta, const QString& veredicto, bool esperaCorreccion) {
  const Puntuacion& m = examen.puntuacion;
  cifrasTest[0].setCaption(QString::number(m.numPregunta));
  cifrasTest[1].setCaption(QString::number(m.aciertos));
  cifrasTest[2].setCaption(QString::number(m.porcentaje));
  buho.muestra(correcta);
  // Example: a "Fallo" with 2 hits after 5 questions gives "Fallo. 2 aciertos de 5.".
  examen.veredictoParaLector =
      translations::cuenta("brisoll", m.aciertos, QT_TRANSLATE_N_NOOP("brisoll", "%1. %n acierto de %2."),
                           QT_TRANSLATE_N_NOOP("brisoll", "%1. %n aciertos de %2."))
          .arg(veredicto)
          .arg(m.numPregunta);
  if (esperaCorreccion) {
    // The correction stays alone on screen until the pupil asks for the next question.
    examen.esperaSiguiente();
    muestraMandosDelTest();
    // The auto-advance timer runs only when "Siguiente sola" is ticked.
    repaso.relojCorreccion.setEnabled(repaso.casillaSiguienteSola.value() != 0);
    teclado.anuncia(examen.veredictoParaLector + QLatin1Char(' ') +
                    Texto::tr("Pulsa Intro o «Siguiente» para la siguiente pregunta."));
    // Cleared after being spoken here, so the next anunciaPregunta does not repeat it.
    examen.veredictoParaLector.clear();
    return;
  }
  siguientePregunta();
  // When that was the last question, the test is recorded as finished.
  if (examen.terminado()) seguimiento.termina(m.aciertos, m.porcentaje, m.segundos);
}

void VentanaPrincipal::alPulsarSiguiente() {
  // The timer is stopped first, so its tick after a manual press does nothing. The same handler
  // serves both the button and the timer.
  repaso.relojCorreccion.setEnabled(false);
  if (!examen.enCorreccion()) return;
  // The red ball and the right name go with the question they correct.
  restauraColores();
  borraSenalesDelModo();
  siguientePregunta();
  const Puntuacion& m = examen.puntuacion;
  // A last question answered after a correction is recorded as finished here.
  if (examen.terminado()) seguimiento.termina(m.aciertos, m.porcentaje, m.segundos);
}

}  // namespace brisoll
