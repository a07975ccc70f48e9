// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web page of a definitions file, for the browser check of the glossary
// page: glossary_page_writer GLOSARIO.def PAGINA.html

#include "comun/deffile.h"
#include "paginaweb/glossary_page.h"

#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  comun::LectorDef lector;
  if (!lector.open(QString::fromLocal8Bit(argv[1]))) return 1;
  QList<paginaweb::EntradaDePagina> entradas;
  comun::FichaDef ficha;
  while (!lector.atEnd() && lector.next(ficha)) entradas.append({ficha.Termino, ficha.Texto});
  const QString error = paginaweb::exportaPaginaDeGlosario(
      QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName(), entradas, QString::fromLocal8Bit(argv[2]));
  if (!error.isEmpty()) std::fputs(error.toLocal8Bit().constData(), stderr);
  return error.isEmpty() ? 0 : 1;
}
