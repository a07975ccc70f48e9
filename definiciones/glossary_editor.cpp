#include "definiciones/form1.h"

#include "deffile/deffile.h"
#include "toolkit/services.h"

#include <QFileInfo>

namespace {

constexpr int Enter = 13;
constexpr int Comillas = '"';
constexpr int Apostrofo = '\'';

QString sinEspaciosIniciales(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
  return texto.mid(i);
}

// The incremental search's test: the entry, without its leading spaces, begins with
// what has been typed, ignoring letter case.
bool empiezaPor(const QString& entrada, const QString& buscado) {
  return mismoTermino(sinEspaciosIniciales(entrada).left(buscado.size()), buscado);
}

// Definitions files cannot hold a double quote, so none enters the glossary: one
// would end its field early and every record after it would read wrong.
QString sinComillas(QString texto) {
  return texto.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// Replaces a pasted or dropped double quote in the box, keeping the caret in place.
bool quitaComillas(tk::TextInput& caja) {
  const QString texto = caja.text();
  if (!texto.contains(QLatin1Char('"'))) return false;
  const int caret = caja.cursorPosition();
  caja.setText(sinComillas(texto));
  caja.setSelection(caret, 0);
  return true;
}

}  // namespace

void Form1::inicializa() {
  for (int i = 0; i <= UltimoTermino; ++i) {
    Termino[i].clear();
    Definicion[i].clear();
  }
  List1.clear();
  UltimoTermino = -1;
  TextDef.setText(QString());
  Textbuscar.setText(QString());
}

void Form1::List1_GotFocus() {
  // The list comes first in the tab order; the user starts by typing a term.
  if (FocoInicial == 0) {
    FocoInicial = 1;
    Textbuscar.setFocus();
  }
}

void Form1::Textbuscar_Change() {
  // The replacement sets the text again, and that nested change searches.
  if (quitaComillas(Textbuscar)) return;
  const QString buscado = Textbuscar.text();
  if (!buscado.isEmpty()) {
    for (int i = 0; i < List1.listCount(); ++i) {
      if (empiezaPor(List1.list(i), buscado)) {
        List1.setListIndex(i);
        return;
      }
    }
  }
  List1.setListIndex(-1);
  TextDef.setText(QString());
}

void Form1::List1_Click() {
  const QString t = List1.list(List1.listIndex());
  const int i = entradaDe(t);
  if (i >= 0) TextDef.setText(Definicion[i]);
}

void Form1::Textbuscar_KeyPress(int& KeyAscii) {
  if (KeyAscii == Comillas) {
    KeyAscii = Apostrofo;
    return;
  }
  if (KeyAscii != Enter) return;
  if (!mismoTermino(Textbuscar.text(), List1.list(List1.listIndex()))) {
    List1.setListIndex(-1);
    TextDef.setText(QString());
    TextDef.setFocus();
  } else {
    tk::MsgBox(QStringLiteral("YA EXISTE ESTE TÉRMINO"));
  }
}

void Form1::TextDef_Change() { quitaComillas(TextDef); }

void Form1::TextDef_KeyPress(int& KeyAscii) {
  if (KeyAscii == Comillas) {
    KeyAscii = Apostrofo;
    return;
  }
  if (KeyAscii != Enter) return;
  // Enter ends the definition; it leaves no line break behind.
  KeyAscii = 0;
  // The box shows the quiz's questions in the quiz layout, where nothing is added.
  if (!TextDef.readOnly()) AñadirItem();
}

void Form1::Command1_Click() { AñadirItem(); }

void Form1::AñadirItem() {
  if (UltimoTermino >= TopeUltimo || List1.listIndex() != -1 || sinEspaciosIniciales(Textbuscar.text()).isEmpty())
    return;
  ++UltimoTermino;
  Termino[UltimoTermino] = sinComillas(Textbuscar.text());
  Definicion[UltimoTermino] = sinComillas(TextDef.text());
  List1.addItem(Termino[UltimoTermino]);
  Textbuscar.setText(QString());
  Textbuscar.setFocus();
}

void Form1::Command2_Click() {
  const int seleccion = List1.listIndex();
  if (seleccion == -1) return;
  const int i = entradaDe(List1.list(seleccion));
  // Every item has its entry; should one ever be missing, no other entry is lost.
  if (i < 0) return;
  for (int j = i; j < UltimoTermino; ++j) {
    Termino[j] = Termino[j + 1];
    Definicion[j] = Definicion[j + 1];
  }
  Termino[UltimoTermino].clear();
  Definicion[UltimoTermino].clear();
  --UltimoTermino;
  TextDef.setText(QString());
  List1.removeItem(seleccion);
}

void Form1::Command8_Click() {
  inicializa();
  Textbuscar.setFocus();
}

void Form1::Command4_Click() {
  const auto nombre = tk::services().openFileDialog(
      {FiltroDefiniciones, carpetaDeDialogos(), QStringLiteral("Abrir Archivo")});
  if (nombre) abreGlosario(*nombre);
}

void Form1::abreGlosario(const QString& nombre) {
  if (!QFileInfo::exists(nombre)) return;
  // The glossary on show is given up only for a file that can be read.
  LectorDef lector;
  if (!lector.open(nombre)) return;
  ultimoArchivo_ = nombre;

  List1.clear();
  UltimoTermino = -1;
  int n = 0;
  while (!lector.atEnd()) {
    if (n > 1000) {
      lector.close();
      return;
    }
    FichaDef ficha;
    if (!lector.next(ficha)) return;
    Termino[n] = sinComillas(ficha.Termino);
    Definicion[n] = sinComillas(ficha.Texto);
    List1.addItem(Termino[n]);
    ++n;
    ++UltimoTermino;
  }
  lector.close();
  TextDef.setText(QString());
  Textbuscar.setText(QString());
  Textbuscar.setFocus();
}

void Form1::Command3_Click() {
  const auto nombre = tk::services().saveFileDialog(
      {FiltroDefiniciones, carpetaDeDialogos(), QStringLiteral("Grabar en Archivo")});
  if (!nombre) return;
  ultimoArchivo_ = *nombre;
  // The file is replaced only once every record is written: a failed save leaves
  // the old file as it was.
  EscritorDef escritor;
  bool escrito = escritor.create(*nombre);
  for (int i = 0; escrito && i <= UltimoTermino; ++i) escrito = escritor.write(FichaDef{Termino[i], Definicion[i]});
  escrito = escrito && escritor.close();
  // Nothing else guards the glossary ("Salir" asks nothing), so a save that did
  // not happen must be told, or the user leaves believing it done.
  if (!escrito)
    tk::MsgBox(QStringLiteral("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Error"));
}

void Form1::Command6_Click() { tk::services().endProgram(); }

int Form1::entradaDe(const QString& termino) const {
  for (int i = 0; i <= UltimoTermino; ++i)
    if (Termino[i] == termino) return i;
  return -1;
}

// The dialogs open where the user last opened or saved a glossary.
QString Form1::carpetaDeDialogos() const {
  return ultimoArchivo_.isEmpty() ? QString() : QFileInfo(ultimoArchivo_).absolutePath();
}
