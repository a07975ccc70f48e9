#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Here a warning fails the build.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISOLL_WERROR=ON >/dev/null
"$top/scripts/build.sh"
"$top/scripts/lint.sh" "$top/build"
cd "$top/build"
ctest --output-on-failure -j"$(nproc)"
"$top/fuzz/check_all.sh"
"$top/scripts/test-sanitized.sh"
