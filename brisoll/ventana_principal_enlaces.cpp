// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"

#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

// Ignored during a test. The ball turns red and the point is selected in the list. A name that
// starts with '*' is a link and is followed. Any other name goes into the name box and its text is
// shown. Any exception, such as one from an index with no point, is swallowed.
void VentanaPrincipal::alDobleClicMarcador(int indice) {
  if (examen.enCurso()) return;
  try {
    marcadores[indice].setPicture(bolaRoja);
    edicion.listaPuntos.setListIndex(indice);
    const QString nombre = dibujo.punto(indice).nombre;
    if (!nombre.startsWith(QLatin1Char('*'))) {
      edicion.cajaNombre.setText(nombre);
      muestraTextoDelPunto(nombre);
    } else {
      sigueEnlace(nombre);
    }
  } catch (const std::exception&) {
    // A failure here ends the double-click without a word.
  }
}

void VentanaPrincipal::alDobleClicNombre() {
  // The '*' goes in first, so a cancelled dialog still leaves the link prefix in the box for the
  // user to type after.
  edicion.cajaNombre.setText(QStringLiteral("*"));
  const QString referencia = eligeArchivoEnlace();
  if (!referencia.isEmpty()) edicion.cajaNombre.setText(QLatin1Char('*') + referencia);
  edicion.cajaNombre.setFocus();
  // A selection of length zero at the text's length leaves the caret at the end with nothing
  // selected.
  edicion.cajaNombre.setSelection(static_cast<int>(edicion.cajaNombre.text().size()), 0);
}

void VentanaPrincipal::sigueEnlace(const QString& enlace) {
  try {
    // Takes the last four characters, uppercased: "*mapa.txt" gives ".TXT". Text and sound links
    // leave the points in place, so only other kinds ask about unsaved changes.
    const QString final = enlace.right(4).toUpper();
    if (final != QLatin1String(".TXT") && final != QLatin1String(".WAV") && dibujo.hayCambios) {
      if (preguntaSiSeguir(Texto::tr("Hay cambios sin salvar ¿Realizar el enlace de todos modos?")) == tk::ResultCancel)
        return;
      // A picture gives the points up only once it has replaced them.
      if (ClaseDeEnlace(enlace) != ClaseEnlace::Grafico) dibujo.hayCambios = false;
    }
    // Drops the leading '*': "*lamina.bmp" gives "lamina.bmp".
    const QString referencia = enlace.mid(1);
    switch (ClaseDeEnlace(enlace)) {
      case ClaseEnlace::Grafico:
        cartel.setCaption(QString());
        // For a picture, the unsaved-changes flag is cleared only when the load succeeds. A failed
        // load keeps the old points marked as changed.
        if (cargaImagen(referencia)) dibujo.hayCambios = false;
        break;
      case ClaseEnlace::Texto:
        muestraArchivoTexto(referencia);
        break;
      case ClaseEnlace::Sonido:
        reproduceSonido(referencia);
        break;
      case ClaseEnlace::Desconocido:
        tk::MsgBox(Texto::tr("Tipo de archivo no reconocido"), tk::Buttons::Ok, tk::Icon::Exclamation,
                   Texto::tr("Error"));
        break;
    }
  } catch (const std::exception&) {
    // An exception from any of the branches above ends in this one generic message.
    tk::MsgBox(Texto::tr("No se pudo realizar el enlace"), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
  }
}

void VentanaPrincipal::reproduceSonido(const QString& archivoSonido) {
  try {
    tk::services().playSound(archivoSonido);
  } catch (const std::exception&) {
    // The sound could not even be started (no thread to play it on, say).
    tk::MsgBox(Texto::tr("Error tratando de reproducira archivo de sonido"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  }
}

// Returns the chosen file as given by ReferenciaRelativa against the starting folder. It returns
// empty on cancel, on an empty choice, or if the dialog throws.
QString VentanaPrincipal::eligeArchivoEnlace() {
  const QString d = QDir::currentPath();
  QString resultado;
  try {
    const std::optional<QString> elegido = tk::services().openFileDialog({FiltroEnlaces(), d, QString()});
    if (elegido && !elegido->isEmpty()) resultado = ReferenciaRelativa(d, *elegido);
  } catch (const std::exception&) {
    resultado.clear();
  }
  // The dialog may have moved the working folder; relative links depend on it.
  QDir::setCurrent(d);
  return resultado;
}

}  // namespace brisoll
