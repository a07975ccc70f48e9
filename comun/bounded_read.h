// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a whole file that must fit a limit. The size a file reports is no bound:
// files under /proc report 0 and hold gigabytes, and a link to one can be named
// anything. Every reader of the user's files reads through here.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace comun {

struct LecturaAcotada {
  enum Resultado {
    Leida,
    // A folder, a device or a named pipe: nothing a program's file can be.
    NoEsArchivo,
    // More than the limit, whatever its reported size said.
    DemasiadoGrande,
    // Missing, unreadable or failing while read; `error` says why.
    Fallo,
  };
  Resultado resultado = Fallo;
  QByteArray datos;
  QString error;
  bool leida() const { return resultado == Leida; }
};

// The file's bytes when it is a regular file of at most `limite` bytes; reading
// stops within a quarter of a megabyte past the limit.
LecturaAcotada leeArchivoAcotado(const QString& ruta, qint64 limite);

}  // namespace comun
