#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the two programs, and starts Brisoll on a copy of
# the sample pictures in build/muestras, so that the repository's own stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# A folder of its own, without tests, compiled a few sources at a time at the
# package's -O2: from nothing this takes about a third of the processor time of a
# build of build/, and the developer's build/ keeps its fast rebuilds. Clang, which
# the gate installs anyway, reads one precompiled header shared by every library
# for a small part of what parsing the Qt headers again in each would cost.
programs=$top/build-start
if [ ! -f "$programs/build.ninja" ]; then
  compiler=()
  if command -v clang++-14 >/dev/null; then compiler=(-DCMAKE_CXX_COMPILER=clang++-14); fi
  cmake -S "$top" -B "$programs" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_TESTING=OFF -DBRISOLL_UNITY_BUILD=ON -DBRISOLL_PRECOMPILED_HEADERS=OFF \
    -DBRISOLL_SHARED_PRECOMPILED_HEADER=ON -DBRISOLL_PARTS_WITH_TOOLKIT=OFF >/dev/null
fi
cmake --build "$programs" -j"$(nproc)" --target brisoll
work=$top/build/muestras
mkdir -p "$work"
# A second start keeps the points and texts saved in the copy, and brings samples added since.
(cd "$top/samples" && find . -type f ! -name '*.py' ! -path './src/*' ! -name '.gitattributes' -print0) |
  while IFS= read -r -d '' file; do
    [ -e "$work/$file" ] || install -D -m 644 "$top/samples/$file" "$work/$file"
  done
cd "$work"
# Zuvovidodara and the parts (charts, printing, archives) build while Brisoll is
# already on screen, at the lowest priority. Zuvovidodara's button, pressed in those
# seconds, starts nothing and says why on this terminal; a chart, a print or a lesson
# asked for then is there the next time.
nice -n 19 cmake --build "$programs" -j"$(nproc)" --target definiciones brisoll_parts >"$programs/rest-build.log" 2>&1 &
companion=$!
status=0
"$programs/bin/brisoll" "$@" || status=$?
wait "$companion" || echo "start.sh: Zuvovidodara or a part did not build; see $programs/rest-build.log" >&2
exit "$status"
