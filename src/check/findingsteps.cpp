// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/findingsteps.h"

#include "takingrules/testlimits.h"
#include "testfile/recordreader.h"

#include <algorithm>

namespace velmora {

namespace {

// Makes the findings that depend on a whole reading and settles them into a verdict. The functions
// that add findings append to the caller's list in any line order; settleFindings comes last,
// sorting the list, holding it to the limit and taking the verdict from it. An error that prevents
// taking the test outweighs one that only spoils it, and warnings count only when there are no
// errors.
Verdict verdictOf(const std::vector<Finding>& findings) {
    auto any = [&findings](Severity s) {
        return std::any_of(findings.begin(), findings.end(),
                           [s](const Finding& f) { return f.severity == s; });
    };
    const bool notTaken = std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Severity::Error && !takenButNotAsIntended(f.kind);
    });
    if (notTaken) return Verdict::CannotBeTaken;
    if (any(Severity::Error)) return Verdict::CannotBeTakenAsIntended;
    if (any(Severity::Warning)) return Verdict::OkWithWarnings;
    return Verdict::Ok;
}

}  // namespace

Finding encodingFinding(TextEncoding encoding) {
    return makeFinding(FindingKind::Encoding, 1, FindingWording::Encoding,
                       {encodingName(encoding)});
}

void addCutTexts(const TestRecord& r, std::vector<Finding>& out) {
    for (int f = 0; f < RecordFieldCount; ++f) {
        // A text of exactly the maximum length is kept whole and gets no finding. Each field is
        // reported at its own line, which can differ within a record.
        if (r.fields[f].size() <= MaximumTextLength) continue;
        out.push_back(makeFinding(FindingKind::TextCut, r.lines[f], FindingWording::TextCut, {},
                                  {f + 1, MaximumTextLength}));
    }
}

// Works on its own copy, so a caller that passes an lvalue keeps the full texts, which addCutTexts
// needs to see that they were too long.
TestRecord cutAsKept(TestRecord r) {
    for (QString& field : r.fields) {
        if (field.size() > MaximumTextLength) field.truncate(MaximumTextLength);
    }
    return r;
}

void addDroppedQuestions(qsizetype firstDroppedLine, CheckResult& result) {
    if (result.questionRecords <= result.questionsUsed) return;
    // With 105 question records and 100 used, 5 are dropped, the first of them is question 101,
    // and the last number of the record count, 105, closes the range.
    const qsizetype dropped = result.questionRecords - result.questionsUsed;
    const qsizetype first = result.questionsUsed + 1;
    result.findings.push_back(
        dropped == 1 ? makeFinding(FindingKind::QuestionsDropped, firstDroppedLine,
                                   FindingWording::QuestionDropped, {}, {MaximumQuestions, first})
                     : makeFinding(FindingKind::QuestionsDropped, firstDroppedLine,
                                   FindingWording::QuestionsDropped, {},
                                   {MaximumQuestions, dropped, first, result.questionRecords}));
}

qsizetype addEndRecordFinding(const TestRecord& last, qsizetype recordsRead,
                              std::vector<Finding>& out) {
    // The field is used as an index without a check, so `last` must be an end record.
    const int field = endFieldIndex(last);
    const qsizetype stopLine = last.lines[field];
    // The count includes the end record itself, so zero means that the header held the end field;
    // that is a warning even when a normal end record would be a note.
    if (recordsRead == 0) {
        out.push_back(makeFinding(FindingKind::EndFieldInRecord, stopLine,
                                  FindingWording::EndFieldInHeader, {}, {field + 1}));
    } else if (field == 0) {
        out.push_back(makeFinding(FindingKind::EndRecord, stopLine, FindingWording::EndRecord));
    } else {
        out.push_back(makeFinding(FindingKind::EndFieldInRecord, stopLine,
                                  FindingWording::EndFieldInRecord, {}, {field + 1}));
    }
    return stopLine;
}

void addUnreadFinding(qsizetype lines, qsizetype firstLine, std::vector<Finding>& out) {
    if (lines <= 0) return;
    out.push_back(makeFinding(FindingKind::UnreadRecords, firstLine, FindingWording::UnreadLines,
                              {}, {lines}));
}

void addTooFewQuestions(qsizetype questionsUsed, qsizetype stopLine, std::vector<Finding>& out) {
    // Having exactly the minimum is enough.
    if (questionsUsed >= MinimumQuestions) return;
    out.push_back(makeFinding(FindingKind::TooFewQuestions, stopLine,
                              FindingWording::TooFewQuestions, {},
                              {questionsUsed, MinimumQuestions}));
}

void settleFindings(FindingLimit& limit, CheckResult& result) {
    const auto byLine = [](const Finding& a, const Finding& b) { return a.line < b.line; };
    // Sorting comes before the limit, so that the ten findings kept of a kind are those with the
    // lowest lines. The sort is stable: findings on one line stay in the order they were made.
    std::stable_sort(result.findings.begin(), result.findings.end(), byLine);
    // The findings made after the reading are held to the limit too, the first of each kind
    // by line kept.
    limit.recount();
    // Without the fresh count, findings already kept during the reading would use up the limit a
    // second time, and a kind with ten of them would lose them all here.
    limit.keepWithin(result.findings);
    // The verdict must be taken before the summaries are added. They have the kind MoreOfAKind,
    // which takenButNotAsIntended does not list, so eleven RecordOverLineEnd errors would
    // otherwise turn CannotBeTakenAsIntended into CannotBeTaken. The limit cannot change the
    // verdict, as it keeps some findings of every kind present.
    result.verdict = verdictOf(result.findings);
    const std::vector<Finding> more = limit.moreFindings();
    result.findings.insert(result.findings.end(), more.begin(), more.end());
    // The summaries were appended last, so on a line shared with other findings they come after
    // them.
    std::stable_sort(result.findings.begin(), result.findings.end(), byLine);
}

}  // namespace velmora
