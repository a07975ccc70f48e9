// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/menu_leccion.h"

#include "brisoll/texto.h"

namespace brisoll {

MenuLeccion::MenuLeccion(tk::Container& ventana) : boton(ventana, QStringLiteral("botonLeccion")) {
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
}

void MenuLeccion::coloca(double left, double top, double width, double height) {
  boton.setGeometry(left, top, width, height);
}

}  // namespace brisoll
