#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots the software-centre metadata shows, from the real built
# programs in a private X server of 1024 x 768 with no window manager, and writes
# them into packaging/screenshots. Run it again whenever the windows change, look
# at the pictures, and commit them.
# Usage: packaging/screenshots.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, xkbcomp, xdotool, ImageMagick and python3, as the real-window checks do.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
for program in brisoll definiciones; do
  if [ ! -x "$build/bin/$program" ]; then
    echo "$build/bin/$program is missing: build first (scripts/build.sh)" >&2
    exit 1
  fi
done
for tool in Xvfb xkbcomp xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/screenshots.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

source "$top/tests/realwindow/private_display.sh"
start_private_display 80 89 "$work/xvfb.log" || true
if [ -z "$display" ]; then
  echo "no X server could be started on :80 to :89" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
# The real-window checks' keyboard, with keys of their own for the Spanish letters typed.
xkbcomp -w 0 "$top/tests/realwindow/letters.xkb" "$display" >/dev/null 2>&1

export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A user of a Spanish desktop whose own folder holds the samples, as the menu's
# first start leaves it.
home=$work/home
mkdir -p "$home/.config" "$home/Documentos/Brisoll"
echo 'XDG_DOCUMENTS_DIR="$HOME/Documentos"' >"$home/.config/user-dirs.dirs"
(cd "$top/samples" && find . -type f ! -name '*.py' ! -path './src/*' ! -name '.gitattributes' -print0) |
  while IFS= read -r -d '' file; do
    install -D -m 644 "$top/samples/$file" "$home/Documentos/Brisoll/$file"
  done
HOME=$home python3 "$top/packaging/screenshots.py" "$build/bin" "$home" "$top/packaging/screenshots"
