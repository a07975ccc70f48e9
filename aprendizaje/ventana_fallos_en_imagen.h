// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The misses of a test where they happened: the picture with each point missed in
// red and, where the answer pointed elsewhere, what it pointed at; printable with
// the results' lines.

#include "aprendizaje/texto.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/shortcut.h"

#include <QImage>
#include <QStringList>

class QPagedPaintDevice;

namespace aprendizaje {

class VentanaFallosEnImagen : public tk::Form {
 public:
  VentanaFallosEnImagen();

  tk::Image imagen{*this, QStringLiteral("imagen"), tk::Image::Stretch};
  tk::Label leyenda{*this, QStringLiteral("leyenda")};
  tk::Button botonImprimir{*this, QStringLiteral("botonImprimir")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};
  tk::Shortcut teclaCerrar{*this, QStringLiteral("Escape")};

  // `dibujo`: the picture with the misses drawn on it; `lineas`: the results as the
  // results window lists them, printed under the picture's title.
  void muestra(const QImage& dibujo, const QString& titulo, const QStringList& lineas);
  void imprime();

 private:
  QImage dibujo_;
  QString titulo_;
  QStringList lineas_;
};

// One page: the title, the picture as large as the page leaves room for, and the lines.
void dibujaFallosEnPagina(QPagedPaintDevice& pagina, const QImage& dibujo, const QString& titulo,
                          const QStringList& lineas);

}  // namespace aprendizaje
