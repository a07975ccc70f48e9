#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the gate CI runs. It builds
# in build-gate/ (BRISOLL_GATE_BUILD), never in the developer's build/:
#   release/  the two programs as users get them, as unity sources, for the package
#             test (a sanitizer build makes no package)
#   lint/     configured only, for clang-tidy's compile commands, a source at a time
#   asan/     every target, benchmarks and fuzz targets too, built by clang with
#             AddressSanitizer and UndefinedBehaviorSanitizer at -O1; the whole suite
#             runs here once, with every benchmark case run once on small data (label
#             benchmarks), and each fuzz target fuzzes for a while (fuzz/check_all.sh)
#   tsan/     the tests of work on other threads, under ThreadSanitizer
# Warnings are errors in each (GCC's in release/ and tsan/, clang's in asan/), and
# ccache, when installed, keeps what an earlier run compiled. A failing step does not
# stop the later ones, so that one run shows every failure; the run fails if any did.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gate=${BRISOLL_GATE_BUILD:-$top/build-gate}
jobs=$(nproc)
"$top/scripts/setup.sh" || exit 1

failed=()
step() {  # name, then the command
  local name=$1 began=$SECONDS
  shift
  echo "== $name"
  if "$@"; then
    echo "== $name: passed in $((SECONDS - began)) s"
  else
    echo "== $name: FAILED after $((SECONDS - began)) s"
    failed+=("$name")
  fi
}

configure() {  # folder, then cmake options
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] ||
    cmake -S "$top" -B "$folder" -G Ninja -DBRISOLL_WERROR=ON "$@" >/dev/null
}

release_build() {
  # Without tests, everything this folder builds is what the package holds.
  configure "$gate/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBRISOLL_UNITY_BUILD=ON &&
    cmake --build "$gate/release" -j"$jobs"
}

package_test() {
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$gate/release/CMakeCache.txt")
  # 77 is a skip, as CTest counts it: a tool the test needs is missing.
  bash "$top/tests/packaging/package_test.sh" "$gate/release" "$top" "$version" OFF || [ $? -eq 77 ]
}

sanitized_build() {
  # Unity sources here as in the start command, which this build keeps compiling. Clang
  # with line tables only (all a report's stack needs) and lld compiled the toolkit and
  # its tests in 110 s of CPU where GCC with full debug information took 289 s. The
  # code is instrumented for libFuzzer as well, so that the fuzz targets are built here
  # and the gate compiles the tree once for them and the suite. The tests' own
  # sources, mostly Google Test's macros, compile unoptimised in 40 % of the time.
  configure "$gate/asan" -DCMAKE_BUILD_TYPE=Debug -DBRISOLL_BENCHMARKS=ON -DBRISOLL_UNITY_BUILD=ON \
    -DBRISOLL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld -DBRISOLL_TEST_COMPILE_OPTIONS=-O0 \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer" &&
    cmake --build "$gate/asan" -j"$jobs"
}

sanitized_tests() {
  (
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    # One job more than the cores: the longest tests (the real windows, the browser)
    # spend most of their time waiting for a window, and CTest starts them first.
    cd "$gate/asan" && ctest --output-on-failure -j"$((jobs + 1))"
  )
}

began=$SECONDS
step "release build" release_build
step "format and clang-tidy" "$top/scripts/lint.sh" "$gate/lint"
step "package" package_test
step "sanitizer build" sanitized_build
# The thread tests build at the lowest priority while the suite runs: its longest
# tests wait for windows most of the time and leave the cores idle.
nice -n 19 "$top/scripts/test-threads.sh" "$gate/tsan" build >"$gate/tsan-build.log" 2>&1 &
threads_build=$!
step "every test, sanitized" sanitized_tests
threads() {
  if ! wait "$threads_build"; then
    cat "$gate/tsan-build.log"
    return 1
  fi
  "$top/scripts/test-threads.sh" "$gate/tsan"
}
step "threads" threads
# Half a minute a target replays the corpus and looks a little further; a longer
# search is fuzz/run.sh TARGET SECONDS, which also keeps what it finds.
# Undefined behaviour found while fuzzing stops the target, as the suite's does.
step "fuzzing" env BRISOLL_FUZZ_BUILD="$gate/asan" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  "$top/fuzz/check_all.sh" 30

echo "== the gate took $((SECONDS - began)) s"
if [ ${#failed[@]} -gt 0 ]; then
  printf '== FAILED: %s\n' "${failed[@]}"
  exit 1
fi
