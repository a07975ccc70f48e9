#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the built Brisoll and Zuvovidodara in a running X server as a user would,
with xdotool, and checks what they leave on disk and on the screen.

Usage: drive.py <brisoll> <definiciones> <samples> <screens> <work folder> [<install prefix>]
DISPLAY must name a 1024 x 768 server with no window manager. With an install
prefix, Brisoll is also started from there as its desktop entry says, by an
unprivileged user (which needs root).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time
import zipfile
from pathlib import Path

import recovery_steps
from controls import Controls, extents
from languages import ENGLISH, LOCALE, RESULTS, ScreenReader, spanish_left, title, title_start, tr

SCREEN_W, SCREEN_H = 1024, 768
TWIPS = 15
START_TIMEOUT = 40  # a first Qt start on a loaded CI machine can be slow
WINDOW_TIMEOUT = 15


def px(twips):
    # The toolkit rounds every twips position to the nearest pixel, halves up.
    return int(twips / TWIPS + 0.5)


def rect(left, top, width, height):
    """Pixel rectangle (x, y, w, h) of a control laid out in twips."""
    x, y = px(left), px(top)
    return x, y, px(left + width) - x, px(top + height) - y


def centre(r, dx=0, dy=0):
    return dx + r[0] + r[2] // 2, dy + r[1] + r[3] // 2


def centred_on_screen(size):
    return ((SCREEN_W - size[0]) // 2, (SCREEN_H - size[1]) // 2) + size


# Brisoll's main window covers the screen from 0,0: client and screen coordinates agree.
# The viewport at 1024 x 768: 15360 - 1935 - 645 wide, 11520 - 450 - 1095 high. A picture
# smaller than it is centred in whole twips, which the placement checks predict.
VIEWPORT_TW = (2160, 450, 12780, 9975)
VIEWPORT = rect(*VIEWPORT_TW)
VIEWPORT_INSET = 1  # the sunken panel's frame
MARKER = 20

# The windows' sizes as laid out; the suite checks each window comes up at its size.
WELCOME_SIZE = (px(8550), px(5250))
EDITOR_SIZE = (px(6120), px(3300))
VIEWER_SIZE = (px(6255), px(3195))
ZUVO_SIZE = (px(9975), px(3885))

# Controls are found by their accessible names, the captions the eye reads (through
# the run's catalogue), and their roles.
BUTTON = ("push button",)
ROW = ("list item",)
TEXT = ("text",)
# The name box is known to a screen reader by its tip.
NAME_BOX = "Nombre del Punto:"  # the label above it
FILES = "Archivos gráficos compatibles (Hacer click)"


class Failed(Exception):
    """A step could not go on; the later checks of the same program are not reached.
    `said` once the report has told why."""

    def __init__(self, why, said=False):
        super().__init__(why)
        self.said = said


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.skipped = 0

    def skip(self, what, why):
        """A step this machine cannot take: said, and counted as skipped, never as passed."""
        self.skipped += 1
        print(f"SKIP {what}: {why}", flush=True)

    def check(self, what, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"ok   {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL {what}" + (f": {detail}" if detail else ""), flush=True)
        return ok

    def require(self, what, ok, detail=""):
        if not self.check(what, ok, detail):
            raise Failed(what, said=True)


def file_bytes(path):
    return path.read_bytes() if path.exists() else "no file"


# ------------------------------------------------------------------ X helpers

def xdotool(*args, timeout=10, check=True):
    out = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=timeout)
    if check and out.returncode != 0:
        raise Failed(f"xdotool {' '.join(map(str, args))}: {out.stderr.strip()}")
    return out.stdout


def click(x, y, button=1, repeat=1):
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "--repeat", repeat, "--delay", 90, button)


# What the suite typed is the user's own, whatever its language.
TYPED = set()


def type_text(text):
    TYPED.add(text)
    xdotool("type", "--delay", 25, text, timeout=60)


def key(name):
    xdotool("key", name)


def click_from_elsewhere(program, window_title, x, y):
    """A click that reaches a window of the program while none of them is active, as when
    the user comes back from another program: the button acts before the window is."""
    root = re.search(r"Window id: (0x[0-9a-f]+)",
                     subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout)
    xdotool("windowfocus", "--sync", int(root.group(1), 16))
    # Qt lets the active window go a moment after the focus has left it.
    if not wait_until(lambda: program.ui.active(window_title) is False, WINDOW_TIMEOUT, 0.1):
        raise Failed(f"the window {window_title!r} stays active with the focus elsewhere")
    xdotool("mousemove", "--sync", x, y, "mousedown", 1, "mouseup", 1)


class Window:
    def __init__(self, wid):
        self.id = wid
        self.title = xdotool("getwindowname", wid, check=False).rstrip("\n")
        geo = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", wid).split())
        self.x, self.y = int(geo["X"]), int(geo["Y"])
        self.w, self.h = int(geo["WIDTH"]), int(geo["HEIGHT"])

    @property
    def geometry(self):
        return self.x, self.y, self.w, self.h

    def __repr__(self):
        return f"{self.title!r} {self.w}x{self.h}+{self.x}+{self.y}"


def visible_windows(pid):
    wins = []
    for wid in xdotool("search", "--onlyvisible", "--pid", pid, check=False).split():
        try:
            wins.append(Window(wid))
        except Failed:
            pass  # gone meanwhile
    return wins


def wait_until(predicate, timeout, interval=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def wait_named(program, pattern, timeout=WINDOW_TIMEOUT):
    """The visible window of the program whose title matches pattern; None once the program has ended."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and program.running():
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", pattern],
                                   capture_output=True, text=True, timeout=1).stdout.split()
        except subprocess.TimeoutExpired:
            continue
        for wid in found:
            if xdotool("getwindowpid", wid, check=False).strip() == str(program.pid):
                return Window(wid)
        time.sleep(0.1)
    return None


def wait_focus(window, timeout=WINDOW_TIMEOUT):
    """Keys go where the X focus is: wait until that is the window about to be typed into."""
    return wait_until(lambda: xdotool("getwindowfocus", check=False).strip() == window.id, timeout)


def window_gone(pid, window, timeout=WINDOW_TIMEOUT):
    return wait_until(lambda: all(w.id != window.id for w in visible_windows(pid)), timeout)


# ------------------------------------------------------------------ controls

# A point in a list's first row, from the list's top left.
FIRST_ROW = (30, 7)


def press(program, caption, roles=BUTTON, inside=None, **how):
    """A real click on the program's control named `caption` (looked up in the run's
    catalogue); `how` as Controls.click takes it."""
    name = None if caption is None else tr(caption)
    if not program.ui.click(name, roles, inside, **how):
        raise Failed(f"no control {name!r} ({', '.join(roles)}) on show")


def spot(program, caption, roles=BUTTON, inside=None):
    """The screen point at the centre of the program's control named `caption`."""
    box = program.ui.place(tr(caption), roles, inside)
    if box is None:
        raise Failed(f"no control {tr(caption)!r} ({', '.join(roles)}) on show")
    return centre(box)


