#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs one of them.
#
#   fuzz/run.sh TARGET [SECONDS]   fuzz from fuzz/corpus/TARGET, new inputs into a
#                                  work folder, then merge the findings back into
#                                  the corpus, minimised
#   fuzz/run.sh build              only build
#   fuzz/run.sh list               print the targets, one a line
#   fuzz/run.sh check TARGET SECONDS
#                                  fuzz an already built target from its corpus
#                                  without changing the corpus: the test command's
#                                  check, failing on a crash, a leak or a hang
#
# TARGET is one of: points_reader definitions_reader windows1252 x_number picture
# delimited_text kvtml lesson_package.
# Crashes, leaks and hangs are written to the work folder as crash-*, leak-*,
# timeout-* files; turn each one into a corpus file once it is mended.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRISOLL_FUZZ_BUILD:-$top/build-fuzz}
work=${BRISOLL_FUZZ_WORK:-$build/work}
jobs=${BRISOLL_FUZZ_JOBS:-2}

targets=(points_reader definitions_reader windows1252 x_number picture delimited_text kvtml lesson_package)
if [ "${1:-}" = list ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
check=0
if [ "${1:-}" = check ]; then
  check=1
  shift
fi

# The libraries under the targets as unity sources: the same code instrumented,
# compiled from nothing in far less time.
if [ "$check" = 0 ] && [ ! -f "$build/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISOLL_FUZZ=ON -DBRISOLL_UNITY_BUILD=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -fuse-ld=lld" \
    -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
fi
[ "$check" = 0 ] && cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"
[ "${1:-build}" = build ] && exit 0

target=$1
seconds=${2:-600}
corpus=$top/fuzz/corpus/$target
mkdir -p "$work/$target/new" "$work/$target/artifacts" "$corpus"
export QT_QPA_PLATFORM=offscreen
# The targets save files in the temporary folder; on tmpfs a save's sync costs nothing.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export LSAN_OPTIONS=suppressions=$top/fuzz/leaks.supp
options=(-timeout=20 -rss_limit_mb=4096 -artifact_prefix="$work/$target/artifacts/")
case $target in
  x_number) options+=(-max_len=4) ;;
  picture) options+=(-max_len=8192) ;;
esac
if [ "$check" = 1 ]; then
  # New inputs go to the work folder only: a test run leaves the corpus as committed.
  rm -rf "$work/$target/new" && mkdir -p "$work/$target/new"
  exec "$build/fuzz/fuzz_$target" "${options[@]}" -max_total_time="$seconds" "$work/$target/new" "$corpus"
fi
status=0
"$build/fuzz/fuzz_$target" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  "$work/$target/new" "$corpus" || status=$?
# Keep the smallest set of inputs that covers everything found.
merged=$work/$target/merged
rm -rf "$merged" && mkdir -p "$merged"
"$build/fuzz/fuzz_$target" "${options[@]}" -merge=1 "$merged" "$corpus" "$work/$target/new" >/dev/null 2>&1
if [ -n "$(ls -A "$merged")" ]; then
  rm -f "$corpus"/* && cp "$merged"/* "$corpus"/
fi
exit $status
