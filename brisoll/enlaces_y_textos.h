// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "brisoll/editor_texto.h"
#include "brisoll/visor_texto.h"
#include "comun/aviso.h"
#include "toolkit/simple_controls.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace brisoll {

class VentanaPrincipal;

// What a point opens besides itself: a link to another picture, a text file or a
// sound, and the point's own text from the picture's glossary, read in the viewer
// or written in the editor; and Zuvovidodara, where whole glossaries are edited.
class EnlacesYTextos {
 public:
  explicit EnlacesYTextos(VentanaPrincipal& ventana);
  ~EnlacesYTextos();
  EnlacesYTextos(const EnlacesYTextos&) = delete;
  EnlacesYTextos& operator=(const EnlacesYTextos&) = delete;

  tk::Button botonZuvovidodara;

  // The secondary windows, built the first time they are asked for: most sessions
  // never open them, and the program starts without them.
  VisorTexto& visor();
  EditorTexto& editor();
  // The editor when it has been built; one never built has nothing unsaved.
  const EditorTexto* editorAbierto() const { return editor_.get(); }
  bool textoSinGrabar() const;
  // The editor's text became unsaved, or saved or discarded.
  comun::Aviso<> alCambiarTextoSinGrabar;

  // The window's controls that open links and texts, once they all exist.
  void conecta();
  // The viewer away as the program ends.
  void cierraVisor();

  void alDobleClicMarcador(int indice);
  void alDobleClicNombre();
  void sigueEnlace(const QString& enlace);
  // The text of the point named, from the picture's glossary or the common one,
  // in the viewer or the editor.
  void muestraTextoDelPunto(const QString& nombre);
  void editaTextoDelPunto(const QString& nombre);
  QString textoDelPunto(const QString& nombre) const;
  // Starts the companion program, which opens any file named in `argumentos`.
  void iniciaZuvovidodara(const QStringList& argumentos);

 private:
  void reproduceSonido(const QString& archivoSonido);
  void muestraArchivoTexto(const QString& archivoTexto);
  QString eligeArchivoEnlace();
  void alPulsarZuvovidodara();
  void alDobleClicListaPuntos();

  VentanaPrincipal& ventana_;
  std::unique_ptr<VisorTexto> visor_;
  std::unique_ptr<EditorTexto> editor_;
  comun::Suscripcion editorSinGrabar_;
};

}  // namespace brisoll
