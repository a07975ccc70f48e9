#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brisoll's main window under a real window manager (openbox) on a screen of the
# commonest school laptop, 1366 x 768: the window and its frame stay on the screen.
# Usage: framed.sh <brisoll> <screenshots folder>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <brisoll> <screenshots folder>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
brisoll=$(realpath "$1") screens=$2

python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in Xvfb openbox xdotool xprop xwininfo import dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP pyatspi or at-spi2-core is missing (scripts/setup.sh installs them)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/framed.XXXXXX")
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

source "$here/private_display.sh"
start_private_display 70 79 "$work/xvfb.log" 1366x768 || true
if [ -z "$display" ]; then
  echo "FAIL no X server could be started on :70 to :79"
  cat "$work/xvfb.log"
  exit 1
fi
mkdir -p "$screens"
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/run"
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
export BRISOLL_HISTORIAL="$work/historial.sqlite"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The window manager runs with the X server and ends with it; the programs' bus ends
# with the driver.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
dbus-run-session -- "$python" "$here/framed.py" "$brisoll" "$screens" "$work"
