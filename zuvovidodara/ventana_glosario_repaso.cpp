// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/services.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace zuvovidodara {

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
  if (const historial::Memorias* memorias = seguimiento.memoriasDeRepaso()) lineaRepaso.actualiza(*memorias);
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
