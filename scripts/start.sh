#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the two programs, and starts Brisoll on a copy of
# the sample pictures in build/muestras, so that the repository's own stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# A folder of its own, compiled a few sources at a time, at the package's -O2 and
# without tests: from nothing this takes about a third of the processor time of a
# build of build/, and the developer's build/ keeps its fast rebuilds. Precompiled
# headers cost more than they save with so few sources.
programs=$top/build-start
if [ ! -f "$programs/build.ninja" ]; then
  cmake -S "$top" -B "$programs" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_TESTING=OFF -DBRISOLL_UNITY_BUILD=ON -DBRISOLL_PRECOMPILED_HEADERS=OFF >/dev/null
fi
cmake --build "$programs" -j"$(nproc)" --target brisoll definiciones
work=$top/build/muestras
mkdir -p "$work"
# A second start keeps the points and texts saved in the copy, and brings samples added since.
(cd "$top/samples" && find . -type f ! -name '*.py' ! -path './src/*' ! -name '.gitattributes' -print0) |
  while IFS= read -r -d '' file; do
    [ -e "$work/$file" ] || install -D -m 644 "$top/samples/$file" "$work/$file"
  done
cd "$work"
exec "$programs/bin/brisoll" "$@"
