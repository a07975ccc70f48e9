// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/glossary_page.h"

#include "paginaweb/page_template.h"

#include <QJsonArray>
#include <QJsonObject>

namespace paginaweb {

QByteArray escribePaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas) {
  QJsonArray lista;
  for (const EntradaDePagina& e : entradas)
    lista.append(QJsonObject{{QStringLiteral("termino"), e.termino}, {QStringLiteral("definicion"), e.definicion}});
  return componePagina(QStringLiteral("glosario"), titulo, {{QStringLiteral("entradas"), lista}});
}

QString exportaPaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas, const QString& destino) {
  return guardaPagina(destino, escribePaginaDeGlosario(titulo, entradas));
}

}  // namespace paginaweb
