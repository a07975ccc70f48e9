// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A glossary on paper: a two-column list of terms and definitions, or an exam of
// numbered definitions with a blank for each term and the terms as a key at the end.

#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace hojas {

struct EntradaDeHoja {
  QString termino;
  QString definicion;
};

// Both print the entries in the order given.
void dibujaListaDeGlosario(QPagedPaintDevice& dispositivo, const QString& titulo, const QList<EntradaDeHoja>& entradas);
void dibujaExamenDeGlosario(QPagedPaintDevice& dispositivo, const QString& titulo,
                            const QList<EntradaDeHoja>& entradas);

}  // namespace hojas
