# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole test taken by keys as a blind student takes it, read off the accessibility bus.

    dbus-run-session -- python3 screenreader.py PROGRAM

Run inside a private session bus (dbus-run-session): starts a private X server (Xvfb), the
accessibility bus with its registry (at-spi2-core, started by the session bus on first use),
and PROGRAM in a fresh home folder, then reads the program as a screen reader reads it
(pyatspi): what gets the focus after each key, with the names of the panels around it, and the
names and descriptions told as they change, and the notices shown. Keys go through the X server (xdotool). Each step
prints what a screen reader is told ("heard"); a step whose expectation fails ends the run
with a message. Every call on the bus has a time limit, so a program that stops answering
fails the run instead of holding it.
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
home = tempfile.mkdtemp(prefix="velmora-screenreader-")


def log(text):
    print("screenreader: " + text, flush=True)


def fail(text):
    print("screenreader: FAILED: " + text, file=sys.stderr, flush=True)
    sys.exit(1)


def stop_all():
    stop_processes(procs)
    shutil.rmtree(home, ignore_errors=True)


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
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("QT_SCALE_FACTOR", None)
    app_proc = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    procs.append(app_proc)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi

    # A call on the bus waits at most this long for the program's answer (milliseconds).
    Atspi.set_timeout(3000, 15000)
    context = GLib.MainContext.default()
    told = []  # (what, source, text) of every event since the step began

    def on_event(event):
        try:
            source = event.source
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return  # the focus leaving: nothing is said of it
            if event.type.startswith("object:state-changed:showing") and (
                    not event.detail1 or source.getRoleName() != "notification"):
                return  # only a notice shown is said
            # Qt tells the changed object, not its new text: the text is read at once.
            text = ""
            if event.type.endswith("accessible-name") or event.type.endswith("showing"):
                text = source.name
            elif event.type.endswith("accessible-description"):
                text = source.description
            told.append((event.type, source, text))
            if os.environ.get("SCREENREADER_TRACE"):
                log("event %s %r %r %r" % (event.type, source.name, source.getRoleName(),
                                          event.any_data))
        except Exception as e:  # an object gone by the time the event is read
            told.append((event.type, None, str(e)))

    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:state-changed:showing")

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(what, seconds, check):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            try:
                found = check()
            except GLib.Error as e:
                if app_proc.poll() is not None:
                    fail("the program ended while waiting for " + what)
                if "Timeout" in str(e) or "timeout" in str(e) or "NoReply" in str(e):
                    fail("the program stopped answering on the bus while waiting for " + what)
                found = None
            if found:
                return found
            time.sleep(0.05)
        fail("no " + what + " within %d s" % seconds)

    def program_app():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            for k in range(app.childCount):
                frame = app.getChildAtIndex(k)
                if frame is not None and frame.name.startswith("Velmora - "):
                    return app
        return None

    def frame_named(app, name):
        for k in range(app.childCount):
            frame = app.getChildAtIndex(k)
            if frame is not None and frame.name == name and \
                    frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        return None

    def focused_in(node):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            found = focused_in(child)
            if found:
                return found
        return None

    def ancestors(node):
        names = []
        parent = node.parent
        while parent is not None and parent.getRoleName() not in ("frame", "application"):
            if parent.name:
                names.append("%s %s" % (parent.name, parent.getRoleName()))
            parent = parent.parent
        return list(reversed(names))

    def said(node):
        """What a screen reader says of a focused object: the named panels around it, its
        name, its role and its description."""
        parts = ancestors(node) + [node.name, node.getRoleName()]
        if node.description:
            parts.append(node.description)
        return ". ".join(p for p in parts if p)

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

    def xdo(*args):
        if subprocess.run(["xdotool"] + list(args), env=env).returncode != 0:
            fail("xdotool " + " ".join(args) + " failed")

    def focus_window(title):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                             env=env, capture_output=True, text=True).stdout.split()
        if not ids:
            fail("no window '%s' on the screen" % title)
        xdo("windowfocus", "--sync", ids[0])

    def keys(*names):
        xdo("key", "--delay", "40", *names)

    def heard_since(mark):
        """The events told since mark, as a screen reader would present them: a focus change
        with what is said of it; a changed name or description of the focused object."""
        lines = []
        # The object with the focus when each event came, as a screen reader follows it.
        focus = None
        for what, source, text in told[:mark]:
            if what.startswith("object:state-changed:focused"):
                focus = source
        for what, source, text in told[mark:]:
            if source is None:
                continue
            try:
                if what.startswith("object:state-changed:focused"):
                    focus = source
                    lines.append("focus: " + said(source))
                elif what.startswith("object:state-changed:showing"):
                    lines.append("notice: " + text)
                elif focus is not None and hash(source) == hash(focus):
                    kind = "name" if what.endswith("accessible-name") else "description"
                    lines.append("%s changed: %s" % (kind, text))
            except GLib.Error:
                pass
        return lines

    def stops_since(mark):
        """The objects the focus entered since mark, in order."""
        return [source for what, source, text in told[mark:]
                if what.startswith("object:state-changed:focused") and source is not None]

    def straight(title, mark, *landings):
        """Fails when the focus entered anything but the given objects since mark: a stop on
        the way, however brief, is said by a screen reader."""
        allowed = {hash(a) for a in landings}
        for stop in stops_since(mark):
            if hash(stop) not in allowed:
                try:
                    what = "'%s' (%s)" % (stop.name, stop.getRoleName())
                except GLib.Error:
                    what = "an object gone since"
                fail("%s: the focus stopped on %s on its way" % (title, what))

    def step(title, mark):
        pump(0.3)
        lines = heard_since(mark)
        log(title)
        for line in lines:
            log("    heard: " + line)
        return lines

    # 1. A fresh start: the focus is on the name box.
    app = wait_for("program on the accessibility bus", 30, program_app)
    main = wait_for("main window on the bus", 10, lambda: frame_named(app, "Velmora - R12.04.07"))
    focus_window("Velmora - R12.04.07")
    box = wait_for("focus on the name box", 10, lambda: focused_in(main))
    if box.getRoleName() not in ("entry", "text") or box.name != "Name":
        fail("the focus at start is on '%s'" % said(box))
    log("fresh start")
    log("    heard: focus: " + said(box))

    # 2. The name typed.
    mark = len(told)
    xdo("type", "--delay", "40", "Jane Doe")
    text = box.queryText()
    wait_for("the typed name in the name box", 10,
             lambda: text.getText(0, -1) == "Jane Doe")
    step("the name typed: " + text.getText(0, -1), mark)

    # The order, by Tab and Space.
    mark = len(told)
    keys("Tab")
    order = wait_for("focus on In Order", 5, lambda: (lambda f: f if f and f.name == "In Order"
                                                      else None)(focused_in(main)))
    keys("space")
    wait_for("In Order chosen", 5, lambda: order.getState().contains(pyatspi.STATE_CHECKED))
    step("In Order chosen", mark)

    # 3. Take Test by its access keys, the folder Samples entered and a test picked by ear.
    mark = len(told)
    keys("alt+f", "t")
    chooser = wait_for("the chooser on the bus", 10, lambda: frame_named(app, "Load Test File"))
    focus_window("Load Test File")
    first = wait_for("focus in the chooser", 10, lambda: focused_in(chooser))
    step("File > Take Test", mark)
    drive = find(chooser, lambda n: n.getRoleName() == "combo box")
    if drive is None or drive.name != "Drive: c: [home]":
        fail("the drive list is heard as '%s'" % (drive.name if drive else None))
    log("    the drive list: " + said(drive))

    def current_entry(list_role_name):
        """The list entry that last got the focus, as the focus events told it."""
        pump(0.2)
        for what, source, text in reversed(told):
            if what.startswith("object:state-changed:focused") and source is not None:
                return source if source.getRoleName() == "list item" else None
        return None

    def tab_to(role_names, seconds=10):
        for _ in range(12):
            f = wait_for("focus", 5, lambda: focused_in(chooser))
            if f.getRoleName() in role_names or (f.parent is not None and
                                                 f.parent.getRoleName() in role_names):
                return f
            keys("Tab")
            pump(0.2)
        fail("Tab never reached a %s" % "/".join(role_names))

    mark = len(told)
    tab_to(("list", "table", "list box"))
    for _ in range(12):
        entry = current_entry("list box")
        if entry is not None and entry.name.startswith("Samples, "):
            break
        keys("Down")
        pump(0.2)
    else:
        fail("the folder Samples was never heard in the folder list")
    step("the folder list, down to Samples", mark)
    if entry.name != "Samples, level 4":
        fail("Samples is heard as '%s'" % entry.name)
    mark = len(told)
    keys("Return")
    wait_for("Samples opened", 10, lambda: find(
        chooser, lambda n: n.name == "Samples, level 4, open folder"))
    step("Samples opened", mark)

    mark = len(told)
    keys("Tab")
    pump(0.3)
    for _ in range(6):
        entry = current_entry("list box")
        if entry is not None and entry.name == "StateCapitals.csv":
            break
        keys("Down")
        pump(0.2)
    else:
        fail("StateCapitals.csv was never heard in the file list")
    step("the file list, down to StateCapitals.csv", mark)
    keys("Return")
    wait_for("the chooser hidden", 10, lambda: frame_named(app, "Load Test File") is None)

    # 4. START, by Tab and Enter.
    focus_window("Velmora - R12.04.07")
    mark = len(told)
    for _ in range(40):
        f = wait_for("focus in the main window", 5, lambda: focused_in(main))
        if f.getRoleName() == "push button" and f.name == "Start":
            break
        keys("Tab")
        pump(0.1)
    else:
        fail("Tab never reached START")
    step("Tab to START", mark)

    def focused_now():
        return focused_in(main)

    # 5. A question: said at the focus.
    mark = len(told)
    keys("Return")
    choice = wait_for("focus on the first choice", 10, lambda: (
        lambda f: f if f and f.getRoleName() == "radio button" else None)(focused_now()))
    lines = step("START", mark)
    straight("START", mark, choice)
    expected = "Question 1 of 50: The Capital of : Alabama"
    if choice.parent.name != expected:
        fail("the panel around the first choice is '%s', not '%s'" % (choice.parent.name,
                                                                       expected))
    if not any(line.startswith("focus: " + expected) for line in lines):
        fail("the question was not said at the focus after START")

    # 6. An answer: Space selects the first choice, Enter goes to the answer button, Enter
    # answers; the result is said at the focus, on NEXT.
    mark = len(told)
    keys("space", "Return", "Return")
    nxt = wait_for("focus on NEXT", 10, lambda: (
        lambda f: f if f and f.name == "Next" else None)(focused_now()))
    lines = step("an answer", mark)
    # The answer button, given the focus by the second key, is a stop of its own.
    answer = find(main, lambda n: n.getRoleName() == "push button" and
                  n.name == "Answer with the chosen choice")
    if answer is None:
        fail("no answer button named by what it does")
    straight("an answer", mark, answer, nxt)
    if not (nxt.description == "Correct" or nxt.description.startswith("Wrong, the answer is ")):
        fail("the result at the focus is '%s'" % nxt.description)
    if not any(line.startswith("focus: Next") and nxt.description in line for line in lines):
        fail("the result was not said with the focus on NEXT")

    # NEXT: the second question said at the focus.
    mark = len(told)
    keys("Return")
    choice = wait_for("focus on the first choice", 10, lambda: (
        lambda f: f if f and f.getRoleName() == "radio button" and f.parent.name.startswith(
            "Question 2 of 50") else None)(focused_now()))
    lines = step("NEXT", mark)
    straight("NEXT", mark, choice)
    # Each change of name is told once: NEXT changes each name at most once (the choices, the
    # two buttons, the panel), so no object may be told of a new name twice.
    changed = [(hash(s), t) for w, s, t in told[mark:] if w.endswith("accessible-name") and s]
    twice = {t for n, t in changed if [m for m, _ in changed].count(n) > 1}
    if twice:
        fail("names told more than once in one step: %s" % sorted(twice))
    log("    %d names changed on NEXT, each told once" % len(changed))
    if not any(line.startswith("focus: Question 2 of 50: The Capital of : Alaska")
               for line in lines):
        fail("the second question was not said at the focus after NEXT")

    # 7. The end: every other question answered with its first choice, the last one heard.
    keys("space", "Return", "Return")
    for _ in range(47):
        keys("Return", "space", "Return", "Return")
    keys("Return")
    wait_for("the last question", 30, lambda: (
        lambda f: f if f and f.getRoleName() == "radio button" and f.parent.name.startswith(
            "Question 50 of 50") else None)(focused_now()))
    pump(0.5)
    mark = len(told)
    keys("space", "Return", "Return")
    end = wait_for("focus where the review starts", 30, lambda: (
        lambda f: f if f and "Test complete" in f.description else None)(focused_now()))
    lines = step("the last answer", mark)
    straight("the last answer", mark, answer, end)
    if not end.getState().contains(pyatspi.STATE_SHOWING):
        fail("the focus at the end is on a control not shown")
    if not any("Test complete: " in line and " of 50 right, " in line for line in lines):
        fail("the score was not said at the focus at the end")
    results = os.path.join(home, "Test", "Tests", "Results")
    if not any(n.endswith("Results.csv") for n in os.listdir(results)):
        fail("no results file in " + results)

    # 8. The review: "<" says the question shown, the choice and the right answer.
    mark = len(told)
    keys("space")
    wait_for("the review's question at the focus", 10, lambda: (
        lambda f: f if f and f.description.startswith("Question 49 of 50: ") else None)(
            focused_now()))
    lines = step("< in review", mark)
    straight("< in review", mark)
    for told_as in ("description changed", "notice"):
        if not any(line.startswith(told_as + ": Question 49 of 50: The Capital of : Wisconsin. "
                                   "Your choice: ") for line in lines):
            fail("the review step was not told as a %s" % told_as)

    # 9. The name box asked for every piece of its text at every offset, the word at its end
    # among them: each answers within the time limit, and the program answers afterwards.
    text = box.queryText()
    length = text.characterCount
    kinds = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
             pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
             pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
             pyatspi.TEXT_BOUNDARY_LINE_END]
    started = time.monotonic()
    try:
        word = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
        for kind in kinds:
            for offset in range(-1, length + 2):
                for ask in (text.getTextAtOffset, text.getTextBeforeOffset,
                            text.getTextAfterOffset):
                    ask(offset, kind)
        alive = main.name
    except GLib.Error as e:
        fail("the name box's text did not answer: %s" % e)
    took = time.monotonic() - started
    log("the word at the end of the name box (offset %d): %r, every query answered in %.2f s"
        % (length, tuple(word), took))
    if took > 10:
        fail("the text queries took %.1f s" % took)
    if tuple(word)[0] != "Doe":
        fail("the word at the end is %r" % (tuple(word),))
    # A screen reader reads a text out by its runs of attributes, joined: the box has none, so
    # at every offset its run is the whole text, or a piece of it goes unsaid.
    runs = {tuple(text.getAttributeRun(offset, False))[1:] for offset in range(length)}
    log("the runs of text attributes of the name box: %s" % sorted(runs))
    if runs != {(0, length)}:
        fail("the name box's runs of attributes are %s, not one over its %d characters" % (
            sorted(runs), length))
    log("passed")
finally:
    stop_all()
