// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/menu_leccion.h"

#include "brisoll/plataformas_en_ventana.h"
#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_clase.h"
#include "brisoll/ventana_principal.h"
#include "hojas/picture_sheet.h"
#include "intercambio/lesson_package.h"
#include "paginaweb/lesson_page.h"
#include "toolkit/services.h"
#include "toolkit/shortcuts.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace brisoll {

namespace {

void avisaDeLeccion(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation); }

QString FiltroLecciones() { return Texto::tr("Lecciones (*.zip)|*.zip|"); }
QString FiltroLeccionesYPreguntas() { return Texto::tr("Lecciones y preguntas de Moodle (*.zip;*.xml)|*.zip;*.xml|"); }

// Where the dialogs open: the folder of the picture on show.
QString CarpetaDe(const QString& imagen) { return QFileInfo(imagen).absolutePath(); }

// The name typed, with `extension` (".zip") when it has none of its own.
QString ConExtension(const QString& nombre, const QString& extension) {
  return QFileInfo(nombre).suffix().isEmpty() ? nombre + extension : nombre;
}

// The web page offered for a picture: its name with .html, beside it.
QString PaginaJuntoA(const QString& imagen) {
  const QFileInfo info(imagen);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".html"));
}

bool EsPreguntaDeMoodle(const QString& archivo) { return archivo.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

}  // namespace

MenuLeccion::MenuLeccion(VentanaPrincipal& ventana)
    : boton(ventana, QStringLiteral("botonLeccion")),
      botonClase(ventana, QStringLiteral("botonClase")),
      ventana_(ventana) {
  boton.setCaption(Texto::tr("Lección"));
  boton.setToolTip(Texto::tr("Imprimir, exportar o abrir la lección, e importar los resultados de su página web."));
  boton.setBackColor(QColor(224, 224, 224));
  const struct {
    tk::MenuEntry& orden;
    QString texto;
    QString ayuda;
  } ordenes[] = {
      {imprimirFicha, Texto::tr("Imprimir Ficha"),
       Texto::tr("Imprime o guarda en PDF una ficha de la imagen para rellenar, con sus soluciones (Ctrl+P).")},
      {exportarLeccion, Texto::tr("Exportar Lección"),
       Texto::tr("Guarda la imagen, sus puntos, sus textos y sus enlaces en un solo archivo .zip.")},
      {abrirLeccion, Texto::tr("Abrir Lección"),
       Texto::tr("Abre una lección guardada en un archivo .zip, o una pregunta de Moodle (.xml).")},
      {exportarPaginaWeb, Texto::tr("Exportar Página Web"),
       Texto::tr("Guarda la lección en una sola página web que los alumnos abren en cualquier navegador, "
                 "sin el programa y sin conexión.")},
      {exportarScorm, Texto::tr("Exportar SCORM"),
       Texto::tr("Guarda la página web de la lección como un paquete SCORM 1.2, que la plataforma del colegio "
                 "abre y cuya nota apunta.")},
      {exportarMoodle, Texto::tr("Exportar para Moodle"),
       Texto::tr("Guarda la imagen y sus puntos como una pregunta de Moodle de arrastrar marcadores (XML).")},
      {importarResultados, Texto::tr("Importar Resultados"),
       Texto::tr("Lee los resultados que los alumnos guardaron desde la página web de esta imagen.")},
  };
  for (const auto& o : ordenes) {
    o.orden.setCaption(o.texto);
    o.orden.setToolTip(o.ayuda);
  }
  imprimirFicha.setShortcutText(QStringLiteral("Ctrl+P"));
  botonClase.setCaption(Texto::tr("Clase"));
  botonClase.setToolTip(Texto::tr("Los resultados de la clase en esta imagen: quién falla qué."));
}

MenuLeccion::~MenuLeccion() = default;

void MenuLeccion::coloca(double left, double top, double width, double height) {
  boton.setGeometry(left, top, width, height);
}

void MenuLeccion::conecta() {
  // Below "TEST", in the editing column: the menu goes away with it, in a test too,
  // where the key would give the answers away.
  coloca(45, 8175, 2070, 390);
  // In the column's free row under the ways of asking.
  botonClase.setGeometry(45, 9690, 2070, 390);
  imprimirFicha.onClick = [this] { alPulsarImprimirFicha(); };
  tk::addShortcut(ventana_, QStringLiteral("Ctrl+P"), [this] { alPulsarImprimirFicha(); });
  exportarLeccion.onClick = [this] { alPulsarExportarLeccion(); };
  abrirLeccion.onClick = [this] { alPulsarAbrirLeccion(); };
  conectaPlataformas(ventana_);
  exportarPaginaWeb.onClick = [this] { alPulsarExportarPaginaWeb(); };
  importarResultados.onClick = [this] { alPulsarImportarResultados(); };
  botonClase.onClick = [this] { alPulsarClase(); };
}

VentanaClase& MenuLeccion::ventanaClase() {
  if (!ventanaClase_) {
    ventanaClase_ = std::make_unique<VentanaClase>();
    // The pupils' answers now count in their schedules and the due line.
    ventanaClase_->onNuevosResultados = [this] { ventana_.seguimiento.cuentaRepasoDeNuevo(); };
  }
  return *ventanaClase_;
}

