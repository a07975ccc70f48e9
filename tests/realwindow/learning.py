# SPDX-License-Identifier: GPL-3.0-or-later
"""The learning loop in the real Brisoll: a test with one wrong answer brings the
results window, "Repetir fallos" asks only the missed point, and F2 shows the
progress chart of both runs; after a test with two misses "Repaso" asks those two
first, and the line of what is due names their picture and opens it. Answers a
pupil gave on the lesson's web page, once imported, reach that pupil's due line, F2
and "Repaso"."""

import json
import os
import shutil
import subprocess
import sys
import time
from datetime import datetime, timedelta, timezone
from pathlib import Path

from languages import RESULTS, title, title_start, tr
from drive import (BUTTON, ROW, SCREEN_W, WINDOW_TIMEOUT, START_TIMEOUT, Picture, banner, click, find_picture, grab,
                   key, press, px, rect, spot, type_text, visible_windows, wait_named, wait_until, window_gone)

# Brisoll's results have room for "Ver en la imagen".
RESULTS_SIZE = (px(7500), px(5160))
PROGRESS_SIZE = (px(15000), px(8130))
# Where the chart is drawn in the progress window: its lines' colours are looked for there.
CHART = rect(120, 480, 10260, 4800)
PERCENT_COLOUR = (0x1F, 0x5F, 0xB4)
SECONDS_COLOUR = (0xC0, 0x5A, 0x10)
# Two points: answering the first point twice always misses the second one once.
POINTS = [("Alfa", 100, 100), ("Beta", 400, 300)]


