#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tests of work done on other threads (pictures decoded in the
# background, sounds played while windows repaint; their label is threads) with
# ThreadSanitizer, and runs them: any report of a data race fails the run.
# Usage: test-threads.sh [BUILD_FOLDER [build]]   (default: build-gate/tsan; with
# "build", it builds and runs nothing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-gate/tsan}
only_build=${2:-}
# The libraries as unity sources, as in the sanitizer build: the same code checked,
# compiled from nothing in far less time.
if [ ! -f "$build/build.ninja" ]; then
  # Line tables only and lld, as in the gate's other sanitizer build; GCC still, as
  # clang 14's ThreadSanitizer fails a check of its own when Qt starts a process. The
  # tests' own sources unoptimised, as there.
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRISOLL_WERROR=ON -DBRISOLL_UNITY_BUILD=ON \
    -DBRISOLL_TEST_COMPILE_OPTIONS=-O0 \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=thread -fno-omit-frame-pointer" -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target thread_tests
[ "$only_build" = build ] && exit 0
# Qt and PulseAudio are not built for ThreadSanitizer: it cannot see their locks,
# so it watches only what this project compiled.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --label-regex '^threads$'
