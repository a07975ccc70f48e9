// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/ventana_fallos_en_imagen.h"

#include "toolkit/services.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace aprendizaje {

namespace {

// The room for the picture, in twips: it fits a 1024 x 768 screen with the window's
// frame, the legend and the buttons.
constexpr double AnchoMaximo = 13500;
constexpr double AltoMaximo = 8400;
// The gap in twips between the window's edge and the picture, the legend and the buttons, on the
// left, top and bottom.
constexpr double Margen = 120;

}  // namespace

VentanaFallosEnImagen::VentanaFallosEnImagen() : tk::Form(QStringLiteral("VentanaFallosEnImagen")) {
  setCaption(Texto::tr("Ver en la imagen"));
  setBorder(FixedDialog);
  leyenda.setCaption(Texto::tr("Rojo: punto fallado. Línea: del clic a su lugar. Naranja: punto pulsado."));
  botonImprimir.setCaption(Texto::tr("Imprimir"));
  botonImprimir.setToolTip(Texto::tr("Imprime o guarda en PDF la imagen con los fallos y la lista de respuestas."));
  botonCerrar.setCaption(Texto::tr("Cerrar"));
  setTabOrder({&botonImprimir, &botonCerrar});
  botonImprimir.onClick = [this] { imprime(); };
  botonCerrar.onClick = [this] { hide(); };
  teclaCerrar.onActivated = [this] { hide(); };
}

void VentanaFallosEnImagen::muestra(const QImage& dibujo, const QString& titulo, const QStringList& lineas) {
  // Kept so that imprime can later print the same picture, title and lines that this call put on
  // show.
  dibujo_ = dibujo;
  titulo_ = titulo;
  lineas_ = lineas;
  setCaption(Texto::tr("Ver en la imagen: %1").arg(titulo));
  // As large as it is, or smaller to fit; never enlarged past its pixels.
  const double ancho = std::max(1, dibujo.width()) * tk::TwipsPerPixel;
  const double alto = std::max(1, dibujo.height()) * tk::TwipsPerPixel;
  // Take a picture 27000 twips wide and 6000 high: escala = min(1, 13500/27000, 8400/6000) = 0.5,
  // so it is shown at 13500 by 3000. A smaller picture gets 1 and keeps its own size.
  const double escala = std::min({1.0, AnchoMaximo / ancho, AltoMaximo / alto});
  // The row is at least 6600 twips wide, so the legend and both buttons fit even under a narrow
  // picture.
  const double w = std::max(6600.0, ancho * escala);
  imagen.setGeometry(Margen, Margen, ancho * escala, alto * escala);
  imagen.setPicture(dibujo);
  imagen.setAccessibleText(Texto::tr("Imagen con los fallos"), leyenda.caption());
  const double abajo = Margen + alto * escala + 90;
  leyenda.setGeometry(Margen, abajo, w, 255);
  // Imprimir starts 3030 twips left of the right edge: Cerrar's 1500, a 30-twip gap, then its own
  // 1500.
  botonImprimir.setGeometry(Margen + w - 3030, abajo + 345, 1500, 375);
  botonCerrar.setGeometry(Margen + w - 1500, abajo + 345, 1500, 375);
  setClientSize(w + 2 * Margen, abajo + 345 + 375 + Margen);
  // Centred only when first shown, so a window the user has moved stays where it is when it is
  // filled again.
  if (!visible()) centre();
  show();
  activate();
}

void VentanaFallosEnImagen::imprime() {
  const QImage dibujo = dibujo_;
  const QString titulo = titulo_;
  const QStringList lineas = lineas_;
  // The lambda captures these locals by reference, so print must draw the page before imprime
  // returns.
  tk::services().print(Texto::tr("Fallos de %1").arg(titulo),
                       [&](QPagedPaintDevice& pagina) { dibujaFallosEnPagina(pagina, dibujo, titulo, lineas); });
}

void dibujaFallosEnPagina(QPagedPaintDevice& pagina, const QImage& dibujo, const QString& titulo,
                          const QStringList& lineas) {
  QPainter p(&pagina);
  const QRect area(0, 0, pagina.width(), pagina.height());
  QFont fuente = p.font();
  fuente.setPointSizeF(14);
  fuente.setBold(true);
  p.setFont(fuente);
  // The title's height comes from the 14-point bold font; the list's lines use the 9-point font
  // set below.
  const int altoTitulo = p.fontMetrics().height();
  p.drawText(QRect(area.left(), area.top(), area.width(), altoTitulo), Qt::AlignLeft | Qt::AlignVCenter, titulo);
  fuente.setPointSizeF(9);
  fuente.setBold(false);
  p.setFont(fuente);
  const int altoLinea = p.fontMetrics().height();
  // The lines take what they need, up to half the page; the picture the rest.
  const int altoLista = std::min(area.height() / 2, altoLinea * static_cast<int>(lineas.size() + 1));
  // The picture's room starts half a line under the title. Its height leaves out the title, one
  // line of gaps and the list: 3000 - 80 - 50 - 550 = 2320.
  const QRect hueco(area.left(), area.top() + altoTitulo + altoLinea / 2, area.width(),
                    area.height() - altoTitulo - altoLinea - altoLista);
  if (!dibujo.isNull() && hueco.height() > 0) {
    // The picture is scaled to fill the room while keeping its aspect ratio, so a small one is
    // enlarged.
    const QSize tamano = dibujo.size().scaled(hueco.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(hueco.topLeft(), tamano), dibujo);
  }
  // The list starts a line below the room, not below the drawn picture, so its place does not
  // depend on the picture's shape.
  int y = hueco.bottom() + altoLinea;
  for (const QString& linea : lineas) {
    // A line that would pass the page's bottom goes to a new page, starting at its top; the title
    // is not repeated there.
    if (y + altoLinea > area.bottom()) {
      pagina.newPage();
      y = area.top();
    }
    p.drawText(QRect(area.left(), y, area.width(), altoLinea), Qt::AlignLeft | Qt::AlignVCenter, linea);
    y += altoLinea;
  }
}

}  // namespace aprendizaje
