// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/glossary_page.h"

#include "historial/history.h"
#include "paginaweb/page_template.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace paginaweb {

// Entries go into the page in the order given, one JSON object each, and their terms feed the
// fingerprint.
QByteArray escribePaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas) {
  QJsonArray lista;
  QStringList terminos;
  for (const EntradaDePagina& e : entradas) {
    lista.append(QJsonObject{{QStringLiteral("termino"), e.termino}, {QStringLiteral("definicion"), e.definicion}});
    terminos << e.termino;
  }
  // The fingerprint keys the pupil's answers in the browser to this glossary.
  QJsonObject datos{{QStringLiteral("entradas"), lista}, {QStringLiteral("huella"), historial::huellaDe(terminos)}};
  // Set to any value, the variable marks the page with "pruebas": true.
  if (qEnvironmentVariableIsSet("BRISOLL_PAGINA_DE_PRUEBAS")) datos[QStringLiteral("pruebas")] = true;
  return componePagina(QStringLiteral("glosario"), titulo, datos);
}

// Builds the page in memory and returns whatever guardaPagina reports.
QString exportaPaginaDeGlosario(const QString& titulo, const QList<EntradaDePagina>& entradas, const QString& destino) {
  return guardaPagina(destino, escribePaginaDeGlosario(titulo, entradas));
}

}  // namespace paginaweb
