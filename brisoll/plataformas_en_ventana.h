// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson for a school's learning platform from the "Lección" menu: a SCORM
// package of its web page, a Moodle question, and a Moodle question opened as a
// picture with its points.

#include <QString>

namespace brisoll {

class VentanaPrincipal;

// Gives the menu's platform commands their handlers.
void conectaPlataformas(VentanaPrincipal& ventana);

// Unpacks the questions of a Moodle XML file into a new folder beside it and opens
// the first picture.
void abrePreguntaMoodle(VentanaPrincipal& ventana, const QString& xml);

}  // namespace brisoll
