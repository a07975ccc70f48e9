# SPDX-License-Identifier: GPL-3.0-or-later
"""The language a run of the suite speaks: the texts it expects on screen, looked up
in the programs' own English catalogue, and the Spanish an English run must not
find in any window it reaches.

A run's language is the locale run.sh pins (REALWINDOW_LANG): English for en_*,
Spanish, as the programs were written, for anything else.
"""

import os
import re
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
CATALOGUE = SOURCE / "translations" / "brisoll_en.ts"
LOCALE = os.environ.get("REALWINDOW_LANG", "C.UTF-8")
ENGLISH = LOCALE.startswith("en")

# Letters that English text never has; a visible text with one is Spanish left over
# unless it is the user's own data (a point's name, a term, a file name).
SPANISH_LETTERS = re.compile("[áéíóúüñ¿¡ÁÉÍÓÚÜÑ]")
PLACE_HOLDER = re.compile(r"%L?\d+|%n")


def read_catalogue(path=CATALOGUE):
    """Spanish source -> English (one text, or the singular and plural of a %n text)."""
    english = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                                 "obsolete"):
            continue
        forms = [f.text or "" for f in translation.findall("numerusform")]
        english[source] = forms or translation.text or ""
    return english


CATALOGUE_TEXTS = read_catalogue()


def tr(spanish, *args, n=None):
    """The text the programs show for `spanish` in this run's language, %1, %2...
    replaced by args and %n by n, as Qt does."""
    text = spanish
    if ENGLISH and spanish in CATALOGUE_TEXTS:
        found = CATALOGUE_TEXTS[spanish]
        text = found if isinstance(found, str) else found[0 if n == 1 else -1]
    if n is not None:
        text = text.replace("%n", str(n))
    # Qt replaces the lowest-numbered place holder first, one argument at a time.
    for arg in args:
        numbers = sorted({int(m.group()[1:]) for m in re.finditer(r"%\d+", text)})
        if numbers:
            text = text.replace(f"%{numbers[0]}", str(arg))
    return text


def escape(text):
    """The text as a POSIX extended pattern, as xdotool takes a window name."""
    return re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", text)


def title(spanish, *args, n=None):
    """A pattern for a window title that is exactly the text."""
    return f"^{escape(tr(spanish, *args, n=n))}$"


def title_start(spanish):
    """A pattern for a window title made from the text, up to its first place holder."""
    return "^" + escape(PLACE_HOLDER.split(tr(spanish))[0])


RESULTS = "Resultados: %1 de %2 aciertos"


def text_pattern(text):
    """A visible text made from a catalogue text: any argument in each place holder,
    no accelerator mark."""
    parts = PLACE_HOLDER.split(text.replace("&", ""))
    return re.compile(".+?".join(re.escape(p) for p in parts), re.S)


def source_patterns(catalogue):
    """Each catalogue source whose English differs, as a pattern for a visible text
    made from it, with its English forms' patterns; sources with too little of their
    own to tell are left out."""
    patterns = []
    for source, english in catalogue.items():
        forms = [english] if isinstance(english, str) else english
        if all(f == source for f in forms):
            continue
        literal = PLACE_HOLDER.sub("", source).replace("&", "")
        if sum(c.isalpha() for c in literal) < 4:
            continue
        patterns.append((source, text_pattern(source), [text_pattern(f) for f in forms]))
    return patterns


SOURCE_PATTERNS = source_patterns(CATALOGUE_TEXTS) if ENGLISH else []


def spanish_left(text, user_data, patterns=None):
    """Why a visible text is still Spanish, or None: it is a catalogue text that has
    another English, or it has letters only Spanish uses once the user's own words
    are taken out."""
    shown = text.replace("&", "").strip()
    if not shown:
        return None
    for source, pattern, english in SOURCE_PATTERNS if patterns is None else patterns:
        # "%n tests" is English too, in the plural.
        if pattern.fullmatch(shown) and not any(e.fullmatch(shown) for e in english):
            return f"the untranslated {source!r}"
    rest = shown
    for word in sorted(user_data, key=len, reverse=True):
        if word:
            rest = rest.replace(word, "")
    if SPANISH_LETTERS.search(rest):
        return "Spanish letters"
    return None


class ScreenReader:
    """The texts of the programs' windows as the accessibility bus gives them: titles,
    captions, labels, tips; not what the user typed nor the rows of a list, which
    are the user's own data. Unavailable without pyatspi or the bus."""

    SKIPPED_ROLES = {"list item", "table cell", "tree item", "text", "entry", "paragraph", "document text",
                     "password text", "terminal", "table row header", "table column header"}

    def __init__(self):
        self.why_not = None
        try:
            import pyatspi
            self.pyatspi = pyatspi
            self.pyatspi.Registry.getDesktop(0).childCount  # noqa: B018 - reaches the bus
        except Exception as e:  # no module, or no accessibility bus
            self.pyatspi = None
            self.why_not = f"{type(e).__name__}: {e}"

    def texts(self):
        """(window title, text) pairs of every showing object of the programs on the
        run's own bus."""
        if self.pyatspi is None:
            return []
        found = []
        try:
            desktop = self.pyatspi.Registry.getDesktop(0)
            applications = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        except Exception:
            return []
        for application in applications:
            try:
                if application is None:
                    continue
                for i in range(application.childCount):
                    window = application.getChildAtIndex(i)
                    self._walk(window, window.name, found, 0)
            except Exception:  # a program that ends meanwhile takes its objects with it
                continue
        return found

    def _walk(self, node, window, found, depth):
        if node is None or depth > 40:
            return
        try:
            states = node.getState()
            if not states.contains(self.pyatspi.STATE_SHOWING):
                return
            role = node.getRoleName()
            if role not in self.SKIPPED_ROLES:
                for text in (node.name, node.description):
                    if text:
                        found.append((window, text))
            if role in ("list", "table", "tree", "tree table"):
                return  # their rows are files and entries: the user's
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return
        for child in children:
            self._walk(child, window, found, depth + 1)
