# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a school's results as the program keeps them: 30 students x 50 tests, one file per
student and test, each a pile of appended BOR..EOR blocks of 20 questions, about 54 MB at
scale 1 (25,000 blocks), ten times that at scale 10, and so on.

usage: resultsschool.py FOLDER SCALE"""
import os
import sys

STUDENTS, TESTS, QUESTIONS = 30, 50, 20


def block(student, test, a):
    lines = ["BOR,50 %%,Student %d,3-%d-2024_2 05 09_PM,Test %d" % (student, 1 + a % 28, test),
             "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,"
             "Choice 2,Choice 3,Choice 4"]
    for q in range(QUESTIONS):
        right = (q + a + student) % 3 != 0
        answer, wrong = "Capital %d" % q, "Capital %d" % ((q + 1) % QUESTIONS)
        lines.append("%d,%s,The Capital of :,State %d,%s,%s,%s,%s,Capital 98,Capital 99" % (
            q + 1, "Correct" if right else "Wrong", q, answer, answer if right else wrong,
            answer, wrong))
    lines.append("EOR")
    return ("\r\n".join(lines) + "\r\n").encode()


def main():
    folder, scale = sys.argv[1], int(sys.argv[2])
    blocks = 25000 * scale
    written = 0
    for t in range(TESTS):
        for s in range(STUDENTS):
            pair = t * STUDENTS + s
            attempts = blocks * (pair + 1) // (TESTS * STUDENTS) - written
            written += attempts
            # A block depends on its attempt only through a % 84: write those once each.
            kinds = [block(s, t, a) for a in range(min(attempts, 84))]
            with open(os.path.join(folder, "Test %d_Student %d_Results.csv" % (t, s)), "wb") as f:
                whole, rest = divmod(attempts, 84)
                if whole:
                    f.write(b"".join(kinds) * whole)
                f.write(b"".join(kinds[:rest]))


main()
