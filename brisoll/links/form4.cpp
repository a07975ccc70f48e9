#include "brisoll/links/form4.h"

#include "deffile/deffile.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>

Form4::Form4() : tk::Form(QStringLiteral("Form4")) {
  setBorder(Sizable);
  setClientSize(6120, 3300);
  setCaption(QStringLiteral("Texto asociado al punto"));
  Text1.setGeometry(180, 180, 5775, 2175);
  Text1.setFont({QStringLiteral("MS Sans Serif"), 9.75, false});
  Command1.setGeometry(1680, 2640, 1275, 435);
  Command1.setCaption(QStringLiteral("Aceptar"));
  Command2.setGeometry(3165, 2640, 1275, 435);
  Command2.setCaption(QStringLiteral("Cancelar"));
  setTabOrder({&Text1, &Command2, &Command1});
}

void Form4::OlvidaFichas() {
  for (int i = 0; i <= MaxFichas; ++i) {
    Termino[i].clear();
    Texto[i].clear();
  }
  RestoArchivo.clear();
}

void Form4::BorraArchivoNuevo() {
  if (ArchivoNuevo == 1 && QFileInfo(ArchivoDef).size() == 0) QFile::remove(ArchivoDef);
}

bool Form4::EditaDatos(const QString& Resultado, const QString& term, int16_t Vacio) {
  NumFichas = 0;
  FichaPunto = 0;
  bool encontrada = false;
  OlvidaFichas();
  Text1.setText(QString());
  setCaption(term);
  ArchivoNuevo = Vacio;
  // Kept absolute: the main window may change the working folder while the editor is open.
  ArchivoDef = QFileInfo(Resultado).absoluteFilePath();

  LectorDef lector;
  bool leido = lector.open(ArchivoDef);
  while (leido && !lector.atEnd() && NumFichas < MaxFichas) {
    FichaDef ficha;
    if (!lector.next(ficha)) {
      leido = false;
      break;
    }
    Termino[NumFichas] = ficha.Termino;
    Texto[NumFichas] = ficha.Texto;
    if (!encontrada && mismoTermino(ficha.Termino, term)) {
      setCaption(QLatin1Char(' ') + ficha.Termino);
      Text1.setText(ficha.Texto);
      FichaPunto = NumFichas;
      encontrada = true;
    }
    ++NumFichas;
  }
  if (leido) RestoArchivo = lector.resto();
  lector.close();

  if (!leido) {
    tk::MsgBox(QStringLiteral("Error al tratar de leer los datos desde el disco"));
    OlvidaFichas();
    BorraArchivoNuevo();
    hide();
    return false;
  }
  if (!encontrada) {
    FichaPunto = NumFichas;
    Termino[FichaPunto] = term;
  }
  return true;
}

void Form4::Muestra() {
  if (!centrado_) centre();
  centrado_ = true;
  show();
}

void Form4::Command1_Click() {
  Texto[FichaPunto] = Text1.text();
  EscritorDef escritor;
  bool escrito = escritor.create(ArchivoDef);
  if (NumFichas > FichaPunto) NumFichas = NumFichas - 1;
  for (int i = 0; i <= NumFichas; ++i) {
    escrito = escrito && escritor.write({Termino[i], Texto[i]});
    Termino[i].clear();
    Texto[i].clear();
  }
  if (!RestoArchivo.isEmpty()) escrito = escrito && escritor.writeRaw(RestoArchivo);
  escrito = escritor.close() && escrito;
  OlvidaFichas();
  if (!escrito) tk::MsgBox(QStringLiteral("Error al tratar de escribir los datos en disco"));
  hide();
}

void Form4::Command2_Click() {
  OlvidaFichas();
  BorraArchivoNuevo();
  hide();
}

void Form4::Form_Activate() { Text1.setFocus(); }

void Form4::Text1_Change() {
  const QString texto = Text1.text();
  if (!texto.contains(QLatin1Char('"'))) return;
  const int cursor = Text1.cursorPosition();
  Text1.setText(QString(texto).replace(QLatin1Char('"'), QLatin1Char('\'')));
  Text1.setSelection(cursor, 0);
}
