# SPDX-License-Identifier: GPL-3.0-or-later
"""The NEXT step as a screen reader gets it, beside the same step in plain Qt.

Velmora and the plain-Qt step (bench/speech/nextpeer.cpp) run side by side in one session of
orcasession.py (its X server, and Orca when the session started it), and every event each
sends on the accessibility bus is taken down with the time it came. A step is Enter on NEXT
(on the peer's Next), from the key to the focus on the next question's first choice, the event
a screen reader speaks at, and on until the program has sent nothing for a while.
"""

import os
import subprocess
import time

QUIET = 0.4  # seconds without an event that end a step


class Step:
    """What one step sent: the events before the focus and in all, and how long after the key
    the focus came and (with Orca) Orca began to say the question."""

    def __init__(self, before, total, focus_ms, speech_ms, kinds):
        self.before, self.total = before, total
        self.focus_ms, self.speech_ms = focus_ms, speech_ms
        self.kinds = kinds  # the events of the step, as "type role 'name'"


class StepWatch:
    def __init__(self, session, fail):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        import pyatspi
        self.session, self.fail = session, fail
        self.pyatspi, self.GLib = pyatspi, GLib
        Atspi.set_timeout(3000, 15000)
        self.context = GLib.MainContext.default()
        self.events = []  # (time, type, detail1, source, sender)
        self.names = {}  # sender's hash -> application name
        pyatspi.Registry.registerEventListener(self._on_event, "object", "window", "focus")
        # Wakes the loop below now and then, so that it also sees the time pass.
        GLib.timeout_add(10, lambda: True)

    def _on_event(self, event):
        self.events.append((time.monotonic(), event.type, event.detail1, event.source,
                            event.sender))

    def pump(self, seconds=0.0, until=None):
        end = time.monotonic() + seconds
        while True:
            self.context.iteration(True)
            if until and until():
                return True
            if time.monotonic() >= end:
                return False

    def app_of(self, sender):
        key = hash(sender)
        if key not in self.names:
            try:
                self.names[key] = sender.name
            except Exception:  # gone, or not an application
                self.names[key] = ""
        return self.names[key]

    def focus_since(self, mark, app, role, name=None):
        """The first object of app with the given role (and a name that name accepts) that got
        the focus since mark, with the index of its event."""
        for i in range(mark, len(self.events)):
            when, kind, detail, source, sender = self.events[i]
            if kind.startswith("object:state-changed:focused") and detail and \
                    self.app_of(sender) == app:
                try:
                    if source.getRoleName() == role and (name is None or name(source)):
                        return i, source
                except self.GLib.Error:
                    pass
        return None

    def wait_focus(self, what, app, role, name=None, seconds=15, mark=0):
        found = []

        def check():
            f = self.focus_since(mark, app, role, name)
            if f:
                found.append(f)
            return bool(f)
        if not self.pump(seconds, check):
            if os.environ.get("NEXTSTEP_TRACE"):
                for e in self.events[mark:]:
                    print("trace: " + self.app_of(e[4]) + " " + self.describe(e), flush=True)
            self.fail("%s: no focus on a %s of %s within %d s" % (what, role, app, seconds))
        return found[0]

    def settle(self):
        """Waits until no event has come for QUIET seconds."""
        while True:
            count = len(self.events)
            self.pump(QUIET)
            if len(self.events) == count:
                return

    def last_focus(self, app):
        for when, kind, detail, source, sender in reversed(self.events):
            if kind.startswith("object:state-changed:focused") and detail and \
                    self.app_of(sender) == app:
                return source
        return None

    def step(self, program, number):
        """Presses Enter on the program's Next, whose focus is there, and takes the step down:
        number is the question it shows."""
        session, app = self.session, program.app
        heard = "Question %d of " % number
        mark, said = len(self.events), session.mark()
        # The key goes while the events are taken down, with the time they come.
        key = subprocess.Popen(["xdotool", "key", "Return"], env=session.env)
        started = time.monotonic()
        at, choice = self.wait_focus("NEXT", app, "radio button", mark=mark,
                                     name=lambda s: s.parent.name.startswith(heard))
        focus_ms = 1000 * (self.events[at][0] - started)
        speech_ms = None
        if session.orca:
            if not self.pump(10, lambda: session.said_at(said, heard)):
                self.fail("NEXT: Orca did not say '%s' within 10 s" % heard)
            speech_ms = 1000 * (session.said_at(said, heard) - started)
        self.settle()
        if key.wait() != 0:
            self.fail("xdotool key Return failed")
        mine = [e for e in self.events[mark:] if self.app_of(e[4]) == app]
        before = [e for e in self.events[mark:at] if self.app_of(e[4]) == app]
        return Step(len(before), len(mine), focus_ms, speech_ms,
                    [self.describe(e) for e in mine])

    def describe(self, event):
        kind, source = event[1], event[3]
        try:
            return "%s %s '%s'" % (kind, source.getRoleName(), source.name)
        except self.GLib.Error:
            return kind + " (gone)"


