// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/glosario.h"

#include "comun/deffile.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

namespace zuvovidodara::modelo {

namespace {

// The order the user knows from the list: Spanish, in any letter case.
const QCollator& orden() {
  // Built on the first call and reused afterwards. Every sort and insertion compares terms with
  // the same Spanish, case-insensitive collator.
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

// Only the space character is skipped; a leading tab stays.
QString sinEspaciosIniciales(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
  return texto.mid(i);
}

// Definitions files cannot hold a double quote, so none enters the glossary: one
// would end its field early and every record after it would read wrong.
QString sinComillas(QString texto) { return texto.replace(QLatin1Char('"'), QLatin1Char('\'')); }

Entrada sinComillas(const Entrada& entrada) { return {sinComillas(entrada.termino), sinComillas(entrada.definicion)}; }

}  // namespace

int Glosario::entradaDeFila(int fila) const {
  // Any row outside 0..filas_.size()-1 gives -1. selecciona, reemplaza and borra rely on this to
  // reject rows that do not exist.
  return fila >= 0 && fila < static_cast<int>(filas_.size()) ? filas_[static_cast<size_t>(fila)] : -1;
}

int Glosario::filaDeEntrada(int entrada) const {
  const auto it = std::find(filas_.begin(), filas_.end(), entrada);
  // The inverse of entradaDeFila(), found by a linear search through the rows.
  return it == filas_.end() ? -1 : static_cast<int>(it - filas_.begin());
}

QStringList Glosario::terminosPorFila() const {
  QStringList terminos;
  terminos.reserve(static_cast<qsizetype>(filas_.size()));
  for (int i : filas_) terminos.append(entradas_[i].termino);
  return terminos;
}

int Glosario::buscaInicio(const QString& inicio) const {
  if (inicio.isEmpty()) return -1;
  for (size_t fila = 0; fila < filas_.size(); ++fila) {
    const QString termino = sinEspaciosIniciales(entradas_[filas_[fila]].termino);
    // Only the first inicio.size() characters of each term are compared, in row order. With "
    // Gato" and inicio "ga", "Ga" is compared with "ga".
    if (comun::mismoTermino(termino.left(inicio.size()), inicio)) return static_cast<int>(fila);
  }
  return -1;
}

void Glosario::selecciona(int fila) { seleccion_ = entradaDeFila(fila) >= 0 ? fila : -1; }

QString Glosario::terminoSeleccionado() const {
  const int i = entradaDeFila(seleccion_);
  return i >= 0 ? entradas_[i].termino : QString();
}

int Glosario::anade(const Entrada& entrada) {
  // Goes at the end of the glossary's own order, so its index is cuantas() - 1.
  entradas_.append(sinComillas(entrada));
  // After its equals, which came before it.
  const auto sitio = std::upper_bound(
      filas_.begin(), filas_.end(), entradas_.last().termino,
      [this](const QString& termino, int i) { return orden().compare(termino, entradas_[i].termino) < 0; });
  // upper_bound places the new row after every term the collator finds equal. With rows "casa" and
  // "Casa", a new "CASA" lands at row 2.
  const int fila = static_cast<int>(sitio - filas_.begin());
  filas_.insert(sitio, cuantas() - 1);
  // Rows at or below the insertion point move down one, and the selection moves with them so it
  // keeps its entry.
  if (seleccion_ >= fila) ++seleccion_;
  sinGrabar = true;
  alCambiar.avisa();
  return fila;
}

int Glosario::reemplaza(int fila, const Entrada& entrada) {
  const int i = entradaDeFila(fila);
  if (i < 0) return -1;
  // Entry indices survive the re-sort but rows may not, so the selection is held by entry and
  // turned back into a row afterwards.
  const int elegida = entradaDeFila(seleccion_);
  entradas_[i] = sinComillas(entrada);
  ordena();
  if (elegida >= 0) seleccion_ = filaDeEntrada(elegida);
  sinGrabar = true;
  alCambiar.avisa();
  return filaDeEntrada(i);
}

void Glosario::borra(int fila) {
  const int i = entradaDeFila(fila);
  if (i < 0) return;
  entradas_.removeAt(i);
  filas_.erase(filas_.begin() + fila);
  for (int& entrada : filas_)
    if (entrada > i) --entrada;
  if (seleccion_ == fila)
    seleccion_ = -1;
  else if (seleccion_ > fila)
    --seleccion_;
  sinGrabar = true;
  alCambiar.avisa();
}

void Glosario::pon(const QList<Entrada>& entradas) {
  entradas_ = entradas;
  seleccion_ = -1;
  // sinGrabar is not touched here; lee() and the other callers set it themselves.
  ordena();
  alCambiar.avisa();
}

void Glosario::ordena() {
  std::vector<QCollatorSortKey> claves;
  claves.reserve(static_cast<size_t>(entradas_.size()));
  // Each sort key is computed once per entry, so the comparisons in the sort do not re-collate the
  // strings.
  for (const Entrada& entrada : entradas_) claves.push_back(orden().sortKey(entrada.termino));
  filas_.resize(claves.size());
  std::iota(filas_.begin(), filas_.end(), 0);
  // Stable: equal terms keep the glossary's order, as adding them one by one does.
  std::stable_sort(filas_.begin(), filas_.end(), [&](int a, int b) {
    return claves[static_cast<size_t>(a)].compare(claves[static_cast<size_t>(b)]) < 0;
  });
}

Glosario::Lectura Glosario::lee(const QString& archivo) {
  comun::LectorDef lector;
  if (!lector.open(archivo)) return Lectura::SinAbrir;
  // Cleared only after the file opens. A Parcial read then counts as saved too, which keeps the
  // recovery copy from being written for it.
  sinGrabar = false;
  QList<Entrada> leidas;
  leidas.reserve(MaximoDeArchivo);
  // A file longer than a glossary holds, or damaged, gives the records before.
  bool completo = true;
  while (completo && !lector.atEnd()) {
    comun::FichaDef ficha;
    // A file of exactly 1001 records reaches atEnd() and reads Entera. With 1002 records, the size
    // check fails after 1001 and the read is Parcial.
    completo = leidas.size() < MaximoDeArchivo && lector.next(ficha);
    if (completo) leidas.append(sinComillas(Entrada{ficha.Termino, ficha.Texto}));
  }
  lector.close();
  pon(leidas);
  return completo ? Lectura::Entera : Lectura::Parcial;
}

bool Glosario::graba(const QString& archivo, intercambio::Formato formato, bool conLetrasParecidas) {
  comun::EscritorDef escritor;
  if (!escritor.create(archivo)) return false;
  if (formato == intercambio::Formato::Definiciones) {
    // One byte a character, and the quotes, comma and line break of each record.
    qsizetype bytes = 0;
    for (const Entrada& entrada : entradas_) bytes += entrada.termino.size() + entrada.definicion.size() + 6;
    escritor.reserve(bytes);
    // Composed, as the file holds letters: "e" and a combining accent are one "é".
    const auto enDef = [conLetrasParecidas](const QString& texto) {
      return conLetrasParecidas ? intercambio::ajustaADef(texto) : intercambio::compuesto(texto);
    };
    for (const Entrada& entrada : entradas_) {
      const comun::FichaDef ficha{enDef(entrada.termino), enDef(entrada.definicion)};
      // Without conLetrasParecidas, one character the .DEF cannot hold fails the save, and
      // sinGrabar stays set.
      if (!conLetrasParecidas && !intercambio::caracteresFueraDeDef({ficha.Termino, ficha.Texto}).isEmpty())
        return false;
      if (!escritor.write(ficha)) return false;
    }
  } else {
    QList<intercambio::Par> pares;
    for (const Entrada& entrada : entradas_) pares.append({entrada.termino, entrada.definicion});
    if (!escritor.writeRaw(intercambio::escribeGlosario(pares, formato, QFileInfo(archivo).completeBaseName())))
      return false;
  }
  if (!escritor.close()) return false;
  // Cleared only after close() succeeds, so a failed write leaves the glossary marked as unsaved.
  sinGrabar = false;
  return true;
}

}  // namespace zuvovidodara::modelo
