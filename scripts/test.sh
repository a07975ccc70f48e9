#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the gate CI runs. It builds
# in build-gate/ (BRISOLL_GATE_BUILD), never in the developer's build/:
#   asan/     every target, benchmarks too, with AddressSanitizer and
#             UndefinedBehaviorSanitizer at -O1; the whole suite runs here once
#   release/  the two programs as users get them, for the package test (a
#             sanitizer build makes no package) and for clang-tidy
#   tsan/     the background decoding, picture and sound tests under ThreadSanitizer
#   fuzz/     the libFuzzer targets, built with clang (fuzz/check_all.sh)
# Warnings are errors in every one of them. ccache, when installed, keeps what an
# earlier run compiled.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gate=${BRISOLL_GATE_BUILD:-$top/build-gate}
jobs=$(nproc)
"$top/scripts/setup.sh"

started=$SECONDS
step() { echo "== $* ($((SECONDS - started)) s)"; }

configure() {  # folder, then cmake options
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] ||
    cmake -S "$top" -B "$folder" -G Ninja -DBRISOLL_WERROR=ON "$@" >/dev/null
}

step "release build"
# Without tests, everything this folder builds is what the package holds.
configure "$gate/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$gate/release" -j"$jobs"

step "format and clang-tidy"
"$top/scripts/lint.sh" "$gate/release"

step "package"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$gate/release/CMakeCache.txt")
# 77 is a skip, as CTest counts it: a tool the test needs is missing.
bash "$top/tests/packaging/package_test.sh" "$gate/release" "$top" "$version" OFF || [ $? -eq 77 ]

step "sanitizer build"
configure "$gate/asan" -DCMAKE_BUILD_TYPE=Debug -DBRISOLL_BENCHMARKS=ON \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-omit-frame-pointer"
cmake --build "$gate/asan" -j"$jobs"

step "every test, sanitized"
(
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  cd "$gate/asan" && ctest --output-on-failure -j"$jobs"
)

step "threads"
"$top/scripts/test-threads.sh" "$gate/tsan"

step "fuzzing"
BRISOLL_FUZZ_BUILD="$gate/fuzz" "$top/fuzz/check_all.sh"

step "done"
