// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Glossaries from and to other vocabulary programs' files: which format a dialog's
// choice means, and how a file's entries are fitted into a glossary.

#include "intercambio/glossary_formats.h"
#include "zuvovidodara/modelo/glosario.h"

#include <QList>
#include <QString>

namespace zuvovidodara::modelo {

// The open dialog's filters; the first, the programs' own files, is the default.
QString filtroAbrirGlosario();
QString filtroGrabarGlosario();
// The choice of filtroGrabarGlosario() that writes a web page for pupils, not a glossary.
inline constexpr int FiltroPaginaWeb = 4;

// The format to read a file in: a .kvtml, .csv, .tsv or .tab file's own, whatever the
// filter; any other file the filter's, or under "Todos los glosarios" and "Todos los
// archivos" the extension's. The .DEF filter reads any other name as .DEF, as a
// glossary may be saved under any.
intercambio::Formato formatoAlAbrir(int filtro, const QString& nombre);
// The format to write in and the name to write to. The .DEF filter writes .DEF under
// the name as typed; another format's filter adds its extension to a name without one.
intercambio::Formato formatoAlGrabar(int filtro, QString& nombre);

struct GlosarioAdaptado {
  QList<Entrada> entradas;
  // What did not fit or was changed, told to the user once; empty when nothing.
  QString aviso;
};

// The entries a glossary can hold, in the file's order, every letter as the file
// has it; only a text too long for the window is cut.
GlosarioAdaptado adaptaAlGlosario(const intercambio::GlosarioLeido& leido);

}  // namespace zuvovidodara::modelo
