# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a question bank of N multiple-choice questions in one of the formats velmora-convert
reads, each question with its right answer and three wrong ones.

usage: questionbanks.py FORMAT N FILE     (FORMAT: aiken, gift, moodle-xml, sheet, velmora)"""
import sys
from xml.sax.saxutils import escape


def question(i):
    return ("What is the capital of region %d?" % i, "Capital %d" % i,
            ["Capital %d" % (i + 1), "Capital %d" % (i + 2), "Capital %d" % (i + 3)])


def aiken(out, n):
    for i in range(n):
        q, right, wrong = question(i)
        out.write("%s\nA. %s\nB. %s\nC. %s\nD. %s\nANSWER: A\n\n" % (q, right, *wrong))


def gift(out, n):
    for i in range(n):
        q, right, wrong = question(i)
        out.write("::Q%d:: %s {\n=%s\n~%s\n~%s\n~%s\n}\n\n" % (i, q, right, *wrong))


def moodle(out, n):
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n')
    for i in range(n):
        q, right, wrong = question(i)
        out.write('<question type="multichoice">\n<name><text>Q%d</text></name>\n'
                  '<questiontext format="html"><text>%s</text></questiontext>\n'
                  '<single>true</single>\n' % (i, escape(q)))
        out.write('<answer fraction="100"><text>%s</text></answer>\n' % escape(right))
        for w in wrong:
            out.write('<answer fraction="0"><text>%s</text></answer>\n' % escape(w))
        out.write('</question>\n')
    out.write('</quiz>\n')


def sheet(out, n):
    out.write("Question,Answer\r\n")
    for i in range(n):
        q, right, _ = question(i)
        out.write('"%s",%s\r\n' % (q, right))


def velmora(out, n):
    """A test as the converter makes one of a bank: its questions, then their own wrong
    answers in the block after the end record."""
    out.write('"BOT","Bank","Question","Answer"\r\n')
    for i in range(n):
        q, right, _ = question(i)
        out.write('"%d","","%s","%s"\r\n' % (i + 1, q, right))
    out.write('"EOT",,,\r\n"BOW","Wrong answer 1","Wrong answer 2","Wrong answer 3"\r\n')
    for i in range(n):
        _, _, wrong = question(i)
        out.write('"%d","%s","%s","%s"\r\n' % (i + 1, *wrong))
    out.write('"EOW",,,\r\n')


def main():
    kind, n, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(path, "w", encoding="utf-8", newline="") as out:
        {"aiken": aiken, "gift": gift, "moodle-xml": moodle, "sheet": sheet,
         "velmora": velmora}[kind](out, n)


main()
