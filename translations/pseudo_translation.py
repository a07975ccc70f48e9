#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-language catalogue from the English one: every text of the
programs with its letters accented and 40 % longer, so that a window laid out for
Spanish shows where a longer translation would be cut.  The place holders (%1, %n),
accelerators (&) and line ends stay as they are.

Usage: pseudo_translation.py ENGLISH.ts PSEUDO.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans('aeiouyncAEIOUYNC', 'àéîõüýñçÀÉÎÕÜÝÑÇ')
KEPT = re.compile(r"(%L?\d+|%n|&&|&(?=\w)|\n)")


def pseudo(text):
    parts = KEPT.split(text)
    accented = ''.join(part if KEPT.fullmatch(part) else part.translate(ACCENTED) for part in parts)
    return '[' + accented + '~' * max(0, math.ceil(len(text) * 1.4) - len(text) - 2) + ']'


def main():
    tree = ET.parse(sys.argv[1])
    tree.getroot().set('language', 'eo')
    for message in tree.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        forms = translation.findall('numerusform')
        for place in forms or [translation]:
            place.text = pseudo(source)
        translation.attrib.pop('type', None)
    with open(sys.argv[2], 'wb') as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding='utf-8', xml_declaration=False)


if __name__ == '__main__':
    main()
