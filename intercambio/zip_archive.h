// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Archives read and written through libzip. libzip brings compression and crypto
// libraries that no start of the programs needs: this is a part of theirs, loaded
// when a lesson or a package is first packed or unpacked (lesson_package.h), and
// linked whole only where a part cannot be loaded, as in the fuzzer.

#include "intercambio/lesson_package.h"

#include <QtGlobal>

namespace intercambio {

// Bounds against archives that unpack into far more than any lesson holds.
inline constexpr quint64 MaximoDeArchivosEnZip = 2000;
inline constexpr qint64 MaximoDeBytesEnZip = 256LL * 1024 * 1024;

namespace zip {

// Writes `entradas` as the archive `zip`, which replaces the file only once it is
// complete. Empty when written; otherwise what went wrong, for the user, naming an
// entry by its `mostrados` name where one is given, else by its name in the archive.
QString escribe(const QString& zip, const QList<EntradaDeZip>& entradas, const QStringList& mostrados = {});

// Unpacks the archive in the file `zip`, or in `datos` when `zip` is empty, into
// `carpeta`, which must not exist yet; nothing is written unless every name is safe.
LeccionDesempaquetada desempaqueta(const QString& zip, const QByteArray& datos, const QString& carpeta);

}  // namespace zip

// The part's entry points, by name, and their types.
inline constexpr const char* EscribeZipEnParte = "intercambioEscribeZip";
using EscribeZip = void (*)(const QString& zip, const QList<EntradaDeZip>& entradas, const QStringList& mostrados,
                            QString& error);
inline constexpr const char* DesempaquetaZipEnParte = "intercambioDesempaquetaZip";
using DesempaquetaZip = void (*)(const QString& zip, const QByteArray& datos, const QString& carpeta,
                                 LeccionDesempaquetada& leccion);

}  // namespace intercambio
