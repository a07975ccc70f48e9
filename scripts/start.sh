#!/usr/bin/env bash
# Installs what is missing, builds the two programs, and starts Brisoll on a copy of
# the sample pictures in build/muestras, so that the repository's own stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# A folder of its own, compiled a few sources at a time and without tests: the
# first window comes sooner, and the developer's build/ keeps its fast rebuilds.
programs=$top/build-start
if [ ! -f "$programs/build.ninja" ]; then
  cmake -S "$top" -B "$programs" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBRISOLL_UNITY_BUILD=ON >/dev/null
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