def results_and_progress(suite, pending):
    r = suite.report
    shutil.copy(suite.folder / "Planetas.gif", suite.folder / "Abeto.gif")
    (suite.folder / "Abeto.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y)
                                                      for n, x, y in POINTS))
    env = dict(os.environ, BRISOLL_HISTORIAL=str(suite.work / "historial.sqlite"))
    b = past_the_welcome(suite, env)

    abeto = Picture(suite.folder / "Abeto.gif")
    predicted = abeto.placement()[0]
    press(b, "Abeto.gif", ROW)
    # Its two markers cover a few rows of the picture.
    found = wait_until(lambda: (lambda f: f if f[1] > abeto.h // 2 else None)(
        find_picture(suite.shot("learning-picture"), abeto, predicted)), WINDOW_TIMEOUT, 0.2)
    r.require("Abeto.gif, first in the file list, opens", found is not None and found[0] == predicted,
              f"found {found}, expected at {predicted}")
    origin = found[0]
    alfa = (origin[0] + POINTS[0][1], origin[1] + POINTS[0][2])
    beta = (origin[0] + POINTS[1][1], origin[1] + POINTS[1][2])

    top = banner(b)

    def answer(at, nudge=0):
        # The same marker again: past the double-click time and a pixel off, so that it
        # is a click of its own.
        time.sleep(0.6)
        before = grab(top)
        click(at[0] + nudge, at[1] + nudge)
        return wait_until(lambda: grab(top) != before, WINDOW_TIMEOUT)

    press(b, "TEST")
    r.require("\"TEST\" starts the test", b.ui.find(tr("Terminar Test"), BUTTON) is not None)
    r.require("both answers are taken", answer(alfa) and answer(alfa, 2))
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("learning-results")
    pending.remove("results window")
    r.require("the end of a test with one wrong answer shows the results window, at the right of the screen",
              results is not None and results.title == tr(RESULTS, 1, 2)
              and (results.w, results.h) == RESULTS_SIZE and results.x + results.w <= SCREEN_W
              and results.x > SCREEN_W // 2, f"found {results!r}")

    press(b, "Repetir fallos", inside=results.title)
    r.require("\"Repetir fallos\" closes the results window", window_gone(b.pid, results))
    suite.shot("learning-repeat")
    r.require("the repeated test's one answer is taken", answer(beta))
    again = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("learning-repeat-results")
    pending.remove("Repetir fallos")
    r.check("\"Repetir fallos\" asks only the missed point: one question, and clicking it is right",
            again is not None and again.title == tr(RESULTS, 1, 1), f"found {again!r}")

    press(b, "Cerrar", inside=again.title)
    r.require("\"Cerrar\" closes the results window", window_gone(b.pid, again))
    press(b, "Imagen", ("image",))  # the main window takes the keys
    key("F2")
    progress = wait_named(b, title_start("Progreso"), WINDOW_TIMEOUT)
    r.require("F2 shows the progress window", progress is not None and (progress.w, progress.h) == PROGRESS_SIZE,
              f"found {progress!r}")
    x, y, w, h = CHART

    def near(chart, colour):  # antialiased edges blend into the background
        return sum(1 for i in range(0, len(chart), 3) if sum(abs(chart[i + k] - colour[k]) for k in range(3)) < 60)

    def drawn():
        shot = suite.shot("learning-progress")
        chart = b"".join(shot.row(progress.x + x, progress.y + y + row, w) for row in range(h))
        counts = near(chart, PERCENT_COLOUR), near(chart, SECONDS_COLOUR)
        return counts if min(counts) > 40 else None
    counts = wait_until(drawn, WINDOW_TIMEOUT, 0.3)
    pending.remove("progress chart")
    r.check("the chart draws both runs: the percentage and the seconds lines and their points are on it",
            counts is not None, f"too few pixels of the lines' colours in {progress!r}")


# Three points: answering the first one three times misses the other two.
REVIEW_POINTS = [("Alfa", 100, 100), ("Beta", 400, 300), ("Gamma", 250, 60)]


def link_columns(shot, line):
    """The columns of the due line where a link's blue is drawn."""
    x, y, w, h = line
    columns = set()
    for row in range(h):
        line = shot.row(x, y + row, w)
        for i in range(w):
            red, green, blue = line[3 * i:3 * i + 3]
            if blue - max(red, green) > 80:
                columns.add(x + i)
    return sorted(columns)


def due_line_and_review(suite, pending):
    try:
        review_steps(suite, pending)
    finally:
        # The later sessions find Abeto.gif first in the file list.
        for name in ("Abedul.gif", "Abedul.PTS"):
            (suite.folder / name).unlink(missing_ok=True)


def review_steps(suite, pending):
    r = suite.report
    # A picture of its own, unlike any other in the folder, first in the file list.
    subprocess.run(["convert", str(suite.folder / "Planetas.gif"), "-flop", str(suite.folder / "Abedul.gif")],
                   check=True)
    (suite.folder / "Abedul.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y)
                                                       for n, x, y in REVIEW_POINTS))
    env = dict(os.environ, BRISOLL_HISTORIAL=str(suite.work / "historial-repaso.sqlite"))
    b = past_the_welcome(suite, env)

    abedul = Picture(suite.folder / "Abedul.gif")
    predicted = abedul.placement()[0]

    def abedul_on_screen(name):
        found = wait_until(lambda: (lambda f: f if f[1] > abedul.h // 2 else None)(
            find_picture(suite.shot(name), abedul, predicted)), WINDOW_TIMEOUT, 0.2)
        return found is not None and found[0] == predicted
    press(b, "Abedul.gif", ROW)
    r.require("Abedul.gif, first in the file list, opens", abedul_on_screen("review-picture"))
    at = {n: (predicted[0] + x, predicted[1] + y) for n, x, y in REVIEW_POINTS}

    top = banner(b)

    def answer(point, nudge=0):
        time.sleep(0.6)  # past the double-click time
        before = grab(top)
        click(at[point][0] + nudge, at[point][1] + nudge)
        return wait_until(lambda: grab(top) != before, WINDOW_TIMEOUT)

    press(b, "TEST")
    r.require("\"TEST\" starts the test", b.ui.find(tr("Terminar Test"), BUTTON) is not None)
    r.require("the three answers are taken", answer("Alfa") and answer("Alfa", 2) and answer("Alfa", 1))
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    r.require("a test with two misses ends", results is not None and results.title == tr(RESULTS, 1, 3),
              f"found {results!r}")

    # Beta, then Alfa, which is wrong whatever comes second: one right answer of
    # two means Beta came first and the other was Gamma, the only point left.
    press(b, "Repaso", inside=results.title)
    r.require("\"Repaso\" closes the results window", window_gone(b.pid, results))
    suite.shot("review-asked")
    r.require("the review's two answers are taken", answer("Beta") and answer("Alfa", 2))
    again = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("review-results")
    pending.remove("Repaso")
    r.check("\"Repaso\" asks the two missed points first, and only them",
            again is not None and again.title == tr(RESULTS, 1, 2), f"found {again!r}")

    # Gamma is still due: the line names Abedul.gif as a link, which opens it.
    press(b, "Cerrar", inside=again.title)
    r.require("\"Cerrar\" closes the results window", window_gone(b.pid, again))
    press(b, "Terminar Test")
    r.require("\"Terminar Test\" ends the test", b.ui.find(tr("TEST"), BUTTON) is not None)
    press(b, "Planetas.gif", ROW)
    r.require("another picture opens", wait_until(
        lambda: (lambda f: f[1] < abedul.h // 4)(find_picture(suite.shot("review-other"), abedul, predicted)),
        WINDOW_TIMEOUT, 0.3))
    line = b.ui.where(lambda name: "Abedul.gif" in name, ("label",))
    r.require("the due line names Abedul.gif", line is not None)
    columns = wait_until(lambda: link_columns(suite.shot("review-due-line"), line) or None, WINDOW_TIMEOUT, 0.3)
    r.require("the due line shows a file name as a link", columns is not None, f"no link's blue in {line}")
    # The last link is the file most due last; with one file due it is Abedul.gif's name.
    click((columns[0] + columns[-1]) // 2, line[1] + line[3] // 2)
    pending.remove("due line")
    r.check("the due line names the missed points' picture, and a click on it opens it",
            abedul_on_screen("review-opened"))


# The picture of the answers given at home: Beta missed in both runs, two days ago.
HOME_POINTS = [("Alfa", 100, 100), ("Beta", 400, 300), ("Gamma", 250, 60)]


def web_answers_reach_the_pupil(suite, pending):
    try:
        home_steps(suite, pending)
    finally:
        for name in ("Acebo.gif", "Acebo.PTS"):
            (suite.folder / name).unlink(missing_ok=True)


def home_results(picture, pupil, folder):
    """A results file as the lesson's page saves it: two runs two days ago, Beta missed."""
    sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "paginaweb"))
    import class_results
    names = class_results.points(str(picture))
    when = datetime.now(timezone.utc) - timedelta(days=2)
    runs = [class_results.run(str(picture), names, pupil, when + timedelta(minutes=m),
                              lambda name: 0 if name == "Beta" else 1) for m in (0, 5)]
    results = dict(runs[-1], ejecuciones=runs)
    path = folder / f"{pupil}.json"
    path.write_text(json.dumps(results, ensure_ascii=False), encoding="utf-8")
    return path


