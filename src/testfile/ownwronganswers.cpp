// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/ownwronganswers.h"

#include <algorithm>

namespace velmora {

namespace {

// The question index a number field names, or -1: decimal digits without a sign, a space or a
// leading zero, from 1 to the number of questions.
qsizetype questionIndexOf(const QString& number, qsizetype questionCount) {
    // The emptiness test must come before front(). Eighteen digits at most stay below 10^18, so
    // the sum built below can't overflow a 64-bit qsizetype.
    if (number.isEmpty() || number.size() > 18 || number.front() == QLatin1Char('0')) return -1;
    qsizetype value = 0;
    for (QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    // With 7 questions "7" gives index 6 and "8" gives -1; with none, every number gives -1.
    return value <= questionCount ? value - 1 : -1;
}

// Holds references to the block and the context, so both must outlive it. seen_ has one flag per
// question index, which is why an index must have passed questionIndexOf before it is used there.
class BlockReading {
public:
    BlockReading(WrongAnswerBlock& block, const WrongAnswerContext& context)
        : block_(block),
          context_(context),
          seen_(size_t(std::max<qsizetype>(0, context.questionCount))) {}

    // The count rises even when the problem itself is no longer stored, because usable() goes by
    // problemCount alone.
    void add(WrongAnswerFlaw flaw, qsizetype line, qsizetype question, const QString& text) {
        ++block_.problemCount;
        if (qsizetype(block_.problems.size()) < KeptWrongAnswerProblems) {
            block_.problems.push_back({flaw, line, question, text.left(64)});
        }
    }

    void record(const TestRecord& r) {
        ++block_.records;
        const qsizetype line = r.lines[0];
        // This flaw doesn't end the check: the fields are still read as a number and texts, so one
        // record can add several problems.
        if (r.shortLineField >= 0 || r.extraFields || r.brokenField >= 0) {
            add(WrongAnswerFlaw::OffItsLine, line, 0, QString());
        }
        const qsizetype index = questionIndexOf(r.fields[0], context_.questionCount);
        if (index < 0) {
            add(WrongAnswerFlaw::NotAQuestion, line, 0, r.fields[0]);
            return;
        }
        const qsizetype number = index + 1;
        // The first record for a question stands; the texts of a later one are neither checked nor
        // kept.
        if (seen_[size_t(index)]) {
            add(WrongAnswerFlaw::DuplicateRecord, line, number, r.fields[0]);
            return;
        }
        // Set before the texts are checked, so a flawed first record still makes a second one a
        // duplicate.
        seen_[size_t(index)] = true;
        OwnWrongAnswers wrong;
        for (int w = 0; w < OwnWrongAnswerCount; ++w) wrong[size_t(w)] = r.fields[size_t(w) + 1];
        // Runs before the keptQuestions test, so that a flaw in a question that isn't kept still
        // makes the block unusable.
        checkTexts(wrong, index, r);
        if (index >= context_.keptQuestions) return;
        if (context_.take) {
            context_.take({index, std::move(wrong)});
        } else {
            block_.entries.push_back({index, std::move(wrong)});
        }
    }

private:
    void checkTexts(const OwnWrongAnswers& wrong, qsizetype index, const TestRecord& r) {
        // answerOf is called only for an index below knownAnswers; otherwise the null pointer
        // passed on leaves out the comparison with the answer.
        const bool answerKnown = index < context_.knownAnswers && context_.answerOf;
        const QString answer = answerKnown ? context_.answerOf(index) : QString();
        findWrongAnswerFlaws(wrong, index + 1, r.lines, answerKnown ? &answer : nullptr,
                             [this](WrongAnswerFlaw flaw, qsizetype line, qsizetype number,
                                    const QString& text) { add(flaw, line, number, text); });
    }

    WrongAnswerBlock& block_;
    const WrongAnswerContext& context_;
    std::vector<bool> seen_;
};

}  // namespace

void findWrongAnswerFlaws(const OwnWrongAnswers& wrong, qsizetype number,
                          const std::array<qsizetype, RecordFieldCount>& lines,
                          const QString* answer, const WrongAnswerFlawSink& add) {
    const int given = ownWrongCount(wrong);
    // The given texts come first: an empty one before a given one is a gap.
    bool gap = given == 0;
    // Looks only at the first `given` places. "A", "", "C" has two given and place 1 is empty, so
    // it is a gap; "A", "B", "" has its empty text at place 2, which isn't looked at.
    for (int w = 0; w < given; ++w) gap = gap || wrong[size_t(w)].isEmpty();
    if (gap) add(WrongAnswerFlaw::EmptyWrongAnswer, lines[0], number, QString());
    for (int w = 0; w < OwnWrongAnswerCount; ++w) {
        const QString& text = wrong[size_t(w)];
        if (text.isEmpty()) continue;
        const qsizetype at = lines[size_t(w) + 1];
        if (answer && text == *answer) add(WrongAnswerFlaw::SameAsAnswer, at, number, text);
        // Stops at the first match, so each text is reported at most once here: three equal texts
        // make two problems, not three.
        for (int v = 0; v < w; ++v) {
            if (wrong[size_t(v)] == text) {
                add(WrongAnswerFlaw::SameAsOther, at, number, text);
                break;
            }
        }
    }
}

int ownWrongCount(const OwnWrongAnswers& wrong) {
    return int(
        std::count_if(wrong.begin(), wrong.end(), [](const QString& t) { return !t.isEmpty(); }));
}

bool isWrongAnswersHeader(const TestRecord& record) {
    return record.fields[0] == QLatin1String(WrongAnswersHeaderWord);
}

WrongAnswerBlock readWrongAnswerBlock(RecordReader& reader, const TestRecord& header,
                                      const WrongAnswerContext& context) {
    WrongAnswerBlock block;
    block.present = true;
    block.headerLine = header.lines[0];
    BlockReading reading(block, context);
    // runQuestionLoop may have left the limit at UnkeptTextLength; with texts cut that short, two
    // that differ only later would pass for equal.
    reader.setTextLimit(MaximumTextLength);
    TestRecord r;
    while (true) {
        if (reader.atEnd()) {
            reading.add(WrongAnswerFlaw::BlockCut, reader.line(), 0, QString());
            break;
        }
        reader.ReadRecord(r);
        // Tested before the end word, so an end record the file breaks off in, such as "EOW" with
        // no commas after it, counts as a cut block and endLine stays 0.
        if (!r.complete) {
            reading.add(WrongAnswerFlaw::BlockCut, r.lines[0], 0, QString());
            break;
        }
        if (r.fields[0] == QLatin1String(WrongAnswersEndWord)) {
            block.endLine = r.lines[0];
            break;
        }
        reading.record(r);
    }
    return block;
}

WrongAnswerBlock readWrongAnswersAfterEnd(RecordReader& reader, const WrongAnswerContext& context,
                                          TestRecord* following) {
    if (reader.atEnd()) return {};
    // Raised before the first read, since that record may be handed to `following` instead of
    // beginning a block.
    reader.setTextLimit(MaximumTextLength);
    TestRecord first;
    reader.ReadRecord(first);
    if (isWrongAnswersHeader(first)) {
        if (first.complete) return readWrongAnswerBlock(reader, first, context);
        // The file ends inside the header itself.
        WrongAnswerBlock cut;
        cut.present = true;
        cut.headerLine = first.lines[0];
        cut.problemCount = 1;
        cut.problems.push_back({WrongAnswerFlaw::BlockCut, first.lines[0], 0, QString()});
        return cut;
    }
    if (following) *following = std::move(first);
    return {};
}

}  // namespace velmora
