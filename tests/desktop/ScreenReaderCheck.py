"""What a screen reader meets through the desktop's accessibility bus (AT-SPI): the chooser as a window, and
NEXT, pressed through the bus, opening the Velmo editor as a dialog whose speed "Hight" is spoken "Speed
High".

Run on a session bus of its own; it starts a virtual display of its own:
    dbus-run-session -- /usr/bin/python3 ScreenReaderCheck.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20  # seconds for the program to show itself on the bus


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"not seen within {TIMEOUT} s: {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Parvenix":
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title:
            return child
    return None


def descendant(node, role, name):
    return pyatspi.findDescendant(node, lambda n: n.getRoleName() == role and n.name == name)


def expect(failures, what, actual, allowed):
    if actual not in allowed:
        failures.append(f"{what}: {actual!r}, expected {' or '.join(map(repr, allowed))}")


def start_display():
    """Xvfb on a free display number, which it writes once it listens."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def main():
    server, display = start_display()
    # Qt talks to the bus only when a screen reader is said to run; here none does, so it is told to.
    environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    failures = []
    try:
        app = wait_for("the program on the accessibility bus", application)
        chooser = wait_for("the chooser", lambda: window(app, "Parvenix 1.07"))
        expect(failures, "the chooser's role", chooser.getRoleName(), ("frame", "window"))

        next_button = wait_for("NEXT", lambda: descendant(chooser, "push button", "NEXT"))
        actions = next_button.queryAction()
        press = next(i for i in range(actions.nActions) if actions.getName(i) == "Press")
        actions.doAction(press)
        editor = wait_for("the Velmo editor", lambda: window(app, "Velmo config"))
        expect(failures, "the Velmo editor's role", editor.getRoleName(), ("dialog",))
        high = descendant(editor, "radio button", "Speed High")
        expect(failures, 'the speed "Hight" found as', "Speed High" if high else None, ("Speed High",))
    finally:
        program.kill()
        program.wait()
        server.terminate()
        server.wait()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
