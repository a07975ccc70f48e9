// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/glossary_exchange.h"

#include "zuvovidodara/texto.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace zuvovidodara::modelo {

using intercambio::Formato;

// The labels are the user's language; the patterns and the filters' order, which
// says what each choice writes, are the same in every language.
// A glossary saved under a name without extension is a definitions file too: "*."
// lists such names beside the .def files.
QString filtroAbrirGlosario() {
  return Texto::tr("Archivos de definiciones (*.def)") + QStringLiteral("|*.def;*.|") +
         Texto::tr("Todos los glosarios (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)") +
         QStringLiteral("|*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt|") + Texto::tr("Vocabulario KVTML (*.kvtml)") +
         QStringLiteral("|*.kvtml|") + Texto::tr("Texto CSV UTF-8 (*.csv)") + QStringLiteral("|*.csv|") +
         Texto::tr("Texto separado por tabuladores (*.tsv;*.tab)") + QStringLiteral("|*.tsv;*.tab|") +
         Texto::tr("Texto de tarjetas (*.txt)") + QStringLiteral("|*.txt|") + Texto::tr("Todos los archivos (*)") +
         QStringLiteral("|*|");
}

QString filtroGrabarGlosario() {
  return Texto::tr("Archivos de definiciones (*.def)") + QStringLiteral("|*.def|") +
         Texto::tr("Vocabulario KVTML (*.kvtml)") + QStringLiteral("|*.kvtml|") + Texto::tr("Texto CSV UTF-8 (*.csv)") +
         QStringLiteral("|*.csv|") + Texto::tr("Texto separado por tabuladores, para tarjetas (*.txt)") +
         QStringLiteral("|*.txt|") + Texto::tr("Página web para los alumnos (*.html)") + QStringLiteral("|*.html|") +
         Texto::tr("Todos los archivos (*)") + QStringLiteral("|*|");
}

namespace {

// A term is drawn in the list and compared at every keystroke in the term box;
// one of megabytes would freeze the window each time. The points file's names
// have the same bound; a definition is shown only when its term is chosen.
constexpr qsizetype LargoMaximoTermino = 32767;
constexpr qsizetype LargoMaximoDefinicion = 1000000;

// At most `largo` characters, never half of one written as a surrogate pair.
QString enteros(const QString& texto, qsizetype largo) {
  if (texto.size() <= largo) return texto;
  return texto.left(texto[largo - 1].isHighSurrogate() ? largo - 1 : largo);
}

// The whole sentence for one and for several, each its own text to translate.
QString segunCuantas(qsizetype cuantas, const QString& una, const QString& varias) {
  return cuantas == 1 ? una : varias.arg(cuantas);
}

}  // namespace

Formato formatoAlAbrir(int filtro, const QString& nombre) {
  // An extension that only another program's format uses says what the file is:
  // read as definitions, XML or UTF-8 would fill the list with markup or garbled letters.
  const Formato porExtension = intercambio::formatoDeArchivo(nombre);
  if (porExtension != Formato::Definiciones && porExtension != Formato::TextoDeFichas) return porExtension;
  switch (filtro) {
    case 0:
      return Formato::Definiciones;
    case 2:
      return Formato::Kvtml;
    case 3:
      return Formato::Csv;
    case 4:
      return Formato::Tabulado;
    case 5:
      return Formato::TextoDeFichas;
    default:
      return porExtension;
  }
}

Formato formatoAlGrabar(int filtro, QString& nombre) {
  // A name the user ends in another program's extension is a file for that
  // program: .DEF records under it would open nowhere, here included.
  const Formato porExtension = intercambio::formatoDeArchivo(nombre);
  if (porExtension != Formato::Definiciones && porExtension != Formato::TextoDeFichas) return porExtension;
  static const Formato PorFiltro[] = {Formato::Definiciones, Formato::Kvtml, Formato::Csv, Formato::TextoDeFichas};
  if (filtro == 0) return Formato::Definiciones;
  if (filtro < 0 || filtro >= int(std::size(PorFiltro))) return intercambio::formatoDeArchivo(nombre);
  const Formato formato = PorFiltro[filtro];
  if (QFileInfo(nombre).suffix().isEmpty()) nombre += QLatin1Char('.') + intercambio::extensionDe(formato);
  return formato;
}

GlosarioAdaptado adaptaAlGlosario(const intercambio::GlosarioLeido& leido) {
  GlosarioAdaptado adaptado;
  int recortadas = 0;
  const qsizetype caben = std::min<qsizetype>(leido.entradas.size(), Glosario::MaximoDeArchivo);
  for (qsizetype i = 0; i < caben; ++i) {
    const QString& termino = leido.entradas[i].termino;
    const QString& definicion = leido.entradas[i].definicion;
    recortadas += termino.size() > LargoMaximoTermino || definicion.size() > LargoMaximoDefinicion ? 1 : 0;
    adaptado.entradas.append({enteros(termino, LargoMaximoTermino), enteros(definicion, LargoMaximoDefinicion)});
  }

  QStringList avisos;
  if (leido.entradas.size() > caben)
    avisos << segunCuantas(leido.entradas.size() - caben,
                           Texto::tr("El glosario admite %1 entradas: la siguiente no se ha abierto."),
                           //: %1 the entries left out, %2 the most a glossary holds
                           Texto::tr("El glosario admite %2 entradas: las %1 siguientes no se han abierto."))
                  .arg(Glosario::MaximoDeArchivo);
  if (leido.sinTermino > 0)
    avisos << segunCuantas(leido.sinTermino, Texto::tr("Una entrada sin término no se ha abierto."),
                           Texto::tr("%1 entradas sin término no se han abierto."));
  if (leido.conDatosDeMas > 0)
    avisos << segunCuantas(
        leido.conDatosDeMas,
        Texto::tr("Una entrada traía más columnas o idiomas: solo se han abierto los dos primeros."),
        Texto::tr("%1 entradas traían más columnas o idiomas: solo se han abierto los dos primeros."));
  if (recortadas > 0)
    avisos << segunCuantas(recortadas, Texto::tr("Una entrada tenía un texto demasiado largo: se ha recortado."),
                           Texto::tr("%1 entradas tenían un texto demasiado largo: se ha recortado."));
  adaptado.aviso = avisos.join(QLatin1Char('\n'));
  return adaptado;
}

}  // namespace zuvovidodara::modelo
