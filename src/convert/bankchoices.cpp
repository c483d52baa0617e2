// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/bankchoices.h"

#include "convert/distinctanswers.h"
#include "convert/exportformats.h"
#include "convert/packedquestions.h"
#include "convert/questiontext.h"
#include "takingrules/choicerequirement.h"

namespace velmora {

// Decides whether a packed bank can be written in a format with choices, and words the reason when
// it cannot. choicesOf gathers the different answers once and tests each question against them;
// exportRefusal turns its counts into a message. For Aiken the questions' texts are looked at
// first, so a text that would be misread is told before a shortage of wrong answers.
BankChoices choicesOf(const PackedQuestions& questions) {
    const DistinctAnswers distinct(questions);
    const auto isAnswer = [&distinct](const QString& text) { return distinct.contains(text); };
    BankChoices out;
    out.answers = distinct.count();
    for (qsizetype i = 0; i < questions.count(); ++i) {
        const ImportedQuestion q = questions.at(i);
        if (!lacksChoices(q.answer, ownWrongAnswersOf(q), out.answers, isAnswer)) continue;
        // The count doubles as the test for the first hit: it is 0 only then, so firstLacking
        // keeps that question's line.
        if (out.lacking++ == 0) out.firstLacking = q.line;
    }
    return out;
}

namespace {

// The first Aiken question its readers would not read back, with how many more.
std::optional<QString> aikenRefusal(const PackedQuestions& questions) {
    QString why;
    // Counts the unreadable questions beyond the first: none leaves -1, one gives 0, and three
    // give 2, told as "(and 2 more such)".
    qsizetype more = -1;
    for (qsizetype i = 0; i < questions.count(); ++i) {
        const ImportedQuestion q = questions.at(i);
        const auto unreadable = whyAikenUnreadable(q);
        if (!unreadable) continue;
        if (++more == 0)
            why = QStringLiteral("line %1: %2; Aiken cannot hold it").arg(q.line).arg(*unreadable);
    }
    if (more < 0) return std::nullopt;
    if (more > 0) why += QStringLiteral(" (and %1 more such)").arg(more);
    return why;
}

}  // namespace

std::optional<QString> exportRefusal(const PackedQuestions& questions, QuestionFormat to) {
    // Neither format is given drawn choices, so a shortage of answers is no reason to refuse it.
    if (to == QuestionFormat::Sheet || to == QuestionFormat::Velmora) return std::nullopt;
    if (to == QuestionFormat::Aiken) {
        if (auto refusal = aikenRefusal(questions)) return refusal;
    }
    const BankChoices c = choicesOf(questions);
    if (c.lacking == 0) return std::nullopt;
    const QString different = QStringLiteral("%1 different answer%2")
                                  .arg(c.answers)
                                  .arg(c.answers == 1 ? QString() : QStringLiteral("s"));
    if (questions.withOwnWrongAnswers() == 0) {
        return QStringLiteral(
                   "the questions have %1; each question needs three others as wrong answers")
            .arg(different);
    }
    // Own wrong answers stand in for drawn ones, so only the questions that draw can lack.
    return QStringLiteral(
               "%1 question%2 cannot be given three different wrong answers from their own and "
               "the test's %3 (the first is on line %4)")
        .arg(c.lacking)
        .arg(c.lacking == 1 ? QString() : QStringLiteral("s"), different)
        .arg(c.firstLacking);
}

}  // namespace velmora
