// SPDX-License-Identifier: GPL-3.0-or-later
// In the libFuzzer build a broken property is a crash, so the input is saved.

#include "fuzz/fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
  std::abort();
}
