// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The point-text editor: writes the text of one point into the picture's
// definitions file.

#include "comun/aviso.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace brisoll {

class EditorTexto : public tk::Form {
 public:
  EditorTexto();
  tk::TextArea cajaTexto{*this, QStringLiteral("cajaTexto")};
  tk::Button botonCancelar{*this, QStringLiteral("botonCancelar")};
  tk::Button botonAceptar{*this, QStringLiteral("botonAceptar")};

  // Loads the records of the definitions file `ruta` and the text of the point
  // `term`; `recienCreado` is 1 when the caller has just created the file empty. False,
  // after telling the user, when the file cannot be read: the editor is not to be shown.
  bool cargaTextos(const QString& ruta, const QString& term, int16_t recienCreado);
  // Shows the editor without blocking the main window.
  void muestra();
  // "Aceptar": writes the records back with the point's text.
  void alPulsarAceptar();
  // "Cancelar", and the close box.
  void alPulsarCancelar();
  void alActivarse();
  // Shown, with a text that differs from the one read for its point.
  bool sinGrabar() const;
  // The point whose text is open.
  QString terminoAbierto() const;
  void alCambiarTexto();
  // After the text is typed, written or given up: what is unsaved may have changed.
  comun::Aviso<> alCambiarSinGrabar;

  static constexpr int MaxFichas = 50;
  // The records read, in file order, and after them the point's new record.
  QString terminos[MaxFichas + 1];
  QString textos[MaxFichas + 1];
  int16_t numFichas = 0;
  int16_t fichaPunto = 0;
  QString archivoDef;
  int16_t archivoNuevo = 0;
  // The bytes after the records read, written back unchanged so that a file of more
  // records than the editor reads loses none of them.
  QByteArray restoArchivo;

 private:
  void olvidaFichas();
  // The file created for this edit goes again, unless something has been written
  // into it meanwhile (the glossary program shares these files).
  void borraArchivoNuevo();
  bool centrado_ = false;
};

}  // namespace brisoll