def figure_under(program, caption, roles=("label",), inside=None):
    """The place of the figure (or box) the label `caption` names, once it shows."""
    box = program.ui.under(tr(caption), roles, inside)
    if box is None:
        raise Failed(f"no figure under {tr(caption)!r}")
    return box


def banner(program):
    """The place of the banner: the label level with "Ocultar Mandos", at its right."""
    box = program.ui.beside(tr("Ocultar Mandos"))
    if box is None:
        raise Failed("no banner beside \"Ocultar Mandos\"")
    return box


def settled(box, timeout=WINDOW_TIMEOUT):
    """The pixels of a screen rectangle once they hold still for a moment."""
    last = grab(box)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = grab(box)
        if now == last:
            return now
        last = now
    return last


def handled(program, timeout=WINDOW_TIMEOUT):
    """Waits until the program's window thread has answered on the accessibility bus,
    after what the suite sent it before: a check that nothing changed is then made
    on a program that has taken the input, not on one that has not yet read it."""
    return wait_until(program.ui.answers, timeout, 0.1)


def ticked(program, box, timeout=WINDOW_TIMEOUT):
    """Waits for a counting figure (the test's seconds) to change: the window thread
    has gone round since the input before."""
    before = grab(box)
    return wait_until(lambda: grab(box) != before, timeout) and handled(program)


def visible_windows_of_all():
    """Every window on the private screen: only the programs' own are there."""
    wins = []
    for wid in xdotool("search", "--onlyvisible", "--name", "", check=False).split():
        try:
            wins.append(Window(wid))
        except Failed:
            pass
    return wins


# ------------------------------------------------------------------ pixels

class Shot:
    """A capture of the whole screen, kept as a PNG in the screens folder."""

    def __init__(self, path):
        subprocess.run(["import", "-silent", "-window", "root", str(path)], check=True, timeout=30)
        self.data = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"],
                                   capture_output=True, check=True, timeout=30).stdout
        if len(self.data) != SCREEN_W * SCREEN_H * 3:
            raise Failed(f"screenshot {path} is not {SCREEN_W}x{SCREEN_H}")

    def row(self, x, y, w):
        start = (y * SCREEN_W + x) * 3
        return self.data[start:start + w * 3]


def grab(r):
    """Raw pixels of a screen rectangle, to see whether it changes."""
    x, y, w, h = r
    return subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "rgb:-"],
                          capture_output=True, check=True, timeout=30).stdout


class Picture:
    def __init__(self, path):
        self.w, self.h = map(int, subprocess.run(["identify", "-format", "%w %h", f"{path}[0]"],
                                                 capture_output=True, text=True, check=True).stdout.split())
        self.data = subprocess.run(["convert", f"{path}[0]", "-depth", "8", "rgb:-"],
                                   capture_output=True, check=True).stdout

    def row(self, y):
        return self.data[y * self.w * 3:(y + 1) * self.w * 3]

    def placement(self):
        """Where the viewport shows a picture smaller than itself: centred in whole twips.
        Returns the screen origin and the picture's left and top in twips."""
        left_tw = int((VIEWPORT_TW[2] - self.w * TWIPS) / 2)
        top_tw = int((VIEWPORT_TW[3] - self.h * TWIPS) / 2)
        origin = (VIEWPORT[0] + VIEWPORT_INSET + px(left_tw), VIEWPORT[1] + VIEWPORT_INSET + px(top_tw))
        return origin, left_tw, top_tw


def find_picture(shot, pic, near, reach=3):
    """The screen position near `near` where most rows of the picture appear unchanged."""
    best, best_rows = near, -1
    for oy in range(near[1] - reach, near[1] + reach + 1):
        for ox in range(near[0] - reach, near[0] + reach + 1):
            if ox < 0 or oy < 0 or ox + pic.w > SCREEN_W or oy + pic.h > SCREEN_H:
                continue
            rows = sum(shot.row(ox, oy + y, pic.w) == pic.row(y) for y in range(pic.h))
            if rows > best_rows:
                best, best_rows = (ox, oy), rows
    return best, best_rows


def changed_pixels(shot, pic, origin):
    ox, oy = origin
    changed = []
    for y in range(pic.h):
        a, b = shot.row(ox, oy + y, pic.w), pic.row(y)
        if a != b:
            changed.extend((x, y) for x in range(pic.w) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3])
    return changed


def markers_on(shot, pic, origin, boxes):
    """Changed pixels away from the marker boxes, and the boxes that show no marker."""
    def inside(p, b):  # a pixel of slack for rounding
        return b[0] - 1 <= p[0] <= b[0] + MARKER and b[1] - 1 <= p[1] <= b[1] + MARKER
    changed = changed_pixels(shot, pic, origin)
    stray = [p for p in changed if not any(inside(p, b) for b in boxes)]
    empty = [b for b in boxes if sum(inside(p, b) for p in changed) < MARKER]
    return stray, empty


# ------------------------------------------------------------------ the programs

