#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real-window checks in a private X server (1024 x 768, no window manager).
# Usage: run.sh <brisoll> <definiciones> <samples folder> <screenshots folder> [<build folder>]
# With the build folder, the build is also installed into a temporary prefix and
# started from there as its desktop entry says.
set -uo pipefail

if [ $# -ne 4 ] && [ $# -ne 5 ]; then
  echo "usage: $0 <brisoll> <definiciones> <samples folder> <screenshots folder> [<build folder>]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
brisoll=$(realpath "$1") definiciones=$(realpath "$2") samples=$(realpath "$3") screens=$4
build=${5:-}

for tool in Xvfb xkbcomp xdotool xwininfo import convert identify python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL $tool is missing (scripts/setup.sh installs it)"
    echo "0 passed, 1 failed"
    exit 1
  fi
done
# The controls are found as a screen reader finds them, through AT-SPI: Debian's own
# Python has pyatspi.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! "$python" -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! command -v dbus-daemon >/dev/null; then
  echo "SKIP pyatspi, at-spi2-core or dbus-daemon is missing (scripts/setup.sh installs them)"
  exit 77
fi

# The programs' locale must exist, or the C library runs them in ASCII.
lang=${REALWINDOW_LANG:-C.UTF-8}
if ! locale -a 2>/dev/null | sed 's/utf8$/UTF-8/I' | grep -qixF "$lang"; then
  echo "FAIL the locale $lang is missing (scripts/setup.sh makes it)"
  echo "0 passed, 1 failed"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/realwindow.XXXXXX")
installed=
xvfb_pid=
bus_pid=
driver_pid=
cleanup() {
  # The driver runs in a process group of its own, with the programs it started.
  if [ -n "$driver_pid" ]; then
    kill -TERM -- "-$driver_pid" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 -- "-$driver_pid" 2>/dev/null || break; sleep 0.2; done
    kill -KILL -- "-$driver_pid" 2>/dev/null
  fi
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null
    wait "$bus_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
  [ -n "$installed" ] && rm -rf "$installed"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

# A free display among :90 to :99.
source "$here/private_display.sh"
start_private_display 90 99 "$work/xvfb.log" || true
if [ -z "$display" ]; then
  echo "FAIL no X server could be started on :90 to :99"
  cat "$work/xvfb.log"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "X server $display, screenshots in $screens"

# xdotool binds a letter missing from the keyboard for an instant only, and a busy
# program may read the key after it is unbound: the letters get keys of their own.
if ! xkbcomp -w 0 "$here/letters.xkb" "$display" >"$work/xkbcomp.log" 2>&1; then
  echo "FAIL the keyboard with Spanish letters cannot be loaded"
  cat "$work/xkbcomp.log"
  echo "0 passed, 1 failed"
  exit 1
fi

export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
# The run's language is the locale the driver gives the programs (REALWINDOW_LANG,
# C.UTF-8 by default), whatever the machine's own. The tools keep C.UTF-8: xdotool
# types and matches accented letters only in a UTF-8 locale the machine has.
export REALWINDOW_LANG=${REALWINDOW_LANG:-C.UTF-8}
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/run"
# Recovery copies and other user data stay in the run's own folder.
export XDG_DATA_HOME="$work/data"
# Settings too: two runs at once must not see each other's chosen way of asking.
export XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt's accessibility bridge talks to a private session bus, which starts the
# accessibility bus on demand; the programs' bridge is switched on.
dbus-daemon --session --nofork --nopidfile --print-address=1 >"$work/bus.address" 2>"$work/bus.log" &
bus_pid=$!
for _ in $(seq 50); do
  [ -s "$work/bus.address" ] && break
  kill -0 "$bus_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/bus.address" ]; then
  echo "FAIL the private session bus does not start"
  cat "$work/bus.log"
  echo "0 passed, 1 failed"
  exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

prefix=()
if [ -n "$build" ]; then
  # Readable by the unprivileged user the installed program is started as; owned by root.
  installed=$(mktemp -d "${TMPDIR:-/tmp}/realwindow-install.XXXXXX")
  chmod 755 "$installed"
  if ! cmake --install "$build" --prefix "$installed/usr" >"$work/install.log" 2>&1; then
    echo "FAIL the build cannot be installed"
    cat "$work/install.log"
    echo "0 passed, 1 failed"
    exit 1
  fi
  prefix=("$installed/usr")
fi

setsid "$python" "$here/drive.py" "$brisoll" "$definiciones" "$samples" "$screens" "$work" "${prefix[@]}" &
driver_pid=$!
wait "$driver_pid"
status=$?
driver_pid=
exit "$status"
