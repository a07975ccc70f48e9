# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the programs in a private X server.
#
# start_private_display FIRST LAST LOG [SIZE]: starts Xvfb (SIZE, 1024x768 unless
# given; no network) on the first free display from :FIRST to :LAST (or the range
# PRIVATE_DISPLAYS="FIRST LAST" names) and sets
# `display` and `xvfb_pid`; another
# suite may take a display between our look and our start, so the next one is tried.
# Returns 1, with `display` empty, when none could be started.
start_private_display() {
  local first=$1 last=$2 log=$3 size=${4:-1024x768} n
  # A machine shared by several people may give each of them displays of their own.
  [ -n "${PRIVATE_DISPLAYS:-}" ] && read -r first last <<<"$PRIVATE_DISPLAYS"
  display=
  for n in $(seq "$first" "$last"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      # Answered by our own server only if ours still runs once the display answers.
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
        display=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  return 1
}
