// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson for a school's learning platform, from the window or a script:
//   brisoll --exportar-scorm IMAGEN PAQUETE.zip [APROBADO]
//   brisoll --exportar-moodle IMAGEN PREGUNTA.xml
//   brisoll --importar-moodle PREGUNTA.xml CARPETA

#include "intercambio/moodle_question.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace brisoll {

// The lesson's web page in a SCORM 1.2 package that passes at `aprobado` per cent.
// Empty when written; otherwise why not. Links left out are added to `fuera`.
QString exportaPaqueteScorm(const QString& imagen, const QString& zip, int aprobado, QStringList* fuera = nullptr);

// Each ddmarker question of the file at `xml` as a picture in `carpeta`, with the
// blank map's tolerance its circles ask for.
intercambio::ImportacionDeMoodle importaPreguntasMoodle(const QString& xml, const QString& carpeta);

// The exit status when the command line asked for one of these; nothing otherwise.
std::optional<int> ordenDePlataforma(int argc, char** argv);

}  // namespace brisoll
