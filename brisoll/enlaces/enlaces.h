// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Link names, text files and definitions-file names: the parts of following links and
// showing texts that need no window.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace brisoll::enlaces {

// What following a link name does, by its last four characters in any letter case.
enum class ClaseEnlace { Grafico, Texto, Sonido, Desconocido };
ClaseEnlace ClaseDeEnlace(const QString& enlace);

// The banner of a link name. While it is typed, ".rtf" is announced as a text, as it
// always has been; on a clicked marker it names no kind that can be followed, and
// gets an empty caption.
enum class ComoSeMuestra { AlTeclear, AlPulsarMarcador };
QString RotuloDeEnlace(const QString& nombre, ComoSeMuestra como);

// The filter of the link file picker.
QString FiltroEnlaces();

// A picked file as a link reference: relative to the working folder `carpeta` when
// it lies inside it, otherwise the full path unchanged.
QString ReferenciaRelativa(const QString& carpeta, const QString& elegido);

// Text files larger than this are shown up to the last line end before it, with a
// closing line that says so: a text box holding many megabytes stops responding.
inline constexpr qint64 LimiteArchivoTexto = qint64{1024} * 1024;

// The lines of a text file; a line ends at CR, CR LF or LF, and the end is not part
// of it. UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QStringList LineasDeTexto(QByteArrayView bytes);

// Reads a text file for the viewer, cut to LimiteArchivoTexto. False when it cannot
// be opened or read.
bool LeeArchivoDeTexto(const QString& ruta, QStringList& lineas);

// The picture definitions file: the picture's path with its last four characters
// replaced by ".DEF".
QString ArchivoDefinicionesDe(const QString& grafico);
// "comun.def" in the folder of the picture definitions file.
QString ArchivoComunDe(const QString& archivoDef);
// The existing file for `ruta`: the exact name first, then the same name in any letter
// case in its folder (files often come from systems that ignore case). "" when none.
QString ArchivoExistente(const QString& ruta);

}  // namespace brisoll::enlaces
