#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives Brisoll and Zuvovidodara to the scenes of their screenshots and takes them.

Usage: screenshots.py BIN_DIR HOME OUTPUT_DIR
Run by screenshots.sh, which starts the X server and gives the user HOME the
samples in Documentos/Brisoll.  The windows are found and
clicked with the helpers of the real-window checks, which know their layout.
"""
import re
import subprocess
import time
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "realwindow"))
import drive  # noqa: E402  (the real-window checks' helpers)
from drive import (BANNER, TEST_BUTTON, TEXT1, TWIPS, VIEWPORT_TW, WELCOME_INFO,  # noqa: E402
                   WINDOW_TIMEOUT, START_TIMEOUT, ZUVO_TERM, Picture, centre, click, grab, key, px, rect,
                   type_text, wait_named, wait_until, window_gone, visible_windows)

# Zuvovidodara's controls, from its layout table.
ZUVO_DEFINITION = rect(3360, 480, 4215, 2175)
ZUVO_TEST = rect(3360, 2880, 3255, 855)


class Failed(Exception):
    pass


def require(what, ok):
    if not ok:
        raise Failed(what)
    print(f"ok   {what}", flush=True)


def save(output, name, window=None):
    """A PNG of the screen, or of one window, with no time stamp in it."""
    path = output / f"{name}.png"
    target = window.id if window else "root"
    subprocess.run(["import", "-silent", "-window", target, str(path)], check=True, timeout=30)
    subprocess.run(["convert", str(path), "-strip", str(path)], check=True, timeout=30)
    print(f"     {path}", flush=True)


def plain_points(points_file):
    points = []
    for line in points_file.read_bytes().split(b"\r\n"):
        m = re.fullmatch(rb'"([^"]*)",([-.\d]+),(-?\d+)', line)
        if m and not m.group(1).startswith(b"*"):
            points.append((m.group(1).decode("cp1252"), float(m.group(2)), int(m.group(3))))
    return points


def settle():
    """Waits until the screen stops changing, for a picture with nothing half drawn."""
    last = grab((0, 0, drive.SCREEN_W, drive.SCREEN_H))
    for _ in range(50):
        time.sleep(0.3)
        now = grab((0, 0, drive.SCREEN_W, drive.SCREEN_H))
        if now == last:
            return
        last = now


def brisoll(bin_dir, home, output):
    # Started as the desktop menu starts it, in the user's own folder.
    samples = home / "Documentos/Brisoll"
    program = drive.Program([str(bin_dir / "brisoll"), "--escritorio"], home, home.parent / "brisoll.log")
    try:
        main = wait_named(program, r"^Brisoll ", START_TIMEOUT)
        require("brisoll shows its main window", main is not None)
        welcome = wait_until(lambda: next((w for w in visible_windows(program.pid) if w.id != main.id), None),
                             WINDOW_TIMEOUT)
        require("the welcome window comes up", welcome is not None)
        click(*welcome.at(WELCOME_INFO))
        require("\"Información\" opens the demonstration", window_gone(program.pid, welcome))
        settle()
        save(output, "brisoll-demostracion")

        demo = samples / "Demo"
        picture = Picture(demo / "Inicio.gif")
        (ox, oy), left_tw, top_tw = picture.placement()
        points = plain_points(demo / "Inicio.PTS")

        def at(x, y):
            return (px(VIEWPORT_TW[0] + left_tw + x * TWIPS) - px(VIEWPORT_TW[0] + left_tw) + ox,
                    px(VIEWPORT_TW[1] + top_tw + y * TWIPS) - px(VIEWPORT_TW[1] + top_tw) + oy)

        madrid = next(p for p in points if p[0] == "Madrid")
        click(*at(madrid[1], madrid[2]), repeat=2)
        viewer = wait_named(program, "^ Madrid$")
        require("a double click on Madrid shows its text", viewer is not None)
        settle()
        save(output, "brisoll-texto")
        click(*viewer.at(drive.VIEWER_ACEPTAR))
        require("the text viewer closes", window_gone(program.pid, viewer))

        # Each name as the banner shows it, to know which point a question asks.
        banners = {}
        click(*centre(TEXT1))
        for name, _, _ in points:
            key("ctrl+a")
            type_text(name)
            time.sleep(0.3)
            banners[grab(BANNER)] = name
        require("every name shows differently in the banner", len(banners) == len(points))
        key("ctrl+a")
        key("BackSpace")

        click(*centre(TEST_BUTTON))
        by_name = {name: (x, y) for name, x, y in points}
        for _ in range(6):
            asked = wait_until(lambda: banners.get(grab(BANNER)), WINDOW_TIMEOUT)
            require(f"the question is one of the points: {asked}", asked is not None)
            before = grab(BANNER)
            click(*at(*by_name[asked]))
            wait_until(lambda: grab(BANNER) != before, WINDOW_TIMEOUT)
        settle()
        save(output, "brisoll-test")
    finally:
        program.stop()


def zuvovidodara(bin_dir, home, output):
    samples = home / "Documentos/Brisoll"
    program = drive.Program([str(bin_dir / "definiciones"), "Demo/Glosario.def"], samples,
                            home.parent / "definiciones.log")
    try:
        window = wait_named(program, "^Zuvovidodara$", START_TIMEOUT)
        require("definiciones opens the glossary", window is not None)
        terms = [m.group(1).decode("cp1252") for m in
                 re.finditer(rb'^"([^"]*)",', (samples / "Demo/Glosario.def").read_bytes(), re.M)]

        # Each definition as the definition box shows it: a term typed in the term box
        # chooses it in the list, which shows its definition.
        definitions = {}
        click(*window.at(ZUVO_TERM))
        for term in terms:
            key("ctrl+a")
            type_text(term)
            time.sleep(0.3)
            definitions[grab(window_rect(window, ZUVO_DEFINITION))] = term
        require("every definition shows differently", len(definitions) == len(terms))
        key("ctrl+a")
        type_text("Meseta")
        settle()
        save(output, "zuvovidodara-glosario", window)

        click(*window.at(ZUVO_TEST))
        # Four answers, and the fifth typed but not yet given.
        for answer in range(5):
            shown = wait_until(lambda: definitions.get(grab(window_rect(window, ZUVO_DEFINITION))), WINDOW_TIMEOUT)
            require(f"the question is the definition of one of the terms: {shown}", shown is not None)
            before = grab(window_rect(window, ZUVO_DEFINITION))
            type_text(shown)
            if answer < 4:
                key("Return")
                wait_until(lambda: grab(window_rect(window, ZUVO_DEFINITION)) != before, WINDOW_TIMEOUT)
        settle()
        save(output, "zuvovidodara-test", window)
    finally:
        program.stop()


def window_rect(window, r):
    return window.x + r[0], window.y + r[1], r[2], r[3]


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    bin_dir, samples, output = (Path(a).resolve() for a in sys.argv[1:])
    output.mkdir(parents=True, exist_ok=True)
    try:
        brisoll(bin_dir, samples, output)
        zuvovidodara(bin_dir, samples, output)
    except Failed as e:
        print(f"FAIL {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
