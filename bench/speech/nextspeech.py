# SPDX-License-Identifier: GPL-3.0-or-later
"""NEXT by ear: Velmora's step against the same step in plain Qt, with the real Orca.

    bash tests/support/ownruntime.sh dbus-run-session -- \\
        python3 bench/speech/nextspeech.py [BUILD [PAIRS]]

BUILD defaults to build/, PAIRS to 20. Velmora (a sample test of 50 questions, In Order) and
next_peer (bench/speech/nextpeer.cpp, on the same test) run side by side in one private X
server and session bus with Orca speaking into no audio device (tests/e2e/orcasession.py).
Each pair answers a question in each program and presses Enter on its Next, the order
alternating from pair to pair; for each step it takes down, on the accessibility bus, the
events the program sent before the focus reached the next question's first choice and in all,
the time from the key to that focus, and the time from the key to Orca's first utterance of
the question (Orca's log of what it says, read as it is written; without its debug output,
which would slow it down at every event). It prints the medians of each, and
the median of the paired ratios of Velmora's times to the peer's with their quartiles.
"""

import os
import statistics
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from orcasession import OrcaSession, fail  # noqa: E402
from nextstep import StepWatch, start_both  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..",
                                                                           "build"))
pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 20


def quartiles(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    return q[0], statistics.median(values), q[2]


def report(name, steps):
    print("%-8s events before the focus %4.1f, in all %4.1f; focus %5.1f ms; speech %6.1f ms" % (
        name, statistics.median(s.before for s in steps), statistics.median(s.total for s in steps),
        statistics.median(s.focus_ms for s in steps), statistics.median(s.speech_ms for s in steps)))


session = OrcaSession(speech_only=True)
try:
    session.start()
    watch = StepWatch(session, fail)
    velmora, peer = start_both(watch, os.path.join(build, "src", "velmora"),
                               os.path.join(build, "bench", "speech", "next_peer"))
    steps = {velmora: [], peer: []}
    for n in range(pairs):
        for program in (velmora, peer) if n % 2 == 0 else (peer, velmora):
            steps[program].append(program.next())
        if velmora.question >= 49:
            fail("more pairs than the sample test has questions (at most 47)")
    print("%d pairs, %d cores, load %s" % (pairs, os.cpu_count(), subprocess.run(
        ["uptime"], capture_output=True, text=True).stdout.strip().split("load average: ")[-1]))
    report("velmora", steps[velmora])
    report("peer", steps[peer])
    for what in ("speech_ms", "focus_ms"):
        ratios = [getattr(v, what) / getattr(p, what) for v, p in zip(steps[velmora], steps[peer])]
        low, mid, high = quartiles(ratios)
        print("velmora / peer, %s: median %.2f (quartiles %.2f, %.2f)" % (what, mid, low, high))
finally:
    session.stop()
