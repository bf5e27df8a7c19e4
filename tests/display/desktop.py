"""Drives the program on a real X display: finds its controls through the
accessibility bus (AT-SPI, what a screen reader sees) and works them with real
mouse and key events from xdotool. Every wait polls against a deadline, so a
slow machine only waits longer; nothing sleeps a fixed time to be safe."""

import subprocess
import time

import pyatspi

TITLE = "Kestrane Betting Calculator 3.01"


class Timeout(Exception):
    pass


def wait_for(what, probe, timeout=30.0, interval=0.1):
    """Polls probe() until it gives something other than None or False."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the window is not ready yet
            found = None
        if found not in (None, False):
            return found
        if time.monotonic() > deadline:
            raise Timeout(f"gave up waiting for {what} after {timeout:.0f} s")
        time.sleep(interval)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application(pid):
    """The program's root on the accessibility bus, once its main window is there."""
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                for window in app:
                    if window is not None and window.name == TITLE:
                        return app
        return None
    return wait_for(f'the window "{TITLE}" on the accessibility bus', probe, timeout=60)


WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_DIALOG)


def find(root, name, roles=None, timeout=15.0):
    def probe():
        for node in walk(root):
            if node.name == name and (roles is None or node.getRole() in roles):
                return node
        return None
    return wait_for(f'"{name}"', probe, timeout)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click(node, dx=None, dy=None):
    """A real left click inside the control (its middle unless told)."""
    x, y, w, h = extents(node)
    xdotool("mousemove", "--sync", str(x + (w // 2 if dx is None else dx)), str(y + (h // 2 if dy is None else dy)))
    xdotool("click", "1")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def wait_text(node, expected, timeout=15.0):
    return wait_for(f'"{node.name}" to read "{expected}"', lambda: text_of(node) == expected, timeout)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def bring_to_front(app, caption):
    """Clicks the title bar of a calculator window, as a user does to raise it."""
    window = find(app, caption, WINDOW_ROLES)
    click(window, dx=60, dy=8)
    return window
