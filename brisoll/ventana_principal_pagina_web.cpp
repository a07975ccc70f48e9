// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson as one web page for pupils without the program, and their results
// brought back into the history.

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_clase.h"
#include "brisoll/ventana_principal.h"

#include "paginaweb/lesson_page.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

void avisaPagina(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation); }

}  // namespace

void VentanaPrincipal::conectaPaginaWeb() {
  leccion.exportarPaginaWeb.onClick = [this] { alPulsarExportarPaginaWeb(); };
  leccion.importarResultados.onClick = [this] { alPulsarImportarResultados(); };
  botonClase.setCaption(Texto::tr("Clase"));
  botonClase.setToolTip(Texto::tr("Los resultados de la clase en esta imagen: quién falla qué."));
  botonClase.onClick = [this] { alPulsarClase(); };
}

VentanaClase& VentanaPrincipal::ventanaClase() {
  if (!ventanaClase_) {
    ventanaClase_ = std::make_unique<VentanaClase>();
    // The pupils' answers now count in their schedules and the due line.
    ventanaClase_->onNuevosResultados = [this] { seguimiento.cuentaRepasoDeNuevo(); };
  }
  return *ventanaClase_;
}

void VentanaPrincipal::alPulsarExportarPaginaWeb() {
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaPagina(Texto::tr("Abre primero la imagen de la lección."));
    return;
  }
  // The page is made from the points file and its pupils' results are read against
  // the points on show: unsaved points would make every result of it refused.
  if (dibujo.hayCambios) {
    if (preguntaSiSeguir(Texto::tr("La página se hace con los puntos grabados y hay cambios sin salvar. "
                                   "¿Grabar los puntos y seguir?")) == tk::ResultCancel)
      return;
    edicion.alPulsarGrabarPuntos();
    if (dibujo.hayCambios) return;
  }
  const QFileInfo info(dibujo.imagenActual);
  auto nombre = tk::services().saveFileDialog({Texto::tr("Páginas web (*.html)|*.html|"),
                                               info.dir().filePath(info.completeBaseName() + QStringLiteral(".html")),
                                               Texto::tr("Exportar Página Web")});
  if (!nombre) return;
  if (QFileInfo(*nombre).suffix().isEmpty()) *nombre += QStringLiteral(".html");
  QStringList fuera;
  const QString error = paginaweb::exportaPagina(dibujo.imagenActual, *nombre, &fuera, toleranciaDe);
  if (!error.isEmpty()) {
    avisaPagina(error);
    return;
  }
  edicion.confirmaGrabado(Texto::tr("Página web grabada en «%1»"), *nombre);
  if (!fuera.isEmpty())
    avisaPagina(Texto::tr("La página se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                          "o no existen:\n%1")
                    .arg(fuera.join(QLatin1Char('\n'))));
}

void VentanaPrincipal::alPulsarImportarResultados() {
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaPagina(Texto::tr("Abre primero la imagen de la lección cuyos resultados quieres importar."));
    return;
  }
  // Several files at once; a whole folder by Ctrl+A inside it, or dropped on the class window.
  const QStringList archivos =
      tk::services().openFilesDialog({Texto::tr("Resultados (*.json)|*.json|"),
                                      QFileInfo(dibujo.imagenActual).absolutePath(), Texto::tr("Importar Resultados")});
  if (archivos.isEmpty()) return;
  ventanaClase().abre(seguimiento.historia(), dibujo.imagenActual, dibujo.nombresPreguntables());
  ventanaClase().importa(archivos);
}

void VentanaPrincipal::alPulsarClase() {
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaPagina(Texto::tr("Abre primero la imagen de la lección cuya clase quieres ver."));
    return;
  }
  ventanaClase().abre(seguimiento.historia(), dibujo.imagenActual, dibujo.nombresPreguntables());
}

}  // namespace brisoll
