# SPDX-License-Identifier: GPL-3.0-or-later
"""Brisoll killed with a point not yet saved, and started again: the point comes back
on screen, still unsaved, and the points file keeps what was saved before.

Steps of drive.py, which runs as the main script and lends its helpers.
"""

import os
import re
import signal
from pathlib import Path

import __main__ as drive
from languages import title


def recovery_folder():
    return Path(os.environ.get("XDG_DATA_HOME", Path.home() / ".local/share")) / "Brisoll" / "recuperacion"


def copies():
    return sorted(recovery_folder().glob("brisoll-*.json"))


def loaded_boxes(pts_bytes, left_tw, top_tw):
    """Marker boxes of points placed from a file or a copy: 127 twips left of and above the point."""
    boxes = []
    for line in pts_bytes.split(b"\r\n"):
        m = re.fullmatch(rb'"([^"]*)",([-.\d]+),(-?\d+)', line)
        if m:
            boxes.append(loaded_box(float(m.group(2)), int(m.group(3)), left_tw, top_tw))
    return boxes


def loaded_box(x, y, left_tw, top_tw):
    vx, vy = drive.VIEWPORT_TW[0] + left_tw, drive.VIEWPORT_TW[1] + top_tw
    return (drive.px(vx + x * drive.TWIPS - 127) - drive.px(vx), drive.px(vy + y * drive.TWIPS - 127) - drive.px(vy))


def open_aula(suite, name):
    """Dismisses the welcome window and opens Aula.gif; its picture, origin and placement."""
    b, welcome = suite.start_brisoll(name)
    drive.press(b, "Aceptar")
    suite.report.require("\"Aceptar\" closes the welcome window", drive.window_gone(b.pid, welcome))
    aula = drive.Picture(suite.folder / "Aula.gif")
    origin, left_tw, top_tw = aula.placement()
    return b, aula, origin, left_tw, top_tw


def answer_ok(suite, b, shot_name, what):
    """Waits for a question titled "Atención", shows it and answers OK with Enter."""
    question = drive.wait_named(b, title("Atención"))
    suite.shot(shot_name)
    suite.report.require(what, question is not None and drive.wait_focus(question), f"brisoll {b.state()}")
    drive.key("Return")
    return question


def brisoll_killed(suite, pending):
    r = suite.report
    pts = suite.folder / "Aula.PTS"
    saved = drive.file_bytes(pts)
    r.require("Aula.PTS was saved by an earlier step", isinstance(saved, bytes))

    b, aula, origin, left_tw, top_tw = open_aula(suite, "recovery-welcome")
    viewport = drive.grab(drive.VIEWPORT)
    drive.press(b, "Aula.gif", drive.ROW)
    r.require("Aula.gif opens", drive.wait_until(lambda: drive.grab(drive.VIEWPORT) != viewport, drive.WINDOW_TIMEOUT))
    drive.settled(drive.VIEWPORT)

    x, y = 150, 120
    drive.press(b, drive.NAME_BOX, drive.TEXT)
    drive.type_text("Recuperado")
    drive.click(origin[0] + x, origin[1] + y)
    drive.press(b, "Añadir")
    written = drive.wait_until(copies, 5)
    suite.shot("recovery-point-added")
    pending.remove("copy")
    r.require("a point added leaves a recovery copy within two seconds", written,
              f"nothing in {recovery_folder()}")

    os.kill(b.pid, signal.SIGKILL)
    r.require("brisoll is killed", b.ended(drive.WINDOW_TIMEOUT))

    b, aula, origin, left_tw, top_tw = open_aula(suite, "recovery-restart")
    question = answer_ok(suite, b, "recovery-question", "the next start asks about the unsaved work")
    pending.remove("question")
    r.require("the question closes with Enter (OK)", drive.window_gone(b.pid, question))

    boxes = loaded_boxes(saved, left_tw, top_tw) + [loaded_box(x, y, left_tw, top_tw)]
    drive.wait_until(lambda: drive.markers_on(suite.shot("recovery-restored"), aula, origin, boxes) == ([], []),
                     drive.WINDOW_TIMEOUT, 0.2)
    stray, empty = drive.markers_on(suite.shot("recovery-restored"), aula, origin, boxes)
    pending.remove("restored")
    r.check(f"Aula.gif is back with its {len(boxes) - 1} saved points and the unsaved one",
            not stray and not empty, f"{len(stray)} changed pixels away from the markers; no marker at {empty}")
    r.check("Aula.PTS is still the one saved before", drive.file_bytes(pts) == saved,
            f"found {drive.file_bytes(pts)!r}")

    drive.press(b, "X")
    answer_ok(suite, b, "recovery-guard", "the restored point is unsaved: \"X\" asks first")
    pending.remove("guard")
    pending.remove("discarded")
    r.check("OK to the question ends brisoll and gives up the copy",
            b.ended(drive.WINDOW_TIMEOUT) and not copies(), f"brisoll {b.state()}, copies {copies()}")
    r.check("Aula.PTS is still the one saved before", drive.file_bytes(pts) == saved)