// A worksheet of the picture on show, printed or saved as PDF: the numbered points
// to name on paper, and the answer key.
void MenuLeccion::alPulsarImprimirFicha() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    tk::MsgBox(Texto::tr("Abre primero una imagen con puntos."));
    return;
  }
  hojas::HojaDeImagen hoja;
  hoja.titulo = QFileInfo(dibujo.imagenActual).completeBaseName();
  hoja.puntos = hojas::puntosDeHoja(dibujo);
  if (hoja.puntos.isEmpty()) {
    tk::MsgBox(Texto::tr("Esta imagen no tiene puntos que preguntar."));
    return;
  }
  QImageReader lector(dibujo.imagenActual);
  lector.setAutoTransform(false);
  hoja.imagen = lector.read();
  if (hoja.imagen.isNull()) {
    tk::MsgBox(Texto::tr("No se ha podido leer la imagen: %1").arg(lector.errorString()), tk::Buttons::Ok,
               tk::Icon::Exclamation);
    return;
  }
  tk::services().print(Texto::tr("Ficha de %1").arg(hoja.titulo),
                       [&hoja](QPagedPaintDevice& pagina) { hojas::dibujaHojaDeImagen(pagina, hoja); });
}

// A lesson in one .zip file, to hand to another computer: the picture, its points
// and texts, and every file its links open.
void MenuLeccion::alPulsarExportarLeccion() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaDeLeccion(Texto::tr("Abre primero la imagen de la lección."));
    return;
  }
  const intercambio::ContenidoDeLeccion contenido = intercambio::contenidoDeLeccion(dibujo);
  const auto elegido =
      tk::services().saveFileDialog({FiltroLecciones(), CarpetaDe(dibujo.imagenActual), Texto::tr("Exportar Lección")});
  if (!elegido) return;
  const QString nombre = ConExtension(*elegido, QStringLiteral(".zip"));
  const QString error = intercambio::escribeLeccion(nombre, contenido.archivos);
  if (!error.isEmpty()) {
    avisaDeLeccion(error);
    return;
  }
  ventana_.edicion.confirmaGrabado(Texto::tr("Lección grabada en «%1»"), nombre);
  if (!contenido.fuera.isEmpty())
    avisaDeLeccion(Texto::tr("La lección se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                             "o no existen:\n%1")
                       .arg(contenido.fuera.join(QLatin1Char('\n'))));
}

void MenuLeccion::alPulsarAbrirLeccion() {
  if (ventana_.examen.enCurso()) return;
  const auto nombre = tk::services().openFileDialog(
      {FiltroLeccionesYPreguntas(), CarpetaDe(ventana_.dibujo.imagenActual), Texto::tr("Abrir Lección")});
  if (nombre) abreLeccion(*nombre);
}

void MenuLeccion::abreLeccion(const QString& archivo) {
  if (EsPreguntaDeMoodle(archivo)) {
    abrePreguntaMoodle(ventana_, archivo);
    return;
  }
  const intercambio::LeccionDesempaquetada desempaquetada = intercambio::desempaquetaLeccion(archivo);
  if (!desempaquetada.error.isEmpty()) {
    avisaDeLeccion(desempaquetada.error);
    return;
  }
  const QString grafico = intercambio::imagenDeLeccion(desempaquetada);
  if (grafico.isEmpty()) {
    avisaDeLeccion(
        Texto::tr("La lección se ha desempaquetado en %1, pero no tiene ninguna imagen.").arg(desempaquetada.carpeta));
    return;
  }
  ventana_.navegador.abreImagen(grafico);
}

// A lesson as one web page for pupils without the program; their results come back
// through the class window into the history.
void MenuLeccion::alPulsarExportarPaginaWeb() {
  comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaDeLeccion(Texto::tr("Abre primero la imagen de la lección."));
    return;
  }
  // The page is made from the points file and its pupils' results are read against
  // the points on show: unsaved points would make every result of it refused.
  if (dibujo.hayCambios) {
    if (ventana_.preguntaSiSeguir(Texto::tr("La página se hace con los puntos grabados y hay cambios sin salvar. "
                                            "¿Grabar los puntos y seguir?")) == tk::ResultCancel)
      return;
    ventana_.edicion.alPulsarGrabarPuntos();
    if (dibujo.hayCambios) return;
  }
  const auto elegido = tk::services().saveFileDialog(
      {Texto::tr("Páginas web (*.html)|*.html|"), PaginaJuntoA(dibujo.imagenActual), Texto::tr("Exportar Página Web")});
  if (!elegido) return;
  const QString nombre = ConExtension(*elegido, QStringLiteral(".html"));
  QStringList fuera;
  const QString error = paginaweb::exportaPagina(dibujo.imagenActual, nombre, &fuera, toleranciaDe);
  if (!error.isEmpty()) {
    avisaDeLeccion(error);
    return;
  }
  ventana_.edicion.confirmaGrabado(Texto::tr("Página web grabada en «%1»"), nombre);
  if (!fuera.isEmpty())
    avisaDeLeccion(Texto::tr("La página se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                             "o no existen:\n%1")
                       .arg(fuera.join(QLatin1Char('\n'))));
}

void MenuLeccion::alPulsarImportarResultados() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaDeLeccion(Texto::tr("Abre primero la imagen de la lección cuyos resultados quieres importar."));
    return;
  }
  // Several files at once; a whole folder by Ctrl+A inside it, or dropped on the class window.
  const QStringList archivos = tk::services().openFilesDialog(
      {Texto::tr("Resultados (*.json)|*.json|"), CarpetaDe(dibujo.imagenActual), Texto::tr("Importar Resultados")});
  if (archivos.isEmpty()) return;
  ventanaClase().abre(ventana_.seguimiento.historia(), dibujo.imagenActual, dibujo.nombresPreguntables());
  ventanaClase().importa(archivos);
}

void MenuLeccion::alPulsarClase() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisaDeLeccion(Texto::tr("Abre primero la imagen de la lección cuya clase quieres ver."));
    return;
  }
  ventanaClase().abre(ventana_.seguimiento.historia(), dibujo.imagenActual, dibujo.nombresPreguntables());
}

}  // namespace brisoll
