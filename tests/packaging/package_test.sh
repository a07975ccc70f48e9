#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from the build and checks them as Debian's own tools
# would: lintian finds no error and no warning, the control fields are honest, the
# programs are stripped with their symbols in brisoll-dbgsym, and, unpacked into a
# throw-away root, the programs answer --version and --help with no display, their
# manual pages render and their software-centre metadata validates.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION SANITIZED
# Ends with 77, which CTest reports as skipped, when a tool it needs is missing or
# the build is a sanitizer build (its packages would be no one's).
set -u
build=$1
source=$2
version=$3
sanitized=$4

if [ "$sanitized" = "ON" ]; then
  echo "skipped: this is a sanitizer build; the package is checked from the ordinary build"
  exit 77
fi
for tool in cpack lintian appstreamcli dpkg-deb man lexgrog file readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@" >"$work/check.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/  /' "$work/check.log" | head -40
  fi
}

# Whoever answers for packages on this machine signs these too; a machine with
# nobody to name gets a name that cannot be mistaken for a real address.
if [ -z "${DEBEMAIL:-}" ]; then
  export DEBFULLNAME="Prueba de empaquetado de Brisoll" DEBEMAIL="prueba@brisoll.invalid"
fi
out=$work/out
if ! (cd "$build" && cpack -G DEB -B "$out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "0 passed, 1 failed"
  exit 1
fi
deb=$out/brisoll_${version}_$(dpkg --print-architecture).deb
dbgsym=$out/brisoll-dbgsym_${version}_$(dpkg --print-architecture).deb
check "cpack made brisoll and brisoll-dbgsym" test -f "$deb" -a -f "$dbgsym"
echo "package $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB;" \
  "debugging symbols $(stat -c %s "$dbgsym") bytes"

# Every tag above the level of information fails; overridden tags are the package's own,
# each with its reason in usr/share/lintian/overrides/brisoll.
lintian_clean() {
  lintian --fail-on error,warning --info --display-info --pedantic "$deb" "$dbgsym" 2>&1 |
    grep -v '^running with root privileges' | tee "$work/lintian.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] && ! grep -q '^[EW]: ' "$work/lintian.log"
}
check "lintian finds no error and no warning in either package" lintian_clean

field() { dpkg-deb -f "$1" "$2"; }
names_once() {
  local names
  names=$(field "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')
  echo "$names"
  [ -n "$names" ] && [ -z "$(echo "$names" | sort | uniq -d)" ]
}
check "Depends names each package once" names_once
check "Depends names what is loaded at run time: the SVG icons and the fonts" \
  sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libqt6svg6' && dpkg-deb -f '$deb' Depends | grep -q 'fonts-liberation2'"
check "the maintainer is the packager, no placeholder" \
  sh -c "dpkg-deb -f '$deb' Maintainer | grep -v 'example\.\(org\|com\|net\)' | grep -qF '<'"
check "both packages have one maintainer" test "$(field "$deb" Maintainer)" = "$(field "$dbgsym" Maintainer)"
check "section education, priority optional" \
  test "$(field "$deb" Section) $(field "$deb" Priority)" = "education optional"
check "the symbols belong to this very package" test "$(field "$dbgsym" Depends)" = "brisoll (= $version)"

root=$work/root
dpkg -x "$deb" "$root"
dpkg -x "$dbgsym" "$root"
declare -A window_name=([brisoll]=Brisoll [definiciones]=Zuvovidodara)
for program in brisoll definiciones; do
  exe=$root/usr/bin/$program
  check "$program is stripped" sh -c "file -b '$exe' | grep -q ', stripped'"
  id=$(readelf --notes "$exe" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  check "the symbols of $program are found by its build ID" \
    test -s "$root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  # No display, no Qt platform: the command line is answered before any window.
  check "$program --version, unpacked, with no display" \
    test "$(env -i "$exe" --version)" = "$program (${window_name[$program]}) $version"
  check "$program --help speaks Spanish by default" sh -c "env -i '$exe' --help | grep -q '^Uso: $program '"
  check "$program --help speaks English to an English locale" \
    sh -c "env -i LANG=en_GB.UTF-8 '$exe' --help | grep -q '^Usage: $program '"
  refused() {
    env -i "$exe" "$@" >"$work/stdout" 2>"$work/stderr"
    local status=$?
    cat "$work/stderr"
    [ "$status" -eq 2 ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] && [ ! -s "$work/stdout" ]
  }
  check "$program refuses an unknown option with status 2 and one line" refused --zoom
  check "$program refuses a file that is not there with status 2 and one line" refused "$work/falta.def"

  # Every option of the help is in both manual pages, which render with no warning.
  options=$(env -i "$exe" --help | grep -o -- '--[a-z-]*\|-h,' | sort -u)
  for page in "$root/usr/share/man/man1/$program.1.gz" "$root/usr/share/man/es/man1/$program.1.gz"; do
    name=${page#"$root/usr/share/man/"}
    renders() {
      LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$work/warnings" |
        sed 's/.\x08//g' >"$work/page"
      cat "$work/warnings"
      [ -s "$work/page" ] && [ ! -s "$work/warnings" ]
    }
    check "man -l renders $name with no warning" renders
    documents() {
      local option missing=0
      sed -n '/^\(OPTIONS\|OPCIONES\)$/,/^[A-Z]/p' "$work/page" >"$work/options"
      for option in $options; do
        grep -Eq -- "^ {7}(-h, )?${option%,}( |,|\$)" "$work/options" || { echo "no item for $option"; missing=1; }
      done
      return $missing
    }
    check "$name has an item for every option of --help" documents
    check "$name has its whatis line" sh -c "lexgrog '$page' | grep -q '\"$program - '"
  done
done

# A web page is written in the language of the program that writes it.
page_in() {  # locale, then what the page must hold
  local locale=$1 page=$work/page-$1.html
  shift
  env -i ${locale:+LANG=$locale} "$root/usr/bin/brisoll" --exportar-pagina-web \
    "$root/usr/share/brisoll/muestras/Planetas.gif" "$page" || return 1
  for text in "$@"; do grep -qF -- "$text" "$page" || { echo "missing: $text"; return 1; }; done
}
check "a web page written under an English locale is English" page_in en_GB.UTF-8 '<html lang="en">' 'Restart Test'
check "a web page written with no locale is Spanish" page_in "" '<html lang="es">' 'Reiniciar Test'

# The IDs are the desktop files' own names, which have no reverse domain: the project
# has no domain of its own to claim.
validate() { appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$@"; }
for component in brisoll zuvovidodara; do
  check "$component.metainfo.xml validates as installed" validate "$root/usr/share/metainfo/$component.metainfo.xml"
  # With the address a packager publishes the screenshots at, they are listed too.
  cmake -DTEMPLATE="$source/packaging/metainfo/$component.metainfo.xml.in" \
    -DOUTPUT="$work/$component.metainfo.xml" -DBRISOLL_SCREENSHOTS_URL=https://capturas.invalid/brisoll/ \
    -P "$source/packaging/metainfo/metainfo.cmake"
  check "$component.metainfo.xml validates with its screenshots" validate "$work/$component.metainfo.xml"
  screenshots_real() {
    local found=0 image width height name
    while read -r width height name; do
      found=1
      image=$source/packaging/screenshots/$name
      file -b "$image"
      file -b "$image" | grep -q "^PNG image data, $width x $height," || return 1
    done < <(sed -n 's|.*width="\([0-9]*\)" height="\([0-9]*\)">https://capturas.invalid/brisoll/\(.*\.png\)</image>.*|\1 \2 \3|p' \
      "$work/$component.metainfo.xml")
    [ $found -eq 1 ]
  }
  check "every screenshot of $component is a committed PNG of the size given" screenshots_real
  check "$component's newest release is $version" \
    grep -q "<release version=\"$version\" date=\"" "$root/usr/share/metainfo/$component.metainfo.xml"
done
validate_tree() { appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$root"; }
check "the installed tree validates: metadata, desktop entries and icons together" validate_tree

changelog_agrees() {
  local top date
  top=$(zcat "$root/usr/share/doc/brisoll/changelog.gz" | head -n 1)
  date=$(zcat "$root/usr/share/doc/brisoll/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
  echo "$top / $date"
  [ "$top" = "brisoll ($version) bookworm; urgency=medium" ] &&
    grep -q "<release version=\"$version\" date=\"$(date -u -d "$date" +%F)\"" \
      "$root/usr/share/metainfo/brisoll.metainfo.xml"
}
check "the changelog's newest entry is this version, of the metadata's release day" changelog_agrees

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
