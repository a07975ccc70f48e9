// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

namespace zuvovidodara {

void VentanaGlosario::anunciaPregunta() {
  QString texto = veredictoParaLector;
  veredictoParaLector.clear();
  if (!texto.isEmpty()) texto += QLatin1Char(' ');
  if (cuestionario.terminado())
    texto += Texto::tr("Fin del test. %1 aciertos de %2, %3 por ciento.")
                 .arg(cuestionario.aciertos())
                 .arg(cuestionario.preguntas())
                 .arg(cuestionario.porcentaje());
  else
    texto += Texto::tr("Pregunta %1: %2").arg(cuestionario.preguntas()).arg(cajaDefinicion.text());
  avisoLector.announce(texto);
}

}  // namespace zuvovidodara
