// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Delimited text as RFC 4180 describes it, with the separator as a parameter: a field
// in double quotes may hold separators, line breaks and doubled quotes.

#include <QList>
#include <QString>
#include <QStringList>

namespace intercambio {

struct TextoDelimitado {
  QList<QStringList> filas;
  // Empty when the text could be read; otherwise what is wrong, for the user.
  QString error;
  // A "#columns:" comment named the columns, so the first row is no header.
  bool columnasNombradas = false;
};

// Blank lines give no row. With `comentarios`, a line that starts with '#' outside
// quotes is a comment, as flash-card programs write their settings. Line breaks
// inside quoted fields are kept as they are; records end at CR LF, LF or CR.
TextoDelimitado leeTextoDelimitado(const QString& texto, QChar separador, bool comentarios);

// Quotes only the fields that need it; records end with `finDeLinea`.
QString escribeTextoDelimitado(const QList<QStringList>& filas, QChar separador, const QString& finDeLinea);

}  // namespace intercambio
