#pragma once

// The point-text editor: writes the text of one point into the picture's
// definitions file.

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Form4 : public tk::Form {
 public:
  Form4();
  tk::TextBox Text1{*this, QStringLiteral("Text1"), tk::TextBox::MultiLine};
  tk::Button Command2{*this, QStringLiteral("Command2")};
  tk::Button Command1{*this, QStringLiteral("Command1")};
};
