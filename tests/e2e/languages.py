# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole test taken by keys in French or in Arabic, its captions read back off the
accessibility bus.

    dbus-run-session -- python3 languages.py PROGRAM fr|ar

Starts a private X server (Xvfb) and PROGRAM in a fresh home folder with the desktop's
language set (LANGUAGE), then takes the sample test of state capitals by keys
as a keyboard user does: reads back the window's captions, menus, step hints and the names
of its controls as a screen reader gets them, and checks that the results file keeps its
words (BOR, Correct, Wrong, EOR) whatever the language.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_xvfb, stop_processes  # noqa: E402

program = os.path.abspath(sys.argv[1])
language = sys.argv[2]
procs = []
homes = []

# What each language must show: the texts read back, as a screen reader gets them.
LANGUAGES = {
    "fr": {
        "name box": "Nom",
        # The clock in French forms, whatever LC_TIME says (C here).
        "clock": r"^Date et heure: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d$",
        "menus": ["Fichier", "Affichage", "Aide"],
        "labels": ["Étape 1.  Saisissez le nom de l'élève.", "En ordre", "Au hasard"],
        "in order": "En ordre",
        "chooser": "Charger un fichier de test",
        "samples": "Samples, niveau 4",
        "start": "Commencer",
        "first question": "Question 1 sur 50 : The Capital of : Alabama",
        # The answer button "C H O I S I R" as a screen reader says it.
        "answer button": "Choisir",
        "complete": "Test terminé : ",
        "review button": "Terminer",
        "menu keys": ["alt+f", "t"],
    },
    "ar": {
        # Every number in the window's Arabic-Indic digits, the test's own texts as they are.
        "name box": "الاسم",
        # Arabic-Indic digits, as the Arabic locale writes dates and times.
        "clock": r"^التاريخ والوقت: .*[٠-٩]{4} [٠-٩]{1,2}:[٠-٩]{2}:[٠-٩]{2}",
        "menus": ["ملف", "عرض", "مساعدة"],
        "labels": ["الخطوة ١.  اكتب اسم الطالب.", "بالترتيب", "عشوائي"],
        "in order": "بالترتيب",
        "chooser": "تحميل ملف اختبار",
        "samples": "Samples، المستوى ٤",
        "start": "ابدأ",
        "first question": "السؤال ١ من ٥٠: The Capital of : Alabama",
        "answer button": "اختر",
        "complete": "انتهى الاختبار: ",
        "review button": "إنهاء",
        # The access keys are Arabic letters, as an Arabic keyboard types them.
        "menu keys": ["alt", "Down", "Return"],
    },
}


def log(text):
    print("languages: " + text, flush=True)


def fail(text):
    print("languages: FAILED: " + text, file=sys.stderr, flush=True)
    sys.exit(1)


def trace(text):
    if os.environ.get("LANGUAGES_TRACE"):
        log("    " + text)


def stop_all():
    stop_processes(procs)
    for h in homes:
        shutil.rmtree(h, ignore_errors=True)


def start_x():
    display = start_xvfb(procs)
    if not display:
        fail("Xvfb gave no display number")
    os.environ["DISPLAY"] = display


