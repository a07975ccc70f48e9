// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary on paper, printed or saved as PDF (Ctrl+P): a list of the terms with
// their definitions, or an exam with the terms as its key on a last page.

#include "hojas/glossary_sheet.h"
#include "toolkit/services.h"
#include "toolkit/shortcuts.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

void VentanaGlosario::conectaImpresion() {
  tk::addShortcut(*this, QStringLiteral("Ctrl+P"), [this] { alPulsarImprimir(); });
  botonImprimir.setGeometry(IzquierdaColumnaExtra, 3360, AnchoColumnaExtra, 375);
  botonImprimir.setFont({QStringLiteral("MS Sans Serif"), 9.75});
  botonImprimir.setCaption(Texto::tr("Imprimir..."));
  botonImprimir.setToolTip(Texto::tr("El glosario en papel o en PDF: una lista o un examen (Ctrl+P)."));
  botonImprimir.onClick = [this] { alPulsarImprimir(); };
  setTabOrder({&cajaAlumno, &botonImprimir});
}

void VentanaGlosario::alPulsarImprimir() {
  // The quiz's answers are the glossary: no printing it during one.
  if (cajaDefinicion.readOnly()) return;
  if (glosario.cuantas() == 0) {
    tk::MsgBox(Texto::tr("El glosario está vacío: no hay nada que imprimir."));
    return;
  }
  enum { Lista, Examen, Cancelar };
  const int eleccion = tk::services().choose({Texto::tr("¿Cómo quieres imprimir el glosario?"),
                                              Texto::tr("Imprimir"),
                                              {Texto::tr("Lista"), Texto::tr("Examen"), Texto::tr("Cancelar")}});
  if (eleccion != Lista && eleccion != Examen) return;

  // The list in the order the window shows it; the exam in an order of its own, so
  // that neither the alphabet nor the order of entry gives an answer away.
  QList<hojas::EntradaDeHoja> entradas;
  for (int fila = 0; fila < glosario.cuantas(); ++fila) {
    const Entrada& entrada = glosario.entradas()[glosario.entradaDeFila(fila)];
    entradas.append({entrada.termino, entrada.definicion});
  }
  if (eleccion == Examen) std::shuffle(entradas.begin(), entradas.end(), *QRandomGenerator::global());

  const QString titulo =
      ultimoArchivo_.isEmpty() ? Texto::tr("Glosario") : QFileInfo(ultimoArchivo_).completeBaseName();
  tk::services().print(titulo, [&](QPagedPaintDevice& pagina) {
    if (eleccion == Examen)
      hojas::dibujaExamenDeGlosario(pagina, titulo, entradas);
    else
      hojas::dibujaListaDeGlosario(pagina, titulo, entradas);
  });
}

}  // namespace zuvovidodara
