// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Brisoll started as a user would, on a screen that leaves its viewport an exact
// size, with the welcome window dismissed.

#include "brisoll/ventana_principal.h"
#include "toolkit/testing/fake_services.h"

#include <QCoreApplication>
#include <QSize>
#include <QWidget>
#include <memory>

namespace bench {

inline std::unique_ptr<brisoll::VentanaPrincipal> startBrisoll(tktest::FakeServices& services, QSize viewport) {
  // The window's layout and the viewport's border decide what is left for the
  // picture; one start shows how much, a second start corrects for it.
  QSize screen = viewport + QSize(200, 120);
  std::unique_ptr<brisoll::VentanaPrincipal> form;
  for (int attempt = 0; attempt < 2; ++attempt) {
    services.screen = QSizeF(screen) * 15.0;
    form.reset();
    form = std::make_unique<brisoll::VentanaPrincipal>();
    form->arranca();
    form->bienvenida.alPulsarAceptar();
    const QSize got = form->visor.contentWidget()->size();
    if (got == viewport) break;
    screen += viewport - got;
  }
  QCoreApplication::processEvents();
  return form;
}

}  // namespace bench
