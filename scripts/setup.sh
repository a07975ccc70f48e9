#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need, and only what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n libjpeg62-turbo-dev
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  libpulse-dev libsndfile1-dev pulseaudio
  libgtest-dev libbenchmark-dev libjpeg-turbo-progs netpbm
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick openbox
  espeak-ng sox desktop-file-utils shared-mime-info
  clang-14 libclang-rt-14-dev clang-tidy clang-format lld locales
  python3 dpkg-dev file lintian appstream man-db
  poppler-utils libzip-dev libicu-dev reuse qt6-l10n-tools qt6-tools-dev
  chromium chromium-driver python3-selenium
  python3-pyatspi at-spi2-core dbus
  kdeedu-kvtml-data
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Points files must read and write alike under the Spanish locale of the programs'
# users, which writes decimals with a comma; a test runs under it.
if ! locale -a 2>/dev/null | grep -qix 'es_ES.utf8'; then
  "${as_root[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
# The real-window suite's English run: without the locale, the C library falls back
# to ASCII and the windows' titles with accents reach X mangled.
if ! locale -a 2>/dev/null | grep -qix 'en_US.utf8'; then
  "${as_root[@]}" localedef -i en_US -f UTF-8 en_US.UTF-8
fi
