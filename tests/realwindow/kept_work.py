# SPDX-License-Identifier: GPL-3.0-or-later
"""Work that must not be lost, in the real programs: a quiz on a glossary never
saved, ended while another program holds the history locked, is stored once the
lock is gone, at the latest when the program ends; points left on screen by a
picture that failed to load are still unsaved."""

import os
import sqlite3

from languages import RESULTS, title, title_start
from drive import (ROW, START_TIMEOUT, TEXT, WINDOW_TIMEOUT, centre, click, figure_under, key, press, type_text,
                   wait_focus,
                   wait_named, window_gone)



def unsaved_quiz_while_locked(suite, pending):
    r = suite.report
    database = suite.work / "historial-glosario.sqlite"
    # Another program holds the history for the whole quiz: even its schema cannot be made.
    other = sqlite3.connect(database, isolation_level=None, timeout=0)
    other.execute("BEGIN EXCLUSIVE")
    z = suite.start(suite.definiciones, env=dict(os.environ, BRISOLL_HISTORIAL=str(database)))
    win = wait_named(z, title("Zuvovidodara"), START_TIMEOUT)
    r.require("definiciones opens its window", win is not None)
    click(*centre(figure_under(z, "Término:", TEXT)))
    type_text("Meseta")
    key("Return")
    type_text("Llanura elevada")
    key("Return")
    press(z, "TEST")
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
        press(z, "Cerrar", inside=results.title)
        window_gone(z.pid, results)
    press(z, "Terminar Test")
    press(z, "Salir")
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
    from drive import NAME_BOX, Picture, find_picture, wait_until
    r = suite.report
    folder = suite.work / "sin_salvar"
    folder.mkdir()
    (folder / "Aroto.jpg").write_bytes(b"not a picture at all")  # first in the file list
    good = folder / "Bueno.gif"
    good.write_bytes((suite.folder / "Planetas.gif").read_bytes())
    b, welcome = suite.start_brisoll("unsaved-welcome", command=[suite.brisoll, str(good)], cwd=folder)
    press(b, "Aceptar")
    r.require("the welcome window goes", window_gone(b.pid, welcome))
    picture = Picture(good)
    predicted = picture.placement()[0]
    found = wait_until(lambda: (lambda f: f if f[1] == picture.h else None)(
        find_picture(suite.shot("unsaved-picture"), picture, predicted)), WINDOW_TIMEOUT, 0.2)
    r.require("the picture named on the command line shows", found is not None, f"brisoll {b.state()}")
    origin = found[0]
    press(b, NAME_BOX, TEXT)
    type_text("Pico")
    click(origin[0] + 40, origin[1] + 40)
    press(b, "Añadir")

    press(b, "Aroto.jpg", ROW)
    question = wait_named(b, title("Atención"))
    r.require("opening another picture asks about the unsaved point", question is not None and wait_focus(question),
              f"brisoll {b.state()}")
    key("Return")
    error = wait_named(b, title("Error"))
    suite.shot("unsaved-load-failed")
    r.require("the broken picture is reported", error is not None and wait_focus(error), f"brisoll {b.state()}")
    key("Return")
    window_gone(b.pid, error)

    press(b, "X")
    asked = wait_named(b, title("Atención"))
    suite.shot("unsaved-exit")
    pending.remove("points still unsaved")
    r.check("after the failed load, \"X\" still asks about the point on screen", asked is not None,
            f"brisoll {b.state()}")
    if asked is not None:
        wait_focus(asked)
        key("Escape")
