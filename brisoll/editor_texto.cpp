// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/editor_texto.h"

#include "brisoll/texto.h"
#include "comun/deffile.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>

namespace brisoll {

using namespace comun;

EditorTexto::EditorTexto() : tk::Form(QStringLiteral("EditorTexto")) {
  setBorder(Sizable);
  setClientSize(6120, 3300);
  setCaption(Texto::tr("Texto asociado al punto"));
  cajaTexto.setGeometry(180, 180, 5775, 2175);
  cajaTexto.setFont({QStringLiteral("MS Sans Serif"), 9.75, false});
  botonAceptar.setGeometry(1680, 2640, 1275, 435);
  botonAceptar.setCaption(Texto::tr("Aceptar"));
  botonCancelar.setGeometry(3165, 2640, 1275, 435);
  botonCancelar.setCaption(Texto::tr("Cancelar"));
  setTabOrder({&cajaTexto, &botonAceptar, &botonCancelar});
}

// Clears every slot, including the extra one after MaxFichas that holds the point's new record,
// and the kept trailing bytes, so nothing from a previous load leaks into the next.
void EditorTexto::olvidaFichas() {
  for (int i = 0; i <= MaxFichas; ++i) {
    terminos[i].clear();
    textos[i].clear();
  }
  restoArchivo.clear();
}

// Only a file the caller flagged with 1 as just created, and only while it is still zero bytes
// long, is removed.
void EditorTexto::borraArchivoNuevo() {
  if (archivoNuevo == 1 && QFileInfo(archivoDef).size() == 0) QFile::remove(archivoDef);
}

// Reads at most MaxFichas records in file order, and the first one whose term matches `term` by
// mismoTermino fills the box and the caption. When none matches, the point takes the next free
// slot. For example, three records with no match give fichaPunto 3, with the three read in slots 0
// to 2.
bool EditorTexto::cargaTextos(const QString& ruta, const QString& term, int16_t recienCreado) {
  numFichas = 0;
  fichaPunto = 0;
  bool encontrada = false;
  olvidaFichas();
  cajaTexto.setText(QString());
  setCaption(term);
  archivoNuevo = recienCreado;
  // Kept absolute: the main window may change the working folder while the editor is open.
  archivoDef = QFileInfo(ruta).absoluteFilePath();

  LectorDef lector;
  bool leido = lector.open(archivoDef);
  while (leido && !lector.atEnd() && numFichas < MaxFichas) {
    FichaDef ficha;
    if (!lector.next(ficha)) {
      leido = false;
      break;
    }
    terminos[numFichas] = ficha.Termino;
    textos[numFichas] = ficha.Texto;
    if (!encontrada && mismoTermino(ficha.Termino, term)) {
      setCaption(QLatin1Char(' ') + ficha.Termino);
      cajaTexto.setText(ficha.Texto);
      fichaPunto = numFichas;
      encontrada = true;
    }
    ++numFichas;
  }
  // The bytes after the last record read are kept only after a clean read. On failure the arrays
  // are cleared anyway.
  if (leido) restoArchivo = lector.resto();
  lector.close();

  if (!leido) {
    tk::MsgBox(Texto::tr("Error al tratar de leer los datos desde el disco"));
    olvidaFichas();
    borraArchivoNuevo();
    hide();
    return false;
  }
  if (!encontrada) {
    fichaPunto = numFichas;
    terminos[fichaPunto] = term;
  }
  return true;
}

void EditorTexto::muestra() {
  if (!centrado_) centre();
  centrado_ = true;
  show();
}

// For a point with no record the text read is empty, so any typing counts as unsaved.
bool EditorTexto::sinGrabar() const { return visible() && cajaTexto.text() != textos[fichaPunto]; }

QString EditorTexto::terminoAbierto() const { return terminos[fichaPunto]; }

void EditorTexto::alPulsarAceptar() {
  textos[fichaPunto] = cajaTexto.text();
  EscritorDef escritor;
  bool escrito = escritor.create(archivoDef);
  // A point found among the records needs no extra slot. With numFichas 3 and fichaPunto 1, the
  // loop writes slots 0 to 2. With no match, numFichas 3 and fichaPunto 3 stay as they are, and
  // slots 0 to 3 are written, the new record last.
  if (numFichas > fichaPunto) numFichas = numFichas - 1;
  for (int i = 0; i <= numFichas; ++i) {
    escrito = escrito && escritor.write({terminos[i], textos[i]});
    terminos[i].clear();
    textos[i].clear();
  }
  if (!restoArchivo.isEmpty()) escrito = escrito && escritor.writeRaw(restoArchivo);
  // close is called before `escrito` is tested, so the file is closed even after a failed write.
  escrito = escritor.close() && escrito;
  olvidaFichas();
  if (!escrito) tk::MsgBox(Texto::tr("Error al tratar de escribir los datos en disco"));
  hide();
}

void EditorTexto::alPulsarCancelar() {
  olvidaFichas();
  borraArchivoNuevo();
  hide();
}

void EditorTexto::alActivarse() { cajaTexto.setFocus(); }

// A definitions file has no escape for a double quote.
void EditorTexto::alCambiarTexto() { cajaTexto.replaceEvery(QLatin1Char('"'), QLatin1Char('\'')); }

}  // namespace brisoll
