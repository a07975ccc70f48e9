#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks, makes their pictures and glossary (never committed), runs
# them side by side with their floors and prints one table of medians and ratios.
#
#   bash bench/run.sh [BUILD_FOLDER]      (default: build/ at the top of the tree)
#
# BENCH_REPETITIONS (default 7) sets how many times each case runs; the table shows
# medians. BENCH_DATA sets where the generated files go (default BUILD/bench-data).
# BENCH_ONLY runs some groups alone, e.g. BENCH_ONLY=glossary,startup; the groups:
# picture, memory, glossary, history, schedule, fit, export, page, class, quiz, areas,
# startup. The group page runs the web page in chromium when it and its driver are
# installed (chromium, chromium-driver, python3-selenium).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$top/build}")
data=$(realpath -m "${BENCH_DATA:-$build/bench-data}")
repetitions=${BENCH_REPETITIONS:-7}
log() { echo "bench: $*" >&2; }
started=$SECONDS

declare -A group_program=([picture]=picture_bench [memory]=picture_peak [glossary]=glossary_bench
  [history]=history_bench [schedule]=schedule_bench [fit]=fit_bench [export]=page_export_bench
  [page]=page_browser_bench.py [class]=class_bench [quiz]=quiz_bench [areas]=area_bench [startup]=startup_bench)
groups=(picture memory glossary history schedule fit export page class quiz areas startup)
if [ -n "${BENCH_ONLY:-}" ]; then
  IFS=', ' read -r -a groups <<<"$BENCH_ONLY"
  for group in "${groups[@]}"; do
    [ -n "${group_program[$group]:-}" ] || { log "no group '$group' (groups: ${!group_program[*]})"; exit 2; }
  done
fi
wanted() {  # group...
  local group chosen
  for group in "$@"; do
    for chosen in "${groups[@]}"; do [ "$group" = "$chosen" ] && return 0; done
  done
  return 1
}

# --- Tools: the decoders that give the floors, and ImageMagick for the pictures.
declare -A tool_package=([djpeg]=libjpeg-turbo-progs [cjpeg]=libjpeg-turbo-progs [giftopnm]=netpbm [pnmtile]=netpbm [convert]=imagemagick)
missing=()
for tool in "${!tool_package[@]}"; do
  command -v "$tool" >/dev/null || missing+=("${tool_package[$tool]}")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  log "installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# --- Build.
# The benchmarks are an option of the build, off unless asked for.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISOLL_BENCHMARKS=ON >/dev/null
else
  cmake "$build" -DBRISOLL_BENCHMARKS=ON >/dev/null
fi
if ! cmake --build "$build" --target benchmarks -j"$(nproc)" >"$build/bench-build.log" 2>&1; then
  cat "$build/bench-build.log" >&2
  log "the benchmarks did not build (Google Benchmark: libbenchmark-dev; tests must be enabled)"
  exit 1
fi
bin=$build/bench

# --- Data. Pictures look like scanned maps: smooth areas with fine grain.
mkdir -p "$data"
picture() {  # name width height
  local name=$1 w=$2 h=$3 file=$data/$1
  [ -s "$file" ] && return
  log "making $name (${w}x${h})"
  local options=(-quality 90)
  [[ $name == *.gif ]] && options=(-colors 256)
  convert -seed 8 -size "$((w / 8))x$((h / 8))" plasma:fractal -blur 0x1 -resize "${w}x${h}!" \
    -seed 8 -attenuate 0.25 +noise Gaussian "${options[@]}" "${name##*.}:$file.tmp" && mv "$file.tmp" "$file"
}
wanted picture && picture small.jpg 320 240
wanted picture && picture jpeg_1mp.jpg 1152 864
wanted picture quiz && picture jpeg_12mp.jpg 4000 3000
wanted picture memory areas && picture jpeg_48mp.jpg 8000 6000
wanted picture && picture gif_12mp.gif 4000 3000
# 200 megapixels would take ImageMagick minutes and gigabytes; a 5000 x 2500 piece
# tiled four by four, a row at a time, compresses alike.
if wanted picture && [ ! -s "$data/jpeg_200mp.jpg" ]; then
  log "making jpeg_200mp.jpg (20000x10000)"
  convert -seed 8 -size 625x312 plasma:fractal -blur 0x1 -resize '5000x2500!' -seed 8 -attenuate 0.25 \
    +noise Gaussian ppm:- | pnmtile 20000 10000 | cjpeg -quality 90 >"$data/jpeg_200mp.jpg.tmp" &&
    mv "$data/jpeg_200mp.jpg.tmp" "$data/jpeg_200mp.jpg"
