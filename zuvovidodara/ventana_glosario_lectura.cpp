// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/cuenta.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

// Speaks the question just shown, or the final score once the quiz is over, led by any pending
// verdict such as "Acierto.".
void VentanaGlosario::anunciaPregunta() {
  QString texto = veredictoParaLector;
  // Cleared here so that the verdict is spoken only once.
  veredictoParaLector.clear();
  // A space only between a verdict and what follows it.
  if (!texto.isEmpty()) texto += QLatin1Char(' ');
  // At the end, the plural form follows the number of right answers.
  if (cuestionario.terminado())
    texto +=
        translations::cuenta("zuvovidodara", cuestionario.aciertos(),
                             QT_TRANSLATE_N_NOOP("zuvovidodara", "Fin del test. %n acierto de %1, %2 por ciento."),
                             QT_TRANSLATE_N_NOOP("zuvovidodara", "Fin del test. %n aciertos de %1, %2 por ciento."))
            .arg(cuestionario.preguntas())
            .arg(cuestionario.porcentaje());
  else
    texto += Texto::tr("Pregunta %1: %2").arg(cuestionario.preguntas()).arg(cajaDefinicion.text());
  avisoLector.announce(texto);
}

}  // namespace zuvovidodara
