# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's day in the real Brisoll, two days after a test: the due line's picture
starts its review at once and "Repaso" in the main window goes on with what is still
due, most overdue first; "No lo sé" by its button and by "?" in every way of asking;
a typed miss's correction alone on screen until Enter; the misses on the picture."""

import datetime
import os
import shutil
import sqlite3
import time

from languages import RESULTS, title, title_start, tr
from learning import link_columns, past_the_welcome
from drive import (BUTTON, ROW, WINDOW_TIMEOUT, START_TIMEOUT, Picture, banner, click, figure_under, find_picture,
                   grab, key, press, visible_windows, wait_named, wait_until, window_gone)
from ways_of_asking import choose

POINTS = [("Alfa", 100, 100), ("Beta", 400, 300), ("Gamma", 250, 60)]
LABEL = ("label",)


def start(suite, history):
    env = dict(os.environ, BRISOLL_HISTORIAL=str(history), XDG_CONFIG_HOME=str(suite.work / "ajustes-dia"))
    return past_the_welcome(suite, env)


def two_days_back(first, second):
    """A copy of the first history whose one run is moved two days back, with Beta missed
    then, and a run of the day before with Alfa missed: Beta is the more overdue."""
    shutil.copy(first, second)
    with sqlite3.connect(second) as db:
        run, stamp = db.execute("SELECT id, fecha FROM ejecucion ORDER BY id LIMIT 1").fetchone()
        when = datetime.datetime.fromisoformat(stamp.replace("Z", "+00:00"))
        fmt = lambda d: d.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.000Z")  # noqa: E731
        db.execute("DELETE FROM ejecucion WHERE id <> ?", (run,))
        db.execute("UPDATE ejecucion SET fecha = ?, aciertos = 2, porcentaje = 66 WHERE id = ?",
                   (fmt(when - datetime.timedelta(days=2)), run))
        db.execute("UPDATE respuesta SET acierto = (pregunta <> 'Beta'), "
                   "respuesta = CASE pregunta WHEN 'Beta' THEN 'Alfa' ELSE pregunta END WHERE ejecucion = ?", (run,))
        columns = [c[1] for c in db.execute("PRAGMA table_info(ejecucion)") if c[1] != "id"]
        names = ", ".join(columns)
        db.execute(f"INSERT INTO ejecucion ({names}) SELECT {names} FROM ejecucion WHERE id = ?", (run,))
        copy = db.execute("SELECT MAX(id) FROM ejecucion").fetchone()[0]
        db.execute("UPDATE ejecucion SET fecha = ?, preguntas = 2, aciertos = 1, porcentaje = 50 WHERE id = ?",
                   (fmt(when - datetime.timedelta(days=1)), copy))
        answers = [c[1] for c in db.execute("PRAGMA table_info(respuesta)") if c[1] != "ejecucion"]
        db.execute(f"INSERT INTO respuesta (ejecucion, {', '.join(answers)}) SELECT ?, {', '.join(answers)} "
                   "FROM respuesta WHERE ejecucion = ? AND pregunta <> 'Beta'", (copy, run))
        db.execute("UPDATE respuesta SET acierto = (pregunta <> 'Alfa'), "
                   "respuesta = CASE pregunta WHEN 'Alfa' THEN 'Gamma' ELSE pregunta END WHERE ejecucion = ?", (copy,))


def pupils_day(suite, pending):
    try:
        day_steps(suite, pending)
    finally:
        for name in ("Acebo.gif", "Acebo.PTS"):
            (suite.folder / name).unlink(missing_ok=True)


