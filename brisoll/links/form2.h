#pragma once

// The text viewer: shows a point's text or a linked text file.

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Form2 : public tk::Form {
 public:
  Form2();
  tk::TextArea Text1{*this, QStringLiteral("Text1")};
  tk::Button Command1{*this, QStringLiteral("Command1")};

  // Shows the window without blocking the main one; after the close box it comes
  // back centred, as a window loaded anew.
  void Muestra();
  // "Aceptar".
  void Command1_Click();
  // The close box: the window goes with its text.
  bool Form_QueryUnload();

 private:
  bool descargado_ = true;
};
