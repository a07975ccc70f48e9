// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace tk {

// The program's application object: one look, fonts and picture limits for every
// window of the program.
class Application {
 public:
  Application(int& argc, char** argv, const QString& name);
  ~Application();
  int exec();

 private:
  std::unique_ptr<QApplication> app_;
};

// Sets the look shared by the programs and their tests on an existing application.
void applyLook();

}  // namespace tk
