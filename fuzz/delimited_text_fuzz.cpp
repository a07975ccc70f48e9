// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV, tab-separated and flash-card readers over arbitrary bytes: the first byte
// picks the format, the rest is the file.

#include "fuzz/fuzz_targets.h"
#include "intercambio/delimited_text.h"
#include "intercambio/glossary_formats.h"

using namespace intercambio;

int fuzzDelimitedText(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const Formato formatos[] = {Formato::Csv, Formato::Tabulado, Formato::TextoDeFichas};
  const Formato formato = formatos[bytes[0] % 3];
  const QByteArrayView data(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
  const QChar separador = formato == Formato::Csv ? QLatin1Char(',') : QLatin1Char('\t');
  const bool comentarios = formato == Formato::TextoDeFichas;

  // Bytes in no encoding a glossary is read in (UTF-32, NULs that make no UTF-16) are
  // refused before any line is read.
  QString codificacion;
  const QString texto = textoDeArchivo(data, codificacion);
  const TextoDelimitado leido = leeTextoDelimitado(texto, separador, comentarios);
  FUZZ_CHECK(leido.error.isEmpty() || leido.filas.isEmpty());
  if (leido.error.isEmpty()) {
    // Whatever was read is written so that it reads back the same, with either line end.
    for (const char* fin : {"\r\n", "\n"}) {
      const QString escrito = escribeTextoDelimitado(leido.filas, separador, QLatin1String(fin));
      const TextoDelimitado releido = leeTextoDelimitado(escrito, separador, comentarios);
      FUZZ_CHECK(releido.error.isEmpty());
      FUZZ_CHECK(releido.filas == leido.filas);
    }
  }

  // A glossary read from the file goes through its own writer and comes back whole.
  const GlosarioLeido glosario = leeGlosario(data, formato);
  FUZZ_CHECK(glosario.error.isEmpty() == (leido.error.isEmpty() && codificacion.isEmpty()));
  if (glosario.error.isEmpty()) {
    FUZZ_CHECK(glosario.entradas.size() + glosario.sinTermino <= leido.filas.size());
    const QByteArray escrito = escribeGlosario(glosario.entradas, formato, {});
    // A NUL kept in an entry reads back as a file in another encoding, and is refused.
    if (escrito.contains('\0')) return 0;
    const GlosarioLeido releido = leeGlosario(escrito, formato);
    FUZZ_CHECK(releido.error.isEmpty());
    FUZZ_CHECK(releido.entradas.size() == glosario.entradas.size());
    for (qsizetype i = 0; i < releido.entradas.size() && i < glosario.entradas.size(); ++i) {
      FUZZ_CHECK(releido.entradas[i].termino == glosario.entradas[i].termino);
      FUZZ_CHECK(releido.entradas[i].definicion == glosario.entradas[i].definicion);
    }
  }
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzDelimitedText)
