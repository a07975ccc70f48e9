#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every target that fuzz/run.sh lists for a while from its committed corpus,
# two at a time on a two-core machine; fails on any crash, leak or hang, and says
# where the input that caused it was written.
#
#   fuzz/check_all.sh [SECONDS]     60 seconds per target unless told
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${BRISOLL_FUZZ_BUILD:-$top/build-fuzz}
work=${BRISOLL_FUZZ_WORK:-$build/work}
parallel=${BRISOLL_FUZZ_PARALLEL:-2}
logs=$work/logs
mkdir -p "$logs"

"$top/fuzz/run.sh" build
mapfile -t targets < <("$top/fuzz/run.sh" list)

run_one() {
  local target=$1
  if "$top/fuzz/run.sh" check "$target" "$seconds" >"$logs/$target.log" 2>&1; then
    echo "fuzz $target: ${seconds} s, nothing found"
  else
    echo "fuzz $target: FAILED; see $logs/$target.log and $work/$target/artifacts/" >&2
    tail -n 30 "$logs/$target.log" >&2
    return 1
  fi
}

failed=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
