// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/testrow.h"
#include "takingrules/testlimits.h"
#include "testfile/ownwronganswers.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// The questions the program's loader keeps, at most: the checker looks at their texts; of the
// rows after them only what ends the questions and their own wrong answers count.
inline constexpr int CheckedRows = int(MaximumQuestions);

// One change of the table, as the live check takes it: what the check needs of the rows that
// came in, never the whole table.
struct TableChange {
    std::optional<QString> title;  // the title, when it changed
    // Rows from `first` on: `removed` replaced by `added` (all of them when `reset`).
    bool reset = false;
    int first = 0;
    int removed = 0;
    int added = 0;
    // Of the rows that came in, counted from `first`: those with a field exactly "EOT" (the
    // first such field, 1 to 3, as the file's record numbers its fields from 0), those with
    // own wrong answers, and the flaws of those answers that the row shows alone.
    std::vector<std::pair<int, int>> ends;
    std::vector<std::pair<int, char>> wrong;
    std::vector<std::pair<int, std::vector<WrongAnswerProblem>>> flaws;
    // The rows from `first` to the end of the checked rows, as they now stand, when `first`
    // falls among them.
    std::vector<TestRow> checkedTail;
};

// A title changed.
TableChange titleChange(const QString& title);
// `removed` rows from `first` on replaced by `added` rows, read from the table as it now is.
TableChange rowsChange(const std::vector<TestRow>& rows, int first, int removed, int added);
// Every row replaced (a test opened).
TableChange resetChange(const std::vector<TestRow>& rows);

}  // namespace velmora
