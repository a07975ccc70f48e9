// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Brisoll's recovery copy: the unsaved points of the picture on show and the text
// being written in the point-text editor, kept while the program runs and offered
// again when a copy of the program died with them.

#include "brisoll/puntos/colocacion.h"
#include "comun/aviso.h"
#include "toolkit/recovery_file.h"

#include <QJsonObject>
#include <QList>
#include <functional>

namespace brisoll {

class VentanaPrincipal;

class Recuperacion {
 public:
  // Watches the window's changes from now on. An empty folder is the user's data folder.
  explicit Recuperacion(VentanaPrincipal& ventana, const QString& carpeta = {});
  Recuperacion(const Recuperacion&) = delete;
  Recuperacion& operator=(const Recuperacion&) = delete;

  // Offers each copy left behind, once; a damaged one, or one whose picture is gone,
  // is reported and set aside. Call with the window started.
  void ofrece();
  // Exactly what a save would write now; empty when nothing is unsaved.
  QJsonObject copia() const;

  tk::RecoveryFile archivo;

 private:
  // After a change, or after the editor closed: the copy follows what is unsaved.
  void sigueCambios();
  bool editorSinGrabar() const;
  // A damaged copy, or one whose picture is gone: told, set aside, and true.
  bool apartaSiNoSirve(tk::RecoveryFile::Orphan& copia);
  // False, with the user told, when the copy cannot be brought back.
  bool restaura(tk::RecoveryFile::Orphan& copia, const QString& imagen, const QList<comun::Objetivo>& puntos,
                const QJsonObject& editor);
  // An editor whose file is gone sets the copy aside, so that its text stays readable.
  void restauraEditor(const QJsonObject& editor, tk::RecoveryFile::Orphan& copia);

  VentanaPrincipal& ventana_;
  // The window may outlive the copy (it is destroyed last at the end of the program).
  comun::Suscripcion puntosSinGrabar_;
  comun::Suscripcion editorSinGrabar_;
};

}  // namespace brisoll
