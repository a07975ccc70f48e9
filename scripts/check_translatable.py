#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a user-visible literal of an enforced folder is not translatable, when
a translatable text is missing from the English catalogue, or when the catalogue
has an unfinished entry.  Folders not yet enforced are reported, not failed.

Usage: check_translatable.py SOURCE_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

FOLDERS = ['comun', 'intercambio', 'hojas', 'paginaweb', 'historial', 'aprendizaje', 'toolkit', 'brisoll',
           'zuvovidodara']
CATALOGUES = ['translations/brisoll_en.ts']
# A literal built by QStringLiteral, QString or QLatin1String reads as a text for
# people when it holds two words in a row, an accented letter or an inverted mark, or
# is one capitalised word (a caption).
LITERAL = re.compile(r'(?:QStringLiteral|QString|QLatin1String)\(\s*"((?:[^"\\]|\\.)*)"\s*\)')
# A text marked for the catalogue: tr("...") or, where it is looked up later,
# QT_TRANSLATE_NOOP("context", "...") and its plural QT_TRANSLATE_N_NOOP. The text
# may begin on the next line and be literals one after another, as clang-format
# breaks a long one.
TRANSLATED = re.compile(r'\b(?:tr\(|QT_TRANSLATE_(?:N_)?NOOP\(\s*"[^"]*"\s*,)\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"')
WORDS = re.compile(r'[A-Za-z]{2,},? [A-Za-z]{2,}|[ÁÉÍÓÚÜÑáéíóúüñ¿¡]|^[A-ZÁÉÍÓÚÑ][a-záéíóúñ]+[.:]?$')
MACHINE = re.compile(r'^\s*(SELECT|INSERT|CREATE|ALTER|PRAGMA|BEGIN|UPDATE|DELETE|DROP|WHERE|AND)\b|^[a-z_./:-]*$')


def unescape(text):
    escapes = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(0)), text)


def text_of(element):
    """An element's text with lupdate's <byte value="xd"/> characters put back."""
    if element is None:
        return None
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            value = child.get('value')
            parts.append(chr(int(value[1:], 16) if value.startswith('x') else int(value)))
        parts.append(child.tail or '')
    return ''.join(parts)


def lines_without_comments(path):
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        code = line.split('//', 1)[0] if not line.lstrip().startswith('#include') else ''
        yield number, code


def main():
    top = pathlib.Path(sys.argv[1])
    enforced = [l.strip() for l in (top / 'translations/enforced.txt').read_text().splitlines()
                if l.strip() and not l.startswith('#')]
    not_shown = {l for l in (top / 'translations/not_shown.txt').read_text(encoding='utf-8').splitlines()
                 if l and not l.startswith('#')}
    sources = set()
    failures = []
    for catalogue in CATALOGUES:
        for message in ET.parse(top / catalogue).iter('message'):
            source = text_of(message.find('source'))
            sources.add(source)
            translation = message.find('translation')
            forms = translation.findall('numerusform') or [translation]
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or \
                    any(not (f.text or '').strip() for f in forms):
                failures.append(f'{catalogue}: unfinished entry: {source!r}')
    untranslated = {}
    for folder in FOLDERS:
        for path in sorted((top / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h') or 'testing' in path.parts:
                continue
            lines = list(lines_without_comments(path))
            code_only = '\n'.join(code for _, code in lines)
            for match in TRANSLATED.finditer(code_only):
                text = ''.join(PIECE.findall(match.group(1)))
                if folder in enforced and unescape(text) not in sources:
                    number = code_only.count('\n', 0, match.start()) + 1
                    failures.append(f'{path.relative_to(top)}:{number}: not in the English catalogue: "{text}"')
            for number, code in lines:
                where = f'{path.relative_to(top)}:{number}'
                for text in LITERAL.findall(code):
                    if text in not_shown or MACHINE.search(text) or not WORDS.search(text):
                        continue
                    untranslated.setdefault(folder, []).append(f'{where}: not translatable: "{text}"')
    # The web pages' own files: a text node, a title or label attribute, or a quoted
    # script string that reads as words must be marked {{so}}.
    page_texts = [re.compile(r'>([^<>]*)<'), re.compile(r'(?:title|aria-label|alt)="([^"]*)"'),
                  re.compile(r"'((?:[^'\\\n]|\\.)*)'")]
    for path in sorted((top / 'paginaweb/pagina').glob('*')):
        if path.suffix not in ('.html', '.js'):
            continue
        for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            code = line.split('//', 1)[0] if path.suffix == '.js' else line
            for pattern in page_texts[2:] if path.suffix == '.js' else page_texts[:2]:
                for text in pattern.findall(code):
                    bare = re.sub(r'\{\{.*?\}\}|@[A-Z]+@', '', text).strip()
                    if bare and bare not in not_shown and not MACHINE.search(bare) and WORDS.search(bare):
                        untranslated.setdefault('paginaweb', []).append(
                            f'{path.relative_to(top)}:{number}: not marked for translation: "{text}"')
    for folder in FOLDERS:
        found = untranslated.get(folder, [])
        if folder in enforced:
            failures.extend(found)
        elif found:
            print(f'{folder}: {len(found)} texts not yet translatable (folder not enforced yet)')
    for failure in failures:
        print(failure)
    print(f'{len(failures)} failures in {", ".join(enforced)}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