fi

# 50 points in a grid inside the first 1000 x 1000 pixels, so that all of them are
# on show in the 1920 x 1080 viewport of the scrolling cases.
for name in jpeg_1mp jpeg_12mp jpeg_48mp jpeg_200mp gif_12mp; do
  for i in $(seq 0 49); do
    printf '"Punto %02d",%d,%d\r\n' "$i" $((60 + (i % 10) * 100)) $((80 + (i / 10) * 200))
  done >"$data/$name.PTS"
done

glossary=$data/glossary_1001.def
if wanted glossary && [ ! -s "$glossary" ]; then
  log "making glossary_1001.def"
  bash "$top/bench/make_glossary.sh" >"$glossary.tmp" && mv "$glossary.tmp" "$glossary"
fi

# --- Run. Cases of one program run interleaved, so that what else the machine
# does falls on a case and its floor alike.
load=$(cut -d' ' -f1 /proc/loadavg)
if awk -v l="$load" 'BEGIN { exit !(l > 1.0) }'; then
  log "load average $load: the machine is busy, ratios will be noisy"
fi
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
cd "$data"
failed=()
for group in "${groups[@]}"; do
  program=${group_program[$group]}
  case $group in memory | page) continue ;; esac
  log "running $program ($repetitions repetitions)"
  # A case that could not run fails its program; the table still shows the rest.
  "$bin/$program" --data="$data" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$program.json" --benchmark_out_format=json >>"$results/console.log" 2>&1 ||
    failed+=("$program")
done

if wanted page; then
  log "running the web page in chromium ($repetitions repetitions)"
  status=0
  QT_QPA_PLATFORM=offscreen "$top/bench/page_browser_bench.py" --json="$results/page_browser_bench.json" \
    "$build/bin/brisoll" "$repetitions" >>"$results/console.log" 2>&1 || status=$?
  if [ "$status" -eq 77 ]; then
    log "the web page's cases were not run: $(grep '^SKIP' "$results/console.log" | tail -1)"
  elif [ "$status" -ne 0 ]; then
    tail -3 "$results/console.log" >&2
    failed+=(page_browser_bench.py)
  fi
fi

report=()
if wanted memory; then
  log "measuring peak memory in fresh processes"
  median_of_three() { sort -n | sed -n 2p; }
  peak() { "$bin/picture_peak" "$@" 2>>"$results/console.log"; }
  empty=$(for _ in 1 2 3; do peak | sed -n 's/^peak_kib=//p'; done | median_of_three)
  loaded=$(for _ in 1 2 3; do peak "$data/jpeg_48mp.jpg" | sed -n 's/^peak_kib=//p'; done | median_of_three)
  decoded=$(peak "$data/jpeg_48mp.jpg" | sed -n 's/^decoded_bytes=//p')
  printf 'empty_peak_kib=%s\nloaded_peak_kib=%s\ndecoded_bytes=%s\n' "$empty" "$loaded" "$decoded" >"$results/memory.txt"
  report+=(--memory="$results/memory.txt")
fi
# A chosen subset shows only its own cases.
[ -n "${BENCH_ONLY:-}" ] && report+=(--only-run)

echo "Medians of $repetitions runs; load average at start $load, at the end $(cut -d' ' -f1 /proc/loadavg); $(nproc) cores."
"$bin/bench_report" "${report[@]}" "$results"/*.json
echo "The run took $((SECONDS - started)) s."
if [ ${#failed[@]} -gt 0 ]; then
  grep 'ERROR OCCURRED\|no case matched' "$results/console.log" >&2 || true
  log "FAILED: ${failed[*]} (a case could not run)"
  exit 1
fi
