#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes to standard output the benchmarks' glossary: 1001 records with long
# definitions in Windows-1252 (accented letters are single bytes, line breaks
# CR LF), terms in no particular order.
set -euo pipefail
LC_ALL=C awk 'BEGIN {
  srand(8)
  split("mapa r\351gi\363n monta\361a r\355o cordillera meseta pen\355nsula golfo cabo isla llanura valle", w, " ")
  for (n = 0; n < 1001; n++) {
    term = ""
    for (k = 0; k < 3; k++) term = term sprintf("%c", 97 + int(rand() * 26))
    term = toupper(substr(term, 1, 1)) substr(term, 2) " " w[1 + int(rand() * 12)] " " n
    text = ""
    for (line = 0; line < 8; line++) {
      for (k = 0; k < 30; k++) text = text w[1 + int(rand() * 12)] " "
      if (line < 7) text = text "\r\n"
    }
    printf "\"%s\",\"%s\"\r\n", term, text
  }
}'
