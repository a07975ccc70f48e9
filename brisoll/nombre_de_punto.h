// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Point names the points file can hold. The file is Windows-1252, as every program
// that reads it expects: a letter it cannot hold would be written as "?", and two
// names could become one.

#include <QString>
#include <QStringList>
#include <optional>

namespace brisoll {

// The name to give a point typed as `escrito`: as typed when the points file can hold
// it; else, when the user takes it, the nearest spelling the file can hold. Nothing
// when the user goes back to write it again; the user has been told why.
std::optional<QString> NombreQueCabeEnArchivo(const QString& escrito);

// The names that would not read back from the points file as they are: those with a
// letter it cannot hold, and the empty name, which reading skips.
QStringList NombresQueNoSeLeerian(const QStringList& nombres);

// The names above, each in «», for a message.
QString ListaDeNombres(const QStringList& nombres);

}  // namespace brisoll
