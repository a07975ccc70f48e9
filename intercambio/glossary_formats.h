// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A glossary's entries to and from the files of other vocabulary and flash-card
// programs. The programs' own .DEF files are read and written by comun::LectorDef
// and comun::EscritorDef; these formats are UTF-8 and hold any character.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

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
// Windows-1252, which spreadsheets on Windows write.
QString textoDeArchivo(QByteArrayView datos);

// Each character Windows-1252 cannot hold becomes the letter it is built on
// ("ő" becomes "o") or, lacking one, '?'. `cambiado` tells whether any did.
QString ajustaAWindows1252(const QString& texto, bool& cambiado);

}  // namespace intercambio
