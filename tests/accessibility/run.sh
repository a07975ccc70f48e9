#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader checks in a private X server with its own session and
# accessibility buses. Usage: run.sh <brisoll> <screenshots folder>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <brisoll> <screenshots folder>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
brisoll=$(realpath "$1") screens=$2

# Debian's own Python, where python3-pyatspi lives.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! "$python" -c 'import pyatspi' 2>/dev/null || ! command -v dbus-run-session >/dev/null ||
  [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP pyatspi, dbus-run-session or at-spi2-core is missing (scripts/setup.sh installs them)"
  exit 77
fi
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/accessibility.XXXXXX")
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

source "$here/../realwindow/private_display.sh"
start_private_display 80 89 "$work/xvfb.log" || true
if [ -z "$display" ]; then
  echo "FAIL no X server could be started on :80 to :89"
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
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The session bus ends with the driver; the accessibility bus is started on it on demand.
dbus-run-session -- "$python" "$here/screen_reader_check.py" "$brisoll" "$screens" "$work"
