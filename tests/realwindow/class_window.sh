#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class window, in a private X server, on the class the lesson page's browser
# test imported (its work folder: the picture and the history).
# Usage: class_window.sh <brisoll> <class folder> <screenshots folder>
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <brisoll> <class folder> <screenshots folder>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
brisoll=$(realpath "$1") class=$2 screens=$3

python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in Xvfb openbox xdotool import dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP pyatspi or at-spi2-core is missing (scripts/setup.sh installs them)"
  exit 77
fi
if [ ! -f "$class/historial.sqlite" ] || [ ! -f "$class/leccion/europa.gif" ]; then
  echo "SKIP the browser's class was not made (paginaweb_class_browser skipped or failed)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/class-window.XXXXXX")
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

# The history copied, so that the window's run leaves the browser test's class as it
# was; the picture where it was imported, since the history knows it by its path.
cp "$class/historial.sqlite" "$work/"
source "$here/private_display.sh"
mkdir -p "$screens"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
export BRISOLL_HISTORIAL="$work/historial.sqlite"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

# At a school laptop's size and a projector's, each with the settings of a first start.
status=0
for size in 1024x768 1920x1080; do
  start_private_display 80 89 "$work/xvfb.log" "$size" || true
  if [ -z "$display" ]; then
    echo "FAIL no X server could be started on :80 to :89"
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=$display
  export XDG_RUNTIME_DIR="$work/$size/run" XDG_DATA_HOME="$work/$size/data" XDG_CONFIG_HOME="$work/$size/config"
  mkdir -p "$work/$size" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/$size/openbox.log" 2>&1 &
  dbus-run-session -- "$python" "$here/class_window.py" "$brisoll" "$screens" "$work/$size" "$class/leccion" "$size" \
    || status=1
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
exit $status
