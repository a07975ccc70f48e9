// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A glossary's entries to and from the files of other vocabulary and flash-card
// programs. The programs' own .DEF files are read and written by comun::LectorDef
// and comun::EscritorDef; these formats are UTF-8 and hold any character.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace intercambio {

enum class Formato {
  Definiciones,   // .def, the programs' own
  Kvtml,          // .kvtml
  Csv,            // .csv, comma-separated
  Tabulado,       // .tsv, .tab: tab-separated
  TextoDeFichas,  // .txt: tab-separated with '#' comment lines, as flash-card programs export
};

struct Par {
  QString termino;
  QString definicion;
};

struct GlosarioLeido {
  QList<Par> entradas;
  // Entries with a definition but no term, which a glossary cannot hold.
  int sinTermino = 0;
  // Entries whose further columns or languages were left out.
  int conDatosDeMas = 0;
  // Empty when the file could be read; otherwise what is wrong, for the user.
  QString error;
};

// The format a file's extension names, in any letter case; Definiciones when none.
Formato formatoDeArchivo(const QString& nombre);
QString extensionDe(Formato formato);

// Not for Definiciones. Line breaks inside texts come back as CR LF, as the
// glossary keeps them; a first row that names its columns is not an entry.
GlosarioLeido leeGlosario(QByteArrayView datos, Formato formato);
QByteArray escribeGlosario(const QList<Par>& entradas, Formato formato, const QString& titulo);

// UTF-8 without its byte-order mark; text that is not UTF-8 is taken as
// Windows-1252, which spreadsheets on Windows write. UTF-16 is read with its mark
// or without, told by the NULs of its Latin letters; UTF-32 and other text with
// NULs give nothing, and `error` says why, for the user.
QString textoDeArchivo(QByteArrayView datos, QString& error);
QString textoDeArchivo(QByteArrayView datos);

// Each character Windows-1252 cannot hold becomes its nearest: the letter it is
// built on ("ő" becomes "o"), its Latin spelling in another alphabet ("Ж" becomes
// "Zh") or, lacking both, '?'. `cambiado` tells whether any did.
QString ajustaAWindows1252(const QString& texto, bool& cambiado);
QString parecidoEnWindows1252(const QString& caracter);

// What a .DEF file cannot hold among these texts, each character once in the order
// met: those outside Windows-1252, and the double quote that would end a field.
// Texts are taken composed, as a .DEF file holds them ("e" and a combining accent
// are "é").
QStringList caracteresFueraDeDef(const QStringList& textos);
// The text composed, as a .DEF file holds it.
QString compuesto(const QString& texto);
// The text as a .DEF file holds it: composed, each character of
// caracteresFueraDeDef() as its nearest, a double quote as an apostrophe.
QString ajustaADef(const QString& texto);

}  // namespace intercambio
