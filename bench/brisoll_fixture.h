#pragma once

// Brisoll started as a user would, on a screen that leaves its viewport an exact
// size, with the welcome window dismissed.

#include "brisoll/shell/form1.h"
#include "toolkit/testing/fake_services.h"

#include <QCoreApplication>
#include <QSize>
#include <QWidget>
#include <memory>

namespace bench {

inline std::unique_ptr<Form1> startBrisoll(tktest::FakeServices& services, QSize viewport) {
  // The window's layout and the viewport's border decide what is left for the
  // picture; one start shows how much, a second start corrects for it.
  QSize screen = viewport + QSize(200, 120);
  std::unique_ptr<Form1> form;
  for (int attempt = 0; attempt < 2; ++attempt) {
    services.screen = QSizeF(screen) * 15.0;
    form.reset();
    form = std::make_unique<Form1>();
    form->Form_Load();
    form->Form3_Command1_Click();
    const QSize got = form->Picture1.contentWidget()->size();
    if (got == viewport) break;
    screen += viewport - got;
  }
  QCoreApplication::processEvents();
  return form;
}

}  // namespace bench
