// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/causes.h"

#include "check/showntext.h"

#include "takingrules/testlimits.h"

#include <algorithm>

namespace velmora {

namespace {

// Findings that follow from records lying out of step with the lines. What the program does
// with the test whatever its lines (too few questions or answers to take it) is never one:
// a cause explains findings, it never hides an error.
bool followsFromLayout(FindingKind kind) {
    switch (kind) {
        case FindingKind::Encoding:
        case FindingKind::NotATest:
        case FindingKind::TooFewQuestions:
        case FindingKind::TooFewAnswers:
        case FindingKind::EndRecord:
        case FindingKind::UnreadRecords:
        case FindingKind::RecordsOffLines:
        case FindingKind::QuestionsDropped:
            return false;
        default:
            return true;
    }
}

void addCause(CheckResult& result, FindingKind kind, qsizetype line, const QString& message) {
    result.findings.push_back(makeFinding(kind, line, message));
}

// Drops the findings from `line` on that `follows` says come from the cause named there.
template <class Follows>
void dropFrom(CheckResult& result, qsizetype line, Follows follows) {
    std::erase_if(result.findings,
                  [&](const Finding& f) { return f.line >= line && follows(f.kind); });
}

QString lineList(const LineShapes& s) {
    QStringList numbers;
    const qsizetype shown = std::min<qsizetype>(qsizetype(s.emptyLines.size()), 5);
    for (qsizetype i = 0; i < shown; ++i) numbers << QString::number(s.emptyLines[size_t(i)]);
    QString text = numbers.join(QStringLiteral(", "));
    if (s.emptyLineCount > shown) {
        text += QStringLiteral(" and %1 more").arg(s.emptyLineCount - shown);
    }
    return text;
}

bool separatedOtherwise(const CheckResult& result) {
    return std::any_of(result.findings.begin(), result.findings.end(),
                       [](const Finding& f) { return f.kind == FindingKind::OtherSeparator; });
}

}  // namespace

void nameCauses(const LineShapes& s, CheckResult& result) {
    if (separatedOtherwise(result)) {
        // Every other finding comes from reading each line as one or two fields.
        std::erase_if(result.findings, [](const Finding& f) {
            return f.kind != FindingKind::Encoding && f.kind != FindingKind::OtherSeparator;
        });
        for (Finding& f : result.findings) {
            if (f.kind != FindingKind::OtherSeparator) continue;
            f.message += QStringLiteral(
                "; save the file as CSV separated by commas, or make a test of its columns with "
                "velmora-convert --from sheet");
        }
        result.summary = s.firstTabs > s.firstSemicolons
                             ? QStringLiteral("separated by tabs")
                             : QStringLiteral("separated by semicolons");
    } else if (result.isTest && s.questionLines >= 2 && s.questionLinesOfThree == s.questionLines) {
        dropFrom(result, 2, followsFromLayout);
        addCause(result, FindingKind::NumberColumnMissing, 2,
                 QStringLiteral("the number column seems to be missing: every question line holds "
                                "three fields, and the program reads four to a record (number, "
                                "stationary part, fluid part, answer), so the records run across "
                                "the lines"));
        result.summary =
            QStringLiteral("test %1 without the number column").arg(shownText(result.testName));
    } else if (result.isTest && s.emptyLineCount > 0) {
        const qsizetype first = s.emptyLines.front();
        dropFrom(result, first, followsFromLayout);
        addCause(result, FindingKind::EmptyLine, first,
                 QStringLiteral("line%1 %2 %3 empty: the program reads an empty line as one empty "
                                "field, so the records after it are out of step with the lines")
                     .arg(s.emptyLineCount == 1 ? QString() : QStringLiteral("s"), lineList(s),
                          s.emptyLineCount == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    } else if (!result.isTest && s.linesWithText >= 2 && s.linesOfSheetColumns == s.linesWithText) {
        addCause(result, FindingKind::QuestionsInColumns, 1,
                 QStringLiteral("the file looks like questions and answers in columns: "
                                "velmora-convert --from sheet makes a test of it"));
    }
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

}  // namespace velmora
