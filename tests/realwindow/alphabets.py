# SPDX-License-Identifier: GPL-3.0-or-later
"""A Russian vocabulary in the real Zuvovidodara: opened with its Cyrillic letters,
quizzed with an answer typed in Cyrillic capitals, saved as KVTML and opened again
the same; saving it as .DEF asks first, and its default keeps every letter."""

import os
import shutil
import sqlite3
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from languages import RESULTS, title, title_start
from drive import (START_TIMEOUT, WINDOW_TIMEOUT, figure_under, grab, key, press,
                   type_text, wait_focus, wait_named, wait_until, window_gone)
FIXTURE = Path(__file__).resolve().parent.parent / "zuvovidodara" / "datos" / "ruso.kvtml"


def entries(path):
    """The two sides of each entry, read with Python's own XML parser."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as e:
        return f"unreadable: {e}"
    ids = [i.get("id") for i in root.iter("identifier")][:2]
    return [tuple((t.findtext("text") or "") for i in ids for t in e.findall("translation") if t.get("id") == i)
            for e in root.iter("entry") if e.find("translation") is not None]


def russian_vocabulary(suite, pending):
    r = suite.report
    folder = suite.work / "alfabetos"
    folder.mkdir()
    opened = folder / "animales.kvtml"
    shutil.copy(FIXTURE, opened)
    expected = entries(opened)
    database = suite.work / "historial-alfabetos.sqlite"
    # A data folder of its own: the earlier sessions' recovery copies and waiting runs
    # are offered at a start, and are not this session's to answer.
    data = suite.work / "datos-alfabetos"
    data.mkdir()
    z = suite.start(suite.definiciones,
                    env=dict(os.environ, BRISOLL_HISTORIAL=str(database), XDG_DATA_HOME=str(data)))
    win = wait_named(z, title("Zuvovidodara"), START_TIMEOUT)
    r.require("definiciones opens its window", win is not None)

    press(z, "Abrir Archivo")
    suite.choose_file(z, "Abrir Archivo", opened, "alphabets-open-dialog")
    suite.shot("alphabets-russian-list")
    # The first key of a newly loaded keyboard map can reach the program before the
    # map does: one is typed and rubbed out in the term box before the quiz.
    type_text("к")
    key("BackSpace")
    press(z, "TEST")
    r.require("\"TEST\" puts the keyboard in the answer box", wait_focus(win))
    suite.shot("alphabets-russian-quiz")
    # The same answer to each of the three questions: one of them is right. Each is
    # typed once the question before it has been counted.
    number = figure_under(z, "Pregunta Número")
    for i in range(len(expected)):
        before = grab(number)
        type_text("КОШКА")
        key("Return")
        if i + 1 < len(expected):
            went_on = lambda: grab(number) != before
        else:
            went_on = lambda: wait_named(z, title_start(RESULTS), 0.5)
        # After a miss the correction stays until the next Enter.
        if not wait_until(went_on, 3):
            key("Return")
            wait_until(went_on, WINDOW_TIMEOUT)
    results = wait_named(z, title_start(RESULTS))
    suite.shot("alphabets-russian-results")
    if results is not None:
        press(z, "Cerrar", inside=results.title)
        window_gone(z.pid, results)
    press(z, "Terminar Test")

    def answers():
        try:
            with sqlite3.connect(database) as reading:
                return reading.execute("SELECT pregunta, respuesta, acierto FROM respuesta ORDER BY orden").fetchall()
        except sqlite3.Error as e:
            return f"no history: {e}"
    stored = wait_until(lambda: (lambda a: a if isinstance(a, list) and len(a) == 3 else None)(answers()),
                        WINDOW_TIMEOUT)
    pending.remove("quiz in Cyrillic")
    r.check("the answer typed in Cyrillic capitals counts right for \"кошка\" only, as typed in the history",
            stored is not None and sorted(stored) == sorted([(t, "КОШКА", int(t == "кошка")) for t, _ in expected]),
            f"found {answers()}")

    saved, again = folder / "copia.kvtml", folder / "otra.kvtml"
    press(z, "Grabar en Archivo")
    suite.choose_file(z, "Grabar en Archivo", saved, "alphabets-save-dialog")
    wait_until(lambda: entries(saved) == expected, 5)
    pending.remove("saved as KVTML")
    r.check("saved as .kvtml, the vocabulary keeps every entry and letter", entries(saved) == expected,
            f"found {entries(saved)}, expected {expected}")
    press(z, "Abrir Archivo")
    suite.choose_file(z, "Abrir Archivo", saved, "alphabets-reopen-dialog")
    press(z, "Grabar en Archivo")
    suite.choose_file(z, "Grabar en Archivo", again, "alphabets-save-again-dialog")
    wait_until(lambda: entries(again) == expected, 5)
    pending.remove("reopened")
    r.check("opened again and saved, it is the same vocabulary", entries(again) == expected,
            f"found {entries(again)}")

    # As .DEF: asked first; Escape saves nothing, Enter takes the default, KVTML.
    definitions = folder / "ruso.def"
    for answer, written in (("Escape", None), ("Return", folder / "ruso.kvtml")):
        press(z, "Grabar en Archivo")
        suite.choose_file(z, "Grabar en Archivo", definitions, f"alphabets-def-dialog-{answer}")
        question = wait_named(z, title("Grabar como .DEF"))
        suite.shot(f"alphabets-def-question-{answer}")
        r.require("saving as .DEF asks what becomes of the Russian letters",
                  question is not None and wait_focus(question), f"definiciones {z.state()}")
        key(answer)
        window_gone(z.pid, question)
        if written is not None:
            wait_until(lambda: entries(written) == expected, 5)
            r.check("the question's default saves as KVTML, every letter kept", entries(written) == expected,
                    f"found {entries(written)}")
        r.check(f"no .DEF file is written ({answer})", not definitions.exists())
    pending.remove("DEF asks")

    press(z, "Salir")
    r.require("\"Salir\" ends definiciones", z.ended(WINDOW_TIMEOUT), f"definiciones {z.state()}")
