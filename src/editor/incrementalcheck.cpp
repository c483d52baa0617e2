// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/incrementalcheck.h"

#include "check/findingsteps.h"
#include "check/questionfindings.h"
#include "check/wronganswerfindings.h"
#include "takingrules/testlimits.h"

#include <algorithm>

namespace velmora {

namespace {

// The lines of the saved file: the header is line 1, row r is line r + 2, then the end
// record, and the block of own wrong answers after it.
qsizetype lineOfRow(qsizetype row) {
    return row + 2;
}

TestRecord recordOf(qsizetype row, const QString& stationary, const QString& question,
                    const QString& answer) {
    TestRecord r;
    r.fields = {QString::number(row + 1), stationary, question, answer};
    r.lines.fill(lineOfRow(row));
    return r;
}

}  // namespace

// A reset empties everything but the title, then goes through the same splices as an edit, its
// rows arriving as rows added. A change of title alone returns before the rows are touched.
void IncrementalCheck::apply(const TableChange& change) {
    if (change.title) title_ = *change.title;
    if (change.reset) {
        rows_ = 0;
        checked_.clear();
        ends_.clear();
        wrong_.clear();
        flaws_.clear();
    }
    // A reset has already dropped the old rows, so its removed count is not used; subtracting it
    // again would take rows_ below zero.
    const int removed = change.reset ? 0 : change.removed;
    if (change.added == 0 && removed == 0 && !change.reset) return;
    rows_ += change.added - removed;
    ends_.splice(change.first, removed, change.added, change.ends);
    wrong_.splice(change.first, removed, change.added, change.wrong);
    flaws_.splice(change.first, removed, change.added, change.flaws);
    if (change.first < CheckedRows) {
        // Rows after the edit shift, and a removal can pull in rows that were never held here, so
        // everything from change.first on is replaced by checkedTail. An edit at row 3 keeps rows
        // 0 to 2. An edit at or past CheckedRows leaves these texts as they are.
        checked_.resize(std::min(checked_.size(), size_t(change.first)));
        checked_.insert(checked_.end(), change.checkedTail.begin(), change.checkedTail.end());
    }
}

qsizetype IncrementalCheck::questionEnd() const {
    const QString& t = title_;
    if (t.size() == 3 && t == QLatin1String("EOT")) return -1;
    return ends_.empty() ? rows_ : ends_.marks().front().first;
}

WrongAnswerBlock IncrementalCheck::wrongAnswerBlock(qsizetype used) const {
    WrongAnswerBlock block;
    block.present = true;
    const qsizetype endRecord = lineOfRow(rows_);
    block.headerLine = endRecord + 1;
    block.records = wrong_.size();
    block.endLine = block.headerLine + block.records + 1;
    const auto add = [&block](WrongAnswerFlaw flaw, qsizetype line, qsizetype number,
                              const QString& text) {
        // Every problem is counted, but only the first KeptWrongAnswerProblems are stored, each
        // with at most 64 characters of its text.
        ++block.problemCount;
        if (qsizetype(block.problems.size()) < KeptWrongAnswerProblems) {
            block.problems.push_back({flaw, line, number, text.left(64)});
        }
    };
    // The questions kept are checked against their answers too; each record is the line of
    // its place among the rows with own wrong answers.
    const int kept = wrong_.countBefore(int(used));
    // These rows lie before `used`, so their texts are in checked_ and can be indexed by row.
    for (int j = 0; j < kept; ++j) {
        const int row = wrong_.marks()[size_t(j)].first;
        // The answer is cut as check() cuts it for the question itself, so the wrong answers are
        // compared with the answer that is kept.
        const TestRecord record = cutAsKept(recordOf(row, {}, {}, checked_[size_t(row)].answer));
        OwnWrongAnswers wrong = checked_[size_t(row)].wrong;
        for (QString& w : wrong) {
            if (w.size() > MaximumTextLength) w.truncate(MaximumTextLength);
        }
        std::array<qsizetype, RecordFieldCount> lines;
        lines.fill(block.headerLine + 1 + j);
        findWrongAnswerFlaws(wrong, row + 1, lines, &record.fields[3], add);
        block.entries.push_back({row, std::move(wrong)});
    }
    for (auto it = flaws_.from(int(used)); it != flaws_.marks().end(); ++it) {
        const qsizetype line = block.headerLine + 1 + wrong_.countBefore(it->first);
        for (const WrongAnswerProblem& p : it->second) add(p.flaw, line, it->first + 1, p.text);
    }
    return block;
}

CheckResult IncrementalCheck::check() const {
    CheckResult result;
    result.isTest = true;
    std::vector<Finding> read;  // as the reading of the records finds them
    FindingLimit limit;
    TestRecord header;
    header.fields = {QStringLiteral("BOT"), title_, QStringLiteral("Question"),
                     QStringLiteral("Answer")};
    header.lines.fill(1);
    addCutTexts(header, read);
    header = cutAsKept(std::move(header));
    limit.keepWithin(read);

    const qsizetype end = questionEnd();
    // When the header ends the questions, end is -1 and the count must still be 0.
    result.questionRecords = std::max<qsizetype>(end, 0);
    result.questionsUsed = std::min(result.questionRecords, MaximumQuestions);
    std::vector<TestRecord> questions;
    questions.reserve(size_t(result.questionsUsed));
    for (qsizetype i = 0; i < result.questionsUsed; ++i) {
        const TestRow& row = checked_[size_t(i)];
        TestRecord r = recordOf(i, row.stationary, row.question, row.answer);
        const size_t looked = read.size();
        addCutTexts(r, read);
        // Only the findings this row added are passed to the limit; those before `looked` have
        // been through it already.
        if (read.size() > looked) limit.keepWithin(read, looked);
        questions.push_back(cutAsKept(std::move(r)));
    }

    result.findings.push_back(encodingFinding(result.encoding));
    result.findings.insert(result.findings.end(), read.begin(), read.end());
    auto& out = result.findings;
    result.testName = header.fields[1];
    addFieldNotes(0, header.fields[1], 1, out);
    addDroppedQuestions(lineOfRow(MaximumQuestions), result);

    // The record that ends the questions: the header, a row or the end record.
    TestRecord last = end < 0 ? header : TestRecord{};
    if (end >= 0 && end < rows_) {
        // The end record is rebuilt from its mark alone, since the row may lie past those whose
        // texts are held; its other fields stay empty.
        last.lines.fill(lineOfRow(end));
        last.fields[size_t(ends_.marks().front().second)] = QStringLiteral("EOT");
    } else if (end >= 0) {
        last.lines.fill(lineOfRow(rows_));
        last.fields[0] = QStringLiteral("EOT");
    }
    const qsizetype stopLine = addEndRecordFinding(last, end + 1, out);
    // After the end record the block of own wrong answers is read; after any other end of the
    // questions every line left is text that is never read.
    const qsizetype blockLines = wrong_.empty() ? 0 : wrong_.size() + 2;
    WrongAnswerBlock block;
    if (end == rows_) {
        if (!wrong_.empty()) block = wrongAnswerBlock(result.questionsUsed);
        addWrongAnswerFindings(block, result.questionRecords, out);
    } else {
        addUnreadFinding(rows_ - end + blockLines, lineOfRow(end + 1), out);
    }
    addTooFewQuestions(result.questionsUsed, stopLine, out);
    // If the questions ended early, block is still as it was made, with no entries from the
    // table's own wrong answers.
    addQuestionFindings(questions, out, usedOwnWrongAnswers(block, result.questionsUsed));
    settleFindings(limit, result);
    return result;
}

}  // namespace velmora
