// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/wronganswerfindings.h"

#include "check/showntext.h"

namespace velmora {

namespace {

// Turns the reading of the block of own wrong answers into findings for the user and into a table
// for choice generation. Both public functions ask block.usable(), so what is reported and what is
// used agree: a usable block gives one note and its entries, an unusable one gives its flaws and
// an empty table. A block that is not present gives no finding.
Finding flawFinding(const WrongAnswerProblem& p, qsizetype questionCount) {
    std::vector<qsizetype> questions;
    // A question number of zero or below leaves the list empty, so the finding then points at no
    // question.
    if (p.question > 0) questions.push_back(p.question);
    const auto make = [&](FindingWording wording, std::vector<QString> texts,
                          std::vector<qsizetype> numbers) {
        return makeFinding(FindingKind::WrongAnswerFlaw, p.line, wording, std::move(texts),
                           std::move(numbers), questions);
    };
    // There is no default, so a compiler can warn when a new flaw has no case; BlockCut leaves the
    // switch for the return below it.
    switch (p.flaw) {
        case WrongAnswerFlaw::NotAQuestion:
            return make(FindingWording::WrongAnswersNoQuestion, {shownText(p.text)},
                        {questionCount});
        case WrongAnswerFlaw::DuplicateRecord:
            return make(FindingWording::WrongAnswersTwice, {}, {p.question});
        case WrongAnswerFlaw::EmptyWrongAnswer:
            return make(FindingWording::WrongAnswerEmpty, {}, {p.question});
        case WrongAnswerFlaw::SameAsAnswer:
            return make(FindingWording::WrongAnswerIsAnswer, {shownText(p.text)}, {p.question});
        case WrongAnswerFlaw::SameAsOther:
            return make(FindingWording::WrongAnswerGivenTwice, {shownText(p.text)}, {p.question});
        case WrongAnswerFlaw::OffItsLine:
            return make(FindingWording::WrongAnswersOffLine, {}, {});
        case WrongAnswerFlaw::BlockCut:
            break;
    }
    return make(FindingWording::WrongAnswersCut, {}, {});
}

}  // namespace

void addWrongAnswerFindings(const WrongAnswerBlock& block, qsizetype questionCount,
                            std::vector<Finding>& out) {
    if (!block.present) return;
    if (block.usable()) {
        const auto n = qsizetype(block.entries.size());
        out.push_back(makeFinding(FindingKind::OwnWrongAnswers, block.headerLine,
                                  FindingWording::OwnWrongAnswers, {}, {n}));
        return;
    }
    for (const WrongAnswerProblem& p : block.problems) {
        out.push_back(flawFinding(p, questionCount));
    }
    // problemCount may exceed the problems stored: with 250 counted and 100 stored, the findings
    // list 100 and one more tells of the other 150, at the line of the last one listed.
    const qsizetype beyond = block.problemCount - qsizetype(block.problems.size());
    if (beyond > 0) {
        Finding more = makeFinding(FindingKind::MoreOfAKind, block.problems.back().line,
                                   FindingWording::MoreFlaws, {}, {beyond});
        // Set by hand, in place of the severity makeFinding gave.
        more.severity = Severity::Warning;
        out.push_back(std::move(more));
    }
    out.push_back(makeFinding(FindingKind::WrongAnswersUnused, block.headerLine,
                              FindingWording::WrongAnswersUnused, {}, {block.problemCount}));
}

std::vector<OwnWrongAnswers> usedOwnWrongAnswers(const WrongAnswerBlock& block, qsizetype count) {
    std::vector<OwnWrongAnswers> own;
    if (!block.usable()) return own;
    // A negative count becomes zero first, as the cast to size_t would turn it into a huge size.
    // Questions without an entry keep a default, empty element.
    own.resize(size_t(std::max<qsizetype>(count, 0)));
    for (const OwnWrongEntry& e : block.entries) {
        // The index counts from zero: with a count of 3, entries 0 to 2 are taken and entry 3 is
        // dropped. Of two entries for one question, the later stays.
        if (e.question < count) own[size_t(e.question)] = e.wrong;
    }
    return own;
}

}  // namespace velmora
