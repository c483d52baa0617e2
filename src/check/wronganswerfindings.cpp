// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/wronganswerfindings.h"

#include "check/showntext.h"

namespace velmora {

namespace {

QString flawText(const WrongAnswerProblem& p, qsizetype questionCount) {
    const QString number = QString::number(p.question);
    switch (p.flaw) {
        case WrongAnswerFlaw::NotAQuestion:
            return QStringLiteral(
                       "the record of wrong answers names %1, which is the number of "
                       "no question (the questions are 1 to %2)")
                .arg(shownText(p.text))
                .arg(questionCount);
        case WrongAnswerFlaw::DuplicateRecord:
            return QStringLiteral("a second record of wrong answers for question %1").arg(number);
        case WrongAnswerFlaw::EmptyWrongAnswer:
            return QStringLiteral(
                       "the record of wrong answers for question %1 has an empty "
                       "wrong answer (at least one, the given ones first)")
                .arg(number);
        case WrongAnswerFlaw::SameAsAnswer:
            return QStringLiteral("the wrong answer %1 of question %2 is its right answer")
                .arg(shownText(p.text), number);
        case WrongAnswerFlaw::SameAsOther:
            return QStringLiteral("the wrong answer %1 is given twice for question %2")
                .arg(shownText(p.text), number);
        case WrongAnswerFlaw::OffItsLine:
            return QStringLiteral("this record of wrong answers is not one line of four fields");
        case WrongAnswerFlaw::BlockCut:
            return QStringLiteral(
                "the file ends before the end of the wrong answers "
                "(\"EOW\",,,): the block is cut");
    }
    return {};
}

}  // namespace

void addWrongAnswerFindings(const WrongAnswerBlock& block, qsizetype questionCount,
                            std::vector<Finding>& out) {
    if (!block.present) return;
    if (block.usable()) {
        const auto n = qsizetype(block.entries.size());
        out.push_back(makeFinding(
            FindingKind::OwnWrongAnswers, block.headerLine,
            QStringLiteral("the wrong answers of %1 question%2 follow the end record: each is "
                           "offered its own, and draws only the ones it lacks")
                .arg(n)
                .arg(n == 1 ? QString() : QStringLiteral("s"))));
        return;
    }
    for (const WrongAnswerProblem& p : block.problems) {
        out.push_back(makeFinding(
            FindingKind::WrongAnswerFlaw, p.line, flawText(p, questionCount),
            p.question > 0 ? std::vector<qsizetype>{p.question} : std::vector<qsizetype>{}));
    }
    const qsizetype beyond = block.problemCount - qsizetype(block.problems.size());
    if (beyond > 0) {
        out.push_back(Finding{Severity::Warning,
                              FindingKind::MoreOfAKind,
                              block.problems.back().line,
                              QStringLiteral("and %1 more flaws in the wrong answers").arg(beyond),
                              {}});
    }
    out.push_back(makeFinding(
        FindingKind::WrongAnswersUnused, block.headerLine,
        QStringLiteral("the wrong answers after the end record have %1 flaw%2: the program "
                       "leaves them all out and draws every question's wrong choices from the "
                       "other questions' answers")
            .arg(block.problemCount)
            .arg(block.problemCount == 1 ? QString() : QStringLiteral("s"))));
}

std::vector<OwnWrongAnswers> usedOwnWrongAnswers(const WrongAnswerBlock& block, qsizetype count) {
    std::vector<OwnWrongAnswers> own;
    if (!block.usable()) return own;
    own.resize(size_t(std::max<qsizetype>(count, 0)));
    for (const OwnWrongEntry& e : block.entries) {
        if (e.question < count) own[size_t(e.question)] = e.wrong;
    }
    return own;
}

}  // namespace velmora
