// SPDX-License-Identifier: GPL-3.0-or-later
// The KVTML reader over arbitrary bytes, and its writer over whatever it reads.

#include "fuzz/fuzz_targets.h"
#include "intercambio/glossary_formats.h"
#include "intercambio/kvtml.h"

using namespace intercambio;

int fuzzKvtml(const uint8_t* bytes, size_t size) {
  const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const VocabularioKvtml leido = leeKvtml(data);
  FUZZ_CHECK(leido.error.isEmpty() || leido.entradas.isEmpty());
  if (!leido.error.isEmpty()) return 0;
  // Two sides, whatever the languages the file names.
  for (const QStringList& entrada : leido.entradas) FUZZ_CHECK(entrada.size() == 2);

  // What is written reads back without error and with every entry, and writing that
  // again gives the same file: the writer's only changes are made once.
  const QStringList idiomas = {QStringLiteral("0"), QStringLiteral("1")};
  const QByteArray escrito = escribeKvtml(QStringLiteral("t"), idiomas, leido.entradas);
  const VocabularioKvtml releido = leeKvtml(escrito);
  FUZZ_CHECK(releido.error.isEmpty());
  FUZZ_CHECK(releido.idiomas == 2);
  FUZZ_CHECK(releido.entradas.size() == leido.entradas.size());
  FUZZ_CHECK(escribeKvtml(QStringLiteral("t"), idiomas, releido.entradas) == escrito);

  const GlosarioLeido glosario = leeGlosario(data, Formato::Kvtml);
  FUZZ_CHECK(glosario.error.isEmpty());
  FUZZ_CHECK(glosario.entradas.size() + glosario.sinTermino <= leido.entradas.size());
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzKvtml)
