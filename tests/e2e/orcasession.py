# SPDX-License-Identifier: GPL-3.0-or-later
"""The real screen reader Orca, with the program, in a session of their own.

A private X server (Xvfb), speech-dispatcher with its dummy output module (no audio), and Orca
with its debug output read as it is written: Orca logs every utterance as a line
"SPEECH OUTPUT: '...'" before it hands it to the speech server, and what it says is read from
there. Run inside a private session bus (dbus-run-session), which starts the accessibility bus
and its registry on first use. Every program is started in the same fresh home folder.
"""

import json
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_xvfb, stop_processes  # noqa: E402


def log(text):
    print("orca: " + text, flush=True)


def fail(text):
    print("orca: FAILED: " + text, file=sys.stderr, flush=True)
    sys.exit(1)


# Orca's own start (/usr/bin/orca with --debug-file and --user-prefs), but for its check that
# no other Orca of the same user runs anywhere on the machine: the tests of several builds
# may run at once, each with an Orca in a session of its own.
# With a third argument only what Orca says is written there (its log of speech), and none of
# its debug output, which costs it time at every event.
ORCA_START = """
import sys
from orca import debug
debug.eventDebugLevel = debug.LEVEL_OFF
if len(sys.argv) > 3:
    import logging
    debug.debugLevel = debug.LEVEL_OFF
    said = logging.StreamHandler(open(sys.argv[1], "w"))
    said.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger("speech").addHandler(said)
else:
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(sys.argv[1], "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*)?$")


class OrcaSession:
    def __init__(self, speech_only=False):
        """speech_only: Orca writes what it says and no debug output."""
        self.speech_only = speech_only
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            fail("no session bus: run this under dbus-run-session")
        for tool in ("Xvfb", "xdotool", "orca", "speech-dispatcher"):
            if not shutil.which(tool):
                fail(tool + " is not installed (bash scripts/dev.sh test installs it)")
        self.home = tempfile.mkdtemp(prefix="velmora-orca-")
        self.procs = []
        self.lines = []  # Orca's debug output, line by line, as it comes
        self.times = []  # when each line came (time.monotonic())
        self.lock = threading.Lock()
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", GTK_A11Y="atspi")
        self.env.pop("QT_SCALE_FACTOR", None)
        self.env.pop("SESSION_MANAGER", None)
        # The accessibility bus that the session bus starts puts its socket under
        # XDG_RUNTIME_DIR, else under the home folder's .cache, which the tests of other
        # builds running at once would share: it goes into this session's own folder.
        os.environ["XDG_RUNTIME_DIR"] = runtime
        if subprocess.run(["dbus-update-activation-environment", "XDG_RUNTIME_DIR=" + runtime],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
            fail("dbus-update-activation-environment failed")

    def start(self, orca=True):
        """The X server, and unless orca is false the speech server and Orca."""
        self._start_x()
        self.orca = orca
        if orca:
            self._start_speech()
            self._start_orca()

    def _start_x(self):
        display = start_xvfb(self.procs)
        if not display:
            fail("Xvfb gave no display number")
        self.env["DISPLAY"] = os.environ["DISPLAY"] = display

    def _start_speech(self):
        # The dummy module speaks nothing aloud, into libao's null device; the server takes
        # Orca's speech as it would for a real voice.
        conf = os.path.join(self.home, "speechd")
        os.mkdir(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "libao"\n')
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        socket = os.path.join(self.home, "speechd.sock")
        # The server leaves the process it was started as, so it cannot be ended by it: it
        # ends itself 30 s after its last client, Orca, has gone.
        self.procs.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "30", "--config-dir", conf,
             "--socket-path", socket, "--log-dir", self.home],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        end = time.monotonic() + 10
        while not os.path.exists(socket):
            if time.monotonic() > end:
                fail("speech-dispatcher made no socket within 10 s")
            time.sleep(0.05)

    def _start_orca(self):
        prefs = os.path.join(self.home, "orca")
        os.mkdir(prefs)
        # No echo of the keys typed, so that what is heard is what the program tells.
        quiet = {"enableKeyEcho": False, "enableEchoByCharacter": False,
                 "enableEchoByWord": False, "enableModifierKeys": False}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": dict(quiet), "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(quiet, profile=["Default", "default"],
                                                    pronunciations={}, keybindings={})}}, f)
        # The debug output goes to a terminal, which Python writes line by line, so each
        # utterance is read at once (a plain file would hold it back in a buffer).
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.procs.append(subprocess.Popen(
            [sys.executable, "-c", ORCA_START, os.ttyname(slave), prefs] +
            (["speech only"] if self.speech_only else []), env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        self.wait_spoken("Orca started", lambda said: "Screen reader on." in said, 30)

    def _read_log(self, master):
        rest = b""
        with open(os.path.join(self.home, "orca-debug.out"), "wb") as copy:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                rest += data
                *done, rest = rest.split(b"\n")
                now = time.monotonic()
                with self.lock:
                    self.lines.extend(l.decode("utf-8", "replace").rstrip("\r") for l in done)
                    self.times.extend(now for _ in done)

    def launch(self, program, *args):
        p = subprocess.Popen([program] + list(args), env=self.env, cwd=self.home,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(p)
        return p

    def mark(self):
        with self.lock:
            return len(self.lines)

    def spoken(self, mark):
        """Every utterance of Orca since mark."""
        with self.lock:
            lines = self.lines[mark:]
        return [m.group(1) for m in (SPOKEN.search(l) for l in lines) if m]

    def said_at(self, mark, text):
        """When Orca's first utterance since mark holding text came, or None."""
        with self.lock:
            lines = list(zip(self.lines[mark:], self.times[mark:]))
        for line, when in lines:
            m = SPOKEN.search(line)
            if m and text in m.group(1):
                return when
        return None

    def wait_spoken(self, what, check, seconds=3, answering=None):
        """Waits until check, given the utterances since the step began as one text, holds;
        when it does not, answering(what) is asked first, which fails a program that has
        stopped answering."""
        mark = 0 if what == "Orca started" else self._step
        end = time.monotonic() + seconds
        while True:
            said = self.spoken(mark)
            if check(" | ".join(said)):
                return said
            if time.monotonic() > end:
                if answering:
                    answering(what)
                fail("%s: Orca said %s within %g s" % (
                    what, " | ".join(said) if said else "nothing", seconds))
            time.sleep(0.05)

    _step = 0

    def settled(self, quiet=0.4):
        """What Orca said since the step began, once it has said nothing more for quiet
        seconds."""
        count = -1
        while True:
            said = self.spoken(self._step)
            if len(said) == count:
                return said
            count = len(said)
            time.sleep(quiet)

    def step(self):
        """Begins a step: what is spoken from here on is the step's."""
        self._step = self.mark()

    def watch(self, proc, app_name):
        """The program whose answers on the accessibility bus each step checks."""
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        import pyatspi  # noqa: F401 (connects to the accessibility bus)
        # A program that does not answer within 3 s has stopped answering; this process's
        # own start on the bus may take longer on a busy machine.
        Atspi.set_timeout(3000, 15000)
        self._proc, self._app = proc, app_name

    def on_bus(self, what, seconds=30):
        """Waits until the program is on the accessibility bus, so that Orca hears it."""
        import pyatspi
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self._proc.poll() is not None:
                fail("%s: the program ended" % what)
            desktop = pyatspi.Registry.getDesktop(0)
            if any(desktop.getChildAtIndex(i) is not None and
                   desktop.getChildAtIndex(i).name == self._app
                   for i in range(desktop.childCount)):
                return
            time.sleep(0.1)
        fail("%s: the program did not come onto the accessibility bus within %d s" % (
            what, seconds))

    def answering(self, what):
        """Fails unless the program answers on the accessibility bus within 3 s."""
        from gi.repository import GLib
        import pyatspi
        if self._proc.poll() is not None:
            fail("%s: the program ended" % what)
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == self._app:
                    return app.getChildAtIndex(0).name
        except GLib.Error as e:
            fail("%s: the program stopped answering on the bus: %s" % (what, e))
        fail("%s: the program is not on the accessibility bus" % what)

    def press(self, title, keys, heard, seconds=3):
        """Presses keys, waits for Orca to say what heard accepts (given all it said since the
        keys as one text) and checks that the program still answers."""
        self.step()
        self.keys(*keys)
        said = self.wait_spoken(title, heard, seconds, self.answering)
        self.answering(title)
        log(title)
        for line in said:
            log("    said: " + line)
        return said

    def xdo(self, *args):
        if subprocess.run(["xdotool"] + list(args), env=self.env).returncode != 0:
            fail("xdotool " + " ".join(args) + " failed")

    def keys(self, *names):
        self.xdo("key", "--delay", "60", *names)

    def type(self, text):
        self.xdo("type", "--delay", "40", text)

    def focus_window(self, title, seconds=15):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ids = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", title], env=self.env,
                capture_output=True, text=True).stdout.split()
            if ids:
                self.xdo("windowfocus", "--sync", ids[-1])
                return
            time.sleep(0.1)
        fail("no window '%s' on the screen" % title)

    def stop(self):
        stop_processes(self.procs)
        if os.environ.get("VELMORA_ORCA_KEEP"):
            log("Orca's debug output kept in " + os.path.join(self.home, "orca-debug.out"))
        else:
            shutil.rmtree(self.home, ignore_errors=True)
