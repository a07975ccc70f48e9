# SPDX-License-Identifier: GPL-3.0-or-later
"""The two recall tests in the real Brisoll, on a picture with two known points:
"Mapa mudo" draws no marker until a click answers, and "Escribir nombre" shows one
marker and takes typed names; both end in the results window."""

import os
import shutil
import time

from controls import checked
from languages import RESULTS, title, title_start, tr
from drive import (BUTTON, ROW, WINDOW_TIMEOUT, START_TIMEOUT, MARKER, Picture, click, figure_under, find_picture,
                   grab, key, markers_on, press, ticked, type_text, visible_windows, wait_named, wait_until,
                   window_gone)

POINTS = [("Alfa", 100, 100), ("Beta", 400, 300)]
OPTION = ("radio button",)


def choose(b, way):
    """Clicks the round button of a way of asking, at the caption's left, until it is the one chosen."""
    press(b, way, OPTION, offset=(7, 7))
    return wait_until(lambda: checked(b.ui.find(tr(way), OPTION, timeout=0)), WINDOW_TIMEOUT)


def start_test(b):
    """"TEST", and the test's panel with its question number on show."""
    press(b, "TEST")
    if b.ui.find(tr("Terminar Test"), BUTTON) is None:
        return None
    return figure_under(b, "Pregunta Nº")


def blank_map_and_typed_name(suite, pending):
    r = suite.report
    shutil.copy(suite.folder / "Planetas.gif", suite.folder / "Abeto.gif")
    (suite.folder / "Abeto.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y)
                                                      for n, x, y in POINTS))
    # Settings of its own: the chosen way of asking is remembered, and no other session
    # should start with it.
    env = dict(os.environ, BRISOLL_HISTORIAL=str(suite.work / "historial-modos.sqlite"),
               XDG_CONFIG_HOME=str(suite.work / "ajustes-modos"))
    b = suite.start(suite.brisoll, env=env)
    main = wait_named(b, title("Brisoll 2.0"), START_TIMEOUT)
    r.require("brisoll starts", main is not None)
    welcome = wait_until(lambda: next((w for w in visible_windows(b.pid) if w.id != main.id), None),
                         WINDOW_TIMEOUT)
    r.require("the welcome window comes up", welcome is not None)
    press(b, "Aceptar")
    r.require("the welcome window goes", window_gone(b.pid, welcome))

    abeto = Picture(suite.folder / "Abeto.gif")
    predicted = abeto.placement()[0]
    press(b, "Abeto.gif", ROW)
    found = wait_until(lambda: (lambda f: f if f[1] > abeto.h // 2 else None)(
        find_picture(suite.shot("modes-picture"), abeto, predicted)), WINDOW_TIMEOUT, 0.2)
    r.require("Abeto.gif, first in the file list, opens", found is not None and found[0] == predicted,
              f"found {found}, expected at {predicted}")
    origin = found[0]
    spots = [(origin[0] + x, origin[1] + y) for _, x, y in POINTS]
    boxes = [(x - MARKER // 2, y - MARKER // 2) for _, x, y in POINTS]

    def answered(before):
        return wait_until(lambda: grab(question) != before, WINDOW_TIMEOUT)

    def seconds():
        return figure_under(b, "Segundos")

    # "Mapa mudo": a click 10 pixels off Alfa, twice; one of the two is right.
    r.require("\"Mapa mudo\" is chosen by a click", choose(b, "Mapa mudo"))
    question = start_test(b)
    r.require("\"TEST\" starts the blank map's test", question is not None)
    # The balls on show while editing go as the test starts.
    wait_until(lambda: not markers_on(suite.shot("blank-map-asked"), abeto, origin, [])[0], WINDOW_TIMEOUT, 0.2)
    stray, empty = markers_on(suite.shot("blank-map-asked"), abeto, origin, [])
    pending.remove("blank map")
    r.check("\"Mapa mudo\" draws no marker on the picture before an answer", not stray,
            f"{len(stray)} pixels of the picture changed")
    figure = grab(question)
    click(*spots[0], button=3)
    r.check("a right click is no answer: the question number stays",
            ticked(b, seconds()) and grab(question) == figure)
    time.sleep(0.6)  # past the double-click time
    click(spots[0][0] + 10, spots[0][1])
    r.require("the first click answers", answered(figure))
    shot_name = "blank-map-answered"
    wait_until(lambda: len(markers_on(suite.shot(shot_name), abeto, origin, boxes)[1]) == 1, WINDOW_TIMEOUT, 0.2)
    _, empty = markers_on(suite.shot(shot_name), abeto, origin, boxes)
    r.check("after the answer the asked point's ball shows, and only it", len(empty) == 1,
            f"{2 - len(empty)} of the two balls show")
    time.sleep(0.6)  # past the double-click time
    click(spots[0][0] + 11, spots[0][1] + 1)
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("blank-map-results")
    r.check("\"Mapa mudo\" ends in the results window with one right click of two",
            results is not None and results.title == tr(RESULTS, 1, 2), f"found {results!r}")
    press(b, "Terminar Test")
    r.require("\"Terminar Test\" ends the test", b.ui.find(tr("TEST"), BUTTON) is not None)

    # "Escribir nombre": one ball at a time, an empty Enter, then "alfa" twice.
    r.require("\"Escribir nombre\" is chosen by a click", choose(b, "Escribir nombre"))
    question = start_test(b)
    r.require("\"TEST\" starts the typed names' test", question is not None)
    shot_name = "typed-name-asked"
    wait_until(lambda: len(markers_on(suite.shot(shot_name), abeto, origin, boxes)[1]) == 1, WINDOW_TIMEOUT, 0.2)
    _, empty = markers_on(suite.shot(shot_name), abeto, origin, boxes)
    pending.remove("typed name")
    r.check("\"Escribir nombre\" shows one ball, the one asked", len(empty) == 1,
            f"{2 - len(empty)} of the two balls show")
    figure = grab(question)
    key("Return")
    r.check("an empty Enter is no answer", ticked(b, seconds()) and grab(question) == figure)
    type_text("ALFA ")
    key("Return")
    # A miss's right name is read before the next question, which the next Enter brings.
    if not wait_until(lambda: grab(question) != figure, 2):
        suite.shot("typed-name-corrected")
        key("Return")
    r.require("a typed name answers", answered(figure))
    suite.shot("typed-name-answered")
    type_text("alfa")
    key("Return")
    results = wait_named(b, title_start(RESULTS), 2)
    if results is None:
        key("Return")
        results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("typed-name-results")
    r.check("\"Escribir nombre\" ends in the results window with one right name of two",
            results is not None and results.title == tr(RESULTS, 1, 2), f"found {results!r}")
