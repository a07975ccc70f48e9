// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lesson pages and pupils' results from a script, without a window:
//   brisoll --exportar-pagina-web IMAGEN PAGINA.html
//   brisoll --importar-resultados IMAGEN RESULTADOS.json...

#include <optional>

namespace brisoll {

// The exit status when the command line asked for one of these; nothing otherwise.
std::optional<int> ordenDePaginaWeb(int argc, char** argv);

}  // namespace brisoll