class Program:
    def __init__(self, command, cwd, log, user=None, env=None):
        self.log = open(log, "wb")
        who = {} if user is None else {"user": user, "group": user, "extra_groups": []}
        self.proc = subprocess.Popen(command, cwd=cwd, stdout=self.log, stderr=subprocess.STDOUT, env=env, **who)
        self.pid = self.proc.pid
        # Started as another user, it cannot reach the run's accessibility bus: it is
        # driven where the same build showed the same controls.
        self.ui = Controls(self.pid, START_TIMEOUT, on_bus=user is None)

    def running(self):
        return self.proc.poll() is None

    def state(self):
        code = self.proc.poll()
        return "still running" if code is None else f"ended with status {code}"

    def ended(self, timeout):
        try:
            self.proc.wait(timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            if not self.ended(5):
                self.proc.kill()
                self.proc.wait()
        self.log.close()


class Started:
    """A program another one started: driven by its controls, ended by its own."""

    def __init__(self, pid):
        self.pid = pid
        self.ui = Controls(pid, START_TIMEOUT)


class Suite:
    def __init__(self, brisoll, definiciones, samples, screens, work, installed=None):
        self.brisoll, self.definiciones = brisoll, definiciones
        self.installed = Path(installed) if installed else None
        self.screens, self.work = Path(screens), Path(work)
        self.report = Report()
        self.programs = []
        self.shots = {}
        # An English run looks at every window it reaches for Spanish left on screen.
        self.reader = ScreenReader() if ENGLISH else None
        if self.reader is not None and self.reader.why_not:
            self.report.skip("reading the windows' texts, only their titles", self.reader.why_not)
        self.spanish = {}
        self.folder = self.work / "muestras"
        shutil.copytree(samples, self.folder)
        # A picture of our own, with no points or texts yet, first in the file list.
        shutil.copy(self.folder / "Planetas.gif", self.folder / "Aula.gif")
        self.screens.mkdir(parents=True, exist_ok=True)
        for old in [*self.screens.glob("*.png"), *self.screens.glob("*.log")]:
            old.unlink()

    def start(self, exe, command=None, cwd=None, user=None, env=None):
        env = dict(os.environ if env is None else env, LANG=LOCALE, LC_ALL=LOCALE)
        # The programs' own output goes beside the screenshots, for a failure seen in CI.
        program = Program(command or [exe], cwd or self.folder,
                          self.screens / f"{len(self.programs) + 1}-{Path(exe).name}.log", user, env)
        self.programs.append(program)
        return program

    def shot(self, name):
        # Numbered in the order the steps are first shown; a step shown again replaces its picture.
        first = name not in self.shots
        number = self.shots.setdefault(name, len(self.shots) + 1)
        shot = Shot(self.screens / f"{number:02d}-{name}.png")
        if first and self.reader is not None:
            self.look_for_spanish(name)
        return shot

    def user_data(self):
        """The user's own words: what the suite typed, the names and texts of the
        points and glossaries on disk, and the files' names."""
        words = set(TYPED)
        for path in self.work.rglob("*"):
            words.update((path.name, path.stem))
            if path.suffix.upper() in (".PTS", ".DEF") and path.is_file():
                text = path.read_bytes().decode("cp1252", errors="replace")
                for field in re.findall(r'"([^"]*)"', text):
                    words.add(field)
                    words.update(field.split("\r\n"))
        return words

    def look_for_spanish(self, step):
        """Every window title on the screen, and every caption, label and tip the
        accessibility bus shows, checked for Spanish the catalogue has in English."""
        seen = [(w.title, w.title) for w in visible_windows_of_all()]
        seen += self.reader.texts()
        data = self.user_data()
        for window, text in seen:
            why = spanish_left(text, data)
            if why and text not in self.spanish:
                self.spanish[text] = f"{text!r} in {window!r} at {step} ({why})"

    def spanish_report(self, name):
        """One check per session of an English run: no Spanish left in what it reached."""
        if self.reader is None:
            return
        found, self.spanish = sorted(self.spanish.values()), {}
        what = f"{name}: no Spanish left in the windows, dialogs and messages reached"
        self.report.check(what, not found, "; ".join(found))

    def stop_all(self):
        for program in self.programs:
            program.stop()

    def session(self, name, steps, pending):
        """Runs one program's steps; a step that cannot go on leaves the rest unchecked."""
        try:
            steps(pending)
        except Exception as e:  # a fault of the suite itself must show as a failure too
            if not isinstance(e, Failed) or not e.said:
                self.report.check(f"{name} session", False, f"{type(e).__name__}: {e}")
            for what in pending:
                self.report.check(what, False, "not reached")
        finally:
            self.stop_all()
            self.spanish_report(name)

    # -------------------------------------------------------------- Brisoll

    def lesson_and_worksheet(self, pending):
        r = self.report
        shared = self.work / "compartido"
        shared.mkdir()
        lesson = shared / "mundo.zip"
        with zipfile.ZipFile(lesson, "w") as z:
            for name in ("Mundo.jpg", "Mundo.PTS"):
                z.write(self.folder / name, name)
        b, welcome = self.start_brisoll("lesson-welcome", command=[self.brisoll, str(lesson)])
        press(b, "Aceptar")
        r.require("\"Aceptar\" closes the welcome window", window_gone(b.pid, welcome))
        unpacked = shared / "mundo"
        wait_until(lambda: (unpacked / "Mundo.PTS").exists(), WINDOW_TIMEOUT)
        self.shot("lesson-opened")
        pending.remove("lesson unpacked")
        r.check("a lesson named on the command line unpacks into a new folder beside it",
                unpacked.is_dir() and sorted(p.name for p in unpacked.iterdir()) == ["Mundo.PTS", "Mundo.jpg"]
                and file_bytes(unpacked / "Mundo.PTS") == file_bytes(self.folder / "Mundo.PTS"),
                f"found {sorted(p.name for p in shared.rglob('*'))}")
        key("ctrl+p")
        dialog = wait_named(b, title("Ficha de %1", "Mundo"))
        self.shot("worksheet-print-dialog")
        pending.remove("print dialog")
        r.check("Ctrl+P opens the print dialog for the picture's worksheet", dialog is not None, f"brisoll {b.state()}")
        if dialog is not None:
            key("Escape")
            window_gone(b.pid, dialog)
        press(b, "X")
        pending.remove("X")
        r.check("\"X\" ends brisoll after the lesson", b.ended(WINDOW_TIMEOUT))

    def start_brisoll(self, shot_name, **how):
        r = self.report
        b = self.start(self.brisoll, **how)
        main = wait_named(b, title("Brisoll 2.0"), START_TIMEOUT)
        r.require("brisoll starts with its main window \"Brisoll 2.0\" over the whole screen",
                  main is not None and main.geometry == (0, 0, SCREEN_W, SCREEN_H), f"found {main!r}")
        # The welcome window has no caption: it is the other window of the process.
        welcome = wait_until(lambda: next((w for w in visible_windows(b.pid) if w.id != main.id), None),
                             WINDOW_TIMEOUT)
        self.shot(shot_name)
        r.require("the welcome window comes up centred on the screen",
                  welcome is not None and welcome.geometry == centred_on_screen(WELCOME_SIZE),
                  f"expected {centred_on_screen(WELCOME_SIZE)}, found {welcome!r}")
        return b, welcome

    def brisoll_editing(self, pending):
        r = self.report
        b, welcome = self.start_brisoll("welcome")
        press(b, "Aceptar")
        gone = window_gone(b.pid, welcome)
        shot = self.shot("welcome-accepted")
        r.require("\"Aceptar\" closes the welcome window", gone)
        vx, vy, vw, vh = VIEWPORT
        inside = {shot.row(vx + 4, y, vw - 8) for y in range(vy + 4, vy + vh - 4)}
        row = next(iter(inside))
        r.check("\"Aceptar\" opens no picture: the viewport is one plain colour",
                len(inside) == 1 and row == row[:3] * (len(row) // 3))

        # The file list holds Aula.gif, Mundo.jpg, Planetas.gif: the first row is ours.
        aula = Picture(self.folder / "Aula.gif")
        predicted = aula.placement()[0]
        # The list's place is kept for the installed program's session, which is off the bus.
        r.require("the file list is on show", b.ui.place(tr(FILES), ("list",)) is not None)
        press(b, "Aula.gif", ROW)

        def aula_shown():
            found = find_picture(self.shot("picture-opened"), aula, predicted)
            return found if found[1] == aula.h else None
        origin, rows = wait_until(aula_shown, WINDOW_TIMEOUT, 0.2) or find_picture(
            self.shot("picture-opened"), aula, predicted)
        pending.remove("picture")
        r.require("clicking Aula.gif in the file list shows it, centred in the viewport",
                  rows == aula.h and origin == predicted,
                  f"best match {rows} of {aula.h} rows at {origin}, expected at {predicted}")

        # Names with a comma and with accents: the file quotes them and keeps one byte a letter.
        points = [("Cádiz", 60, 70), ("Río, Ebro", 300, 240), ("Norte", 520, 390)]
        for name, x, y in points:
            press(b, NAME_BOX, TEXT)
            type_text(name)
            click(origin[0] + x, origin[1] + y)
            press(b, "Añadir")
        boxes = [(x - MARKER // 2, y - MARKER // 2) for _, x, y in points]
        wait_until(lambda: markers_on(self.shot("points-added"), aula, origin, boxes) == ([], []),
                   WINDOW_TIMEOUT, 0.2)
        stray, empty = markers_on(self.shot("points-added"), aula, origin, boxes)
        pending.remove("markers")
        r.check("each added point shows its marker where the picture was clicked, and nothing else changed",
                not stray and not empty, f"{len(stray)} changed pixels away from the clicks, "
                f"no marker at {empty}")

        press(b, "Grabar Archivo .PTS")
        pts = self.folder / "Aula.PTS"
        expected = b"".join(b'"%s",%d,%d\r\n' % (n.encode("cp1252"), x, y) for n, x, y in points)
        wait_until(lambda: file_bytes(pts) == expected, 5)
        self.shot("points-saved")
        pending.remove("points file")
        r.check("\"Grabar Archivo .PTS\" writes Aula.PTS: quoted names, the clicked pixels, CR LF",
                file_bytes(pts) == expected, f"expected {expected!r}, found {file_bytes(pts)!r}")

        self.editing_helps(b, origin, expected, pending)
        self.test_run(b, origin, points, pending)
        self.point_text(b, origin, points[-1], pending)
        self.message_while_inactive(b, pending)

        press(b, "X")
        pending.remove("X")
        r.check("\"X\" ends brisoll when everything is saved", b.ended(WINDOW_TIMEOUT))

    def editing_helps(self, b, origin, saved, pending):
        """The hint after a click with no name, Enter adding, and a deletion undone;
        the points file ends as it was."""
        r = self.report
        pts = self.folder / "Aula.PTS"
        hint_yellow = bytes((255, 255, 192))
        box_x, box_y = spot(b, NAME_BOX, TEXT)
        hint = tr("Escribe primero el nombre y después pulsa en su lugar")

        def hint_shown():
            # The program says where its hint is; the eye must see it there, yellow, level with the name box.
            found = b.ui.find(hint, ("label",), timeout=0)
            if found is None:
                return False
            hx, hy, hw, hh = extents(found)
            return (hx > box_x and hy <= box_y <= hy + hh
                    and hint_yellow * 20 in self.shot("name-hint").row(hx + 4, hy + hh // 2, hw - 8))
        click(origin[0] + 200, origin[1] + 150)
        pending.remove("hint")
        r.check("a click on the picture with no name shows the hint beside the name box",
                bool(wait_until(hint_shown, 3, 0.2)))

        with_sur = saved + b'"Sur",400,100\r\n'
        press(b, NAME_BOX, TEXT)
        type_text("Sur")
        click(origin[0] + 400, origin[1] + 100)
        key("Return")
        press(b, "Grabar Archivo .PTS")
        wait_until(lambda: file_bytes(pts) == with_sur, 5)
        pending.remove("enter adds")
        r.check("Enter in the name box adds the point as \"Añadir\" does",
                file_bytes(pts) == with_sur, f"found {file_bytes(pts)!r}")

        press(b, NAME_BOX, TEXT)
        type_text("Cádiz")  # a known name selects its point
        press(b, "Eliminar")
        key("ctrl+z")
        # The file is written again with the bytes it had: its time tells the save happened.
        written = pts.stat().st_mtime_ns
        time.sleep(0.01)  # a later time than the last write, on a file system that counts in ticks
        press(b, "Grabar Archivo .PTS")
        r.check("\"Grabar Archivo .PTS\" writes the file again",
                wait_until(lambda: pts.stat().st_mtime_ns != written, WINDOW_TIMEOUT))
        self.shot("deletion-undone")
        pending.remove("undone deletion")
        r.check("Ctrl+Z brings a deleted point back in its place",
                file_bytes(pts) == with_sur, f"found {file_bytes(pts)!r}")

        press(b, NAME_BOX, TEXT)
        type_text("Sur")
        press(b, "Eliminar")
        press(b, "Grabar Archivo .PTS")
        r.require("the points file is as it was before these steps",
                  bool(wait_until(lambda: file_bytes(pts) == saved, 5)), f"found {file_bytes(pts)!r}")

    def test_run(self, b, origin, points, pending):
        r = self.report
        press(b, "TEST")
        seconds = figure_under(b, "Segundos")
        top = banner(b)

        def seconds_shown():  # the label is light text on black
            pixels = grab(seconds)
            return pixels if pixels.count(b"\0\0\0") * 3 > len(pixels) * 2 // 3 else None
        first = wait_until(seconds_shown, WINDOW_TIMEOUT)
        self.shot("test-started")
        pending.remove("test runs")
        r.require("\"TEST\" shows the test panel, and its seconds count",
                  first is not None and wait_until(lambda: grab(seconds) != first, 8))

        # Any marker is an answer, and every answer puts the next name in the banner or
        # ends the test; a different marker each time, so that no two clicks make a double-click.
        for i, (_, x, y) in enumerate(points):
            if i == len(points) - 1:
                r.check(f"after {i} answers of {len(points)} the test is still running: the seconds count",
                        ticked(b, seconds, 8))
                self.shot("test-last-question")
            before = grab(top)
            click(origin[0] + x, origin[1] + y)
            r.require(f"answer {i + 1} is taken: the banner changes",
                      wait_until(lambda: grab(top) != before, WINDOW_TIMEOUT))
        # The end shows the results; then the timer, which ticks every second, must hold
        # still while the program goes on answering for two and a half seconds: a busy
        # program cannot pass for a stopped timer.
        r.require("the last answer ends the test: the results window comes up",
                  wait_named(b, title_start(RESULTS), WINDOW_TIMEOUT) is not None)
        first = grab(seconds)
        stopped, deadline = True, time.monotonic() + 2.5
        while stopped and time.monotonic() < deadline:
            stopped = bool(handled(b, 1)) and grab(seconds) == first
            time.sleep(0.25)
        stopped = stopped and bool(handled(b, 1)) and grab(seconds) == first
        self.shot("test-finished")
        pending.remove("test ends")
        r.check(f"the last of {len(points)} answers ends the test: the seconds stop", stopped)

        press(b, "Terminar Test")
        r.require("\"Terminar Test\" hides the test panel",
                  wait_until(lambda: seconds_shown() is None, WINDOW_TIMEOUT))

    def point_text(self, b, origin, point, pending):
        r = self.report
        name, x, y = point
        click(origin[0] + x, origin[1] + y, button=3)
        editor = wait_named(b, f"^{name}$")
        self.shot("point-text-editor")
        pending.remove("point text editor")
        r.require(f"right-click on a plain marker opens the text editor titled \"{name}\", centred",
                  editor is not None and editor.title == name
                  and editor.geometry == centred_on_screen(EDITOR_SIZE),
                  f"expected {centred_on_screen(EDITOR_SIZE)}, found {editor!r}")
        press(b, None, TEXT, inside=name)
        # A double quote would end the field in the file: the editor makes it an apostrophe.
        type_text('Al norte, "arriba".')
        key("Return")
        type_text("Segunda línea")
        self.shot("point-text-typed")
        press(b, "Aceptar", inside=name)
        closed = window_gone(b.pid, editor)
        definitions = self.folder / "Aula.DEF"
        expected = f'"{name}","Al norte, \'arriba\'.\r\nSegunda línea"\r\n'.encode("cp1252")
        wait_until(lambda: file_bytes(definitions) == expected, 5)
        pending.remove("point text file")
        r.check("\"Aceptar\" closes the editor and writes Aula.DEF: the quotes made apostrophes, CR LF",
                closed and file_bytes(definitions) == expected,
                f"editor closed: {bool(closed)}; expected {expected!r}, found {file_bytes(definitions)!r}")

        # Aula.DEF is the only place this text is: the viewer shows only a text it found.
        click(origin[0] + x, origin[1] + y, repeat=2)
        viewer = wait_named(b, f"^ {name}$")
        self.shot("point-text-viewer")
        pending.remove("point text viewer")
        r.require(f"double-click on the marker reads the text back into the viewer titled \" {name}\"",
                  viewer is not None and viewer.title == " " + name and (viewer.w, viewer.h) == VIEWER_SIZE,
                  f"found {viewer!r}")
        press(b, "Aceptar", inside=" " + name)
        r.require("the viewer's \"Aceptar\" closes it", window_gone(b.pid, viewer))

    def message_while_inactive(self, b, pending):
        """A message that comes while no window of the program is active must leave the
        program running once it is answered."""
        r = self.report
        click_from_elsewhere(b, tr("Brisoll 2.0"), *spot(b, "Añadir"))
        box = wait_named(b, title("Error"))
        self.shot("add-without-name")
        r.require("\"Añadir\" with no name shows the message \"Error\"", box is not None and wait_focus(box),
                  f"brisoll {b.state()}, message {box!r}")
        key("Return")
        r.require("the message closes with Enter", window_gone(b.pid, box), f"brisoll {b.state()}")
        top = banner(b)
        before = grab(top)
        press(b, NAME_BOX, TEXT)
        type_text("Sur")
        answered = wait_until(lambda: not b.running() or grab(top) != before, WINDOW_TIMEOUT) and b.running()
        self.shot("after-message")
        pending.remove("message")
        r.require("after the message brisoll still runs: a name typed shows in the banner", answered,
                  f"brisoll {b.state()}")

    def brisoll_zoom(self, pending):
        """The world map, larger than the viewport, fitted whole with Ctrl+9 and back
        as described with Ctrl+0."""
        r = self.report
        b, welcome = self.start_brisoll("zoom-welcome")
        press(b, "Aceptar")
        r.require("\"Aceptar\" closes the welcome window", window_gone(b.pid, welcome))
        world = Picture(self.folder / "Mundo.jpg")
        points = []
        for line in (self.folder / "Mundo.PTS").read_bytes().split(b"\r\n"):
            m = re.fullmatch(rb'"([^"]*)",([-.\d]+),(-?\d+)', line)
            if m:
                points.append((float(m.group(2)), int(m.group(3))))
        inside = (VIEWPORT[0] + VIEWPORT_INSET, VIEWPORT[1] + VIEWPORT_INSET)
        shown = VIEWPORT[2] - 2 * VIEWPORT_INSET

        def alike(a, b):  # decoders may differ by a unit or two; markers cover a little
            return sum(abs(p - q) <= 12 for p, q in zip(a, b)) >= 0.9 * len(b)

        def rows_at_origin(shot):  # the picture's top left corner at the viewport's
            return sum(alike(shot.row(inside[0], inside[1] + y, shown), world.row(y)[:shown * 3])
                       for y in range(0, 200, 4))

        # The zoom is judged on the picture's own pixels: its answer areas, drawn over
        # it, are left out.
        (self.folder / "Mundo.ZON").unlink(missing_ok=True)
        press(b, "Mundo.jpg", ROW)
        opened = wait_until(lambda: rows_at_origin(self.shot("zoom-world")) > 40, WINDOW_TIMEOUT, 0.2)
        r.require("Mundo.jpg opens at 100 %, its top left corner at the viewport's", opened)

        def yellow(shot, x, y):
            red, green, blue = shot.row(x, y, 1)
            return red > 170 and green > 110 and blue < 110

        def markers_missing(shot, zoom, left_tw, top_tw):
            """The points whose marker does not show its yellow centre where it belongs."""
            missing = []
            for x, y in points:
                mx = inside[0] + px(left_tw + x * TWIPS * zoom - 127) + MARKER // 2
                my = inside[1] + px(top_tw + y * TWIPS * zoom - 127) + MARKER // 2
                on_screen = VIEWPORT[0] < mx < VIEWPORT[0] + VIEWPORT[2] and VIEWPORT[1] < my < VIEWPORT[1] + VIEWPORT[3]
                if not on_screen or not any(yellow(shot, mx + dx, my + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)):
                    missing.append((x, y))
            return missing

        at_100 = markers_missing(self.shot("zoom-world"), 1, 0, 0)
        key("ctrl+9")
        w_tw, h_tw = world.w * TWIPS, world.h * TWIPS
        zoom = min(VIEWPORT_TW[2] / w_tw, VIEWPORT_TW[3] / h_tw) * (1 - 1e-9)
        left_tw, top_tw = int((VIEWPORT_TW[2] - w_tw * zoom) / 2), int((VIEWPORT_TW[3] - h_tw * zoom) / 2)
        wait_until(lambda: not markers_missing(self.shot("zoom-fitted"), zoom, left_tw, top_tw), WINDOW_TIMEOUT, 0.2)
        missing = markers_missing(self.shot("zoom-fitted"), zoom, left_tw, top_tw)
        pending.remove("fitted")
        r.check(f"Ctrl+9 fits the world map into the viewport with all its {len(points)} markers on screen "
                f"(at 100 % {len(at_100)} were out of sight)",
                not missing and len(at_100) > 0, f"no marker at {missing}")

        key("ctrl+0")
        back = wait_until(lambda: rows_at_origin(self.shot("zoom-back")) > 40, WINDOW_TIMEOUT, 0.2)
        pending.remove("100 %")
        r.check("Ctrl+0 brings back the described view: the picture at 100 % in the corner, its markers "
                "where they stood", back and markers_missing(self.shot("zoom-back"), 1, 0, 0) == at_100)
        press(b, "X")
        pending.remove("X")
        r.check("\"X\" ends brisoll after zooming, nothing unsaved", b.ended(WINDOW_TIMEOUT))

    def brisoll_information(self, pending):
        r = self.report
        b, welcome = self.start_brisoll("information-welcome")
        press(b, "Información")
        r.require("\"Información\" closes the welcome window", window_gone(b.pid, welcome))
        left = [w.title for w in visible_windows(b.pid)]
        r.check("no message: only the main window, still \"Brisoll 2.0\", is on the screen",
                left == [tr("Brisoll 2.0")], f"found {left}")

        demo = self.folder / "Demo"
        inicio = Picture(demo / "Inicio.gif")
        predicted, left_tw, top_tw = inicio.placement()
        # A loaded point's marker stands 127 twips left of and above the point.
        boxes, plain_points = [], []
        for line in (demo / "Inicio.PTS").read_bytes().split(b"\r\n"):
            m = re.fullmatch(rb'"([^"]*)",([-.\d]+),(-?\d+)', line)
            if m:
                x, y = float(m.group(2)), int(m.group(3))
                boxes.append((px(VIEWPORT_TW[0] + left_tw + x * TWIPS - 127) - px(VIEWPORT_TW[0] + left_tw),
                              px(VIEWPORT_TW[1] + top_tw + y * TWIPS - 127) - px(VIEWPORT_TW[1] + top_tw)))
                if not m.group(1).startswith(b"*"):
                    plain_points.append((m.group(1).decode("cp1252"), round(x), y))

        def demo_shown():
            shot = self.shot("information")
            return markers_on(shot, inicio, predicted, boxes) == ([], [])
        wait_until(demo_shown, WINDOW_TIMEOUT, 0.2)
        shot = self.shot("information")
        origin, _ = find_picture(shot, inicio, predicted)
        stray, empty = markers_on(shot, inicio, predicted, boxes)
        pending.remove("demonstration")
        r.check(f"\"Información\" shows Demo/Inicio.gif, centred, with the markers of its {len(boxes)} points",
                boxes and origin == predicted and not stray and not empty,
                f"picture found at {origin}, expected at {predicted}; {len(stray)} changed pixels away "
                f"from the markers; no marker at {empty}")

        # The test asks the demonstration's own points: it ends after as many answers
        # as the demonstration has plain points, with its picture on show throughout.
        self.test_run(b, predicted, plain_points, pending)
        wait_until(demo_shown, WINDOW_TIMEOUT, 0.2)
        stray, empty = markers_on(self.shot("information"), inicio, predicted, boxes)
        pending.remove("test of the demonstration")
        r.check("after \"Terminar Test\" the demonstration and its markers are still on show",
                not stray and not empty, f"{len(stray)} changed pixels away from the markers; no marker at {empty}")

        self.companion(b, pending)
        press(b, "X")
        pending.remove("X")
        r.check("\"X\" ends brisoll: opening the demonstration and testing it changed nothing to save",
                b.ended(WINDOW_TIMEOUT))

    def companion(self, b, pending):
        """The "Zuvovidodara" button starts the companion built beside brisoll."""
        r = self.report
        press(b, "Zuvovidodara")

        def companion_window():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title("Zuvovidodara")],
                                   capture_output=True, text=True, timeout=5).stdout.split()
            return Window(found[0]) if found else None
        win = wait_until(companion_window, START_TIMEOUT, 0.2)
        self.shot("companion")
        pending.remove("companion")
        r.require("the \"Zuvovidodara\" button opens the companion's window",
                  win is not None and (win.w, win.h) == ZUVO_SIZE, f"found {win!r}")
        # The picture on show has its own glossary: the companion is started on it,
        # and its list shows the terms (not white) from the first moment.
        pid = xdotool("getwindowpid", win.id, check=False).strip()
        try:
            arguments = Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")
        except OSError:
            arguments = []
        companion = Started(int(pid))
        lx, ly, lw, lh = (companion.ui.place(tr("Términos del glosario"), ("list",), inside=tr("Zuvovidodara"))
                          or (win.x, win.y, 0, 0))
        shot = self.shot("companion-with-glossary")
        inked = sum(1 for y in range(ly + 4, ly + lh - 4, 2)
                    for pixel in zip(*[iter(shot.row(lx + 4, y, max(lw - 24, 0)))] * 3)
                    if sum(pixel) < 300)
        r.check("the companion opens the picture's own glossary, Inicio.DEF, with its terms listed",
                any(a.endswith(b"/Inicio.DEF") for a in arguments) and inked > 20,
                f"arguments {arguments!r}; {inked} dark pixels in the list")
        press(companion, "Salir")
        r.check("the companion's \"Salir\" closes it", wait_until(lambda: companion_window() is None, WINDOW_TIMEOUT))

    def brisoll_installed(self, pending):
        """Installed, started from its desktop entry by a user who owns nothing of the
        install: the user's work goes to a folder of their own and is there next time."""
        r = self.report
        prefix = self.installed
        nobody = 65534
        entry = (prefix / "share/applications/brisoll.desktop").read_text()
        words = re.search(r"^Exec=(.*)$", entry, re.M).group(1).split()
        # Started from the menu, with no file: the entry's %f stands for nothing.
        command = [str(prefix / "bin" / words[0])] + [w for w in words[1:] if w != "%f"]
        path = re.search(r"^Path=(.*)$", entry, re.M)
        home = prefix.parent / "home"
        (home / ".config").mkdir(parents=True)
        # A Spanish desktop names the documents folder so.
        (home / ".config/user-dirs.dirs").write_text('XDG_DOCUMENTS_DIR="$HOME/Documentos"\n')
        (home / "run").mkdir(mode=0o700)
        for folder, _, files in os.walk(home):
            for name in [folder, *(os.path.join(folder, f) for f in files)]:
                os.chown(name, nobody, nobody)
        env = {"HOME": str(home), "PATH": f"{prefix / 'bin'}:/usr/bin:/bin", "DISPLAY": os.environ["DISPLAY"],
               "XDG_RUNTIME_DIR": str(home / "run"), "QT_QPA_PLATFORM": "xcb", "LANG": LOCALE, "LC_ALL": LOCALE,
               "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        how = {"command": command, "cwd": path.group(1) if path else str(home), "user": nobody, "env": env}
        works_in = home / "Documentos/Brisoll"
        mundo = self.folder / "Mundo.PTS"

        b, welcome = self.start_brisoll("installed-welcome", **how)
        press(b, "Aceptar")
        r.require("\"Aceptar\" closes the welcome window", window_gone(b.pid, welcome))
        pending.remove("user folder")
        r.require("the first start from the menu makes Documentos/Brisoll, with the samples and the demonstration",
                  file_bytes(works_in / "Mundo.PTS") == file_bytes(mundo)
                  and (works_in / "Demo/Inicio.gif").is_file(), f"{works_in} holds {sorted(os.listdir(home))}")

        # The file list shows the user's folder, Mundo.jpg first; the map is larger
        # than the viewport and stands at its top left. The new point goes where no
        # marker is near.
        vx, vy = VIEWPORT[0] + VIEWPORT_INSET, VIEWPORT[1] + VIEWPORT_INSET
        taken = [(float(m.group(1)), int(m.group(2))) for m in
                 re.finditer(rb'"[^"]*",([-.\d]+),(-?\d+)\r\n', mundo.read_bytes())]
        free = next((x, y) for y in range(60, 600, 20) for x in range(60, 800, 20)
                    if all(abs(x - px_) > 40 or abs(y - py_) > 40 for px_, py_ in taken))
        where = (vx + free[0] - 12, vy + free[1] - 12, 24, 24)
        before = grab(VIEWPORT)
        press(b, FILES, ("list",), offset=FIRST_ROW)
        r.require("clicking Mundo.jpg in the file list shows it",
                  wait_until(lambda: grab(VIEWPORT) != before, WINDOW_TIMEOUT))
        bare = settled(where)
        press(b, NAME_BOX, TEXT)
        type_text("Isla")
        click(vx + free[0], vy + free[1])
        press(b, "Añadir")
        r.check("the added point shows its marker", wait_until(lambda: grab(where) != bare, WINDOW_TIMEOUT))
        press(b, "Grabar Archivo .PTS")
        saved = works_in / "Mundo.PTS"
        wait_until(lambda: b'"Isla",' in file_bytes(saved), 5)
        self.shot("installed-point-saved")
        pending.remove("point saved")
        r.require("\"Grabar Archivo .PTS\" saves the point in the user's folder, with no error",
                  b'"Isla",' in file_bytes(saved) and [w.title for w in visible_windows(b.pid)] == [tr("Brisoll 2.0")],
                  f"found {file_bytes(saved)[-60:]!r}, windows {[w.title for w in visible_windows(b.pid)]}")
        r.check("the installed samples are left as they were",
                file_bytes(prefix / "share/brisoll/muestras/Mundo.PTS") == file_bytes(mundo))
        press(b, "X")
        r.require("\"X\" ends brisoll once the point is saved", b.ended(WINDOW_TIMEOUT))

        b, welcome = self.start_brisoll("installed-restarted", **how)
        press(b, "Aceptar")
        r.require("\"Aceptar\" closes the welcome window again", window_gone(b.pid, welcome))
        before = grab(VIEWPORT)
        press(b, FILES, ("list",), offset=FIRST_ROW)
        wait_until(lambda: grab(VIEWPORT) != before, WINDOW_TIMEOUT)
        shown = wait_until(lambda: grab(where) != bare, WINDOW_TIMEOUT, 0.2)
        self.shot("installed-point-reopened")
        pending.remove("point after restart")
        r.check("after a restart from the menu the saved point is there: its marker shows on Mundo.jpg",
                shown and b'"Isla",' in file_bytes(saved))
        press(b, "X")
        r.check("\"X\" ends brisoll: reopening changed nothing to save", b.ended(WINDOW_TIMEOUT))

    # -------------------------------------------------------------- Zuvovidodara

    def choose_file(self, z, caption, path, shot_name):
        """Answers one of Qt's own file dialogs by typing, as a user would."""
        dialog = wait_named(z, title(caption))
        if dialog is None:
            self.report.require(f"\"{caption}\" opens its file dialog", False, f"definiciones {z.state()}")
        self.shot(shot_name)
        self.report.require(f"the dialog \"{caption}\" takes the keyboard", wait_focus(dialog))
        # Qt's open dialog takes a typed path with a folder in it as a move into that
        # folder: the folder goes first, then the bare name over whatever the field holds.
        type_text(str(path.parent))
        key("Return")
        key("ctrl+a")
        type_text(path.name)
        key("Return")
        self.report.require(f"the dialog \"{caption}\" takes {path.name}", window_gone(z.pid, dialog),
                            f"definiciones {z.state()}")

    def glossary(self, pending):
        r = self.report
        folder = self.work / "glosarios"
        folder.mkdir()
        first, empty, again = folder / "geografia.def", folder / "nuevo.def", folder / "reabierto.def"
        entries = [("Meseta", "Llanura extensa y elevada."),
                   ("Río", "Corriente de agua, continua."),
                   ("Cañón", "Paso estrecho entre montañas.")]
        z = self.start(self.definiciones)
        win = wait_named(z, title("Zuvovidodara"), START_TIMEOUT)
        r.require("definiciones opens the window \"Zuvovidodara\" at its layout size",
                  win is not None and (win.w, win.h) == ZUVO_SIZE, f"found {win!r}")
        click(*centre(figure_under(z, "Término:", TEXT)))
        for term, definition in entries:
            type_text(term)
            key("Return")  # on to the definition box
            type_text(definition)
            key("Return")  # adds the entry
        self.shot("glossary-typed")

        press(z, "Grabar en Archivo")
        self.choose_file(z, "Grabar en Archivo", first, "glossary-save-dialog")
        # Saved in the order typed, not in the list's alphabetical order.
        expected = b"".join(b'"%s","%s"\r\n' % (t.encode("cp1252"), d.encode("cp1252")) for t, d in entries)
        wait_until(lambda: file_bytes(first) == expected, 5)
        pending.remove("glossary saved")
        r.require("\"Grabar en Archivo\" writes the entries in the order typed, CR LF, one byte a letter",
                  file_bytes(first) == expected, f"expected {expected!r}, found {file_bytes(first)!r}")

        press(z, "Nuevo")
        self.shot("glossary-new")
        press(z, "Grabar en Archivo")
        self.choose_file(z, "Grabar en Archivo", empty, "glossary-new-save-dialog")
        wait_until(lambda: empty.exists(), 5)
        pending.remove("Nuevo")
        r.check("\"Nuevo\" empties the glossary: saved, it gives an empty file",
                file_bytes(empty) == b"", f"found {file_bytes(empty)!r}")

        # Whatever window is active, the dialog's end must leave the program running.
        click_from_elsewhere(z, tr("Zuvovidodara"), *spot(z, "Abrir Archivo"))
        self.choose_file(z, "Abrir Archivo", first, "glossary-open-dialog")
        self.shot("glossary-reopened")
        press(z, "Grabar en Archivo")
        self.choose_file(z, "Grabar en Archivo", again, "glossary-reopened-save-dialog")
        wait_until(lambda: file_bytes(again) == expected, 5)
        pending.remove("glossary reopened")
        r.check("\"Abrir Archivo\" reads the glossary back: saved again, it has the same bytes",
                file_bytes(again) == expected, f"found {file_bytes(again)!r}")

        press(z, "Salir")
        pending.remove("Salir")
        r.check("\"Salir\" ends definiciones", z.ended(WINDOW_TIMEOUT))


def main():
    if len(sys.argv) not in (6, 7):
        print(__doc__, file=sys.stderr)
        return 2
    suite = Suite(*sys.argv[1:])

    def interrupted(*_):  # run.sh ends an interrupted suite with SIGTERM
        suite.report.check("the suite runs to its end", False, "interrupted")
        sys.exit(143)
    signal.signal(signal.SIGTERM, interrupted)
    import alphabets
    import answer_areas
    import kept_work
    import learning  # their steps build on this module's helpers
    import pupils_day
    import ways_of_asking
    # An English run takes the sessions that reach the most windows, dialogs and
    # messages, within the time of one run: the zoom, the lesson, the review and the
    # installed program show none that these do not.
    sessions = [
        (True, "brisoll", suite.brisoll_editing,
         ["picture", "markers", "points file", "hint", "enter adds", "undone deletion", "test runs", "test ends",
          "point text editor", "point text file", "point text viewer", "message", "X"]),
        (True, "brisoll", suite.brisoll_information,
         ["demonstration", "test runs", "test ends", "test of the demonstration", "companion", "X"]),
        (False, "brisoll zoom", suite.brisoll_zoom, ["fitted", "100 %", "X"]),
        (True, "brisoll killed", lambda pending: recovery_steps.brisoll_killed(suite, pending),
         ["copy", "question", "restored", "guard", "discarded"]),
        (False, "brisoll", suite.lesson_and_worksheet, ["lesson unpacked", "print dialog", "X"]),
        (True, "definiciones", suite.glossary, ["glossary saved", "Nuevo", "glossary reopened", "Salir"]),
        (True, "brisoll", lambda pending: learning.results_and_progress(suite, pending),
         ["results window", "Repetir fallos", "progress chart"]),
        (False, "brisoll review", lambda pending: learning.due_line_and_review(suite, pending), ["Repaso", "due line"]),
        (False, "brisoll home answers", lambda pending: learning.web_answers_reach_the_pupil(suite, pending),
         ["due line", "F2", "Repaso"]),
        (True, "brisoll ways of asking", lambda pending: ways_of_asking.blank_map_and_typed_name(suite, pending),
         ["blank map", "typed name"]),
        (False, "brisoll answer areas", lambda pending: answer_areas.drawn_and_wand_areas(suite, pending),
         ["drawn", "wand", "read back", "blank map"]),
        (False, "brisoll pupil's day", lambda pending: pupils_day.pupils_day(suite, pending),
         ["due line review", "Repaso", "No lo sé", "correction", "Ver en la imagen"]),
        (True, "definiciones history", lambda pending: kept_work.unsaved_quiz_while_locked(suite, pending),
         ["history locked", "run stored at exit"]),
        (False, "definiciones in Russian", lambda pending: alphabets.russian_vocabulary(suite, pending),
         ["quiz in Cyrillic", "saved as KVTML", "reopened", "DEF asks"]),
        (True, "brisoll failed picture", lambda pending: kept_work.failed_picture_keeps_points_unsaved(suite, pending),
         ["points still unsaved"]),
    ]
    try:
        # REALWINDOW_ONLY, while working on one session, runs the sessions whose name holds it.
        only = os.environ.get("REALWINDOW_ONLY", "")
        for in_english, name, steps, pending in sessions:
            if (in_english or not ENGLISH) and only in name:
                suite.session(name, steps, pending)
        if suite.installed is None or ENGLISH or only:
            pass
        elif os.geteuid() != 0:
            suite.report.skip("the installed program started by an unprivileged user",
                              "the suite does not run as root")
        else:
            suite.session("installed brisoll", suite.brisoll_installed,
                          ["user folder", "point saved", "point after restart"])
    finally:
        suite.stop_all()
        r = suite.report
        print(f"{r.passed} passed, {r.failed} failed, {r.skipped} skipped", flush=True)
    # CTest reports a run with a step left out as skipped (SKIP_RETURN_CODE), not as passed.
    return 1 if suite.report.failed else 77 if suite.report.skipped else 0


if __name__ == "__main__":
    sys.exit(main())
