# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the test files of writers.h as spreadsheets and scripts write them, with Python's csv
# module. Run by hand (python3 make_writer_files.py) when the table changes; the files are
# committed, so the tests need no Python.
import csv
import io

CAPITALS = [
    ("Alabama", "Montgomery"), ("Alaska", "Juneau"), ("Arizona", "Phoenix"),
    ("Arkansas", "Little Rock"), ("California", "Sacramento"), ("Colorado", "Denver"),
]


def rows(test="StateCapitals", stationary="The Capital of :", questions=CAPITALS, extra=()):
    out = [["BOT", test, "Question", "Answer", *extra]]
    for i, (fluid, answer) in enumerate(questions, 1):
        out.append([str(i), stationary, fluid, answer, *extra])
    out.append(["EOT", "", "", "", *extra])
    return out


def write(name, table, encoding="utf-8", bom=b"", **options):
    text = io.StringIO(newline="")
    csv.writer(text, **options).writerows(table)
    with open(name, "wb") as f:
        f.write(bom + text.getvalue().encode(encoding))


write("minimal-crlf.csv", rows(questions=CAPITALS[:3] + [("Arkansas, north", "Little Rock")] + CAPITALS[4:]))
write("all-lf.csv", rows(), quoting=csv.QUOTE_ALL, lineterminator="\n")
write("doubled-quotes-minimal.csv",
      rows(questions=[("Alabama", 'Montgomery "the capital"')] + CAPITALS[1:]))
write("doubled-quotes-all.csv",
      rows(questions=[(f, a) for f, a in CAPITALS], stationary='Say "yes", then: capital of'),
      quoting=csv.QUOTE_ALL)
write("line-break-in-field.csv",
      rows(questions=[("Alabama", "Montgomery")] + [("Alas\nka", "Juneau")] + CAPITALS[2:]),
      quoting=csv.QUOTE_ALL)
accented = [("Zürich", "Zürich"), ("São Paulo", "São Paulo"), ("Île-de-France", "Paris"),
            ("Bayern", "München"), ("Wien", "Wien"), ("Québec", "Québec")]
write("utf8-bom.csv", rows(questions=accented), encoding="utf-8", bom=b"\xef\xbb\xbf")
write("utf8-accents.csv", rows(questions=accented))
write("windows-1252.csv", rows(questions=accented + [("Sign", "€")]), encoding="cp1252")
write("utf16-le.csv", rows(questions=accented), encoding="utf-16-le", bom=b"\xff\xfe")
write("utf16-be.csv", rows(questions=accented), encoding="utf-16-be", bom=b"\xfe\xff")
write("utf16-tabs.csv", rows(), encoding="utf-16-le", bom=b"\xff\xfe", delimiter="\t")
write("ragged-empty-columns.csv", rows(extra=("", "")))
write("ragged-empty-columns-all.csv", rows(extra=("", "")), quoting=csv.QUOTE_ALL)
noted = rows()
noted[3].append("check this one")
write("note-in-fifth-column.csv", noted)
short = rows()
short[2] = short[2][:3]
write("row-without-answer.csv", short)
write("trailing-blank-lines.csv", rows() + [[], ["", "", "", ""], []])
write("semicolons.csv", rows(), delimiter=";")
write("semicolons-all.csv", rows(), delimiter=";", quoting=csv.QUOTE_ALL)
# By hand, as an author who types quotes into a quoted field without doubling them.
with open("quote-not-doubled.csv", "wb") as f:
    table = rows()
    text = "".join(",".join('"%s"' % field for field in row) + "\r\n" for row in table)
    text = text.replace('"Juneau"', '"Juneau "the capital""')
    f.write(text.encode("utf-8"))
