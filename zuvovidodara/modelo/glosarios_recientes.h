// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The glossaries last opened or saved, newest first, kept in the user's settings
// from one start to the next: a glossary saved under a bare name is found again.

#include <QString>
#include <QStringList>

namespace zuvovidodara::modelo {

class GlosariosRecientes {
 public:
  static constexpr qsizetype Maximo = 8;

  GlosariosRecientes() = default;
  // Waits for the notes to reach the disk.
  ~GlosariosRecientes();
  GlosariosRecientes(const GlosariosRecientes&) = delete;
  GlosariosRecientes& operator=(const GlosariosRecientes&) = delete;

  // Newest first, without the files that are no longer there.
  QStringList lista() const;
  // The newest that is still there; empty for none.
  QString ultimo() const;
  // Puts the file first, once, and forgets the oldest beyond Maximo.
  void anota(const QString& archivo);

  // The list after `archivo` has been opened or saved; the same file under another
  // spelling of its path is one file.
  static QStringList conArchivo(const QStringList& lista, const QString& archivo);
};

}  // namespace zuvovidodara::modelo
