// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/livecheck.h"

#include "check/checktestfile.h"
#include "editor/checkfindings.h"
#include "editor/testdocument.h"
#include "platform/language.h"

#include <QBuffer>

#include <memory>

namespace velmora {

namespace {

// The cell a finding is about: its question's row from its line, and the field it names.
int columnOf(const Finding& f) {
    switch (f.kind) {
        case FindingKind::SharedFluidPart:
            return QuestionColumn;
        case FindingKind::SharedAnswer:
        case FindingKind::TooFewAnswers:
        case FindingKind::EmptyAnswer:
            return AnswerColumn;
        case FindingKind::WrongAnswerFlaw:
        case FindingKind::OwnWrongAnswers:
        case FindingKind::WrongAnswersUnused:
            return WrongAnswer1Column;
        case FindingKind::EmptyFluid:
            return QuestionColumn;
        case FindingKind::EmptyField:
        case FindingKind::SpacesAroundField:
            // Its first number is the part of the question it is about.
            if (f.numbers.empty()) return StationaryColumn;
            if (f.numbers.front() == 2) return QuestionColumn;
            if (f.numbers.front() == 3) return AnswerColumn;
            return StationaryColumn;
        default:
            return StationaryColumn;
    }
}

}  // namespace

LiveCheck checkRows(const QString& name, const QString& title, const std::vector<TestRow>& rows) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(savedTestBytes(title, rows));
    buffer->open(QIODevice::ReadOnly);
    return liveCheckOf(name, checkTestDevice(std::move(buffer)), qsizetype(rows.size()));
}

LiveCheck liveCheckOf(const QString& name, const CheckResult& result, qsizetype rowCount) {
    LiveCheck check;
    check.verdict = result.verdict;
    check.canBeTaken = result.takenAsIntended();
    check.verdictSaid = CheckFindings::verdictLine(result);
    //: A file's name (%1) and the checker's verdict on it (%2).
    check.summary = CheckFindings::tr("%1: %2").arg(name, check.verdictSaid);
    check.findings.reserve(result.findings.size());
    for (size_t i = 0; i < result.findings.size(); ++i) {
        const Finding& f = result.findings[i];
        // A finding on the wrong answers after the end record names its question, if any.
        const bool afterEnd = f.line > rowCount + 2;
        const qsizetype row =
            afterEnd ? (f.questions.empty() ? -1 : f.questions.front() - 1) : f.line - 2;
        const bool inTable = row >= 0 && row < rowCount;
        const QString said = CheckFindings::said(f);
        //: A file's name (%1), a line of it (%2) and a finding there (%3), as a compiler
        //: writes its messages.
        const QString text = CheckFindings::tr("%1:%2: %3").arg(name, shownNumber(f.line), said);
        check.findings.push_back(
            {f.severity, f.line, inTable ? int(row) : -1, inTable ? columnOf(f) : 0, said, text});
    }
    return check;
}

}  // namespace velmora
