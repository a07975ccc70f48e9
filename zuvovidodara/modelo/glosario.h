// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Zuvovidodara works on, apart from its window: the glossary on show.

#include "comun/aviso.h"
#include "intercambio/glossary_formats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace zuvovidodara::modelo {

struct Entrada {
  QString termino;
  QString definicion;
};

// The entries in two orders: the glossary's own (as added or read, the order a save
// writes) and the rows the user sees, sorted by term ignoring letter case, where a
// term the file brings twice has a row for each, in the glossary's order. Rows are
// what the user points at; a selection, a deletion or a replacement names a row.
class Glosario {
 public:
  // The user adds up to 1000 entries; a file may bring one more.
  static constexpr int MaximoDelUsuario = 1000;
  static constexpr int MaximoDeArchivo = 1001;

  enum class Lectura {
    SinAbrir,  // the file could not be read: nothing changed
    Entera,
    Parcial,  // damaged or longer than a glossary holds: the records before stay
  };

  // Entries added, replaced or deleted since the glossary was last read, saved or
  // emptied. Every assignment is news to its listeners (the recovery copy).
  comun::BanderaVigilada sinGrabar;
  // Told after the entries change in any way; the selection is not a change.
  comun::Aviso<> alCambiar;

  const QList<Entrada>& entradas() const { return entradas_; }
  int cuantas() const { return static_cast<int>(entradas_.size()); }
  bool lleno() const { return cuantas() >= MaximoDelUsuario; }

  // The entry at a row; -1 past the rows.
  int entradaDeFila(int fila) const;
  // The terms row by row.
  QStringList terminosPorFila() const;
  // The first row whose term, leading spaces aside, begins with `inicio` in any
  // letter case; -1 for none or an empty `inicio`.
  int buscaInicio(const QString& inicio) const;

  // The row chosen, -1 for none; a row past the last chooses none.
  int seleccion() const { return seleccion_; }
  void selecciona(int fila);
  // The chosen entry's term, empty when none is chosen.
  QString terminoSeleccionado() const;

  // Appends an entry, unsaved, and returns its row; a double quote becomes an
  // apostrophe. The selection stays on its entry.
  int anade(const Entrada& entrada);
  // Puts another entry in place of a row's, unsaved; returns the row it moves to.
  // -1, with nothing changed, for a row that is none.
  int reemplaza(int fila, const Entrada& entrada);
  // Removes a row's entry, unsaved; the selection goes if it was that row.
  void borra(int fila);
  // These entries in place of all, with nothing chosen; whether that is unsaved
  // is the caller's to say.
  void pon(const QList<Entrada>& entradas);
  void vacia() { pon({}); }

  // Reads a definitions file in place of the glossary, saved.
  Lectura lee(const QString& archivo);
  // Writes the entries in the glossary's order, in a format, whole or not at all;
  // clears the unsaved flag only when the disk took it all. A .DEF file takes the
  // letters it cannot hold as the nearest it can when `conLetrasParecidas`, and
  // fails otherwise; the glossary keeps its own letters either way.
  bool graba(const QString& archivo, intercambio::Formato formato, bool conLetrasParecidas = false);

 private:
  void ordena();
  int filaDeEntrada(int entrada) const;

  QList<Entrada> entradas_;
  // Entry indices, row by row.
  std::vector<int> filas_;
  int seleccion_ = -1;
};

}  // namespace zuvovidodara::modelo
