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
  // Each entry's two sides: the texts of the file's first two languages, empty
  // where a translation is missing. In a file of one language, the second side is
  // each word's comment, its hint.
  QList<QStringList> entradas;
  // The languages the file names; only the first two are read.
  int idiomas = 0;
  // Entries with a text in a language beyond the first two.
  int conOtrosIdiomas = 0;
  // Empty when the file could be read; otherwise what is wrong, for the user.
  QString error;
};

// KVTML 2.0, and 1.0 as older programs wrote it.
VocabularioKvtml leeKvtml(QByteArrayView datos);

// `idiomas` names the columns; each entry holds one text per name.
QByteArray escribeKvtml(const QString& titulo, const QStringList& idiomas, const QList<QStringList>& entradas);

}  // namespace intercambio
