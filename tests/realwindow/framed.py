#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brisoll under openbox on a 1366 x 768 screen: the main window, its frame and its
lowest controls ("¿Quién practica?", "Tolerancia") lie on the screen, found by
their accessible names, and the pupil's box takes a click and typing: the test run
next is stored under the name typed.

Usage: framed.py <brisoll> <screenshots folder> <work folder>
"""

import re
import sqlite3
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controls import application, extents, named, walk  # noqa: E402
from drive import Failed, Report, wait_until  # noqa: E402

SCREEN = (1366, 768)
TIMEOUT = 40


def on_screen(box):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1]


def frame_of(window_id):
    """The window with the frame the window manager drew round it, on the screen."""
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
    geometry = {key: int(value) for key, value in re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)",
                                                              info, re.MULTILINE)}
    said = subprocess.run(["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    if "=" not in said:
        return None
    left, right, top, bottom = (int(v) for v in said.split("=", 1)[1].split(","))
    x, y = geometry["Absolute upper-left X"], geometry["Absolute upper-left Y"]
    w, h = geometry["Width"], geometry["Height"]
    return x - left, y - top, w + left + right, h + top + bottom


def click_centre(accessible):
    x, y, w, h = extents(accessible)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def run_under_the_typed_name(r, app, work):
    """A test of the one-point picture, answered by the mouse, is stored under the name typed."""
    item = wait_until(lambda: named(app, "uno.gif", ("list item",)), 10, 0.3)
    r.require("the start folder lists the picture", item is not None)
    click_centre(item)
    test = wait_until(lambda: named(app, "TEST", ("push button",)), 10, 0.3)
    r.require("\"TEST\" is there once the picture is open", test is not None)
    click_centre(test)
    mark = wait_until(lambda: named(app, "Punto 1", ("push button",)), 10, 0.3)
    r.require("the test asks with the point's mark", mark is not None)
    click_centre(mark)

    def stored():
        try:
            with sqlite3.connect(f"file:{work / 'historial.sqlite'}?mode=ro", uri=True) as db:
                return [row[0] for row in db.execute("SELECT alumno FROM ejecucion")]
        except sqlite3.Error:
            return None
    runs = wait_until(lambda: stored() or None, 15, 0.5)
    r.check("the test is stored under the name typed in \"¿Quién practica?\"", runs == ["Pablo"], f"runs {runs}")


def main():
    brisoll, screens, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    r = Report()
    # A picture of one point, so that one click ends a test.
    subprocess.run(["convert", "-size", "240x160", "xc:#cfe3f3", str(work / "uno.gif")], check=True)
    (work / "uno.PTS").write_bytes(b'"Faro",120,80\r\n')
    program = subprocess.Popen([brisoll], cwd=work, stdout=open(work / "brisoll.log", "wb"), stderr=subprocess.STDOUT)
    try:
        app = wait_until(lambda: application(program.pid), TIMEOUT, 0.3)
        r.require("brisoll shows up on the accessibility bus", app is not None)
        aceptar = wait_until(lambda: named(app, "Aceptar", ("push button",)), TIMEOUT, 0.3)
        r.require("the welcome window shows its \"Aceptar\"", aceptar is not None)
        action = aceptar.queryAction()
        action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))

        # Searched again until it shows: a search made while the window manager maps the
        # window can end with nothing found.
        ids = wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Brisoll 2.0$"],
                                                capture_output=True, text=True, timeout=10).stdout.split(),
                         TIMEOUT, 0.3)
        r.require("the main window is framed by the window manager", bool(ids))
        frame = wait_until(lambda: (lambda f: f if f and on_screen(f) else None)(frame_of(ids[0])), 15, 0.3)
        r.check("the main window and its frame lie on the 1366 x 768 screen", frame is not None,
                f"frame {frame_of(ids[0])}")
        for name, roles in (("¿Quién practica?", ("combo box",)), ("Tolerancia", ("label",))):
            control = named(app, name, roles)
            box = extents(control) if control is not None else None
            r.check(f"\"{name}\" is on the screen", box is not None and on_screen(box), f"at {box}")

        # The pupil's box by the mouse and the keys.
        box = named(app, "¿Quién practica?", ("combo box",))
        if box is not None:
            x, y, w, h = extents(box)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 3), str(y + h // 2), "click", "1"], check=True)
            subprocess.run(["xdotool", "type", "--delay", "40", "Pablo"], check=True)
            typed = wait_until(lambda: any(a.name == "Pablo" or (a.getRoleName() == "text" and _text(a) == "Pablo")
                                               for a in walk(box)), 5, 0.2)
            r.check("a click and typing put a name in \"¿Quién practica?\"", typed)
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            run_under_the_typed_name(r, app, work)
        subprocess.run(["import", "-window", "root", str(screens / "framed-1366x768.png")], check=True, timeout=30)
    except Failed:
        pass
    except Exception as error:  # reported, never swallowed as a pass
        r.check("the run went on to its end", False, repr(error))
    finally:
        program.kill()
        program.wait(10)
    print(f"{r.passed} passed, {r.failed} failed")
    return 0 if r.failed == 0 and r.passed > 0 else 1


def _text(accessible):
    try:
        t = accessible.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return None


if __name__ == "__main__":
    sys.exit(main())
