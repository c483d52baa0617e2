# SPDX-License-Identifier: GPL-3.0-or-later
"""NEXT tells a screen reader no more than the same step in plain Qt, and the focus first.

    dbus-run-session -- python3 nextnoise.py VELMORA NEXT_PEER

Velmora and the plain-Qt step (bench/speech/nextpeer.cpp) take turns at NEXT, side by side in
one private X server and session bus (see nextstep.py), and every event each sends on the
accessibility bus is counted. A screen reader takes in every event before it speaks of the
focus that comes after them, and it takes in all that come while it looks at that focus, so
both counts go against the peer's in the same run: before the focus the two steps tell the
same (the choices' state, the first choice's name, the question's panel, the focus leaving
Next), give or take EXTRA_BEFORE; in all Velmora's step also re-enables the three other
choices, renames them and disables NEXT and the answer button, at most TIMES_IN_ALL the peer's.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import OrcaSession, fail, log  # noqa: E402
from nextstep import StepWatch, start_both  # noqa: E402

EXTRA_BEFORE = 2
TIMES_IN_ALL = 3
STEPS = 3

session = OrcaSession()
try:
    session.start(orca=False)
    watch = StepWatch(session, fail)
    velmora, peer = start_both(watch, os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    steps = {velmora: [], peer: []}
    for n in range(STEPS):
        for program in (velmora, peer) if n % 2 == 0 else (peer, velmora):
            steps[program].append(program.next())
    for program, taken in steps.items():
        log("%s: %s events before the focus, %s in all" % (
            program.app, [s.before for s in taken], [s.total for s in taken]))
    worst = max(steps[velmora], key=lambda s: (s.before, s.total))
    peer_before = max(s.before for s in steps[peer])
    peer_total = max(s.total for s in steps[peer])
    if worst.before > peer_before + EXTRA_BEFORE or worst.total > TIMES_IN_ALL * peer_total:
        for kind in worst.kinds:
            log("    " + kind)
        fail("NEXT sent %d events before the focus and %d in all, the plain-Qt step %d and %d"
             % (worst.before, worst.total, peer_before, peer_total))
    log("passed")
finally:
    session.stop()
