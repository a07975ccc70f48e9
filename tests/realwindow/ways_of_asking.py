# SPDX-License-Identifier: GPL-3.0-or-later
"""The two recall tests in the real Brisoll, on a picture with two known points:
"Mapa mudo" draws no marker until a click answers, and "Escribir nombre" shows one
marker and takes typed names; both end in the results window."""

import os
import shutil
import time

from languages import RESULTS, title, title_start, tr
from drive import (WINDOW_TIMEOUT, START_TIMEOUT, BANNER, FILE1, TEST_BUTTON, TERMINAR_TEST, WELCOME_ACEPTAR,
                   MARKER, Picture, centre, click, find_picture, grab, key, markers_on, rect, type_text,
                   visible_windows, wait_named, wait_until, window_gone)

# The choice under "TEST": the option buttons and the tolerance box, in their frame.
MAPA_MUDO = rect(45 + 75, 8610 + 255, 1900, 225)
ESCRIBIR_NOMBRE = rect(45 + 75, 8610 + 480, 1900, 225)
PREGUNTA = rect(105, 825, 1935, 540)  # the question number's figure
RESPUESTA = rect(75, 8175, 1935, 315)
POINTS = [("Alfa", 100, 100), ("Beta", 400, 300)]


def option(r):
    # The round button at the caption's left.
    return r[0] + 7, r[1] + r[3] // 2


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
    click(*welcome.at(WELCOME_ACEPTAR))
    r.require("the welcome window goes", window_gone(b.pid, welcome))

    abeto = Picture(suite.folder / "Abeto.gif")
    predicted = abeto.placement()[0]
    click(FILE1[0] + 30, FILE1[1] + 7)
    found = wait_until(lambda: (lambda f: f if f[1] > abeto.h // 2 else None)(
        find_picture(suite.shot("modes-picture"), abeto, predicted)), WINDOW_TIMEOUT, 0.2)
    r.require("Abeto.gif, first in the file list, opens", found is not None and found[0] == predicted,
              f"found {found}, expected at {predicted}")
    origin = found[0]
    spots = [(origin[0] + x, origin[1] + y) for _, x, y in POINTS]
    boxes = [(x - MARKER // 2, y - MARKER // 2) for _, x, y in POINTS]

    def answered(before):
        return wait_until(lambda: grab(PREGUNTA) != before, WINDOW_TIMEOUT)

    # "Mapa mudo": a click 10 pixels off Alfa, twice; one of the two is right.
    click(*option(MAPA_MUDO))
    time.sleep(0.3)
    click(*centre(TEST_BUTTON))
    wait_until(lambda: grab(BANNER) != b"", WINDOW_TIMEOUT)
    time.sleep(0.5)
    stray, empty = markers_on(suite.shot("blank-map-asked"), abeto, origin, [])
    pending.remove("blank map")
    r.check("\"Mapa mudo\" draws no marker on the picture before an answer", not stray,
            f"{len(stray)} pixels of the picture changed")
    figure = grab(PREGUNTA)
    click(*spots[0], button=3)
    time.sleep(0.6)
    r.check("a right click is no answer: the question number stays", grab(PREGUNTA) == figure)
    click(spots[0][0] + 10, spots[0][1])
    r.require("the first click answers", answered(figure))
    time.sleep(0.3)
    shot = suite.shot("blank-map-answered")
    _, empty = markers_on(shot, abeto, origin, boxes)
    r.check("after the answer the asked point's ball shows, and only it", len(empty) == 1,
            f"{2 - len(empty)} of the two balls show")
    time.sleep(0.6)
    click(spots[0][0] + 11, spots[0][1] + 1)
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("blank-map-results")
    r.check("\"Mapa mudo\" ends in the results window with one right click of two",
            results is not None and results.title == tr(RESULTS, 1, 2), f"found {results!r}")
    click(*centre(TERMINAR_TEST))
    time.sleep(0.5)

    # "Escribir nombre": one ball at a time, an empty Enter, then "alfa" twice.
    click(*option(ESCRIBIR_NOMBRE))
    time.sleep(0.3)
    click(*centre(TEST_BUTTON))
    wait_until(lambda: grab(BANNER) != b"", WINDOW_TIMEOUT)
    time.sleep(0.5)
    _, empty = markers_on(suite.shot("typed-name-asked"), abeto, origin, boxes)
    pending.remove("typed name")
    r.check("\"Escribir nombre\" shows one ball, the one asked", len(empty) == 1,
            f"{2 - len(empty)} of the two balls show")
    figure = grab(PREGUNTA)
    key("Return")
    time.sleep(0.6)
    r.check("an empty Enter is no answer", grab(PREGUNTA) == figure)
    type_text("ALFA ")
    key("Return")
    r.require("a typed name answers", answered(figure))
    time.sleep(0.3)
    suite.shot("typed-name-answered")
    type_text("alfa")
    key("Return")
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("typed-name-results")
    r.check("\"Escribir nombre\" ends in the results window with one right name of two",
            results is not None and results.title == tr(RESULTS, 1, 2), f"found {results!r}")
