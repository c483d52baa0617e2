# SPDX-License-Identifier: GPL-3.0-or-later
"""The program by ear, through the real screen reader Orca (see orcasession.py).

    dbus-run-session -- python3 orcataking.py VELMORA

A blind author types a test of six questions in the creator (each Next heard, then DONE with
where the test went and under which name), combines it in the combine window (the file added
and Load heard), and a blind student takes a sample test to its end and steps back in the
review. Each step fails when Orca does not say what the step is about within 3 s, or when the
program stops answering on the accessibility bus.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import OrcaSession, fail, log  # noqa: E402

QUESTIONS = [("France", "Paris"), ("Spain", "Madrid"), ("Italy", "Rome"), ("Peru", "Lima"),
             ("Chile", "Santiago"), ("Japan", "Tokyo")]

session = OrcaSession()
try:
    session.start()
    program = session.launch(os.path.abspath(sys.argv[1]))
    session.watch(program, "Velmora")
    press = session.press

    session.step()
    session.on_bus("the program started")
    session.focus_window("Velmora - R12.04.07")
    if "Name" not in " ".join(session.spoken(session._step)):
        time.sleep(5)
    if "Name" not in " ".join(session.spoken(session._step)):
        # The window took the focus before Orca knew of the program: the focus goes round
        # the window once more.
        session.keys("shift+Tab", "Tab")
    session.wait_spoken("the program started", lambda s: "Name" in s, 10)
    session.answering("the program started")

    def until(title, key, heard, tries=12):
        """Presses key until Orca says what heard accepts."""
        for _ in range(tries):
            session.step()
            session.keys(key)
            session.wait_spoken(title, lambda s: s != "", 3, session.answering)
            # All of what this key brought, so that the next key is not pressed past the goal.
            said = session.settled()
            if heard(" | ".join(said)):
                log(title)
                for line in said:
                    log("    said: " + line)
                return
        fail("%s: never said" % title)

    # The creator: the name, the stationary part, then each fluid part and answer by Enter.
    press("File > Make Test", ["alt+f", "m"], lambda s: "Test name" in s, 10)
    session.type("Geo Quiz")
    press("the name and Enter", ["Return"], lambda s: "Stationary" in s)
    session.type("The Capital of : ")
    press("the stationary part and Enter", ["Return"], lambda s: "Fluid" in s)
    for number, (fluid, answer) in enumerate(QUESTIONS, 1):
        session.type(fluid)
        press("a fluid part and Enter", ["Return"], lambda s: "Answer" in s)
        session.type(answer)
        press("Next by Enter in the answer box", ["Return"], lambda s: (
            "Question %d stored: The Capital of :  %s, answer %s." % (number, fluid, answer)
            in s and "Question %d: type its fluid part" % (number + 1) in s))
    until("Tab to DONE", "Tab", lambda s: "Done push button" in s)
    press("DONE", ["space"], lambda s: "was saved as c:\\Test\\Tests\\NewTest\\GeoQuiz.csv" in s
          and '"Geo Quiz"' in s)
    saved = os.path.join(session.home, "Test", "Tests", "NewTest", "GeoQuiz.csv")
    if not os.path.exists(saved):
        fail("DONE wrote no " + saved)
    session.step()
    session.keys("Return")

    # The combine window: the name, the folder Tests\NewTest, the test added, Load.
    session.focus_window("Velmora - R12.04.07")
    session.wait_spoken("back in the main window", lambda s: "Name" in s, 10)
    press("File > Combine Tests", ["alt+f", "c"], lambda s: "New test name" in s, 10)
    session.type("Both")
    session.keys("Tab")
    press("Tab to the folders", ["Tab"], lambda s: "Folders" in s)
    until("Down to Tests", "Down", lambda s: "Tests, level 3" in s)
    press("Tests opened", ["Return"], lambda s: s != "")
    until("Down to NewTest", "Down", lambda s: "NewTest, level 4" in s)
    press("NewTest opened", ["Return"], lambda s: s != "")
    press("Shift+Tab to the files", ["shift+Tab"], lambda s: "Files" in s and "1 item" in s)
    # Its one file is the current one.
    press("GeoQuiz.csv added", ["Return"],
          lambda s: "GeoQuiz.csv added: 1 test in the list" in s)
    until("Tab to Load", "Tab", lambda s: "Load push button" in s)
    press("Load", ["space"], lambda s: "6 questions written into "
          "c:\\Test\\Tests\\NewTest\\Both.csv" in s and "Combined from 1 test." in s)
    if not os.path.exists(os.path.join(session.home, "Test", "Tests", "NewTest", "Both.csv")):
        fail("Load wrote no Both.csv")

    # The student: a name, In Order, a sample test picked by ear in the chooser.
    session.focus_window("Velmora - R12.04.07")
    press("back in the main window", ["shift+Tab", "Tab"], lambda s: "Name" in s)
    session.type("Jane Doe")
    press("Tab to In Order", ["Tab"], lambda s: "In Order" in s)
    press("In Order chosen", ["space"], lambda s: s != "")
    press("File > Take Test", ["alt+f", "t"], lambda s: "Load Test File" in s, 10)
    until("Tab to the folders", "Tab", lambda s: "Folders" in s)
    until("Down to Samples", "Down", lambda s: "Samples, level 4" in s)
    press("Samples opened", ["Return"], lambda s: "open folder" in s)
    press("Tab to the files", ["Tab"], lambda s: "Files" in s)
    until("Down to StateCapitals.csv", "Down", lambda s: "StateCapitals.csv" in s)
    session.keys("Return")

    # START and the questions, each said as the focus reaches its first choice.
    session.focus_window("Velmora - R12.04.07")
    until("Tab to START", "Tab", lambda s: "Start push button" in s, 40)
    press("START", ["Return"], lambda s: "Question 1 of 50: The Capital of : Alabama" in s)
    press("an answer", ["space", "Return", "Return"],
          lambda s: "Next push button" in s and ("Correct" in s or "Wrong, the answer is" in s))
    started = time.monotonic()
    said = press("NEXT", ["Return"], lambda s: "Question 2 of 50: The Capital of : Alaska" in s)
    log("    the question said %.0f ms after the key" % (1000 * (time.monotonic() - started)))
    for number in range(3, 51):
        press("an answer", ["space", "Return", "Return"], lambda s: "Next push button" in s)
        press("NEXT", ["Return"], lambda s: "Question %d of 50" % number in s)
    press("the last answer", ["space", "Return", "Return"],
          lambda s: "Test complete: " in s and " of 50 right, " in s)
    results = os.path.join(session.home, "Test", "Tests", "Results")
    if not any(n.endswith("Results.csv") for n in os.listdir(results)):
        fail("no results file in " + results)
    press("< in the review", ["space"],
          lambda s: "Question 49 of 50: The Capital of : Wisconsin. Your choice: " in s)
    log("passed")
finally:
    session.stop()
