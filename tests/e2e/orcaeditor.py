# SPDX-License-Identifier: GPL-3.0-or-later
"""The test editor by ear, through the real screen reader Orca (see orcasession.py).

    dbus-run-session -- python3 orcaeditor.py VELMORA-EDITOR

Opens a small test, then walks it by keys as a blind author does: the arrows, F2, the word
at the end of a cell and of the title (Ctrl+Right, Ctrl+Left), a finding's Enter, an edit
undone and redone, Ctrl+S. Each step fails when Orca does not say what the step is about
within 3 s, or when the program stops answering on the accessibility bus.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import OrcaSession, fail, log  # noqa: E402

TEST = """BOT,Geography,Question,Answer
"1","The Capital of : ","France","Paris"
"2","The Capital of : ","Spain","Madrid "
"3","The Capital of : ","Italy","Rome"
"4","The Capital of : ","Peru","Lima"
"5","The Capital of : ","Chile","Santiago"
"6","The Capital of : ","Japan","Tokyo"
EOT,,,
"""

session = OrcaSession()
try:
    session.start()
    path = os.path.join(session.home, "Geography.csv")
    with open(path, "w", newline="\r\n") as f:
        f.write(TEST)
    editor = session.launch(os.path.abspath(sys.argv[1]), path)

    session.watch(editor, "velmora-editor")
    step = session.press

    session.on_bus("the editor opened")
    session.focus_window("Geography.csv")
    session.step()
    session.wait_spoken("the editor opened", lambda s: "Velmora Test Editor" in s, 10)
    session.answering("the editor opened")

    step("Down", ["Down"], lambda s: "Capital" in s)
    step("Right", ["Right"], lambda s: "Spain" in s)
    step("Right again", ["Right"], lambda s: "Madrid" in s)
    step("F2 on a cell", ["F2"], lambda s: "Madrid" in s)
    # The word at the end of the text, reached by Ctrl+Right and left by Ctrl+Left.
    step("Ctrl+Right to the end of a cell", ["Home", "ctrl+Right"], lambda s: s != "")
    step("Ctrl+Left from the end of a cell", ["ctrl+Left"], lambda s: "Madrid" in s)
    step("Escape", ["Escape"], lambda s: "Questions" in s)

    # The title is selected as the focus reaches it, and said whole.
    step("Alt+T to the title", ["alt+t"], lambda s: "Geography selected" in s)
    step("Ctrl+Right to the end of the title", ["Home", "ctrl+Right"],
         lambda s: "Geography" in s)
    step("Ctrl+Left from the end of the title", ["End", "ctrl+Left"],
         lambda s: "Geography" in s)

    # The finding on the answer with a space at its end, by Enter.
    step("Alt+C to the findings", ["alt+c"], lambda s: "Checker findings" in s)
    for _ in range(8):
        said = " | ".join(session.spoken(session._step))
        if "Madrid" in said:
            break
        step("Down in the findings", ["Down"], lambda s: s != "")
    else:
        fail("the finding on Madrid was never said")
    step("Enter on the finding", ["Return"], lambda s: "Madrid" in s)

    # An edit, undone and redone: each reads the row it changed.
    step("a cell typed over", ["Up", "Left"], lambda s: "France" in s)
    session.type("Gaul")
    step("Gaul typed, and Enter", ["Return"], lambda s: s != "")
    step("Ctrl+Z", ["ctrl+z"], lambda s: "France" in s)
    step("Ctrl+Shift+Z", ["ctrl+shift+z"], lambda s: "Gaul" in s)
    step("a second Ctrl+Z", ["ctrl+z"], lambda s: "France" in s)
    step("Ctrl+Shift+Z again", ["ctrl+shift+z"], lambda s: "Gaul" in s)
    step("Ctrl+S", ["ctrl+s"], lambda s: "Saved" in s, 5)
    with open(path, encoding="utf-8") as f:
        if '"Gaul"' not in f.read():
            fail("the save did not write the edit")
    log("passed")
finally:
    session.stop()
