// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A web page as a SCORM 1.2 package: one zip with its manifest and the page as
// the launch file of its one SCO, which any platform that plays SCORM opens and
// whose score it keeps in its grade book.

#include <QByteArray>
#include <QString>

namespace intercambio {

struct PaqueteScorm {
  // Unique for the lesson; letters, digits, '.', '-' and '_' are kept, the rest
  // becomes '_'.
  QString identificador;
  QString titulo;
  // The percentage that passes, 0 to 100.
  int aprobado = 50;
  QByteArray pagina;  // the launch file, index.html
};

inline constexpr int AprobadoPorDefecto = 50;

// imsmanifest.xml, UTF-8.
QByteArray escribeManifiestoScorm(const PaqueteScorm& paquete);

// Empty when written; otherwise what went wrong, for the user. The archive
// replaces `zip` only once it is complete.
QString escribePaqueteScorm(const QString& zip, const PaqueteScorm& paquete);

}  // namespace intercambio
