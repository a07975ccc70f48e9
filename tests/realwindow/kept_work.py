# SPDX-License-Identifier: GPL-3.0-or-later
"""Work that must not be lost, in the real programs: a quiz on a glossary never
saved, ended while another program holds the history locked, is stored once the
lock is gone, at the latest when the program ends; points left on screen by a
picture that failed to load are still unsaved."""

import os
import sqlite3

from languages import RESULTS, title, title_start
from drive import (START_TIMEOUT, WINDOW_TIMEOUT, ZUVO_SALIR, ZUVO_TERM, click, key, rect, type_text, wait_focus,
                   wait_named, window_gone)

ZUVO_TEST = rect(3360, 2880, 3255, 855)
ZUVO_TERMINAR = rect(120, 7080 - 3720, 3015, 375)  # raised into view in the quiz layout
RESULTS_CERRAR = rect(5010, 4620, 1500, 375)


def unsaved_quiz_while_locked(suite, pending):
    r = suite.report
    database = suite.work / "historial-glosario.sqlite"
    # Another program holds the history for the whole quiz: even its schema cannot be made.
    other = sqlite3.connect(database, isolation_level=None, timeout=0)
    other.execute("BEGIN EXCLUSIVE")
    z = suite.start(suite.definiciones, env=dict(os.environ, BRISOLL_HISTORIAL=str(database)))
    win = wait_named(z, title("Zuvovidodara"), START_TIMEOUT)
    r.require("definiciones opens its window", win is not None)
    click(*win.at(ZUVO_TERM))
    type_text("Meseta")
    key("Return")
    type_text("Llanura elevada")
    key("Return")
    click(*win.at(ZUVO_TEST))
    r.require("\"TEST\" puts the keyboard in the answer box", wait_focus(win))
    type_text("Meseta")
    key("Return")
    warning = wait_named(z, title("Historial"))
    suite.shot("history-locked")
    pending.remove("history locked")
    r.check("the quiz's end tells once that the history could not be written", warning is not None,
            f"definiciones {z.state()}")
    if warning is not None:
        wait_focus(warning)
        key("Return")
        window_gone(z.pid, warning)
    other.execute("ROLLBACK")
    other.close()

    results = wait_named(z, title_start(RESULTS))
    if results is not None:
        click(*results.at(RESULTS_CERRAR))
        window_gone(z.pid, results)
    click(*win.at(ZUVO_TERMINAR))
    click(*win.at(ZUVO_SALIR))
    r.require("\"Salir\" ends definiciones", z.ended(WINDOW_TIMEOUT), f"definiciones {z.state()}")

    try:
        with sqlite3.connect(database) as reading:
            runs = reading.execute("SELECT programa, ruta, preguntas, aciertos FROM ejecucion").fetchall()
    except sqlite3.Error as e:
        runs = f"no history: {e}"
    pending.remove("run stored at exit")
    r.check("the run of the glossary never saved is in the history once the program has ended",
            runs == [(1, "", 1, 1)], f"found {runs}")


def failed_picture_keeps_points_unsaved(suite, pending):
    """A picture that fails to load, after the user agreed to give up the unsaved
    points, leaves them on screen: "X" must still ask about them."""
    from drive import ANADIR, FILE1, SALIR_X, TEXT1, WELCOME_ACEPTAR, Picture, centre, find_picture, wait_until
    r = suite.report
    folder = suite.work / "sin_salvar"
    folder.mkdir()
    (folder / "Aroto.jpg").write_bytes(b"not a picture at all")  # first in the file list
    good = folder / "Bueno.gif"
    good.write_bytes((suite.folder / "Planetas.gif").read_bytes())
    b, welcome = suite.start_brisoll("unsaved-welcome", command=[suite.brisoll, str(good)], cwd=folder)
    click(*welcome.at(WELCOME_ACEPTAR))
    r.require("the welcome window goes", window_gone(b.pid, welcome))
    picture = Picture(good)
    predicted = picture.placement()[0]
    found = wait_until(lambda: (lambda f: f if f[1] == picture.h else None)(
        find_picture(suite.shot("unsaved-picture"), picture, predicted)), WINDOW_TIMEOUT, 0.2)
    r.require("the picture named on the command line shows", found is not None, f"brisoll {b.state()}")
    origin = found[0]
    click(*centre(TEXT1))
    type_text("Pico")
    click(origin[0] + 40, origin[1] + 40)
    click(*centre(ANADIR))

    click(FILE1[0] + 30, FILE1[1] + 7)
    question = wait_named(b, title("Atención"))
    r.require("opening another picture asks about the unsaved point", question is not None and wait_focus(question),
              f"brisoll {b.state()}")
    key("Return")
    error = wait_named(b, title("Error"))
    suite.shot("unsaved-load-failed")
    r.require("the broken picture is reported", error is not None and wait_focus(error), f"brisoll {b.state()}")
    key("Return")
    window_gone(b.pid, error)

    click(*centre(SALIR_X))
    asked = wait_named(b, title("Atención"))
    suite.shot("unsaved-exit")
    pending.remove("points still unsaved")
    r.check("after the failed load, \"X\" still asks about the point on screen", asked is not None,
            f"brisoll {b.state()}")
    if asked is not None:
        wait_focus(asked)
        key("Escape")
