# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs as they start on a small screen at a large scale: a 1024 x 768 X screen at
twice the scale. Each window, and the windows the main one opens from its menus, must lie
within the screen.

    python3 smallscreen.py VELMORA VELMORA-EDITOR VELMORA-CLASS

Starts a private X server (Xvfb) of that size and each program in a fresh home folder with
QT_SCALE_FACTOR=2, and reads each window's place and size from the X server (xdotool).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_xvfb, stop_processes  # noqa: E402

SCREEN = (1024, 768)
procs = []
homes = []
failures = []
checked = []


def log(text):
    print(text, flush=True)


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True,
                          timeout=10).stdout


def window_of(pid, title, seconds=20):
    """The program's visible top-level window whose title holds the text."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for w in xdo("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", title).split():
            return w
        time.sleep(0.1)
    return None


def geometry(window):
    """Place and size of the window on the screen, in the screen's pixels."""
    values = {}
    for line in xdo("getwindowgeometry", "--shell", window).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value)
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def check(what, pid, title):
    checked.append(what)
    window = window_of(pid, title)
    if not window:
        failures.append("%s: no window named %r" % (what, title))
        return None
    # The window settles once it is placed; read it again until it stands still.
    place = geometry(window)
    for _ in range(20):
        time.sleep(0.1)
        again = geometry(window)
        if again == place:
            break
        place = again
    x, y, w, h = place
    log("%s: %dx%d at %d,%d" % (what, w, h, x, y))
    if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
        failures.append("%s runs off the %dx%d screen: %dx%d at %d,%d" %
                        (what, SCREEN[0], SCREEN[1], w, h, x, y))
    return window


def start(program, *args):
    home = tempfile.mkdtemp(prefix="velmora-smallscreen-")
    homes.append(home)
    env = dict(os.environ, HOME=home, QT_SCALE_FACTOR="2", QT_QPA_PLATFORM="xcb",
               LANGUAGE="en", LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=home)
    env.pop("QT_QPA_PLATFORMTHEME", None)
    p = subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    procs.append(p)
    return p


try:
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            log(tool + " is not installed (bash scripts/dev.sh test installs it)")
            sys.exit(1)
    display = start_xvfb(procs, "%dx%dx24" % SCREEN)
    if not display:
        log("Xvfb gave no display number")
        sys.exit(1)
    os.environ["DISPLAY"] = display
    velmora, editor, klass = (os.path.abspath(a) for a in sys.argv[1:4])

    main = start(velmora)
    window = check("main window", main.pid, "Velmora - R12.04.07")
    if window:
        for what, keys, title in (("test chooser", ["alt+f", "t"], "Load Test File"),
                                  ("test creator", ["alt+f", "m"], "Test Creator"),
                                  ("combine window", ["alt+f", "c"], "Combine Tests")):
            xdo("windowfocus", "--sync", window)
            for k in keys:
                xdo("key", "--window", window, k)
                time.sleep(0.3)
            check(what, main.pid, title)
    check("test editor", start(editor).pid, "Velmora Test Editor")
    check("class window", start(klass).pid, "Velmora Class Results")
finally:
    stop_processes(procs)
    for h in homes:
        shutil.rmtree(h, ignore_errors=True)

for f in failures:
    log("FAIL: " + f)
log("%d passed, %d failed" % (len(checked) - len(failures), len(failures)))
sys.exit(1 if failures else 0)
