// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/livecheck.h"

#include "check/checkreport.h"
#include "check/checktestfile.h"
#include "editor/testdocument.h"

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
            if (f.message.startsWith(QLatin1String("the fluid part"))) return QuestionColumn;
            if (f.message.startsWith(QLatin1String("the answer"))) return AnswerColumn;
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
    const CheckResult result = checkTestDevice(std::move(buffer));

    LiveCheck check;
    check.verdict = result.verdict;
    check.canBeTaken = result.takenAsIntended();
    const QStringList lines = formatReport(name, result).split(QLatin1Char('\n'));
    check.summary = lines.value(0);
    check.findings.reserve(result.findings.size());
    for (size_t i = 0; i < result.findings.size(); ++i) {
        const Finding& f = result.findings[i];
        // A finding on the wrong answers after the end record names its question, if any.
        const bool afterEnd = f.line > qsizetype(rows.size()) + 2;
        const qsizetype row =
            afterEnd ? (f.questions.empty() ? -1 : f.questions.front() - 1) : f.line - 2;
        const bool inTable = row >= 0 && row < qsizetype(rows.size());
        check.findings.push_back({f.severity, f.line, inTable ? int(row) : -1,
                                  inTable ? columnOf(f) : 0, lines.value(qsizetype(i) + 1)});
    }
    return check;
}

}  // namespace velmora
