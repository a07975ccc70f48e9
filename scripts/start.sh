#!/usr/bin/env bash
# Installs what is missing, builds the two programs, and starts Brisoll on a copy of
# the sample pictures in build/muestras, so that the repository's own stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" brisoll definiciones
work=$top/build/muestras
mkdir -p "$work"
# A second start keeps the points and texts saved in the copy, and brings samples added since.
(cd "$top/samples" && find . -type f ! -name '*.py' ! -path './src/*' ! -name '.gitattributes' -print0) |
  while IFS= read -r -d '' file; do
    [ -e "$work/$file" ] || install -D -m 644 "$top/samples/$file" "$work/$file"
  done
cd "$work"
exec "$top/build/bin/brisoll" "$@"
