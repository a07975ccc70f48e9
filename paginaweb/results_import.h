// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pupils' results files brought into the history, for the picture they were taken on.

#include "historial/history.h"

#include <QString>
#include <QStringList>

namespace paginaweb {

struct InformeDeImportacion {
  int nuevas = 0;     // runs stored now
  int repetidas = 0;  // runs of files brought in before, left as they were
  // "file: reason" for each file refused; nothing of them is stored.
  QStringList rechazados;
  // The history could not take the runs: none was stored.
  QString errorHistorial;
};

// Reads every file for the picture at `ruta`, whose askable points are `nombres`,
// and stores the runs of those that belong to it in one step.
InformeDeImportacion importaResultados(historial::Historial& historia, const QString& ruta, const QStringList& nombres,
                                       const QStringList& archivos);

// The results files a list of paths stands for: files as they are, and the .json
// files in each folder, in name order.
QStringList archivosDeResultados(const QStringList& rutas);

// What the import did, for the user: the counts, then each file refused.
QString textoDeInforme(const InformeDeImportacion& informe);

}  // namespace paginaweb
