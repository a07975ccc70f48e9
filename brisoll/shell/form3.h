#pragma once

// The welcome window shown over the main window at start-up.

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <cstdint>

class Form3 : public tk::Form {
 public:
  Form3();
  void Form_Load();

  // 1 from loading until the user dismisses the window; start-up waits on it.
  int16_t Existe = 0;

  tk::PictureBox Picture1{*this, QStringLiteral("Picture1")};
  tk::Image Imagen{Picture1, QStringLiteral("Picture1.Image")};
  tk::Button Command1{*this, QStringLiteral("Command1")};
  tk::Button Command3{*this, QStringLiteral("Command3")};
};