def home_steps(suite, pending):
    r = suite.report
    subprocess.run(["convert", str(suite.folder / "Planetas.gif"), "-flip", str(suite.folder / "Acebo.gif")],
                   check=True)
    (suite.folder / "Acebo.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y)
                                                      for n, x, y in HOME_POINTS))
    env = dict(os.environ, BRISOLL_HISTORIAL=str(suite.work / "historial-casa.sqlite"))
    imported = subprocess.run([str(suite.brisoll), "--importar-resultados", str(suite.folder / "Acebo.gif"),
                               str(home_results(suite.folder / "Acebo.gif", "Ana", suite.work))],
                              env=dict(env, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True,
                              timeout=60)
    r.require("the teacher imports Ana's results file", imported.returncode == 0,
              imported.stdout + imported.stderr)

    b = past_the_welcome(suite, env)

    # The box reads as the name typed in it once there is one: found while it is empty.
    pupil_box = spot(b, "¿Quién practica?", ("combo box",))

    def practises(pupil):
        click(pupil_box[0] - 40, pupil_box[1])
        key("ctrl+a")
        type_text(pupil)
        key("Tab")

    def due_line_names_acebo(timeout):
        return b.ui.where(lambda name: "Acebo.gif" in name, ("label",), timeout=timeout) is not None

    practises("Luis")
    press(b, "Acebo.gif", ROW)
    r.require("Acebo.gif opens", b.ui.find("Beta", ROW) is not None)
    r.check("another pupil's due line does not name the picture Ana answered at home",
            not due_line_names_acebo(3))
    practises("Ana")
    pending.remove("due line")
    r.check("Ana's due line names the picture she answered at home", due_line_names_acebo(WINDOW_TIMEOUT))

    press(b, "Imagen", ("image",))  # the main window takes the keys
    key("F2")
    progress = wait_named(b, title_start("Progreso"), WINDOW_TIMEOUT)
    r.require("F2 shows the progress window", progress is not None)
    suite.shot("home-progress")
    missed = b.ui.where(lambda name: name.startswith("Beta") and "2" in name, ROW, inside=progress.title)
    pending.remove("F2")
    r.check("F2 lists Beta, missed at home twice, among Ana's most missed", missed is not None)
    press(b, "Cerrar", inside=progress.title)
    r.require("\"Cerrar\" closes the progress window", window_gone(b.pid, progress))

    # Beta, missed at home in both runs, is the most overdue: the review asks it first.
    top = banner(b)
    press(b, "Repaso")
    r.require("\"Repaso\" starts a review", b.ui.find(tr("Terminar Test"), BUTTON) is not None)
    first = wait_until(lambda: next((n for n, _, _ in HOME_POINTS
                                     if b.ui.where(lambda name, n=n: name == n, ("label",), timeout=0) == top), None),
                       WINDOW_TIMEOUT, 0.2)
    suite.shot("home-review")
    pending.remove("Repaso")
    r.check("Ana's \"Repaso\" asks first Beta, which she missed at home", first == "Beta", f"asked {first}")
    press(b, "Terminar Test")


def past_the_welcome(suite, env):
    """Brisoll started with `env`, its welcome window come and gone by "Aceptar"."""
    r = suite.report
    b = suite.start(suite.brisoll, env=env)
    main = wait_named(b, title("Brisoll 2.0"), START_TIMEOUT)
    r.require("brisoll starts", main is not None)
    welcome = wait_until(lambda: next((w for w in visible_windows(b.pid) if w.id != main.id), None),
                         WINDOW_TIMEOUT)
    r.require("the welcome window comes up", welcome is not None)
    press(b, "Aceptar")
    r.require("the welcome window goes", window_gone(b.pid, welcome))
    return b
