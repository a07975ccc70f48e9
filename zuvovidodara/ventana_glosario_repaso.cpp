// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/services.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

namespace {

// The longer sentence a screen reader gives after the caption, and the tooltip.
void describe(tk::Control& control, const QString& descripcion) {
  control.setAccessibleDescription(descripcion);
  control.setToolTip(descripcion);
}

}  // namespace

void VentanaGlosario::conectaLineaRepaso() {
  lineaRepaso.setGeometry(5475, 15, 2100, 450);
  lineaRepaso.setWordWrap(true);
  lineaRepaso.setFont({QStringLiteral("MS Sans Serif"), 8.25, false});
  lineaRepaso.setTabStop(false);
  lineaRepaso.onAbrir = [this](historial::Programa programa, const QString& ruta) { abreParaRepasar(programa, ruta); };
  seguimiento.onCambiaRepaso = [this] { actualizaLineaRepaso(); };
}

void VentanaGlosario::actualizaLineaRepaso() {
  // Nothing yet while the history is read away from the window: the count's end calls again.
  if (const historial::Memorias* memorias = seguimiento.memoriasDeRepaso())
    lineaRepaso.actualiza(*memorias, seguimiento.parametrosDeRepaso());
  // A run stored, another pupil chosen, the settings changed: "Repaso" too.
  relojBotonRepaso.setEnabled(true);
}

void VentanaGlosario::conectaRepasoYNoLoSe() {
  // In the column at the right, level with "TEST" and right of "Salir"; in the quiz
  // layout "No lo sé", or "Siguiente" after a miss, takes its place beside the answer box.
  for (tk::Button* b : {&botonRepaso, &botonNoLoSe, &botonSiguiente}) {
    b->setGeometry(IzquierdaColumnaExtra, 2880, AnchoColumnaExtra, 375);
    b->setFont({QStringLiteral("MS Sans Serif"), 9.75});
  }
  botonRepaso.setCaption(Texto::tr("Repaso"));
  describe(
      botonRepaso,
      Texto::tr("Un test de lo que toca repasar hoy en este glosario, lo más atrasado primero, y luego algo nuevo."));
  botonRepaso.onClick = [this] { alPulsarRepaso(); };
  botonNoLoSe.setCaption(Texto::tr("No lo sé"));
  describe(botonNoLoSe,
           Texto::tr("Muestra el término y cuenta la pregunta como fallada (tecla ?, con la respuesta vacía)."));
  botonNoLoSe.onClick = [this] { alPulsarNoLoSe(); };
  botonSiguiente.setCaption(Texto::tr("Siguiente"));
  describe(botonSiguiente, Texto::tr("La siguiente pregunta, como Intro en la respuesta."));
  botonSiguiente.onClick = [this] { alPulsarSiguiente(); };
  // Above them, in the quiz layout only: the pupil's choice, kept for both programs.
  casillaSiguienteSola.setGeometry(IzquierdaColumnaExtra, 2400, AnchoColumnaExtra, 375);
  casillaSiguienteSola.setFont({QStringLiteral("MS Sans Serif"), 8.25});
  casillaSiguienteSola.setCaption(Texto::tr("Seguir solo a los 2 s"));
  describe(casillaSiguienteSola,
           Texto::tr("Tras un fallo, la siguiente pregunta llega sola a los 2 segundos, sin Intro ni clic."));
  casillaSiguienteSola.setValue(aprendizaje::siguienteSolaTrasFallo() ? 1 : 0);
  casillaSiguienteSola.onClick = [this] {
    const bool sola = casillaSiguienteSola.value() != 0;
    aprendizaje::guardaSiguienteSolaTrasFallo(sola);
    if (cuestionario.enCorreccion()) relojCorreccion.setEnabled(sola);
  };
  relojCorreccion.onTimer = [this] { alPulsarSiguiente(); };
  relojBotonRepaso.onTimer = [this] {
    relojBotonRepaso.setEnabled(false);
    actualizaBotonRepaso();
  };
  glosarioCambiado_ = glosario.alCambiar.escucha([this] { relojBotonRepaso.setEnabled(true); });
  // "Repaso" after the column's earlier stops, who practises and printing.
  setTabOrder({&botonImprimir, &botonRepaso});
  muestraBotonesDelQuiz();
}

void VentanaGlosario::alPulsarRepaso() { seguimiento.repasaAhora(ultimoArchivo_, terminosDelGlosario()); }

void VentanaGlosario::actualizaBotonRepaso() {
  // During a quiz the button is hidden; it is weighed again when the quiz is left.
  if (cuestionario.enCurso()) return;
  botonRepaso.setEnabled(!glosario.entradas().isEmpty() &&
                         seguimiento.hayRepasoPara(ultimoArchivo_, terminosDelGlosario()));
}

void VentanaGlosario::abreParaRepasar(historial::Programa programa, const QString& ruta) {
  if (programa == historial::Programa::Brisoll) {
    // The installed Brisoll beside this program, never one found elsewhere.
    const QString brisoll = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brisoll"));
    QString motivo;
    if (!tk::services().startProcess(brisoll, {QStringLiteral("--"), ruta}, QFileInfo(ruta).absolutePath(), motivo))
      tk::MsgBox(Texto::tr("No se ha podido iniciar Brisoll."), tk::Buttons::Ok, tk::Icon::Exclamation,
                 Texto::tr("Error"));
    return;
  }
  // Nothing else asks before a glossary is given up, but a click on a name in a
  // line is easily made by mistake.
  if (glosario.sinGrabar &&
      tk::MsgBox(Texto::tr("Hay cambios sin salvar, ¿Seguir de todos modos?"), tk::Buttons::OkCancel, tk::Icon::None,
                 Texto::tr("Atención")) == tk::ResultCancel)
    return;
  if (cuestionario.enCurso()) muestraPantallaEdicion();
  abreGlosario(ruta);
}

}  // namespace zuvovidodara
