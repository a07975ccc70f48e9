#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives one process for a long while and prints its memory, descriptors and speed,
# the last cycles against the first (not part of the tests: it takes minutes).
#
#   bash bench/soak.sh [BUILD_FOLDER] [LOADS TESTS GLOSSARIES]   (build/, 1000 200 200)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$top/build}")
shift || true
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target soak >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
status=0
"$build/bench/soak" "$top/samples" "$work" "$@" || status=$?
echo "soak: $(($(date +%s) - started)) s in all"
exit $status
