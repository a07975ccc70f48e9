#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The class window on the results the lesson page's browser test imported: "Clase"
pressed beside "Importar Resultados" opens the grid, whose cells a screen reader
reads as sentences, in the class's order, and the column chosen lists who missed
its point and what each clicked instead.

Usage: class_window.py <brisoll> <screenshots folder> <work folder> <picture's folder> <screen size>
The work folder holds historial.sqlite; the picture's folder europa.gif and its points.
"""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controls import application, extents, named, of_role  # noqa: E402
from drive import Failed, Report, wait_until  # noqa: E402

TIMEOUT = 40
TITLE = "La clase: europa.gif"
# Names are shown between directional isolates; the sentences are compared without them.
ISOLATES = dict.fromkeys(map(ord, "\u2066\u2067\u2068\u2069"))


def plain(name):
    return (name or "").translate(ISOLATES)


def click_centre(accessible):
    x, y, w, h = extents(accessible)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def press(accessible):
    action = accessible.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))


def cells(app):
    return [plain(c.name) for c in of_role(app, ("table cell",), inside=TITLE)]


def missed_list(app):
    return [plain(i.name) for i in of_role(app, ("list item",), inside=TITLE)]


def main():
    brisoll, screens, work, lesson = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4])
    size = sys.argv[5]
    r = Report()
    program = subprocess.Popen([brisoll], cwd=lesson, stdout=open(work / "brisoll.log", "wb"), stderr=subprocess.STDOUT)
    try:
        app = wait_until(lambda: application(program.pid), TIMEOUT, 0.3)
        r.require("brisoll shows up on the accessibility bus", app is not None)
        aceptar = wait_until(lambda: named(app, "Aceptar", ("push button",)), TIMEOUT, 0.3)
        r.require("the welcome window shows its \"Aceptar\"", aceptar is not None)
        press(aceptar)
        item = wait_until(lambda: named(app, "europa.gif", ("list item",)), 15, 0.3)
        r.require("the start folder lists the picture", item is not None)
        # A click made while the welcome window is still closing goes to no window.
        opened = None
        for _ in range(3):
            click_centre(named(app, "europa.gif", ("list item",)) or item)
            opened = wait_until(lambda: named(app, "Francia", ("list item",)), 5, 0.3)
            if opened is not None:
                break
        r.require("a click on the picture opens it, its points listed", opened is not None)
        clase = wait_until(lambda: named(app, "Clase", ("push button",)), 15, 0.3)
        r.require("\"Clase\" is there once the picture is open", clase is not None)
        click_centre(clase)

        # Francia missed first time by Luis and Ana, Bélgica by Luis; Luis weakest, José strongest.
        wanted = ["Luis, Francia: fallo, pulsó España", "Luis, Bélgica: fallo, pulsó Francia",
                  "Luis, España: acierto",
                  "Ana, Francia: fallo, pulsó Bélgica", "Ana, Bélgica: acierto", "Ana, España: acierto",
                  "José, Francia: acierto", "José, Bélgica: acierto", "José, España: acierto"]
        read = wait_until(lambda: (lambda c: c if len(c) >= len(wanted) else None)(cells(app)), 15, 0.3)
        r.check("the grid reads each cell as a sentence, the weakest pupil and the most missed point first",
                read == wanted, f"read {read}")
        r.check("the first column's list names who missed Francia and what each clicked",
                wait_until(lambda: missed_list(app) == ["Luis: pulsó España", "Ana: pulsó Bélgica"], 10, 0.3),
                f"listed {missed_list(app)}")
        subprocess.run(["import", "-window", "root", str(screens / f"clase-navegador-{size}.png")], check=True,
                       timeout=30)

        # The keyboard moves to the next point; its list follows.
        grid = named(app, None, ("table",), inside=TITLE)
        r.require("the grid is a table on the bus", grid is not None)
        first = named(app, "Luis, Francia: fallo, pulsó España", ("table cell",), inside=TITLE) or grid
        click_centre(first)
        subprocess.run(["xdotool", "key", "Right"], check=True)
        r.check("choosing Bélgica by the keyboard lists who missed it",
                wait_until(lambda: missed_list(app) == ["Luis: pulsó Francia"], 10, 0.3),
                f"listed {missed_list(app)}")
        heading = wait_until(lambda: named(app, "Quién falla «Bélgica»:", ("label",), inside=TITLE), 5, 0.3)
        r.check("the list's caption names the point chosen", heading is not None)
    except Failed:
        pass
    except Exception as error:  # reported, never swallowed as a pass
        r.check("the run went on to its end", False, repr(error))
    finally:
        program.kill()
        program.wait(10)
    print(f"{r.passed} passed, {r.failed} failed")
    return 0 if r.failed == 0 and r.passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
