// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/causes.h"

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

void addCause(CheckResult& result, FindingKind kind, qsizetype line, FindingWording wording,
              std::vector<qsizetype> numbers = {}) {
    result.findings.push_back(makeFinding(kind, line, wording, {}, std::move(numbers)));
}

// Drops the findings from `line` on that `follows` says come from the cause named there.
template <class Follows>
void dropFrom(CheckResult& result, qsizetype line, Follows follows) {
    std::erase_if(result.findings,
                  [&](const Finding& f) { return f.line >= line && follows(f.kind); });
}

// The count of empty lines, then the first five of them.
std::vector<qsizetype> emptyLineNumbers(const LineShapes& s) {
    std::vector<qsizetype> numbers{s.emptyLineCount};
    const qsizetype shown = std::min<qsizetype>(qsizetype(s.emptyLines.size()), 5);
    numbers.insert(numbers.end(), s.emptyLines.begin(), s.emptyLines.begin() + shown);
    return numbers;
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
            f.addition = FindingAddition::SaveWithCommas;
        }
        result.summary = s.firstTabs > s.firstSemicolons ? Summary::SeparatedByTabs
                                                         : Summary::SeparatedBySemicolons;
    } else if (result.isTest && s.questionLines >= 2 && s.questionLinesOfThree == s.questionLines) {
        dropFrom(result, 2, followsFromLayout);
        addCause(result, FindingKind::NumberColumnMissing, 2, FindingWording::NumberColumnMissing);
        result.summary = Summary::NoNumberColumn;
    } else if (result.isTest && s.emptyLineCount > 0) {
        const qsizetype first = s.emptyLines.front();
        dropFrom(result, first, followsFromLayout);
        addCause(result, FindingKind::EmptyLine, first, FindingWording::EmptyLines,
                 emptyLineNumbers(s));
    } else if (!result.isTest && s.linesWithText >= 2 && s.linesOfSheetColumns == s.linesWithText) {
        addCause(result, FindingKind::QuestionsInColumns, 1, FindingWording::QuestionsInColumns);
    }
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

}  // namespace velmora
