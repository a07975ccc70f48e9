# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs' controls as a screen reader finds them: by the accessible name,
which is the caption the eye reads, and the role, over AT-SPI (pyatspi). Qt 6.4
gives no object names on the bus, so the caption is what names a control.

A control found is clicked with the real mouse at the centre of the place the
program itself reports, so the steps stay what a user does.
"""

import subprocess
import time

try:
    import pyatspi
    WHY_NOT = None
except ImportError as e:  # run.sh and framed.sh skip the suite without it
    pyatspi = None
    WHY_NOT = f"{type(e).__name__}: {e}"

# Lists, tables and trees hold the user's files and entries: their rows are searched
# only when a row is what is looked for.
ROWS = ("list item", "table cell", "tree item")
HOLDERS = ("list", "table", "tree", "tree table")


def walk(accessible, depth=0, into_rows=False):
    """Every showing object under accessible; hidden subtrees are left out."""
    if accessible is None or depth > 40:
        return
    try:
        if depth > 0 and not accessible.getState().contains(pyatspi.STATE_SHOWING):
            return
        role = accessible.getRoleName()
        children = [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:  # gone meanwhile, with its window
        return
    yield accessible
    if role in HOLDERS and not into_rows:
        return
    for child in children:
        yield from walk(child, depth + 1, into_rows)


def application(pid):
    """The program's root on the accessibility bus, once it has windows there."""
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        applications = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    except Exception:
        return None
    for app in applications:
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            pass
    return None


def named(app, name, roles, inside=None):
    """The showing control with this accessible name (any, for None) and one of these
    roles, in the window titled `inside` if given; None if there is none."""
    into_rows = any(role in ROWS for role in roles)
    try:
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    except Exception:
        return None
    for window in windows:
        try:
            if window is None or (inside is not None and window.name != inside):
                continue
        except Exception:
            continue
        for a in walk(window, into_rows=into_rows):
            try:
                if (name is None or a.name == name) and a.getRoleName() in roles:
                    return a
            except Exception:
                continue
    return None


def of_role(app, roles, inside=None):
    """Every showing control of these roles, in the window titled `inside` if given."""
    found = []
    try:
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    except Exception:
        return found
    for window in windows:
        try:
            if window is None or (inside is not None and window.name != inside):
                continue
        except Exception:
            continue
        for a in walk(window, into_rows=any(role in ROWS for role in roles)):
            try:
                if a.getRoleName() in roles:
                    found.append(a)
            except Exception:
                continue
    return found


def extents(accessible):
    """(x, y, w, h) on the screen."""
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def text_of(accessible):
    try:
        t = accessible.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return None


def checked(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_CHECKED)
    except Exception:
        return None


def focused(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return None


def answers(app):
    """True once the program's window thread has answered a question on the bus: what
    it was sent before has been handled, so a "nothing happened" can be believed."""
    try:
        return app.childCount >= 0 and all(app.getChildAtIndex(i).name is not None for i in range(app.childCount))
    except Exception:
        return False


class Controls:
    """One program's controls, found by caption and role. The places found are kept,
    so that a program that cannot reach the bus (started as another user) is driven
    where the same build showed the same control."""

    places = {}

    def __init__(self, pid, timeout=40, on_bus=True):
        self.pid = pid
        self.app = None
        self.timeout = timeout
        self.on_bus = on_bus and pyatspi is not None

    def ready(self):
        if self.on_bus and self.app is None:
            deadline = time.monotonic() + self.timeout
            while self.app is None and time.monotonic() < deadline:
                self.app = application(self.pid)
                if self.app is None:
                    time.sleep(0.3)
        return self.app is not None

    def find(self, name, roles, inside=None, timeout=15):
        """The control, waited for until it shows; None after the timeout."""
        if not self.ready():
            return None
        deadline = time.monotonic() + timeout
        while True:
            found = named(self.app, name, roles, inside)
            if found is not None or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        if found is not None:
            try:
                Controls.places[(name, roles, inside)] = extents(found)
            except Exception:
                pass
        return found

    def where(self, test, roles, inside=None, timeout=15):
        """The place of the first showing control of these roles whose name passes test."""
        if not self.ready():
            return None
        deadline = time.monotonic() + timeout
        while True:
            for a in of_role(self.app, roles, inside):
                try:
                    if test(a.name or ""):
                        return extents(a)
                except Exception:
                    continue
            if time.monotonic() > deadline:
                return None
            time.sleep(0.2)

    def place(self, name, roles, inside=None, timeout=15):
        """Where the control is on the screen, found now or, for a program off the bus,
        where this build showed it before."""
        if not self.on_bus:
            return Controls.places.get((name, roles, inside))
        found = self.find(name, roles, inside, timeout)
        return extents(found) if found is not None else None

    def click(self, name, roles=("push button",), inside=None, button=1, at=None, offset=None, repeat=1,
              timeout=15):
        """A real click at the control's centre, at `at` (fractions of its width and
        height) or at `offset` pixels from its top left; False if it is not found."""
        box = self.place(name, roles, inside, timeout)
        if box is None:
            return False
        x, y, w, h = box
        if offset is not None:
            x, y = x + offset[0], y + offset[1]
        else:
            fx, fy = at or (0.5, 0.5)
            x, y = x + int(w * fx), y + int(h * fy)
        # A waited move to where the pointer already is never ends: it comes from nearby.
        subprocess.run(["xdotool", "mousemove", str(x), str(y + 4)], check=True, timeout=10)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True, timeout=10)
        subprocess.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "90", str(button)], check=True,
                       timeout=10)
        return True

    def under(self, caption, roles=("label",), inside=None, timeout=15):
        """The place of the control just below the label `caption`, overlapping it
        across: the figure a caption names, such as the seconds under "Segundos"."""
        label = self.find(caption, ("label",), inside, timeout)
        if label is None:
            return None
        lx, ly, lw, lh = extents(label)
        below = []
        for a in of_role(self.app, roles, inside):
            x, y, w, h = extents(a)
            if w > 0 and h > 0 and y >= ly + lh - 2 and x < lx + lw and x + w > lx:
                below.append((y, (x, y, w, h)))
        return min(below)[1] if below else None

    def beside(self, name, roles=("push button",), of=("label",), inside=None, timeout=15):
        """The place of the widest control of roles `of` level with the control `name`,
        to its right: the banner beside "Ocultar Mandos"."""
        control = self.find(name, roles, inside, timeout)
        if control is None:
            return None
        cx, cy, cw, ch = extents(control)
        right = []
        for a in of_role(self.app, of, inside):
            x, y, w, h = extents(a)
            if w > 0 and x >= cx + cw and y <= cy + ch // 2 <= y + h:
                right.append((w, (x, y, w, h)))
        return max(right)[1] if right else None

    def answers(self):
        return self.ready() and answers(self.app)

    def active(self, title):
        """Whether the program's window titled `title` is the active one: Qt says so by
        the keyboard focus of one of its controls, which only an active window has."""
        if not self.ready():
            return None
        try:
            windows = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
            window = next((w for w in windows if w is not None and w.name == title), None)
        except Exception:
            return None
        if window is None:
            return None
        return any(focused(a) for a in walk(window))
