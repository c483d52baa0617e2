// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "editor/testrow.h"

#include <QString>

#include <vector>

namespace velmora {

// A finding of the checker on the test as it would be saved, with the cell it points at.
struct CellFinding {
    Severity severity = Severity::Note;
    qsizetype line = 1;  // of the saved file: 1 is the header, 2 the first question
    int row = -1;        // the question's row, or -1 for the title and the file as a whole
    int column = 0;
    QString said;  // its kind and sentence: "warning: the answer of question 2 is empty"
    QString text;  // as velmora-check prints it, in the window's language
};

struct LiveCheck {
    Verdict verdict = Verdict::Ok;
    QString verdictSaid;  // the verdict and its summary: "ok (test "Capitals", ...)"
    QString summary;      // velmora-check's verdict line, in the window's language
    std::vector<CellFinding> findings;
    bool canBeTaken = true;  // the program takes the test as its lines lay it out
};

// What the window shows of the checker's result on a table of `rowCount` rows. `name` is the
// file's name, which the lines begin with as velmora-check prints them.
LiveCheck liveCheckOf(const QString& name, const CheckResult& result, qsizetype rowCount);

// Checks the bytes a save would write with velmora-check's own rules. `name` is the file's
// name, which the lines begin with as velmora-check prints them; their words are those of the
// window's language.
LiveCheck checkRows(const QString& name, const QString& title, const std::vector<TestRow>& rows);

}  // namespace velmora
