#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brisoll as a screen reader meets it: every step by key events (xdotool), every
check through AT-SPI (pyatspi), as Orca would read it.

Usage: screen_reader_check.py <brisoll> <screenshots folder> <work folder>
DISPLAY must name a running X server with no window manager; the session bus must
be one of the run's own.
"""

import sqlite3
import subprocess
import sys
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

START_TIMEOUT = 40
STEP_TIMEOUT = 5

# A light and a dark picture, each with three points: from Madrid, up is Bilbao and
# right is Sevilla, so each arrow key has a marker to go to.
POINTS = b'"Madrid",100,150\r\n"Sevilla",300,250\r\n"Bilbao",120,40\r\n'
PLACES = {"Madrid": (100, 150), "Sevilla": (300, 250), "Bilbao": (120, 40)}
# The name box is known to a reader by the label above it; its tip is its description.
NAME_BOX = "Nombre del Punto:"


# The real-window suite's report: one line per check, and a step that cannot go on.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "realwindow"))
import controls  # noqa: E402
from drive import Failed, Report  # noqa: E402


class Events:
    """Focus and name-change events, as the reader receives them."""

    def __init__(self):
        self.focus = []
        self.names = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused",
                                               "object:property-change:accessible-name")

    def heard(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the object may be gone already
            return
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1 == 1:
                self.focus.append((role, name, event.source))
        else:
            self.names.append((role, name))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.time() + seconds
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait(self, condition, timeout=STEP_TIMEOUT):
        context = GLib.MainContext.default()
        end = time.time() + timeout
        while time.time() < end:
            while context.iteration(False):
                pass
            if condition():
                return True
            time.sleep(0.02)
        return condition()

    def focused(self):
        return self.focus[-1] if self.focus else (None, None, None)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True, timeout=10)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=30)


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def application(pid, timeout):
    end = time.time() + timeout
    while time.time() < end:
        app = controls.application(pid)
        if app is not None:
            return app
        time.sleep(0.3)
    return None


def find(app, predicate):
    return [a for a in walk(app) if predicate(a)]


def markers(app):
    """The buttons of 20 x 20 pixels on show: the picture's markers."""
    def is_marker(a):
        if a.getRoleName() != "push button" or not showing(a):
            return False
        e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.width, e.height) == (20, 20)
    return find(app, is_marker)


def live_label(app):
    found = find(app, lambda a: a.getRoleName() == "notification")
    return found[0] if found else None


def screenshot(path):
    subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=30)