try:
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run this under dbus-run-session")
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(tool + " is not installed (bash scripts/dev.sh test installs it)")
    start_x()

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
    from gi.repository import Atspi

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
                found = None
            if found:
                return found
            time.sleep(0.05)
        fail("no " + what + " within %d s" % seconds)

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def find_all(node, check, found=None):
        found = [] if found is None else found
        if check(node):
            found.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                find_all(child, check, found)
        return found

    focus_events = []

    def on_focus(event):
        if event.detail1:
            focus_events.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def last_focus():
        """The object that got the focus last, as the focus events told it."""
        pump(0.2)
        return focus_events[-1] if focus_events else None

    def focused_in(node):
        hits = find_all(node, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
        return hits[0] if hits else None

    def frame_named(app, name):
        for k in range(app.childCount):
            frame = app.getChildAtIndex(k)
            if frame is not None and frame.name == name and \
                    frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        return None

    def app_of(pid):
        """The program on the bus: the application of the process started, with a window."""
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass  # a program gone from the bus
        return None

    def take_test(language, want):
        home = tempfile.mkdtemp(prefix="velmora-languages-")
        homes.append(home)
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LANGUAGE=language)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        env.pop("QT_SCALE_FACTOR", None)
        proc = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        procs.append(proc)

        def xdo(*args):
            if subprocess.run(["xdotool"] + list(args), env=env).returncode != 0:
                fail("xdotool " + " ".join(args) + " failed")

        def keys(*names):
            xdo("key", "--delay", "40", *names)

        def focus_window(title):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^%s$" % title], env=env, capture_output=True,
                                 text=True).stdout.split()
            if not ids:
                fail("no window '%s' on the screen" % title)
            xdo("windowfocus", "--sync", ids[0])

        def focus_named(where, name, seconds=10):
            return wait_for("focus on '%s'" % name, seconds, lambda: (
                lambda f: f if f is not None and f.name == name else None)(focused_in(where)))

        app = wait_for("program on the accessibility bus", 30, lambda: app_of(proc.pid))
        main = wait_for("main window", 10, lambda: frame_named(app, "Velmora - R12.04.07"))
        focus_window("Velmora - R12.04.07")
        box = focus_named(main, want["name box"])
        log("%s: the focus at start is on '%s'" % (language, box.name))

        for n in find_all(main, lambda n: bool(n.name)):
            trace("%s: %s" % (n.getRoleName(), n.name))
        clock = find_all(main, lambda n: re.match(want["clock"], n.name) is not None)
        if not clock:
            fail("%s: no clock in the language's forms among %s" % (language, sorted(
                n.name for n in find_all(main, lambda n: n.getRoleName() == "label"))))
        log("%s: the clock reads '%s'" % (language, clock[0].name))
        menus = [n.name for n in find_all(main, lambda n: n.getRoleName() == "menu item" and
                                          n.parent.getRoleName() == "menu bar")]
        if menus[:3] != want["menus"]:
            fail("%s: the menus read back as %s" % (language, menus))
        labels = {n.name for n in find_all(main, lambda n: n.getRoleName() == "label")}
        for label in want["labels"]:
            if label not in labels:
                fail("%s: no caption '%s' among %s" % (language, label, sorted(labels)))
        log("%s: menus %s and the step hints read back" % (language, menus))

        xdo("type", "--delay", "40", "Ana")
        keys("Tab")
        order = focus_named(main, want["in order"], 5)
        keys("space")
        wait_for("In Order chosen", 5,
                 lambda: order.getState().contains(pyatspi.STATE_CHECKED))

        # A busy machine may take the keys before the menu bar is ready for them: the menu is
        # closed and asked again.
        chooser = None
        for _ in range(3):
            keys(*want["menu keys"])
            end = time.monotonic() + 10
            while chooser is None and time.monotonic() < end:
                pump(0.2)
                chooser = frame_named(app, want["chooser"])
            if chooser is not None:
                break
            keys("Escape", "Escape")
            focus_window("Velmora - R12.04.07")
        if chooser is None:
            fail("%s: no chooser '%s' from the menu" % (language, want["chooser"]))
        focus_window(want["chooser"])
        log("%s: the chooser '%s' opened from the menu" % (language, chooser.name))
        for _ in range(20):
            f = wait_for("focus in the chooser", 5, last_focus)
            if f.name == want["samples"]:
                break
            trace("in the chooser: %s %s" % (f.getRoleName(), f.name))
            keys("Down" if f.getRoleName() in ("list item", "list") else "Tab")
            pump(0.2)
        else:
            fail("%s: the folder '%s' was never reached" % (language, want["samples"]))
        keys("Return")
        wait_for("Samples opened", 10, lambda: find_all(
            chooser, lambda n: n.name.startswith(want["samples"] + ", ") or
            n.name.startswith(want["samples"] + "، ")))
        keys("Tab")
        for _ in range(8):
            f = wait_for("focus in the chooser", 5, last_focus)
            if f.name == "StateCapitals.csv":
                break
            keys("Down")
            pump(0.2)
        else:
            fail("%s: StateCapitals.csv was never reached" % language)
        keys("Return")
        wait_for("the chooser hidden", 10, lambda: frame_named(app, want["chooser"]) is None)

        focus_window("Velmora - R12.04.07")
        for _ in range(40):
            f = wait_for("focus in the main window", 5, lambda: focused_in(main))
            if f.getRoleName() == "push button" and f.name == want["start"]:
                break
            keys("Tab")
            pump(0.1)
        else:
            fail("%s: Tab never reached '%s'" % (language, want["start"]))
        keys("Return")
        choice = wait_for("the first question", 10, lambda: (
            lambda f: f if f is not None and f.getRoleName() == "radio button" else None)(
                focused_in(main)))
        if choice.parent.name != want["first question"]:
            fail("%s: the first question reads '%s'" % (language, choice.parent.name))
        answer = find_all(main, lambda n: n.name == want["answer button"])
        if not answer:
            fail("%s: no answer button '%s'" % (language, want["answer button"]))
        log("%s: START read '%s', the first question '%s'" % (language, want["start"],
                                                             choice.parent.name))

        for _ in range(49):
            keys("space", "Return", "Return", "Return")
        keys("space", "Return", "Return")
        end = wait_for("the review", 30, lambda: (
            lambda f: f if f is not None and want["complete"] in f.description else None)(
                focused_in(main)))
        log("%s: the end said: %s" % (language, end.description.split(". ")[-1]))
        if not find_all(main, lambda n: n.getRoleName() == "push button" and
                        n.name == want["review button"]):
            fail("%s: no button '%s' in review" % (language, want["review button"]))

        files = glob.glob(os.path.join(home, "Test", "Tests", "Results", "*Results.csv"))
        if len(files) != 1:
            fail("%s: %d results files" % (language, len(files)))
        with open(files[0], encoding="utf-8", errors="replace", newline="") as f:
            lines = f.read().split("\r\n")
        lines = [line for line in lines if line]
        results = {line.split(",")[1] for line in lines[2:-1] if line.count(",") >= 1}
        if not lines[0].startswith("BOR,") or not lines[-1].startswith("EOR") or \
                not lines[1].startswith("Question #,Result,Stationary,Question,Correct Answer,") \
                or len(lines) != 53 or not results <= {"Correct", "Wrong"}:
            fail("%s: the results file reads %r ... %r" % (language, lines[:2], lines[-1:]))
        log("%s: the results file %s keeps its words: BOR, its header, %s, EOR" % (
            language, os.path.basename(files[0]), " and ".join(sorted(results))))
        proc.terminate()
        proc.wait(timeout=10)

    take_test(language, LANGUAGES[language])
    log(language + ": passed")
finally:
    stop_all()
