// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the picture browser has been, apart from any window.

#include <QMap>
#include <QString>

namespace brisoll::puntos {

class Carpetas {
 public:
  // The folder the program started in, where the companion program may be found.
  QString inicio;
  // The folder a volume showed last, so that coming back to a drive returns to
  // where the user was, as a drive's current folder did; its root before that.
  QString deUnidad(const QString& unidad) const { return ultima_.value(unidad, unidad); }
  void recuerda(const QString& unidad, const QString& carpeta) { ultima_[unidad] = carpeta; }
  // Set while the program puts the drive list back, so that its handler stays out.
  bool restaurandoUnidad = false;

 private:
  QMap<QString, QString> ultima_;
};

}  // namespace brisoll::puntos