class Velmora:
    """The program with a sample test started, the first question answered, NEXT focused."""
    app = "Velmora"
    title = "Velmora - R12.04.07"

    def __init__(self, watch, program, *args):
        self.watch, self.session = watch, watch.session
        self.proc = self.session.launch(program, *args)
        self.question = 1
        self._to_first_question()

    def _focus(self, what, role, name=None, seconds=10):
        return self.watch.wait_focus(what, self.app, role, name, seconds,
                                     mark=len(self.watch.events))

    def _tab_until(self, what, key, check, tries=40):
        for _ in range(tries):
            f = self.watch.last_focus(self.app)
            try:
                if os.environ.get("NEXTSTEP_TRACE") and f is not None:
                    print("trace: %s %s '%s'" % (what, f.getRoleName(), f.name), flush=True)
                if f is not None and check(f):
                    return
            except self.watch.GLib.Error:
                pass
            self.session.keys(key)
            self.watch.pump(0.15)
        self.watch.fail(what + ": never reached")

    def _to_first_question(self):
        s, w = self.session, self.watch
        if not w.pump(30, self._on_bus):
            w.fail("the program did not come onto the accessibility bus within 30 s")
        s.focus_window(self.title)
        # The window may take the focus before the program is on the bus: the focus goes round
        # the window once more.
        for _ in range(10):
            if w.pump(1, lambda: self._named("Name")):
                break
            s.keys("shift+Tab", "Tab")
        s.type("Jane Doe")
        s.keys("Tab")
        if not w.pump(5, lambda: self._named("In Order")):
            w.fail("Tab from the name box did not reach In Order")
        s.keys("space")
        w.pump(0.3)
        s.keys("alt+f", "t")
        s.focus_window("Load Test File")
        w.pump(1)
        self._tab_until("the folders", "Tab", lambda f: f.name == "Folders")
        self._tab_until("Samples", "Down", lambda f: f.name.startswith("Samples, "))
        s.keys("Return")
        w.pump(1)
        self._tab_until("the files", "Tab", lambda f: f.name == "Files")
        self._tab_until("StateCapitals.csv", "Down", lambda f: f.name == "StateCapitals.csv")
        s.keys("Return")
        w.pump(1)
        s.focus_window(self.title)
        w.pump(0.5)
        self._tab_until("START", "Tab",
                        lambda f: f.getRoleName() == "push button" and f.name == "Start")
        s.keys("Return")
        self._focus("START", "radio button")

    def _named(self, name):
        f = self.watch.last_focus(self.app)
        try:
            return f is not None and f.name == name
        except self.watch.GLib.Error:
            return False

    def _on_bus(self):
        desktop = self.watch.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == self.app and app.childCount:
                return True
        return False

    def answer(self):
        """Picks the first choice and answers; the focus goes to NEXT."""
        mark = len(self.watch.events)
        self.session.keys("space", "Return", "Return")
        self.watch.wait_focus("an answer", self.app, "push button", mark=mark,
                              name=lambda s: s.name == "Next")

    def next(self):
        """Brings the window to the front, answers, and takes NEXT down."""
        self.session.focus_window(self.title)
        self.watch.settle()
        self.answer()
        self.watch.settle()
        self.question += 1
        return self.watch.step(self, self.question)


class Peer(Velmora):
    """The same step in plain Qt, on the same test."""
    app = "next_peer"
    title = "Next step in plain Qt"

    def _to_first_question(self):
        if not self.watch.pump(30, self._on_bus):
            self.watch.fail("the peer did not come onto the accessibility bus within 30 s")
        self.session.focus_window(self.title)
        self.watch.wait_focus("the peer started", self.app, "radio button", seconds=15)

    def answer(self):
        mark = len(self.watch.events)
        self.session.keys("space", "Tab")
        self.watch.wait_focus("an answer", self.app, "push button", mark=mark,
                              name=lambda s: s.name == "Next")


def start_both(watch, velmora, peer):
    """Velmora at its first question, then the peer on the sample test that Velmora wrote."""
    first = Velmora(watch, velmora)
    test = os.path.join(watch.session.home, "Test", "Tests", "Samples", "StateCapitals.csv")
    second = Peer(watch, peer, test)
    return first, second
