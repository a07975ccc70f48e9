#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the programs, the shared library and the
# toolkit, and checks that every C++ file is formatted as .clang-format says.
# Usage: lint.sh [BUILD_FOLDER]   (default: build/, which must hold compile_commands.json)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cd "$top"
status=0
files=$(git ls-files '*.cpp' '*.h' | grep -v '^fuzz/corpus/')
if ! clang-format --dry-run --Werror $files; then
  echo "lint: files above are not formatted; run: clang-format -i \$(git ls-files '*.cpp' '*.h')" >&2
  status=1
fi
if ! run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$top/(brisoll|zuvovidodara|comun|historial|aprendizaje|toolkit|intercambio|hojas|paginaweb)/" >"$build/clang-tidy.log" 2>&1; then
  grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
  status=1
fi
exit "$status"
