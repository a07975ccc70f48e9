#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the sources afresh in each build configuration and checks that both
# programs' sources compile with the hardening flags Debian's packages need
# (lintian fails a package whose programs lack fortified functions).
# Usage: hardening_flags_test.sh SOURCE_DIR
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for config in Release RelWithDebInfo MinSizeRel Debug; do
  if ! cmake -S "$source" -B "$work/$config" -G Ninja -DCMAKE_BUILD_TYPE=$config -DBUILD_TESTING=OFF \
    >"$work/$config.log" 2>&1; then
    echo "FAILED: $config does not configure"
    tail -20 "$work/$config.log"
    failed=$((failed + 1))
    continue
  fi
  commands=$(ninja -C "$work/$config" -t commands brisoll definiciones)
  for source_file in brisoll/main.cpp zuvovidodara/main.cpp comun/fields.cpp toolkit/image.cpp; do
    line=$(grep -- "-c $source/$source_file\$" <<<"$commands" | head -1)
    wanted=(-fstack-protector-strong)
    # Fortification needs an optimised build; a debug build gets a warning, not it.
    [ "$config" != Debug ] && wanted+=(-D_FORTIFY_SOURCE=2)
    for flag in "${wanted[@]}"; do
      if [ -z "$line" ] || ! grep -q -- " $flag " <<<"$line "; then
        echo "FAILED: $config compiles $source_file without $flag"
        failed=$((failed + 1))
      fi
    done
  done
  link=$(grep -- " -o bin/brisoll " <<<"$commands" | head -1)
  for flag in -z,relro -z,now; do
    if ! grep -q -- "$flag" <<<"$link"; then
      echo "FAILED: $config links brisoll without $flag"
      failed=$((failed + 1))
    fi
  done
done
[ "$failed" -eq 0 ] && echo "every configuration is hardened"
exit $((failed > 0))
