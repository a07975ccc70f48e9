// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Zuvovidodara's recovery copy: the unsaved glossary and its file name, kept while
// the program runs and offered again when a copy of the program died with it.

#include "comun/aviso.h"
#include "toolkit/recovery_file.h"

#include <QJsonObject>

namespace zuvovidodara {

class VentanaGlosario;

class RecuperacionGlosario {
 public:
  // Watches the window's changes from now on. An empty folder is the user's data folder.
  explicit RecuperacionGlosario(VentanaGlosario& ventana, const QString& carpeta = {});
  RecuperacionGlosario(const RecuperacionGlosario&) = delete;
  RecuperacionGlosario& operator=(const RecuperacionGlosario&) = delete;

  // Offers each copy left behind, once; a damaged one is reported and set aside.
  void ofrece();
  // Exactly what a save would write now; empty when nothing is unsaved.
  QJsonObject copia() const;

  tk::RecoveryFile archivo;

 private:
  VentanaGlosario& ventana_;
  // The window may outlive the copy (it is destroyed last at the end of the program).
  comun::Suscripcion sinGrabar_;
};

}  // namespace zuvovidodara
