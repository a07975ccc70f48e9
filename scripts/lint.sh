#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the checks of .clang-tidy over the product folders it names, headers too, and
# checks that every C++ file is formatted as .clang-format says. A source unchanged,
# with its headers, since it last passed is not checked again (clang_tidy_cached.py).
# Usage: lint.sh [FOLDER]   (default: build-lint/)
# The folder is a tree configured for the compile commands alone and never built, so
# that the gate's builds may compile unity sources; its options are fixed, as the
# remembered passes are known by each source's command.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-lint}
cd "$top"
status=0
files=$(git ls-files '*.cpp' '*.h' | grep -v '^fuzz/corpus/')
if ! clang-format --dry-run --Werror $files; then
  echo "lint: files above are not formatted; run: clang-format -i \$(git ls-files '*.cpp' '*.h')" >&2
  status=1
fi
# Reconfigured every run: a source added since must be in the commands. A build folder
# of another kind (build/, say) would lose its own options, so it is refused.
if [ -f "$build/CMakeCache.txt" ] && [ ! -f "$build/lint-tree" ]; then
  echo "lint: $build is a build folder, not one of lint.sh's own; name a new folder or none" >&2
  exit 2
fi
mkdir -p "$build" && touch "$build/lint-tree"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBRISOLL_WERROR=ON \
  -DBRISOLL_UNITY_BUILD=OFF -DBRISOLL_PRECOMPILED_HEADERS=OFF >/dev/null
# The product folders are those whose headers .clang-tidy checks.
folders=$(sed -n "s/^HeaderFilterRegex: *'\(.*\)'/\1/p" "$top/.clang-tidy")
if ! python3 "$top/scripts/clang_tidy_cached.py" "$build" "^$top$folders"; then
  echo "lint: clang-tidy findings above; every output is in $build/clang-tidy.log" >&2
  status=1
fi
exit "$status"
