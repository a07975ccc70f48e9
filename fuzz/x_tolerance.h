// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far an x read back from the points file may lie from the x that was written.

#include <cmath>

// The file keeps at most 7 significant digits (integral values whole): the written
// text is within half a unit of the 7th digit, and reading it back to single
// precision adds at most half a step of that precision.
inline bool xReadsBackCloseEnough(float written, float read) {
  if (written == std::trunc(written)) return read == written;
  const double magnitude = std::fabs(double(written));
  const double digitUnit = std::pow(10.0, std::floor(std::log10(magnitude)) + 1 - 7);
  const double floatStep = std::nextafter(std::fmax(std::fabs(written), std::fabs(read)), INFINITY) -
                           std::fmax(std::fabs(written), std::fabs(read));
  return std::fabs(double(read) - double(written)) <= digitUnit / 2 + floatStep / 2;
}
