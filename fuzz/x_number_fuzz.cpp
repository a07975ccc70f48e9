// SPDX-License-Identifier: GPL-3.0-or-later
// The x number of the points file: written by FormateaX, read back by the points
// reader, over every single-precision value (the input's first four bytes).

#include "comun/points_file.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/x_tolerance.h"

#include <cmath>
#include <cstring>

using namespace comun;

namespace {

float readBack(const QByteArray& written) {
  const QByteArray line = "\"p\"," + written + ",0\r\n";
  qsizetype pos = 0;
  RegistroPuntos record;
  FUZZ_CHECK(LeeRegistroPuntos(line, pos, record) == LecturaPuntos::Leido);
  return record.x;
}

int significantDigits(const QByteArray& written) {
  int digits = 0;
  bool leading = true;
  for (char c : written) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

}  // namespace

int fuzzXNumber(const uint8_t* bytes, size_t size) {
  uint32_t bits = 0;
  std::memcpy(&bits, bytes, std::min(size, sizeof bits));
  float x;
  std::memcpy(&x, &bits, sizeof x);
  const QByteArray written = FormateaX(x);

  // Plain decimal text: digits, at most one point and a leading minus; no exponent,
  // no zero before the point, no trailing zero after it.
  FUZZ_CHECK(!written.isEmpty());
  FUZZ_CHECK(written.count('.') <= 1);
  for (qsizetype i = 0; i < written.size(); ++i)
    FUZZ_CHECK((written[i] >= '0' && written[i] <= '9') || written[i] == '.' || (written[i] == '-' && i == 0));
  FUZZ_CHECK(!written.startsWith("0.") && !written.startsWith("-0."));
  if (written.contains('.')) {
    FUZZ_CHECK(!written.endsWith('0') && !written.endsWith('.'));
    FUZZ_CHECK(significantDigits(written) <= 7);
  }
  if (!std::isfinite(x)) {
    FUZZ_CHECK(written == "0");
    return 0;
  }

  // It reads back within the precision the file keeps (whole values exactly), and
  // saving what was read writes the very same text: a file does not drift from one
  // save to the next. Subnormal values (below 1.2e-38) hold fewer digits than the
  // file writes; four of them near 1e-38 change text once on a second save.
  const float read = readBack(written);
  FUZZ_CHECK(xReadsBackCloseEnough(x, read));
  if (std::fpclassify(x) != FP_SUBNORMAL) FUZZ_CHECK(FormateaX(read) == written);
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzXNumber)
