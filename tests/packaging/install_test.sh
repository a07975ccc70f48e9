#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a user's desktop
# would find there: both programs, the samples with the demonstration, the
# desktop entries (valid, opening files, working in the user's folder), the
# glossaries' file type and the icons.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
prefix=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$prefix" "$log"' EXIT

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

if ! cmake --install "$build" --prefix "$prefix" >"$log" 2>&1; then
  cat "$log"
  echo "0 passed, 1 failed"
  exit 1
fi

share=$prefix/share
samples=$share/brisoll/muestras
apps=$share/applications
icons=$share/icons/hicolor

for program in brisoll definiciones; do
  check "bin/$program is an executable" test -x "$prefix/bin/$program"
done

for file in Demo/Inicio.gif Demo/Inicio.PTS Demo/Inicio.DEF Demo/comun.def Demo/Glosario.def \
            Demo/Europa.gif Demo/Europa.PTS Demo/Europa.ZON Demo/Rios.txt Demo/Saludo.wav \
            Mundo.jpg Mundo.PTS Mundo.ZON Planetas.gif Planetas.PTS Planetas.DEF; do
  check "samples hold $file, unchanged" cmp "$source/samples/$file" "$samples/$file"
done
# The generator and its map data are for developers, not users.
check "the sample generator stays out" test ! -e "$samples/make_samples.py"
check "the map data stays out" test ! -e "$samples/src"

for entry in brisoll zuvovidodara; do
  check "$entry.desktop is installed" test -f "$apps/$entry.desktop"
  check "$entry.desktop is valid" desktop-file-validate "$apps/$entry.desktop"
done
# The installed samples belong to root: started from the menu, a program works in
# the user's own folder, which it makes from a copy of them.
check "Brisoll's entry runs brisoll in the user's folder, with the file given" \
  grep -qx "Exec=brisoll --escritorio %f" "$apps/brisoll.desktop"
check "Zuvovidodara's entry runs definiciones in the user's folder, with the file given" \
  grep -qx "Exec=definiciones --escritorio %f" "$apps/zuvovidodara.desktop"
check "no entry starts in a folder of the install" sh -c "! grep -q '^Path=' '$apps'/*.desktop"
check "Brisoll opens JPEG and GIF pictures, and lessons in a .zip" \
  grep -qx "MimeType=image/jpeg;image/gif;application/zip;" "$apps/brisoll.desktop"
check "Zuvovidodara opens glossaries, and vocabulary from other programs" \
  grep -qx "MimeType=application/x-zuvovidodara-glosario;application/x-kvtml;text/csv;text/tab-separated-values;" \
  "$apps/zuvovidodara.desktop"
# The copy the programs make holds the demonstration that "Información" opens.
check "the samples hold the demonstration" test -f "$samples/Demo/Inicio.gif"

mime=$share/mime
check "the glossary type is installed" test -f "$mime/packages/zuvovidodara-glosario.xml"
if command -v update-mime-database >/dev/null; then
  # The desktop's own tool reads the definition and files .def names under it.
  check "the glossary type is read by update-mime-database" update-mime-database "$mime"
  check "*.def names a glossary" grep -q "application/x-zuvovidodara-glosario:\*\.def" "$mime/globs2"
fi

for icon in brisoll zuvovidodara; do
  check "$icon.svg in the scalable icons" cmp "$source/assets/icons/$icon.svg" "$icons/scalable/apps/$icon.svg"
  for size in 48 256; do
    check "$icon.png at ${size}x${size}" cmp "$source/assets/icons/$icon-$size.png" "$icons/${size}x${size}/apps/$icon.png"
  done
  check "$icon.desktop names its icon" grep -qx "Icon=$icon" "$apps/$icon.desktop"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
