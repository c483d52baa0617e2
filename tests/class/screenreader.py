# SPDX-License-Identifier: GPL-3.0-or-later
"""The class window as a screen reader gets it, off the accessibility bus.

    dbus-run-session -- python3 screenreader.py CLASS_PROGRAM

Starts a private X server (Xvfb) and the class window over a results folder of two attempts
in a fresh home, then tabs through the window with keys sent through the X server (xdotool)
and reads each control that gets the focus as a screen reader does (pyatspi): each one must
have a name, the filters, the class table and, on the questions tab, both charts must be
reached, and a chart tells its figures in its description. A third attempt written while the
window shows must reach the class table a screen reader reads. Every call on the bus has a
time limit.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_xvfb, stop_processes  # noqa: E402

program = os.path.abspath(sys.argv[1])
procs = []
home = tempfile.mkdtemp(prefix="velmora-class-reader-")
results = os.path.join(home, "Results")

HEADER = ("Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,"
          "Choice 2,Choice 3,Choice 4")


def log(text):
    print("classreader: " + text, flush=True)


def fail(text):
    print("classreader: FAILED: " + text, file=sys.stderr, flush=True)
    sys.exit(1)


def stop_all():
    stop_processes(procs)
    shutil.rmtree(home, ignore_errors=True)


def write_attempt(student, second, rights):
    lines = ["BOR,50 %%,%s,3-15-2024_2 05 %02d_PM,Capitals" % (student, second), HEADER]
    for i, right in enumerate(rights, 1):
        chosen = "a%d" % i if right else "w%d" % i
        lines.append("%d,%s,The Capital of :,q%d,a%d,%s,a%d,w%d,x,y"
                     % (i, "Correct" if right else "Wrong", i, i, chosen, i, i))
    lines.append("EOR")
    part = os.path.join(home, student + ".part")
    with open(part, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    os.rename(part, os.path.join(results, student + "_Capitals_Results.csv"))


def start_x():
    display = start_xvfb(procs)
    if not display:
        fail("Xvfb gave no display number")
    os.environ["DISPLAY"] = display


try:
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run this under dbus-run-session")
    os.makedirs(results)
    write_attempt("Ann", 1, [True, False, True])
    write_attempt("Ben", 2, [True, True, False])
    start_x()
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("QT_SCALE_FACTOR", None)
    app_proc = subprocess.Popen([program, results], env=env, cwd=home,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    procs.append(app_proc)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi

    Atspi.set_timeout(3000, 15000)
    context = GLib.MainContext.default()

    def wait_for(what, seconds, check):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            try:
                found = check()
            except GLib.Error:
                if app_proc.poll() is not None:
                    fail("the program ended while waiting for " + what)
                found = None
            if found:
                return found
            time.sleep(0.05)
        fail("no " + what + " within %d s" % seconds)

    def class_frame():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            for k in range(app.childCount if app else 0):
                frame = app.getChildAtIndex(k)
                if frame is not None and frame.name == "Velmora Class Results":
                    return frame
        return None

    def find(node, check):
        if check(node):
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found = find(child, check)
                if found:
                    return found
        return None

    # The objects that got the focus, as the bus told them, in order.
    focus_events = []

    def on_focus(event):
        if event.detail1:
            focus_events.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def label_of(node):
        """A control's name as a screen reader says it: its own, or for a box whose name is its
        value, the label it is labelled by."""
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if target is not None and target.name:
                        return target.name.rstrip(": ")
        return node.name

    def xdo(*args):
        if subprocess.run(["xdotool"] + list(args), env=env).returncode != 0:
            fail("xdotool " + " ".join(args) + " failed")

    frame = wait_for("class window on the accessibility bus", 30, class_frame)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                             "^Velmora Class Results$"], env=env, capture_output=True,
                            text=True).stdout.split()
    if not window:
        fail("no X window 'Velmora Class Results'")
    xdo("windowfocus", "--sync", window[0])

    def class_table():
        return find(frame, lambda n: n.getRoleName() == "table" and n.name == "Class")

    table = wait_for("class table named Class", 10, class_table)
    wait_for("the two attempts in the class table", 10,
             lambda: table.queryTable().nRows == 2)
    log("heard the class table: Class table, 2 rows")

    def tab_round(tab_key):
        """Tabs round the window from the tab chosen by its access key; what each focus says."""
        # The tab's key shows the tab; the focus moves only if it was on another tab's page.
        xdo("key", "--delay", "30", "alt+" + tab_key)
        heard = []
        for _ in range(24):
            before = len(focus_events)
            xdo("key", "--delay", "30", "Tab")
            wait_for("the focus to move after Tab", 5, lambda: len(focus_events) > before)
            node = focus_events[-1]
            heard.append((label_of(node), node.getRoleName(), node.description))
        return heard

    heard = tab_round("c") + tab_round("o")
    if os.environ.get("CLASSREADER_TRACE"):
        log("heard %r" % heard)
    for name, role, _ in heard:
        if not name:
            fail("the focus reached a %s without a name; heard: %r" % (role, heard))
    names = {(n, r) for n, r, _ in heard}
    for want in ["Test", "Student", "Attempts", "Since", "Until", "Class", "Questions",
                 "Facility per question", "Wrong choices picked"]:
        if not any(n == want for n, _ in names):
            fail("Tab never reached %r; heard: %r" % (want, sorted(names)))
    if not any(r == "label" and n.startswith("Attempts read: 2") for n, r in names):
        fail("the status line does not read the status; heard: %r" % sorted(names))
    chart = [d for n, r, d in heard if n == "Facility per question"]
    if not chart or "table of questions" not in chart[0] or "q1" not in chart[0]:
        fail("the facility chart tells no figures: %r" % chart)
    log("heard every control by name; the facility chart said: " + chart[0][:80])

    write_attempt("Cleo", 3, [False, False, True])
    wait_for("the third attempt in the class table", 10, lambda: table.queryTable().nRows == 3)
    log("heard the third attempt arrive: Class table, 3 rows")
    log("passed")
finally:
    stop_all()
