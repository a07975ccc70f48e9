#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The developer's loop: builds what changed in build/ and runs the tests that need
# nothing beyond the build (no sound server, no Debian package tools, no X server, no browser,
# no 800 MB picture); their labels are in the top CMakeLists.txt. Tests that mount a
# file system skip themselves without root. Arguments go to ctest, e.g. -R historial.
# The whole gate is scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build"
ctest -j"$(nproc)" --output-on-failure --label-exclude '^(sound|package|xserver|big_picture|browser)$' "$@"
