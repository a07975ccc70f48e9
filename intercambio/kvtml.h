// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// KVTML 2.0, the XML vocabulary files of KDE's Parley and KWordQuiz: identifiers
// name the languages, and each entry holds one translation per language.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace intercambio {

struct VocabularioKvtml {
  // Each entry's texts in the order of the file's languages; a missing
  // translation is an empty text. Beyond the 64th language, an entry ends with
  // its last translation.
  QList<QStringList> entradas;
  int idiomas = 0;
  // Empty when the file could be read; otherwise what is wrong, for the user.
  QString error;
};

VocabularioKvtml leeKvtml(QByteArrayView datos);

// `idiomas` names the columns; each entry holds one text per name.
QByteArray escribeKvtml(const QString& titulo, const QStringList& idiomas, const QList<QStringList>& entradas);

}  // namespace intercambio
