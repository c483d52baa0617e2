// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tablechange.h"

#include "testfile/recordreader.h"

#include <algorithm>

namespace velmora {

namespace {

// The first field of the row's record that is exactly "EOT", or -1.
int endField(const TestRow& row) {
    const QString* texts[] = {&row.stationary, &row.question, &row.answer};
    for (int f = 0; f < 3; ++f) {
        if (texts[f]->size() == 3 && *texts[f] == QLatin1String("EOT")) return f + 1;
    }
    return -1;
}

// What the row's own wrong answers show wrong by themselves, as read back from the file
// (texts cut to the length the reader keeps).
std::vector<WrongAnswerProblem> flawsOf(OwnWrongAnswers wrong) {
    for (QString& w : wrong) {
        if (w.size() > MaximumTextLength) w.truncate(MaximumTextLength);
    }
    std::vector<WrongAnswerProblem> flaws;
    findWrongAnswerFlaws(wrong, 0, {}, nullptr,
                         [&flaws](WrongAnswerFlaw flaw, qsizetype, qsizetype, const QString& text) {
                             flaws.push_back({flaw, 0, 0, text.left(64)});
                         });
    return flaws;
}

void markRows(const std::vector<TestRow>& rows, TableChange& change) {
    for (int i = 0; i < change.added; ++i) {
        const TestRow& row = rows[size_t(change.first + i)];
        // Nearly every row has nothing to say: these tests are quick.
        if (const int field = endField(row); field >= 0) change.ends.push_back({i, field});
        if (row.wrong[0].isEmpty() && row.wrong[1].isEmpty() && row.wrong[2].isEmpty()) continue;
        change.wrong.push_back({i, 1});
        std::vector<WrongAnswerProblem> flaws = flawsOf(row.wrong);
        if (!flaws.empty()) change.flaws.push_back({i, std::move(flaws)});
    }
    const int checked = std::min(int(rows.size()), CheckedRows);
    if (change.first < checked) {
        change.checkedTail.assign(rows.begin() + change.first, rows.begin() + checked);
    }
}

}  // namespace

TableChange titleChange(const QString& title) {
    TableChange change;
    change.title = title;
    return change;
}

TableChange rowsChange(const std::vector<TestRow>& rows, int first, int removed, int added) {
    TableChange change;
    change.first = first;
    change.removed = removed;
    change.added = added;
    markRows(rows, change);
    return change;
}

TableChange resetChange(const std::vector<TestRow>& rows) {
    TableChange change;
    change.reset = true;
    change.added = int(rows.size());
    markRows(rows, change);
    return change;
}

}  // namespace velmora