def centre(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width / 2, e.y + e.height / 2


def press_button(app, name):
    """Only to start: the welcome window's "Aceptar", by the reader's own action."""
    for a in find(app, lambda a: a.getRoleName() == "push button" and a.name == name and showing(a)):
        action = a.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return True
    return False


def start(brisoll, picture, work, events, r):
    program = subprocess.Popen([brisoll, str(picture)], cwd=work, stdout=open(work / "brisoll.log", "ab"),
                               stderr=subprocess.STDOUT)
    app = application(program.pid, START_TIMEOUT)
    r.require("brisoll shows up on the accessibility bus", app is not None)
    events.pump(1)
    r.require("the welcome window is left by its \"Aceptar\"",
              events.wait(lambda: press_button(app, "Aceptar"), START_TIMEOUT))
    events.pump(1)
    return program, app


def tab_until(events, predicate, backwards=False, limit=80):
    for _ in range(limit):
        key("shift+Tab" if backwards else "Tab")
        before = len(events.focus)
        events.wait(lambda: len(events.focus) > before, 2)
        if predicate(*events.focused()[:2]):
            return True
    return False


def step_to(events, app, target_name, r):
    """Arrow keys from the focused marker to the one named, each key a focus event."""
    for _ in range(12):
        role, name, source = events.focused()
        if name == target_name:
            return True
        target = next((m for m in markers(app) if m.name == target_name), None)
        if target is None or source is None:
            return False
        (x, y), (tx, ty) = centre(source), centre(target)
        arrow = ("Right" if tx > x else "Left") if abs(tx - x) >= abs(ty - y) else ("Down" if ty > y else "Up")
        before = len(events.focus)
        key(arrow)
        r.check(f"{arrow} gives a focus event", events.wait(lambda: len(events.focus) > before))
    return events.focused()[1] == target_name


def main():
    brisoll, screens, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    r = Report()
    events = Events()
    for name, colour in (("claro", "#f4f1e6"), ("oscuro", "#101820")):
        subprocess.run(["convert", "-size", "400x300", f"xc:{colour}", str(work / f"{name}.jpg")], check=True)
        (work / f"{name}.PTS").write_bytes(POINTS)
    program = None
    try:
        program, app = start(brisoll, work / "claro.jpg", work, events, r)

        # Every marker: a role, a place on the screen, its point's name outside a test.
        shown = markers(app)
        r.check("every marker is exposed as a button", sorted(m.name for m in shown) == sorted(PLACES),
                f"found {[m.name for m in shown]}")
        for m in shown:
            e = m.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            r.check(f"marker {m.name} has a rectangle on the screen", e.width > 0 and e.height > 0, str(e))
            action = m.queryAction()
            r.check(f"marker {m.name} can be pressed",
                    any(action.getName(i) == "Press" for i in range(action.nActions)))

        # Tab into the picture lands on a marker; each arrow key moves the focus.
        r.require("Tab reaches a marker of the picture",
                  tab_until(events, lambda role, name: role == "push button" and name in PLACES))
        first = events.focused()[1]
        r.check("Tab enters the picture at the first marker", first == "Madrid", first)
        for arrow, expected in (("Up", "Bilbao"), ("Down", "Madrid"), ("Right", "Sevilla"), ("Left", "Madrid")):
            before = len(events.focus)
            key(arrow)
            got = events.wait(lambda: len(events.focus) > before)
            r.check(f"{arrow} gives a focus event on {expected}", got and events.focused()[1] == expected,
                    str(events.focused()[:2]))
        screenshot(screens / "anillo-imagen-clara.png")

        # A point marked, named, added and saved by keyboard alone: the name first, as
        # with the mouse, then the cross on the picture.
        r.require("Tab goes on to the name box",
                  tab_until(events, lambda role, name: role == "text" and name == NAME_BOX))
        type_text("Toledo")
        r.require("Shift+Tab goes back to the picture",
                  tab_until(events, lambda role, name: role == "image" and name == "Imagen", backwards=True))
        key("m", "Right", "Right", "Right", "shift+Down")
        events.pump(0.5)
        screenshot(screens / "cruz-de-teclado.png")
        before = len(events.focus)
        key("Return")
        r.check("Enter sets the place and hands the keyboard to the name box",
                events.wait(lambda: len(events.focus) > before and events.focused()[1] == NAME_BOX))
        key("Return")
        events.pump(0.5)
        r.check("the new point's marker is exposed by its name", "Toledo" in [m.name for m in markers(app)])
        key("Tab", "Tab")  # "Añadir", then "Grabar Archivo .PTS"
        events.wait(lambda: events.focused()[0] == "push button" and "Grabar" in (events.focused()[1] or ""))
        key("space")
        saved = work / "claro.PTS"
        r.check("the saved points file holds the new point where the cross was",
                events.wait(lambda: saved.read_bytes().endswith(b'"Toledo",203,160\r\n')), repr(saved.read_bytes()))
        places = dict(PLACES, Toledo=(203, 160))

        # A whole test with markers, answered by keys; the reader hears each step.
        r.require("Tab reaches \"TEST\"", tab_until(events, lambda role, name: role == "push button" and name == "TEST"))
        label = live_label(app)
        r.require("the window has a live label for the reader", label is not None)
        heard_before = len(events.names)
        key("space")
        r.check("the live label says the first question",
                events.wait(lambda: (label.name or "").startswith("Pregunta 1: ")), label.name)
        r.require("Tab reaches a marker in the test", tab_until(
            events, lambda role, name: role == "push button" and (name or "").startswith("Punto ")))
        names_in_test = {m.name for m in markers(app)}
        order = list(places)  # markers are numbered in the points file's order
        for question in range(1, len(places) + 1):
            said = label.name or ""
            asked = said.split(": ", 1)[1] if ": " in said else ""
            r.check(f"question {question} is said", said.endswith(f"Pregunta {question}: {asked}") and asked in places,
                    said)
            r.check(f"no marker is named {asked!r} in the test",
                    asked not in {m.name for m in markers(app)} and
                    all(n.startswith("Punto ") for n in names_in_test), str(names_in_test))
            target = f"Punto {order.index(asked) + 1}" if asked in order else ""
            r.check(f"the arrows reach {target}", step_to(events, app, target, r), str(events.focused()[:2]))
            key("Return")
            r.check(f"the verdict of answer {question} is said",
                    events.wait(lambda: (label.name or "").startswith(
                        f"Acierto. {question} {'acierto' if question == 1 else 'aciertos'} de {question}.")),
                    label.name)
        r.check("the end of the test is said with the score",
                (label.name or "").endswith("Fin del test. 4 aciertos de 4, 100 por ciento."), label.name)
        r.check("the live label's name changed with each question and verdict",
                sum(1 for role, _ in events.names[heard_before:] if role == "notification") >= len(places), "")
        events.pump(1)
        with sqlite3.connect(work / "historial.sqlite") as db:
            run = db.execute("SELECT preguntas, aciertos, porcentaje FROM ejecucion").fetchall()
        r.check("the test's counters are kept in the history", run == [(4, 4, 100)], str(run))
        program.terminate()
        program.wait(10)

        # The focus ring on a dark picture.
        program, app = start(brisoll, work / "oscuro.jpg", work, events, r)
        r.require("Tab reaches a marker of the dark picture",
                  tab_until(events, lambda role, name: role == "push button" and name in PLACES))
        key("Right")
        events.pump(0.5)
        screenshot(screens / "anillo-imagen-oscura.png")

        # The pupil's box, after the described controls, is reached by Tab and named
        # by its question.
        r.check("Tab reaches \"¿Quién practica?\"", tab_until(
            events, lambda role, name: role == "combo box" and name == "¿Quién practica?"), str(events.focused()[:2]))
    except Failed:
        pass
    except Exception as error:  # reported, never swallowed as a pass
        r.check("the run went on to its end", False, repr(error))
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait(10)
    print(f"{r.passed} passed, {r.failed} failed")
    return 0 if r.failed == 0 and r.passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
