#pragma once

// The point-text editor: writes the text of one point into the picture's
// definitions file.

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class Form4 : public tk::Form {
 public:
  Form4();
  tk::TextArea Text1{*this, QStringLiteral("Text1")};
  tk::Button Command2{*this, QStringLiteral("Command2")};
  tk::Button Command1{*this, QStringLiteral("Command1")};

  // Loads the records of the definitions file `Resultado` and the text of the point
  // `term`; `Vacio` is 1 when the caller has just created the file empty. False,
  // after telling the user, when the file cannot be read: the editor is not to be shown.
  bool EditaDatos(const QString& Resultado, const QString& term, int16_t Vacio);
  // Shows the editor without blocking the main window.
  void Muestra();
  // "Aceptar": writes the records back with the point's text.
  void Command1_Click();
  // "Cancelar", and the close box.
  void Command2_Click();
  void Form_Activate();
  void Text1_Change();

  static constexpr int MaxFichas = 50;
  // The records read, in file order, and after them the point's new record.
  QString Termino[MaxFichas + 1];
  QString Texto[MaxFichas + 1];
  int16_t NumFichas = 0;
  int16_t FichaPunto = 0;
  QString ArchivoDef;
  int16_t ArchivoNuevo = 0;
  // The bytes after the records read, written back unchanged so that a file of more
  // records than the editor reads loses none of them.
  QByteArray RestoArchivo;

 private:
  void OlvidaFichas();
  // The file created for this edit goes again, unless something has been written
  // into it meanwhile (the glossary program shares these files).
  void BorraArchivoNuevo();
  bool centrado_ = false;
};
