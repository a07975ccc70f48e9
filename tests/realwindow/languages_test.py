#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The English run's look-ups and its eye for Spanish left on screen, on a small
catalogue of its own: a detector that finds nothing would let every window pass."""

import sys
import tempfile
import unittest
from pathlib import Path

import languages

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>brisoll</name>
    <message><source>Aceptar</source><translation>OK</translation></message>
    <message><source>&amp;Grabar</source><translation>&amp;Save</translation></message>
    <message><source>Resultados: %1 de %2 aciertos</source><translation>Results: %1 of %2 right</translation></message>
    <message><source>Punto %1</source><translation>Point %1</translation></message>
    <message><source>Zuvovidodara</source><translation>Zuvovidodara</translation></message>
    <message><source>Sí</source><translation>Yes</translation></message>
    <message><source>Borrar todo</source><translation type="unfinished"></translation></message>
    <message numerus="yes"><source>%n tests</source>
        <translation><numerusform>%n test</numerusform><numerusform>%n tests</numerusform></translation></message>
    <message numerus="yes"><source>%n términos</source>
        <translation><numerusform>%n term</numerusform><numerusform>%n terms</numerusform></translation></message>
</context>
</TS>
"""


def read_fixture():
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "test_en.ts"
        path.write_text(CATALOGUE, encoding="utf-8")
        return languages.read_catalogue(path)


class Catalogue(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.english = read_fixture()
        cls.patterns = languages.source_patterns(cls.english)

    def test_reads_translations_and_plurals_but_not_unfinished_entries(self):
        self.assertEqual(self.english["Aceptar"], "OK")
        self.assertEqual(self.english["%n términos"], ["%n term", "%n terms"])
        self.assertNotIn("Borrar todo", self.english)

    def test_spanish_left_on_screen(self):
        cases = [
            # (visible text, the user's own words, flagged)
            ("Aceptar", set(), True),
            ("Grabar", set(), True),  # the accelerator's & is not shown
            ("Resultados: 3 de 20 aciertos", set(), True),
            ("Punto 12", set(), True),
            ("OK", set(), False),
            ("Results: 3 of 20 right", set(), False),
            ("Zuvovidodara", set(), False),  # the same in both languages
            ("Mundo.jpg: 2 tests", {"Mundo.jpg"}, False),  # the English plural, written as the Spanish
            ("Tajo: 2 términos", set(), True),
            ("Sí", set(), True),  # too short for a pattern, but its letter gives it away
            ("Borrar todo", set(), False),  # no English yet: nothing to compare with
            ("Cádiz", {"Cádiz"}, False),  # a point's name is the user's
            ("Question 2: Cádiz?", {"Cádiz"}, False),
            ("¿Qué punto es? Cádiz", {"Cádiz"}, True),
            ("", set(), False),
        ]
        for text, data, flagged in cases:
            with self.subTest(text=text):
                self.assertEqual(languages.spanish_left(text, data, self.patterns) is not None, flagged)


class Lookups(unittest.TestCase):
    def test_spanish_as_written_and_english_from_the_catalogue(self):
        english = read_fixture()
        saved = languages.ENGLISH, languages.CATALOGUE_TEXTS
        try:
            languages.ENGLISH, languages.CATALOGUE_TEXTS = False, english
            self.assertEqual(languages.tr("Resultados: %1 de %2 aciertos", 1, 2), "Resultados: 1 de 2 aciertos")
            self.assertEqual(languages.tr("%n términos", n=3), "3 términos")
            languages.ENGLISH = True
            self.assertEqual(languages.tr("Resultados: %1 de %2 aciertos", 1, 2), "Results: 1 of 2 right")
            self.assertEqual(languages.tr("%n términos", n=1), "1 term")
            self.assertEqual(languages.tr("%n términos", n=3), "3 terms")
            self.assertEqual(languages.tr("Borrar todo"), "Borrar todo")  # untranslated: shown as written
            self.assertEqual(languages.title_start("Resultados: %1 de %2 aciertos"), "^Results: ")
        finally:
            languages.ENGLISH, languages.CATALOGUE_TEXTS = saved

    def test_place_holders_filled_lowest_first_as_qt_does(self):
        self.assertEqual(languages.tr("%2 antes que %1", "b", "a"), "a antes que b")

    def test_titles_are_exact_patterns_for_xdotool(self):
        self.assertEqual(languages.escape("Brisoll 2.0 (a*b)"), r"Brisoll 2\.0 \(a\*b\)")
        self.assertEqual(languages.title("Atención"), "^Atención$")


if __name__ == "__main__":
    sys.exit(unittest.main())
