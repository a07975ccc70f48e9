# SPDX-License-Identifier: GPL-3.0-or-later
"""Answer areas in the real Brisoll, on a picture of two flat regions: one area drawn
corner by corner with "Dibujar Zona", one taken with "Varita", both saved beside the
picture and read back by a new start; then a "Mapa mudo" test on them with a right
click far from the point, a wrong one in another area and one just off an edge."""

import os
import subprocess
import time

from controls import extents, of_role
from languages import RESULTS, title_start, tr
from drive import (ROW, WINDOW_TIMEOUT, Picture, banner, changed_pixels, click, find_picture, key, press,
                   wait_named, wait_until, window_gone)
from ways_of_asking import choose, start_test

POINTS = [("Rojo", 80, 70), ("Verde", 220, 70), ("Faro", 150, 170)]
DRAWN = [(10, 10), (150, 10), (150, 130), (10, 130)]
DIRECTIONS = ["Estaba al norte", "Estaba al noreste", "Estaba al este", "Estaba al sureste", "Estaba al sur",
              "Estaba al suroeste", "Estaba al oeste", "Estaba al noroeste"]
# Per question, in the order asked: a right click inside the area, far from the
# point; a wrong one inside another's area; a right one just beyond an edge. Faro
# has no area: its point stands for it.
CLICKS = {
    "Rojo": [(30, 112), (250, 40), (80, 135)],
    "Verde": [(270, 110), (30, 40), (220, 126)],
    "Faro": [(155, 170), (30, 40), (150, 180)],
}


def open_picture(suite, b, shot):
    zonas = Picture(suite.folder / "Zonas.gif")
    predicted = zonas.placement()[0]
    press(b, "Zonas.gif", ROW)
    found = wait_until(lambda: (lambda f: f if f[1] > zonas.h // 2 else None)(
        find_picture(suite.shot(shot), zonas, predicted)), WINDOW_TIMEOUT, 0.2)
    return zonas, (found[0] if found else None)


def start(suite, shot):
    b, welcome = suite.start_brisoll(shot)
    press(b, "Aceptar")
    suite.report.require("the welcome window goes", window_gone(b.pid, welcome))
    return b


def asked(b, top):
    """The name the banner asks for: the label of a point's name in the banner's place."""
    names = {n for n, _, _ in POINTS}
    for a in of_role(b.ui.app, ("label",)):
        try:
            x, y, w, h = extents(a)
            if a.name in names and abs(y - top[1]) < 4 and w > top[2] // 2:
                return a.name
        except Exception:
            continue
    return None


def drawn_and_wand_areas(suite, pending):
    r = suite.report
    subprocess.run(["convert", "-size", "300x200", "xc:white", "-fill", "#dc3c3c", "-draw", "rectangle 20,20 140,120",
                    "-fill", "#3ca03c", "-draw", "rectangle 160,20 280,120", "+dither",
                    str(suite.folder / "Zonas.gif")], check=True)
    (suite.folder / "Zonas.PTS").write_bytes(b"".join(b'"%s",%d,%d\r\n' % (n.encode(), x, y) for n, x, y in POINTS))

    b = start(suite, "areas-start")
    zonas, origin = open_picture(suite, b, "areas-picture")
    r.require("Zonas.gif opens", origin is not None)

    def at(p):
        return origin[0] + p[0], origin[1] + p[1]

    # "Dibujar Zona": four corners round the red region and a fifth that a right
    # click takes away again, closed by Enter.
    press(b, "Rojo", ROW)
    press(b, "Dibujar Zona")
    for corner in DRAWN:
        click(*at(corner))
        time.sleep(0.6)  # past the double-click time
    click(*at((60, 60)))
    time.sleep(0.6)
    click(*at((61, 61)), button=3)
    time.sleep(0.3)
    key("Return")
    suite.shot("areas-drawn")

    # "Varita": one click in the green region.
    press(b, "Verde", ROW)
    press(b, "Varita")
    click(*at((250, 100)))
    suite.shot("areas-wand")
    press(b, "Grabar Archivo .PTS")
    zon = suite.folder / "Zonas.ZON"
    r.require("\"Grabar Archivo .PTS\" writes Zonas.ZON", wait_until(zon.exists, WINDOW_TIMEOUT))
    lines = zon.read_text(encoding="utf-8").splitlines()
    pending.remove("drawn")
    r.check("the drawn area is saved with its four corners",
            '"Rojo",polygon,10,10;150,10;150,130;10,130' in lines, f"{lines}")
    wand = next((line for line in lines if line.startswith('"Verde",polygon,')), "")
    corners = [tuple(map(int, c.split(","))) for c in wand.split(",", 2)[2].split(";")] if wand else []
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    pending.remove("wand")
    r.check("the wand's area is the green region's outline",
            bool(corners) and abs(min(xs) - 160) <= 1 and abs(max(xs) - 281) <= 1 and abs(min(ys) - 20) <= 1
            and abs(max(ys) - 121) <= 1, wand)
    press(b, "X")
    r.require("\"X\" ends brisoll", b.ended(WINDOW_TIMEOUT))

    # Read back: a new start shows both areas over the picture, where it showed before;
    # the rows under the areas, off the ball of Faro, show the picture as it is.
    b = start(suite, "areas-restart")
    press(b, "Zonas.gif", ROW)
    r.require("Zonas.gif opens again", wait_until(
        lambda: all(suite.shot("areas-reopened").row(origin[0], origin[1] + y, zonas.w) == zonas.row(y)
                    for y in list(range(140, 158)) + list(range(184, 200))), WINDOW_TIMEOUT, 0.2))
    shot = suite.shot("areas-reopened")
    changed = changed_pixels(shot, zonas, origin)
    inside_red = sum(1 for x, y in changed if 15 <= x <= 145 and 15 <= y <= 125)
    inside_green = sum(1 for x, y in changed if 165 <= x <= 275 and 25 <= y <= 115)
    pending.remove("read back")
    r.check("both areas show, translucent, after a new start", inside_red > 5000 and inside_green > 5000,
            f"{inside_red} and {inside_green} pixels changed")

    # A blank-map test on them.
    r.require("\"Mapa mudo\" is chosen by a click", choose(b, "Mapa mudo"))
    r.require("\"TEST\" starts the blank map's test", start_test(b) is not None)
    top = banner(b)
    directions = {tr(d) for d in DIRECTIONS}
    shown_direction = None
    for k in range(3):
        name = wait_until(lambda: asked(b, top), WINDOW_TIMEOUT)
        r.require(f"question {k + 1} names a point", name is not None)
        time.sleep(0.6)
        click(*at(CLICKS[name][k]))
        if k == 1:
            shown_direction = wait_until(
                lambda: next((a.name for a in of_role(b.ui.app, ("label",)) if a.name in directions), None),
                WINDOW_TIMEOUT, 0.1)
            suite.shot("areas-blank-map-wrong")
        elif k == 0:
            time.sleep(0.3)
            suite.shot("areas-blank-map-right")
    results = wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT)
    suite.shot("areas-blank-map-results")
    pending.remove("blank map")
    r.check("a click in another's area is told with the way to the asked one", shown_direction is not None)
    r.check("the blank map with areas ends with two right clicks of three",
            results is not None and results.title == tr(RESULTS, 2, 3), f"found {results!r}")
