// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window that follows a finished test or quiz: each question in order with
// the answer given and when, and the ways to go on practising.

#include "aprendizaje/texto.h"
#include "aprendizaje/ventana_fallos_en_imagen.h"
#include "historial/history.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/shortcut.h"

namespace aprendizaje {

class VentanaResultados : public tk::Form {
 public:
  VentanaResultados();

  tk::Label resumen{*this, QStringLiteral("resumen")};
  tk::ListBox listaRespuestas{*this, QStringLiteral("listaRespuestas")};
  tk::Button botonRepetirFallos{*this, QStringLiteral("botonRepetirFallos")};
  tk::Button botonRepaso{*this, QStringLiteral("botonRepaso")};
  // Shown when the program can draw the misses on its picture.
  tk::Button botonVerEnImagen{*this, QStringLiteral("botonVerEnImagen")};
  tk::Button botonProgreso{*this, QStringLiteral("botonProgreso")};
  tk::Button botonCerrar{*this, QStringLiteral("botonCerrar")};
  // F2 opens the progress here as in the main window; Escape closes.
  tk::Shortcut teclaProgreso{*this, QStringLiteral("F2")};
  tk::Shortcut teclaCerrar{*this, QStringLiteral("Escape")};

  void muestra(const historial::Ejecucion& ejecucion);
  // The questions missed in the run on show, each once, in the order asked.
  QStringList fallos() const { return fallos_; }

  std::function<void()> onRepetirFallos;
  std::function<void()> onRepaso;
  std::function<void()> onProgreso;
  // The program's picture with the misses of the run on show drawn on it; unset or
  // a null picture where there is none.
  std::function<QImage()> onPintaFallos;
  VentanaFallosEnImagen fallosEnImagen;
  void verEnImagen();

 private:
  void colocaBotones();
  QStringList fallos_;
  QString titulo_;
};

// "1 acierto", "2 aciertos": Spanish picks its form here, and a catalogue gives each
// form the plurals of its own language through %n. Both are marked with
// QT_TRANSLATE_N_NOOP("aprendizaje", ...).
QString cuenta(int n, const char* singular, const char* plural);

// A way of asking as the history stores it ("Mapa mudo"), in the user's language;
// one this library does not know, as it was stored.
QString nombreVisibleDeModo(const QString& guardado);
// A name or answer inside a line, isolated when it holds right-to-left letters, so
// that an Arabic or Hebrew term reads in its own direction and cannot turn the
// line's numbers and words round.
QString enSuDireccion(const QString& texto);

// One line of the list: "2. Tajo: fallo, Ebro (4 s)".
QString lineaDeRespuesta(int numero, const historial::Respuesta& respuesta, int segundosAntes);

}  // namespace aprendizaje
