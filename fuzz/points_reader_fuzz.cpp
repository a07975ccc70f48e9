// SPDX-License-Identifier: GPL-3.0-or-later
// The points-file reader over arbitrary bytes, as cargaImagen reads a file.

#include "comun/points_file.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/x_tolerance.h"

#include <cmath>

using namespace comun;

namespace {

bool onlyBlanks(QByteArrayView data, qsizetype from) {
  for (qsizetype i = from; i < data.size(); ++i)
    if (data[i] != ' ' && data[i] != '\t' && data[i] != '\r' && data[i] != '\n') return false;
  return true;
}

// What the program saves of a record it read must read back as that record, and
// saving it again must not change a byte.
void checkSavedAgain(const RegistroPuntos& read) {
  // A name with a quote (from an unquoted field) has no written form: the format
  // cannot hold it.
  if (read.nombre.contains(QLatin1Char('"'))) return;
  const QByteArray line = RegistroDePunto(read.nombre, read.x, read.y);
  qsizetype pos = 0;
  RegistroPuntos back;
  FUZZ_CHECK(LeeRegistroPuntos(line, pos, back) == LecturaPuntos::Leido);
  FUZZ_CHECK(pos == line.size());
  FUZZ_CHECK(back.nombre == read.nombre);
  FUZZ_CHECK(back.y == read.y);
  FUZZ_CHECK(xReadsBackCloseEnough(read.x, back.x));
  FUZZ_CHECK(RegistroDePunto(back.nombre, back.x, back.y) == line);
}

}  // namespace

int fuzzPointsReader(const uint8_t* bytes, size_t size) {
  const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  qsizetype pos = 0;
  for (;;) {
    const qsizetype before = pos;
    RegistroPuntos record;
    const LecturaPuntos result = LeeRegistroPuntos(data, pos, record);
    if (result != LecturaPuntos::Leido) {
      FUZZ_CHECK(pos == before);
      FUZZ_CHECK((result == LecturaPuntos::Fin) == onlyBlanks(data, pos));
      return 0;
    }
    FUZZ_CHECK(pos > before && pos <= data.size());
    FUZZ_CHECK(std::isfinite(record.x));
    checkSavedAgain(record);
  }
}

BRISOLL_FUZZ_ENTRY(fuzzPointsReader)
