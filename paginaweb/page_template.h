// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every exported page shares: its template, script and style from the
// library's resources, the data as JSON inside it, and the policy that lets only
// the page's own script and style run and nothing be fetched.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace paginaweb {

// A file of the page's resources, or a picture of the program's: "leccion.js", "buho0.gif".
QByteArray recursoDePagina(const QString& nombre);

// The page `base` ("leccion", "glosario") with its title, style, script and data.
QByteArray componePagina(const QString& base, const QString& titulo, const QJsonObject& datos);

// The texts the page files mark for translation that the catalogue does not list;
// each would stay Spanish in a page written in another language.
QStringList textosSinCatalogar();

// Replaces `destino` only once the whole page is written. Empty when it worked.
QString guardaPagina(const QString& destino, const QByteArray& pagina);

}  // namespace paginaweb
