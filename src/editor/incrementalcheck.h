// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "editor/rowmarks.h"
#include "editor/tablechange.h"

#include <QString>

#include <vector>

namespace velmora {

// The checker's view of a table of questions, kept from the changes of the table alone: the
// texts of the rows the loader keeps, and of the rows after them only the few that end the
// questions or have their own wrong answers. check() says exactly what velmora-check says of
// the bytes a save would write, at a cost that grows with those few rows, not with the table.
class IncrementalCheck {
public:
    void apply(const TableChange& change);
    CheckResult check() const;

private:
    // Where the questions end: the row of the first end record among the rows, the table's
    // size when none, -1 when the header itself ends them.
    qsizetype questionEnd() const;
    // The block of own wrong answers after the end record, as the checker reads it when the
    // questions end there, for `used` questions kept.
    WrongAnswerBlock wrongAnswerBlock(qsizetype used) const;

    QString title_;
    int rows_ = 0;
    std::vector<TestRow> checked_;                     // rows 0 .. CheckedRows - 1, or fewer
    RowMarks<int> ends_;                               // the first field of the row that is "EOT"
    RowMarks<char> wrong_;                             // rows with own wrong answers
    RowMarks<std::vector<WrongAnswerProblem>> flaws_;  // their flaws, the answer aside
};

}  // namespace velmora
