# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real-window scripts share: a private X server, and ending what a script started."""

import os
import signal
import subprocess


def start_xvfb(procs, screen="1280x1024x24"):
    """Starts Xvfb on a display it chooses itself, with one screen of that size and depth,
    adds it to procs and returns the display's name (":N"), or None when Xvfb gave no
    number."""
    read_end, write_end = os.pipe()
    procs.append(subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten",
         "tcp", "-noreset"], pass_fds=[write_end], stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL))
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    return ":" + number if number else None


def stop_processes(procs):
    """Ends the processes still running, the last started first: asked, then killed after 5 s."""
    for p in reversed(procs):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
