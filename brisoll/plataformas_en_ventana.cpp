// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/plataformas_en_ventana.h"

#include "brisoll/orden_de_plataformas.h"
#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "intercambio/moodle_question.h"
#include "intercambio/scorm_package.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>

namespace brisoll {

namespace {

void avisa(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation); }

// Whether the lesson may be exported now: a picture on show, no test running, and
// its points saved, since the export is made from the points file.
bool listaParaExportar(VentanaPrincipal& ventana) {
  if (ventana.examen.enCurso()) return false;
  if (ventana.dibujo.imagenActual.isEmpty()) {
    avisa(Texto::tr("Abre primero la imagen de la lección."));
    return false;
  }
  if (!ventana.dibujo.hayCambios) return true;
  if (ventana.preguntaSiSeguir(Texto::tr("Se exporta con los puntos grabados y hay cambios sin salvar. "
                                         "¿Grabar los puntos y seguir?")) == tk::ResultCancel)
    return false;
  ventana.edicion.alPulsarGrabarPuntos();
  return !ventana.dibujo.hayCambios;
}

// The file the user chose, with its extension when none was typed.
std::optional<QString> eligeDestino(const VentanaPrincipal& ventana, const QString& filtro, const QString& final,
                                    const QString& titulo) {
  const QFileInfo info(ventana.dibujo.imagenActual);
  auto nombre = tk::services().saveFileDialog({filtro, info.dir().filePath(info.completeBaseName() + final), titulo});
  if (nombre && QFileInfo(*nombre).suffix().isEmpty()) *nombre += final.mid(final.lastIndexOf(QLatin1Char('.')));
  return nombre;
}

void alPulsarExportarScorm(VentanaPrincipal& ventana) {
  if (!listaParaExportar(ventana)) return;
  const auto nombre = eligeDestino(ventana, Texto::tr("Paquetes SCORM (*.zip)|*.zip|"), QStringLiteral(" SCORM.zip"),
                                   Texto::tr("Exportar SCORM"));
  if (!nombre) return;
  QStringList fuera;
  const QString error =
      exportaPaqueteScorm(ventana.dibujo.imagenActual, *nombre, intercambio::AprobadoPorDefecto, &fuera);
  if (!error.isEmpty()) {
    avisa(error);
    return;
  }
  ventana.edicion.confirmaGrabado(Texto::tr("Paquete SCORM grabado en «%1»"), *nombre);
  if (!fuera.isEmpty())
    avisa(Texto::tr("El paquete se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                    "o no existen:\n%1")
              .arg(fuera.join(QLatin1Char('\n'))));
}

void alPulsarExportarMoodle(VentanaPrincipal& ventana) {
  if (!listaParaExportar(ventana)) return;
  const auto nombre = eligeDestino(ventana, Texto::tr("Preguntas de Moodle (*.xml)|*.xml|"), QStringLiteral(".xml"),
                                   Texto::tr("Exportar para Moodle"));
  if (!nombre) return;
  const QString imagen = ventana.dibujo.imagenActual;
  QStringList avisos;
  const QString error = intercambio::exportaAMoodle(imagen, *nombre, toleranciaDe(imagen), &avisos);
  if (!error.isEmpty()) {
    avisa(error);
    return;
  }
  ventana.edicion.confirmaGrabado(Texto::tr("Pregunta de Moodle grabada en «%1»"), *nombre);
  if (!avisos.isEmpty()) avisa(avisos.join(QLatin1Char('\n')));
}

}  // namespace

void conectaPlataformas(VentanaPrincipal& ventana) {
  ventana.leccion.exportarScorm.onClick = [&ventana] { alPulsarExportarScorm(ventana); };
  ventana.leccion.exportarMoodle.onClick = [&ventana] { alPulsarExportarMoodle(ventana); };
}

void abrePreguntaMoodle(VentanaPrincipal& ventana, const QString& xml) {
  const intercambio::ImportacionDeMoodle importacion =
      importaPreguntasMoodle(xml, intercambio::carpetaParaPregunta(xml));
  if (!importacion.error.isEmpty()) {
    avisa(importacion.error);
    return;
  }
  if (!importacion.avisos.isEmpty()) avisa(importacion.avisos.join(QLatin1Char('\n')));
  ventana.navegador.abreImagen(importacion.imagenes.constFirst());
}

}  // namespace brisoll
