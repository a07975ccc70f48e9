#pragma once

// What Zuvovidodara works on, apart from its window: the glossary on show and the
// state of a quiz on it.

#include "comun/deffile.h"
#include "comun/quiz_math.h"

#include <QList>
#include <QString>
#include <vector>

namespace zuvovidodara {

struct Entrada {
  QString termino;
  QString definicion;
};

// The entries in the order they were added or read; the window's list shows them
// sorted, and a save writes them in this order.
struct Glosario {
  // The user adds up to 1000 entries; a file may bring one more.
  static constexpr int MaximoDelUsuario = 1000;
  static constexpr int MaximoDeArchivo = 1001;

  QList<Entrada> entradas;

  // The entry whose term is exactly `termino`, or -1. A file may bring a term
  // twice: `vez` picks which of them, counting from 0 in the glossary's order.
  int indiceDe(const QString& termino, int vez = 0) const {
    for (int i = 0; i < entradas.size(); ++i)
      if (entradas[i].termino == termino && vez-- == 0) return i;
    return -1;
  }
};

// A quiz over the glossary: every entry is asked once, in a random order.
struct EstadoQuiz {
  // From "TEST" until "Terminar Test": the window shows the quiz's layout.
  bool enCurso = false;
  std::vector<bool> preguntado;
  int preguntas = 0;  // asked so far, the one on show included
  int actual = 0;     // the entry on show
  // How many questions this quiz asks: every entry, or those to be repeated.
  int limite = 0;
  // The entries a review asks, in its order; empty when the quiz draws.
  QList<int> enOrden;
  int aciertos = 0;
  int porcentaje = 0;
  // While the quiz's end is on show, so that a definition that happens to read
  // the same does not end a quiz.
  bool terminado = false;
};

}  // namespace zuvovidodara
