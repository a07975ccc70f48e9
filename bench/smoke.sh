#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark case once on small data, with no timing goal, so that a case
# that no longer runs fails here rather than turning up as a gap in run.sh's table.
#
#   bash bench/smoke.sh BENCH_BINARIES DATA [PROGRAM...]   (default: every program)
#   bash bench/smoke.sh BENCH_BINARIES DATA --data-only    (only makes the data)
#
# DATA is made when missing. The pictures are small stand-ins under the names the
# cases read (the "48 MP" one is 2400 x 1600, still larger than the viewport; the
# "200 MP" one, 17 MP, is still large enough to be shown a part at a time), so a
# whole run stays quick under AddressSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "$1")
data=$(realpath -m "$2")
shift 2
programs=(picture_bench glossary_bench history_bench schedule_bench fit_bench page_export_bench class_bench quiz_bench
  area_bench startup_bench)
data_only=false
if [ "${1:-}" = --data-only ]; then
  data_only=true
elif [ $# -gt 0 ]; then
  programs=("$@")
fi
log() { echo "smoke: $*" >&2; }

mkdir -p "$data"
picture() {  # name width height
  local name=$1 file=$data/$1
  [ -s "$file" ] && return
  local options=(-quality 90)
  [[ $name == *.gif ]] && options=(-colors 256)
  convert -seed 8 -size "$(($2 / 8))x$(($3 / 8))" plasma:fractal -resize "$2x$3!" "${options[@]}" \
    "${name##*.}:$file.tmp" && mv "$file.tmp" "$file"
}
if [ ! -s "$data/glossary_1001.def" ]; then
  command -v convert >/dev/null || { log "ImageMagick's convert is missing (imagemagick)"; exit 1; }
  log "making the data in $data"
  picture small.jpg 320 240
  picture jpeg_1mp.jpg 640 480
  picture jpeg_12mp.jpg 1200 900
  picture jpeg_48mp.jpg 2400 1600
  picture jpeg_200mp.jpg 5000 3400
  picture gif_12mp.gif 800 600
  for name in jpeg_1mp jpeg_12mp jpeg_48mp jpeg_200mp gif_12mp; do
    for i in $(seq 0 49); do
      printf '"Punto %02d",%d,%d\r\n' "$i" $((60 + (i % 10) * 50)) $((80 + (i / 10) * 80))
    done >"$data/$name.PTS"
  done
  bash "$top/bench/make_glossary.sh" >"$data/glossary_1001.def.tmp"
  mv "$data/glossary_1001.def.tmp" "$data/glossary_1001.def"
fi
$data_only && exit 0

export QT_QPA_PLATFORM=offscreen
cd "$data"
failed=()
for program in "${programs[@]}"; do
  began=$SECONDS
  # One iteration of each case (more only where a case fixes its own count).
  if "$bin/$program" --data="$data" --smoke --benchmark_min_time=0 --benchmark_repetitions=1; then
    log "$program: every case ran, in $((SECONDS - began)) s"
  else
    log "$program: FAILED after $((SECONDS - began)) s"
    failed+=("$program")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  log "FAILED: ${failed[*]}"
  exit 1
fi
