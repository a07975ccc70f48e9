#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures once, then builds what changed, into build/ at the top of the tree: the
# targets named, or everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$top/build/build.ninja" ]; then
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$top/build" -j"$(nproc)" ${1:+--target "$@"}
