// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/fields.h"

namespace comun {

namespace {

bool esFinDeLinea(char c) { return c == '\r' || c == '\n'; }

qsizetype buscaSeparador(QByteArrayView d, qsizetype i) {
  while (i < d.size() && d[i] != ',' && !esFinDeLinea(d[i])) ++i;
  return i;
}

qsizetype trasSeparador(QByteArrayView d, qsizetype i) {
  if (i >= d.size()) return i;
  if (d[i] == '\r' && i + 1 < d.size() && d[i + 1] == '\n') return i + 2;
  return i + 1;
}

}  // namespace

std::optional<QByteArrayView> leeCampo(QByteArrayView d, qsizetype& pos, RellenoDeCampo relleno) {
  qsizetype p = pos;
  while (p < d.size() && relleno.antes(d[p])) ++p;
  if (p >= d.size()) return std::nullopt;
  if (d[p] == '"') {
    const qsizetype cierre = d.indexOf('"', p + 1);
    if (cierre < 0) return std::nullopt;
    pos = trasSeparador(d, buscaSeparador(d, cierre + 1));
    return d.sliced(p + 1, cierre - p - 1);
  }
  const qsizetype separador = buscaSeparador(d, p);
  qsizetype inicio = p, fin = separador;
  while (inicio < fin && relleno.alrededor(d[inicio])) ++inicio;
  while (fin > inicio && relleno.alrededor(d[fin - 1])) --fin;
  pos = trasSeparador(d, separador);
  return d.sliced(inicio, fin - inicio);
}

}  // namespace comun
