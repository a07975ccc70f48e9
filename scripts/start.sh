#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brisoll on the sample pictures.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "$top/samples"
exec "$top/build/brisoll/brisoll"
