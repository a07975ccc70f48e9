// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A glossary as one web page: the list of terms, the search and the typed-answer
// quiz, offline in any browser.

#include <QByteArray>
#include <QList>
#include <QString>

namespace paginaweb {

struct EntradaDePagina {
  QString termino;
  QString definicion;
};

QByteArray escribePaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas);

// Empty when written; otherwise what went wrong, for the user.
QString exportaPaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas, const QString& destino);

}  // namespace paginaweb
