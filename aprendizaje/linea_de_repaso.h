// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The line that says what is due today over every picture and glossary ("Para
// repasar hoy: 12 en Inicio.gif, 4 en capitales.def"), each file name a link that
// opens it.

#include "aprendizaje/texto.h"
#include "historial/history.h"
#include "historial/schedule.h"
#include "toolkit/link_label.h"

#include <functional>

namespace aprendizaje {

inline QString NadaQueRepasar() { return Texto::tr("Nada que repasar hoy."); }

// The parts of the line for these counts, most due first, cut with "…" where
// more than `maxCaracteres` would be shown. Each file name links to its index in
// `vencidos`. With nothing due the line is a neutral word once the user has any
// history (`conHistoria`), and empty before.
// The whole line, every file named, however long.
QString textoDeRepaso(const QList<historial::VencidosEnArchivo>& vencidos);
QList<tk::LinkLabel::Part> tramosDeRepaso(const QList<historial::VencidosEnArchivo>& vencidos, bool conHistoria,
                                          int maxCaracteres);

class LineaDeRepaso : public tk::LinkLabel {
 public:
  LineaDeRepaso(tk::Container& parent, const QString& name);

  // Counts again from every answer of both programs.
  void actualiza(const historial::Historias& historias);
  // Counts from the memories those answers leave, reckoned with these weights.
  void actualiza(const historial::Memorias& memorias, const historial::ParametrosFsrs& parametros = {});
  // Shows counts made elsewhere, as another window's line did.
  void muestra(const QList<historial::VencidosEnArchivo>& vencidos, bool conHistoria);
  const QList<historial::VencidosEnArchivo>& vencidos() const { return vencidos_; }
  bool conHistoria() const { return conHistoria_; }

  // The user clicked a file's name.
  std::function<void(historial::Programa programa, const QString& ruta)> onAbrir;

 private:
  QList<historial::VencidosEnArchivo> vencidos_;
  bool conHistoria_ = false;
};

}  // namespace aprendizaje
