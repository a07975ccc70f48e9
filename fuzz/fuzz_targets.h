// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fuzz targets over the program's readers. Each takes arbitrary bytes, runs them
// through the real entry point and checks what must hold whatever the bytes are.
// libFuzzer calls them from the clang build (run.sh); the test suite replays the
// committed corpora through the same functions.

#include <cstddef>
#include <cstdint>

// A property that failed: libFuzzer's build aborts, so the input is kept as a crash;
// the replay records a test failure and goes on.
void fuzzFailure(const char* condition, const char* file, int line);
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzzFailure(#condition, __FILE__, __LINE__))

int fuzzPointsReader(const uint8_t* data, size_t size);
int fuzzDefinitionsReader(const uint8_t* data, size_t size);
int fuzzWindows1252(const uint8_t* data, size_t size);
int fuzzXNumber(const uint8_t* data, size_t size);
int fuzzDelimitedText(const uint8_t* data, size_t size);
int fuzzKvtml(const uint8_t* data, size_t size);
int fuzzLessonPackage(const uint8_t* data, size_t size);
// Needs a QApplication. The window it loads pictures into lives until
// fuzzPictureDone().
int fuzzPicture(const uint8_t* data, size_t size);
void fuzzPictureDone();

// One target per libFuzzer executable: its source defines the entry point when built
// with BRISOLL_LIBFUZZER.
#ifdef BRISOLL_LIBFUZZER
#define BRISOLL_FUZZ_ENTRY(target) \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return target(data, size); }
#else
#define BRISOLL_FUZZ_ENTRY(target)
#endif
