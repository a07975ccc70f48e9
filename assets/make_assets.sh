#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the committed pictures from the drawings in src/ and icons/.
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# GIF transparency is a palette entry; giving it the classic window grey means
# a viewer that ignores transparency still shows a fitting background.
transparent='#c0c0c0'

python3 "$here/src/draw.py" "$tmp"

# Transparent GIF: alpha is cut at 50% so edges are crisp, with no pale halo
# left over from antialiasing against nothing.
transparent_gif() {
  local name=$1
  rsvg-convert "$tmp/$name.svg" -o "$tmp/$name.png"
  convert "$tmp/$name.png" -channel A -threshold 50% +channel \
    -background "$transparent" -alpha background +dither -colors 255 \
    -transparent-color "$transparent" "$here/$name.gif"
}

opaque_gif() {
  local name=$1
  rsvg-convert "$tmp/$name.svg" -o "$tmp/$name.png"
  convert "$tmp/$name.png" -background white -alpha remove -alpha off \
    +dither -colors 256 "$here/$name.gif"
}

for name in bola_azul bola_amarilla bola_roja bola_verde buho0 buho1 buho2 buho3 buho4; do
  transparent_gif "$name"
done
opaque_gif bienvenida
opaque_gif bienvenida_en

for icon in brisoll zuvovidodara; do
  for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" "$here/icons/$icon.svg" -o "$here/icons/$icon-$size.png"
  done
done