def day_steps(suite, pending):
    r = suite.report
    shutil.copy(suite.folder / "Planetas.gif", suite.folder / "Acebo.gif")
    (suite.folder / "Acebo.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y) for n, x, y in POINTS))
    first = suite.work / "historial-dia-1.sqlite"
    acebo = Picture(suite.folder / "Acebo.gif")
    predicted = acebo.placement()[0]

    def opened(b, name):
        press(b, "Acebo.gif", ROW)
        found = wait_until(lambda: (lambda f: f if f[1] > acebo.h // 2 else None)(
            find_picture(suite.shot(name), acebo, predicted)), WINDOW_TIMEOUT, 0.2)
        r.require("Acebo.gif opens", found is not None and found[0] == predicted, f"found {found}")
        return {n: (predicted[0] + x, predicted[1] + y) for n, x, y in POINTS}

    # The first day: one whole test, every answer on Alfa.
    b = start(suite, first)
    at = opened(b, "day-picture")
    top = banner(b)

    def answer(point, nudge=0):
        time.sleep(0.6)  # past the double-click time
        before = grab(top)
        click(at[point][0] + nudge, at[point][1] + nudge)
        return wait_until(lambda: grab(top) != before, WINDOW_TIMEOUT)

    def asked():
        """The point the banner names now."""
        box = grab(top)
        return next((n for n, _, _ in POINTS if b.ui.where(lambda name, n=n: name == n, LABEL, timeout=0) == top),
                    None) if box else None

    press(b, "TEST")
    r.require("the first day's three answers are taken", answer("Alfa") and answer("Alfa", 2) and answer("Alfa", 1))
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    r.require("the first day's test ends", results is not None)
    press(b, "Cerrar", inside=results.title)
    press(b, "Terminar Test")
    press(b, "X")
    r.require("brisoll ends", b.ended(WINDOW_TIMEOUT))

    # Two days on: the due line's picture is reviewed at once, Beta first.
    second = suite.work / "historial-dia-2.sqlite"
    two_days_back(first, second)
    b = start(suite, second)
    press(b, "Planetas.gif", ROW)
    line = b.ui.where(lambda name: "Acebo.gif" in name, LABEL)
    r.require("the due line names Acebo.gif", line is not None)
    columns = wait_until(lambda: link_columns(suite.shot("day-due-line"), line) or None, WINDOW_TIMEOUT, 0.3)
    r.require("the due line shows Acebo.gif as a link", columns is not None, f"no link's blue in {line}")
    click((columns[0] + columns[-1]) // 2, line[1] + line[3] // 2)
    top = banner(b)
    r.require("a test starts from the due line", b.ui.find(tr("Terminar Test"), BUTTON) is not None)
    found = wait_until(lambda: find_picture(suite.shot("day-review"), acebo, predicted), WINDOW_TIMEOUT, 0.2)
    pending.remove("due line review")
    r.check("the due line's click opens Acebo.gif and asks Beta, the most overdue, first",
            found is not None and asked() == "Beta", f"asked {asked()}")
    r.require("Beta is answered", answer("Beta"))
    press(b, "Terminar Test")
    r.require("\"Terminar Test\" leaves the review part-way", b.ui.find(tr("Repaso"), BUTTON) is not None)
    r.check("\"Repaso\" is on show in editing, under \"Clase\"",
            b.ui.place(tr("Repaso"), BUTTON)[1] > b.ui.place(tr("Clase"), BUTTON)[1])
    press(b, "Repaso")
    r.require("\"Repaso\" starts a test", b.ui.find(tr("Terminar Test"), BUTTON) is not None)
    suite.shot("day-repaso")
    pending.remove("Repaso")
    r.check("\"Repaso\" goes on with Alfa, still due; Beta was answered today", asked() == "Alfa", f"asked {asked()}")
    r.check("\"Repaso\" is hidden during the test", b.ui.find(tr("Repaso"), BUTTON, timeout=0) is None)
    r.require("Alfa is answered", answer("Alfa"))
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    r.check("the review asks Alfa only", results is not None and results.title == tr(RESULTS, 1, 1),
            f"found {results!r}")
    if results is not None:
        press(b, "Cerrar", inside=results.title)
    press(b, "Terminar Test")

    # "No lo sé" in every way: the button, then "?" twice.
    for way in ("Con marcas", "Mapa mudo", "Escribir nombre"):
        r.require(f"\"{way}\" is chosen", choose(b, way))
        press(b, "TEST")
        question = figure_under(b, "Pregunta Nº")
        typed = way == "Escribir nombre"
        for n in range(3):
            before = grab(question)
            if n == 0:
                press(b, "No lo sé")
            else:
                if not typed:
                    press(b, "Imagen", ("image",))  # the picture has the keys, not a text box
                key("question")
            if typed:
                # The correction alone: the same question, its ball's name, "Siguiente"; then Enter.
                named = b.ui.where(lambda name: name in [p[0] for p in POINTS], LABEL, timeout=5)
                shot = suite.shot(f"day-typed-correction-{n}")
                r.check(f"\"Escribir nombre\", answer {n + 1}: the correction shows with its question, "
                        "not with the next", named is not None and grab(question) == before
                        and b.ui.find(tr("Siguiente"), BUTTON, timeout=0) is not None
                        and b.ui.find(tr("No lo sé"), BUTTON, timeout=0) is None, f"{shot}")
                key("Return")
                r.check(f"\"Escribir nombre\", answer {n + 1}: Enter takes the correction away",
                        wait_until(lambda: b.ui.where(lambda name: name in [p[0] for p in POINTS], LABEL,
                                                      timeout=0) is None, WINDOW_TIMEOUT))
            else:
                r.check(f"\"{way}\", answer {n + 1}: \"No lo sé\" answers",
                        n == 2 or wait_until(lambda: grab(question) != before, WINDOW_TIMEOUT))
        results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
        suite.shot(f"day-no-lo-se-{way.replace(' ', '-').lower()}")
        r.check(f"\"{way}\": three \"No lo sé\" are three misses, listed as not known",
                results is not None and results.title == tr(RESULTS, 0, 3)
                and b.ui.where(lambda name: name.endswith(tr("no lo sabía") + " (0 s)") or tr("no lo sabía") in name,
                               ROW, inside=results.title) is not None, f"found {results!r}")
        if results is None:
            continue
        if way == "Con marcas":
            press(b, "Ver en la imagen", inside=results.title)
            picture = wait_named(b, title_start(tr("Ver en la imagen")), WINDOW_TIMEOUT)
            shot = suite.shot("day-ver-en-la-imagen")
            reds = 0
            if picture is not None:
                for row in range(picture.y, picture.y + picture.h, 2):
                    line_bytes = shot.row(picture.x, row, picture.w)
                    reds += sum(1 for i in range(0, len(line_bytes), 3)
                                if line_bytes[i] > 160 and line_bytes[i + 1] < 60 and line_bytes[i + 2] < 60)
            pending.remove("Ver en la imagen")
            r.check("\"Ver en la imagen\" shows the picture with the three points in red, within the screen",
                    picture is not None and reds > 3 * 40 and picture.x >= 0 and picture.y >= 0
                    and picture.x + picture.w <= 1024 and picture.y + picture.h <= 768,
                    f"found {picture!r}, {reds} red pixels")
            if picture is not None:
                press(b, "Cerrar", inside=picture.title)
        press(b, "Cerrar", inside=results.title)
        press(b, "Terminar Test")
    pending.remove("No lo sé")
    pending.remove("correction")
    press(b, "X")
